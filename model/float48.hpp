// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Float48: the six-byte real type in which the model keeps its working values.
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "model/extended.hpp"

// Raised when a value is too large for a Float48.
class Float48Overflow : public std::overflow_error {
 public:
  explicit Float48Overflow(Extended value);
};

namespace float48_detail {
[[noreturn]] void ThrowOverflow(Extended value);
Extended StoreGeneric(Extended v);

// The store rule on the bits of an x87 extended value: 64-bit significand with
// explicit leading one, then sign and 15-bit exponent (bias 16383).
[[gnu::cold, gnu::noinline]] inline Extended StoreX87Bits(Extended v) {
  unsigned char raw[16] = {};
  std::memcpy(raw, &v, 10);
  std::uint64_t m;
  std::uint16_t se;
  std::memcpy(&m, raw, 8);
  std::memcpy(&se, raw + 8, 2);
  const unsigned biased = se & 0x7FFFu;
  if (biased == 0) return 0.0L;  // zero or subnormal, far below 2^-128
  if (biased == 0x7FFFu) ThrowOverflow(v);
  int e = static_cast<int>(biased) - 16383;
  const std::uint64_t rounded = m + (std::uint64_t{1} << 23);
  if (rounded < m) {  // carry out of the top: the next power of two
    m = std::uint64_t{1} << 63;
    ++e;
  } else {
    m = rounded & ~((std::uint64_t{1} << 24) - 1);
  }
  if (e + 129 <= 0) return 0.0L;
  if (e + 129 > 255) ThrowOverflow(v);
  se = static_cast<std::uint16_t>((se & 0x8000u) | static_cast<unsigned>(e + 16383));
  std::memcpy(raw, &m, 8);
  std::memcpy(raw + 8, &se, 2);
  Extended out;
  std::memcpy(&out, raw, sizeof out);
  return out;
}

// Every Float48 value is a double (40 significant bits, exponent -128..126),
// so the store rule can work on v's nearest double d instead of v itself:
// rounding d to 40 bits gives the same value as rounding v, unless d sits
// exactly halfway between two Float48 values (v may lie on either side of that
// point, or on it) or d is outside the range where no zero, overflow or
// subnormal can arise. Those few cases take the exact path.
inline bool StoreDecidedByDouble(std::uint64_t d) {
  // 2^-128 <= |d| < 2^126, so that rounding up cannot leave the range: the
  // magnitude's bits from exponent 1023 - 128 on, below exponent 1023 + 126.
  const std::uint64_t magnitude = d & ~(std::uint64_t{1} << 63);
  const bool inRange = magnitude - (std::uint64_t{1023 - 128} << 52) < (std::uint64_t{254} << 52);
  // The 13 bits below the 40 kept ones are 1000000000000.
  const bool halfway = (d & 0x1FFFu) == 0x1000u;
  return inRange & !halfway;
}

// d rounded to 40 significant bits, the 41st deciding (for a d that passed
// StoreDecidedByDouble). A carry runs into the exponent by itself.
inline std::uint64_t RoundDoubleTo40Bits(std::uint64_t d) {
  return (d + 0x1000u) & ~std::uint64_t{0x1FFF};
}

// The bits of the double nearest to v, and back. On x87 these are single
// instructions that keep clear of the slow ten-byte loads and stores.
inline std::uint64_t NearestDoubleBits(Extended v) {
#if INTERFERENZ_X87_ASM
  if constexpr (kExtendedIsX87) {
    std::uint64_t d;
    __asm__("fstl %0" : "=m"(d) : "t"(v));
    return d;
  }
#endif
  const double n = static_cast<double>(v);
  std::uint64_t d;
  std::memcpy(&d, &n, sizeof d);
  return d;
}

inline Extended WidenDoubleBits(std::uint64_t d) {
#if INTERFERENZ_X87_ASM
  if constexpr (kExtendedIsX87) {
    Extended v;
    __asm__("fldl %1" : "=t"(v) : "m"(d));
    return v;
  }
#endif
  double n;
  std::memcpy(&n, &d, sizeof n);
  return n;
}
}  // namespace float48_detail

// Rounds an extended value to the nearest Float48 value and returns it widened
// (exactly): 40 leading bits, the 41st decides, ties away from zero, below
// 2^-128 becomes +0. Throws Float48Overflow at 2^127 and above.
inline Extended Store48(Extended v) {
  if constexpr (kExtendedIsX87) {
    const std::uint64_t d = float48_detail::NearestDoubleBits(v);
    if (float48_detail::StoreDecidedByDouble(d)) [[likely]] {
      return float48_detail::WidenDoubleBits(float48_detail::RoundDoubleTo40Bits(d));
    }
    return float48_detail::StoreX87Bits(v);
  } else {
    return float48_detail::StoreGeneric(v);
  }
}

// Store48(v) as the bits of the double of the same value.
inline std::uint64_t Store48DoubleBits(Extended v) {
  if constexpr (kExtendedIsX87) {
    const std::uint64_t d = float48_detail::NearestDoubleBits(v);
    if (float48_detail::StoreDecidedByDouble(d)) [[likely]] return float48_detail::RoundDoubleTo40Bits(d);
  }
  return float48_detail::NearestDoubleBits(Store48(v));
}

// The stored form: byte 0 the exponent (bias 129, 0 means zero), bytes 1..5 the
// 39-bit fraction from its lowest bit up, the sign in the top bit of byte 5.
class Float48 {
 public:
  constexpr Float48() = default;
  // Stores v by the rounding rule of Store48.
  explicit Float48(Extended v);

  // The exact extended value.
  Extended Widen() const;
  operator Extended() const { return Widen(); }  // NOLINT: widening is exact

  const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }
  static Float48 FromBytes(const std::array<std::uint8_t, 6>& bytes);

  friend bool operator==(const Float48& a, const Float48& b) = default;

 private:
  std::array<std::uint8_t, 6> bytes_{};
};
static_assert(sizeof(Float48) == 6, "Float48 must be exactly six bytes");

// The exact value of f as the bits of a double.
inline std::uint64_t DoubleBitsOf(const Float48& f) {
  const std::array<std::uint8_t, 6>& b = f.Bytes();
  if (b[0] == 0) return 0;
  std::uint64_t fraction = 0;
  for (int k = 0; k < 5; ++k) fraction |= std::uint64_t{b[1 + k]} << (8 * k);
  fraction &= (std::uint64_t{1} << 39) - 1;
  const std::uint64_t sign = b[5] >> 7;
  const std::uint64_t exponent = std::uint64_t{b[0]} - 129 + 1023;
  return (sign << 63) | (exponent << 52) | (fraction << 13);
}
