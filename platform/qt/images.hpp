// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the kit's pictures and Qt's images.
#include <QImage>

#include "platform/canvas.hpp"
#include "platform/types.hpp"

class TBitmap;

// A w x h image [px] with every pixel white.
QImage WhiteImage(int w, int h);

// The pixels of image (Format_RGB32 or Format_ARGB32) for a canvas; the
// image detaches first if it shares them.
TPixels PixelsOf(QImage& image);

// An image that draws into pixels in place, for as long as they stay where they are.
QImage ImageOver(const TPixels& pixels);

// A copy of picture's pixels.
QImage ImageOf(const TBitmap& picture);
// picture's pixels as they are, without a copy, for reading while the
// picture stays as it is (a test's look at every pixel).
QImage ImageView(const TBitmap& picture);

QRect ToQRect(const TRect& r);

// A canvas that draws into image.
TCanvas CanvasOver(QImage* image);
