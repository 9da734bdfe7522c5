#pragma once
// The picture of the window for the clipboard, a file or an export: its
// client area as it shows it, the theory curve included. The kit writes it
// (WritePng in platform/picture_file.hpp).
#include <memory>

#include "platform/bitmap.hpp"

// The client area of Form1 [px of the screen's resolution].
std::unique_ptr<TBitmap> WindowPicture();
