// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/portable_extended.hpp"

#include <array>
#include <cmath>
#include <cstring>

#include "model/float48.hpp"

namespace {

int LeadingZeros(UInt128 m) {
  const auto hi = static_cast<std::uint64_t>(m >> 64);
  return hi ? __builtin_clzll(hi) : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
}

// The top 128 bits of the 256-bit product, rounded down.
UInt128 MulHigh(UInt128 a, UInt128 b) {
  const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
  const UInt128 p00 = static_cast<UInt128>(a0) * b0, p01 = static_cast<UInt128>(a0) * b1;
  const UInt128 p10 = static_cast<UInt128>(a1) * b0, p11 = static_cast<UInt128>(a1) * b1;
  const UInt128 mid = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  return p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
}

// pi/2 by the x87's 66-bit pi, in units of 2^-67.
constexpr UInt128 kHalfPi66 = (static_cast<UInt128>(0xC) << 64) | 0x90FDAA22168C234Cu;

// 2^127 / n! rounded down, for n = first, first + 2, ...: the Taylor
// coefficients of sin(r) / r (first = 1) and cos(r) (first = 0) in z = r^2.
constexpr int kTerms = 16;  // z^15 / 31! is the last; for |r| <= pi/4 the rest is below 2^-128
constexpr std::array<UInt128, kTerms> Coefficients(int first) {
  std::array<UInt128, kTerms> out{};
  UInt128 v = static_cast<UInt128>(1) << 127;
  int f = 0;
  for (int n = 0; n < kTerms; ++n) {
    while (f < 2 * n + first) v /= static_cast<unsigned>(++f);
    out[n] = v;
  }
  return out;
}
constexpr std::array<UInt128, kTerms> kSinOverR = Coefficients(1);
constexpr std::array<UInt128, kTerms> kCos = Coefficients(0);

// sum (-1)^n c[n] z^n for z < 1 (z as z x 2^128), as a value x 2^127. Every
// partial sum is positive and below 2, and each step loses less than 2^-127.
UInt128 Series(const std::array<UInt128, kTerms>& c, UInt128 z) {
  UInt128 acc = c[kTerms - 1];
  for (int n = kTerms - 2; n >= 0; --n) acc = c[n] - MulHigh(z, acc);
  return acc;
}

}  // namespace

PortableExtended PortableExtended::Round(bool negative, std::int32_t exponent, UInt128 m, bool sticky) {
  // With sticky, m has at least 66 significant bits, so the unknown rest lies
  // below the rounding bit.
  if (m == 0) return {};
  const int shift = LeadingZeros(m);
  m <<= shift;
  exponent -= shift;
  auto significand = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  const bool half = (rest >> 63) != 0;
  const bool above = (rest << 1) != 0 || sticky;
  if (half && (above || (significand & 1))) {
    if (++significand == 0) {  // a carry out of the top: the next power of two
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  PortableExtended r;
  r.negative_ = negative;
  r.significand_ = significand;
  r.exponent_ = exponent + 64;
  return r;
}

PortableExtended operator+(const PortableExtended& a, const PortableExtended& b) {
  if (a.IsZero()) {
    if (!b.IsZero()) return b;
    return (a.negative_ && b.negative_) ? a : PortableExtended{};
  }
  if (b.IsZero()) return a;
  const bool aLarger = a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
  const PortableExtended& big = aLarger ? a : b;
  const PortableExtended& small = aLarger ? b : a;
  // 62 bits of room below the larger significand keep a sum below 2^128 and
  // leave the bits that decide the rounding.
  const UInt128 mBig = static_cast<UInt128>(big.significand_) << 62;
  const UInt128 mSmallFull = static_cast<UInt128>(small.significand_) << 62;
  const std::int64_t shift = static_cast<std::int64_t>(big.exponent_) - small.exponent_;
  UInt128 mSmall;
  bool sticky;
  if (shift < 126) {
    mSmall = mSmallFull >> shift;
    sticky = shift > 0 && (mSmallFull & ((static_cast<UInt128>(1) << shift) - 1)) != 0;
  } else {
    mSmall = 0;
    sticky = true;
  }
  UInt128 m;
  if (big.negative_ == small.negative_) {
    m = mBig + mSmall;
  } else {
    // Less a little more than mSmall: one less, with a rest above it.
    m = mBig - mSmall - (sticky ? 1 : 0);
    if (m == 0 && !sticky) return {};
  }
  return PortableExtended::Round(big.negative_, big.exponent_ - 62, m, sticky);
}

PortableExtended operator*(const PortableExtended& a, const PortableExtended& b) {
  const bool negative = a.negative_ != b.negative_;
  if (a.IsZero() || b.IsZero()) return negative ? -PortableExtended{} : PortableExtended{};
  return PortableExtended::Round(negative, a.exponent_ + b.exponent_,
                                 static_cast<UInt128>(a.significand_) * b.significand_, false);
}

PortableExtended operator/(const PortableExtended& a, const PortableExtended& b) {
  // The model never divides by zero (its divisors are positive integers).
  const bool negative = a.negative_ != b.negative_;
  if (a.IsZero() || b.IsZero()) return negative ? -PortableExtended{} : PortableExtended{};
  // By a divisor of at most 32 bits, as the model's integers are: 96 quotient
  // bits in 64-bit steps, which WebAssembly has as instructions.
  if ((b.significand_ & 0xFFFFFFFFu) == 0) {
    const std::uint64_t divisor = b.significand_ >> 32;  // at least 2^31
    const std::uint64_t q0 = a.significand_ / divisor;
    std::uint64_t rest = a.significand_ % divisor;
    const std::uint64_t q1 = (rest << 32) / divisor;
    rest = (rest << 32) % divisor;
    const std::uint64_t q2 = (rest << 32) / divisor;
    rest = (rest << 32) % divisor;
    const UInt128 m = (static_cast<UInt128>(q0) << 64) | (q1 << 32) | q2;
    return PortableExtended::Round(negative, a.exponent_ - b.exponent_ - 96, m, rest != 0);
  }
  // 127 quotient bits in two steps of long division, and whether a rest remains.
  const UInt128 numerator = static_cast<UInt128>(a.significand_) << 64;
  const UInt128 q = numerator / b.significand_;
  const UInt128 r = numerator % b.significand_;
  const UInt128 next = r << 63;
  const UInt128 q2 = next / b.significand_;
  const bool sticky = next % b.significand_ != 0;
  return PortableExtended::Round(negative, a.exponent_ - b.exponent_ - 127, (q << 63) | q2, sticky);
}

PortableExtended PortableExtended::OfDouble(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return FromParts(negative, -1074, fraction);
  return FromParts(negative, biased - 1075, fraction | (std::uint64_t{1} << 52));
}

PortableExtended PortableExtended::OfLongDouble(long double v) {
  if constexpr (kExtendedIsX87) {
    unsigned char raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, raw, 8);
    std::memcpy(&signExponent, raw + 8, 2);
    const int biased = signExponent & 0x7FFF;
    return FromParts((signExponent & 0x8000) != 0, (biased == 0 ? 1 : biased) - 16383 - 63, significand);
  } else {
    const bool negative = std::signbit(v);
    if (v == 0) return FromParts(negative, 0, 0);
    int e = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(v), &e), 64);  // [2^63, 2^64)
    const long double whole = std::floor(scaled);
    const long double rest = scaled - whole;  // exact
    auto significand = static_cast<std::uint64_t>(whole);
    std::int32_t exponent = e - 64;
    if (rest > 0.5L || (rest == 0.5L && (significand & 1))) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    return FromParts(negative, exponent, significand);
  }
}

