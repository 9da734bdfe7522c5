#pragma once
// Rounding of real values to pixels: nearest, halves to the even neighbour.
#include <cmath>
#include <cstdint>

#include "model/extended.hpp"

// v [pixels] rounded to the nearest whole pixel, 288.5 -> 288, 289.5 -> 290.
inline std::int32_t RoundPx(Extended v) {
  // The default rounding mode is round-to-nearest-even, which lrint follows.
  return static_cast<std::int32_t>(std::lrint(v));
}
