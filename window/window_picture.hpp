// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the window for the clipboard, a file or an export: its
// client area as it shows it, the theory curve included. The kit writes it
// (WritePng in platform/picture_file.hpp).
#include <memory>

#include "platform/bitmap.hpp"
#include "platform/vector_picture.hpp"

// The client area of Form1 [px of the screen's resolution].
std::unique_ptr<TBitmap> WindowPicture();

// The client area's views as a vector picture, drawn by the views' own
// routines for the current settings as the window draws them (from path
// difference 0 to the current one), with the theory curve when it shows;
// the controls are left out. What the window shows is left as it is.
TVectorPicture WindowVectorPicture();