long double PortableExtended::ToLongDouble() const {
  const long double magnitude = std::ldexp(static_cast<long double>(significand_), exponent_);
  return negative_ ? -magnitude : magnitude;
}

double PortableExtended::ToDouble() const {
  std::uint64_t bits = 0;
  if (significand_ != 0) {
    const std::uint64_t biased = static_cast<std::uint64_t>(exponent_ + 63 + 1023);
    bits = (biased << 52) | ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1));
  }
  if (negative_) bits |= std::uint64_t{1} << 63;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

PortableExtended Store48(const PortableExtended& v) {
  if (v.IsZero()) return {};
  // 40 leading bits, the 41st decides, ties away from zero.
  std::uint64_t significand = v.Significand() + (std::uint64_t{1} << 23);
  std::int32_t exponent = v.Exponent();
  if (significand < v.Significand()) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  } else {
    significand &= ~((std::uint64_t{1} << 24) - 1);
  }
  const std::int32_t biased = exponent + 63 + 129;
  if (biased <= 0) return {};
  if (biased > 255) float48_detail::ThrowOverflow(v.ToLongDouble());
  return PortableExtended::FromParts(v.Negative(), exponent, significand);
}

PortableSinCos SinCos(const PortableExtended& x) {
  if (x.IsZero()) return {x, PortableExtended::Of(1)};
  const std::int32_t e = x.Exponent() + 63;  // |x| in [2^e, 2^(e+1))
  if (e >= 48) {
    const long double v = x.ToLongDouble();
    return {PortableExtended::OfLongDouble(std::sin(v)), PortableExtended::OfLongDouble(std::cos(v))};
  }
  // |x| = k pi66/2 + r with |r| <= pi66/4, r = R x 2^(-128 - shift) for a
  // normalised R; below 0.5 no reduction.
  UInt128 reduced;
  int shift;
  bool reducedNegative = false;
  unsigned quadrant = 0;
  if (e <= -2) {
    reduced = static_cast<UInt128>(x.Significand()) << 64;
    shift = -64 - x.Exponent();
  } else {
    const UInt128 fixed = static_cast<UInt128>(x.Significand()) << (x.Exponent() + 67);  // x 2^67, below 2^115
    UInt128 k = fixed / kHalfPi66;
    UInt128 rest = fixed - k * kHalfPi66;
    if (rest > kHalfPi66 / 2) {  // never equal: pi66/4 times an odd number has more than 64 bits
      ++k;
      rest = kHalfPi66 - rest;
      reducedNegative = true;
    }
    quadrant = static_cast<unsigned>(k & 3);
    if (rest == 0) {
      reduced = 0;
      shift = 0;
    } else {
      const int lz = LeadingZeros(rest);
      reduced = rest << lz;
      shift = lz - 61;  // rest < 2^67
    }
  }
  PortableExtended sinR, cosR = PortableExtended::Of(1);
  if (reduced != 0) {
    const UInt128 square = MulHigh(reduced, reduced);
    const UInt128 z = 2 * shift >= 128 ? 0 : square >> (2 * shift);
    sinR = PortableExtended::Round(reducedNegative, -127 - shift, MulHigh(reduced, Series(kSinOverR, z)), true);
    cosR = PortableExtended::Round(false, -127, Series(kCos, z), true);
  }
  PortableSinCos r;
  switch (quadrant) {
    case 0: r = {sinR, cosR}; break;
    case 1: r = {cosR, -sinR}; break;
    case 2: r = {-sinR, -cosR}; break;
    default: r = {-cosR, sinR}; break;
  }
  if (x.Negative()) r.sin = -r.sin;
  return r;
}
