// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sine and cosine of an extended value: the processor's own x87 instruction
// where there is one, the C library's functions elsewhere.
#include <cmath>

#include "model/extended.hpp"

struct SinCosResult {
  Extended sin;
  Extended cos;
};

// sin and cos of x [radians].
inline SinCosResult SinCos(Extended x) {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
  if constexpr (kExtendedIsX87) {
    // fsincos reduces arguments below 2^63 only; the model stays far below.
    if (__builtin_fabsl(x) < 0x1p62L) {
      Extended s, c;
      __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(x));
      return {s, c};
    }
  }
#endif
  return {std::sin(x), std::cos(x)};
}
