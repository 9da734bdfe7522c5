// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files of the kit's pictures, written without any library: filtered
// rows compressed with our own deflate, lossless, as small as the desktop's.
#include <cstdint>
#include <vector>

#include "platform/types.hpp"

// The PNG of pixels: 8-bit RGB, or RGBA where the picture has transparency.
std::vector<std::uint8_t> EncodePng(const TPixels& pixels);
