// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding of real values to pixels: nearest, halves to the even neighbour.
#include <cmath>
#include <cstdint>

#include "model/extended.hpp"
#include "model/float48.hpp"

// v [pixels] rounded to the nearest whole pixel, 288.5 -> 288, 289.5 -> 290.
inline std::int32_t RoundPx(Extended v) {
  // The default rounding mode is round-to-nearest-even, which lrint follows.
#if INTERFERENZ_X87_ASM && defined(__x86_64__)
  if constexpr (kExtendedIsX87) {
    // What the C library's lrintl does on x87, without the call.
    long long n;
    __asm__("fistpll %0" : "=m"(n) : "t"(v) : "st");
    return static_cast<std::int32_t>(n);
  }
#endif
  return static_cast<std::int32_t>(std::lrint(v));
}
