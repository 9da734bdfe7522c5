// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/images.hpp"

#include <algorithm>

#include "platform/bitmap.hpp"

// Moves pictures between the kit's 32-bit pixel blocks and QImage, either over the same memory or
// as a copy. Where a picture has no pixels, ImageOf and ImageView give a white image of its size
// instead of a null one.
QImage WhiteImage(int w, int h) {
  QImage image(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  image.fill(0xFFFFFFFFu);
  return image;
}

TPixels PixelsOf(QImage& image) {
  auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
  // Stride counts pixels, not bytes: a line of 40 bytes gives 10, which ImageOver multiplies by 4
  // again.
  return {bits, image.width(), image.height(), image.bytesPerLine() / 4, image.hasAlphaChannel()};
}

QImage ImageOver(const TPixels& p) {
  if (!p.Bits || p.Width <= 0 || p.Height <= 0) return QImage();
  return QImage(reinterpret_cast<uchar*>(p.Bits), p.Width, p.Height, p.Stride * 4,
                p.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage ImageOf(const TBitmap& picture) {
  const QImage over = ImageOver(picture.Pixels());
  // The copy owns its pixels and so may outlive picture.
  return over.isNull() ? WhiteImage(picture.Width(), picture.Height()) : over.copy();
}

QImage ImageView(const TBitmap& picture) {
  const TPixels p = picture.Pixels();
  if (!p.Bits || p.Width <= 0 || p.Height <= 0) return WhiteImage(picture.Width(), picture.Height());
  // Read-only: a change to the image copies it first.
  return QImage(reinterpret_cast<const uchar*>(p.Bits), p.Width, p.Height, p.Stride * 4, QImage::Format_RGB32);
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

TCanvas CanvasOver(QImage* image) {
  // Only the pointer is held: image must outlive the canvas.
  return TCanvas([image] { return PixelsOf(*image); });
}
