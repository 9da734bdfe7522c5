// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A glyph's coverage over a pixel, as Qt's raster engine blends text into an
// opaque picture (blend_pixel with the coverage as the constant alpha): the
// one rule of the page's text, the views' and the controls' alike.
#include <cstdint>

namespace look {

// x * a / 255 for each of the four bytes of x, rounded as Qt's BYTE_MUL does.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = (t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
  t &= 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = x + ((x >> 8) & 0xFF00FFu) + 0x800080u;
  x &= 0xFF00FF00u;
  return x | t;
}

// The opaque colour src with coverage a [0 .. 255] over the opaque pixel dst.
inline std::uint32_t Covered(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  if (a == 0) return dst;
  if (a == 255) return src;
  const std::uint32_t s = ByteMul(src, a);
  return s + ByteMul(dst, (~s) >> 24);
}

}  // namespace look
