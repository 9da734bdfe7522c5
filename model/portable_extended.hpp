// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PortableExtended: the x87 extended format's arithmetic in plain integers,
// for platforms whose long double is something else (WebAssembly's and ARM's
// IEEE quad). A 64-bit significand with its leading one, every operation
// rounded to nearest with ties to even, and sine and cosine as fsincos gives
// them: reduced by the x87's 66-bit pi, exact to far beyond 64 bits before
// the final rounding.
#include <cstdint>

#include "model/extended.hpp"

__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

class PortableExtended {
 public:
  constexpr PortableExtended() = default;  // +0

  // (-1)^negative x significand x 2^exponent, normalised; exact when the
  // significand has at most 64 significant bits (it always has).
  static constexpr PortableExtended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand) {
    PortableExtended r;
    r.negative_ = negative;
    if (significand == 0) return r;  // a signed zero
    const int shift = __builtin_clzll(significand);
    r.significand_ = significand << shift;
    r.exponent_ = exponent - shift;
    return r;
  }
  // Exact.
  static constexpr PortableExtended Of(std::int64_t n) {
    const bool negative = n < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return FromParts(negative, 0, magnitude);
  }
  // Exact for every finite double.
  static PortableExtended OfDouble(double v);
  // Exact for every value with at most 64 significant bits; a wider long
  // double is rounded to nearest, ties to even. Infinities and NaNs are not
  // values of the model.
  static PortableExtended OfLongDouble(long double v);

  // Exact: long double has at least 64 significant bits.
  long double ToLongDouble() const;
  // Exact for values of at most 53 significant bits in double's normal range,
  // such as every Float48 value.
  double ToDouble() const;

  bool IsZero() const { return significand_ == 0; }
  bool Negative() const { return negative_; }
  std::uint64_t Significand() const { return significand_; }  // top bit set unless zero
  std::int32_t Exponent() const { return exponent_; }          // of the significand's lowest bit

  friend PortableExtended operator+(const PortableExtended& a, const PortableExtended& b);
  friend PortableExtended operator-(const PortableExtended& a, const PortableExtended& b) { return a + -b; }
  friend PortableExtended operator*(const PortableExtended& a, const PortableExtended& b);
  friend PortableExtended operator/(const PortableExtended& a, const PortableExtended& b);
  friend PortableExtended operator-(PortableExtended a) {
    a.negative_ = !a.negative_;
    return a;
  }
  friend bool operator==(const PortableExtended& a, const PortableExtended& b) = default;

  // The nearest value to (-1)^negative x m x 2^exponent, where sticky says
  // that the true value lies a little above m (below m + 1).
  static PortableExtended Round(bool negative, std::int32_t exponent, UInt128 m, bool sticky);

 private:
  std::uint64_t significand_ = 0;
  std::int32_t exponent_ = 0;
  bool negative_ = false;
};

// The store rule of Float48 (Store48 in model/float48.hpp) on a portable value.
PortableExtended Store48(const PortableExtended& v);

struct PortableSinCos {
  PortableExtended sin;
  PortableExtended cos;
};

// sin and cos of x [radians] as the x87 fsincos gives them, for |x| < 2^48
// (the model's phases stay below 10^5). Beyond that, where fsincos itself
// needs the C library's help, the C library's double functions.
PortableSinCos SinCos(const PortableExtended& x);

// 2 pi as the model's extended constant kTwoPi.
inline constexpr PortableExtended kPortableTwoPi = PortableExtended::FromParts(false, -61, 0xC90FDAA22168C235u);
