#pragma once
// PNG files of the kit's pictures, written without any library: stored
// (uncompressed) deflate blocks, so that every pixel is exactly the picture's.
#include <cstdint>
#include <vector>

#include "platform/types.hpp"

// The PNG of pixels: 8-bit RGB, or RGBA where the picture has transparency.
std::vector<std::uint8_t> EncodePng(const TPixels& pixels);
