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
}  // namespace float48_detail

// Rounds an extended value to the nearest Float48 value and returns it widened
// (exactly): 40 leading bits, the 41st decides, ties away from zero, below
// 2^-128 becomes +0. Throws Float48Overflow at 2^127 and above.
inline Extended Store48(Extended v) {
  if constexpr (kExtendedIsX87) {
    // Work on the bits: 64-bit significand with explicit leading one, then
    // sign and 15-bit exponent (bias 16383).
    unsigned char raw[16] = {};
    std::memcpy(raw, &v, 10);
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, raw, 8);
    std::memcpy(&se, raw + 8, 2);
    const unsigned biased = se & 0x7FFFu;
    if (biased == 0) return 0.0L;  // zero or subnormal, far below 2^-128
    if (biased == 0x7FFFu) float48_detail::ThrowOverflow(v);
    int e = static_cast<int>(biased) - 16383;
    const std::uint64_t rounded = m + (std::uint64_t{1} << 23);
    if (rounded < m) {  // carry out of the top: the next power of two
      m = std::uint64_t{1} << 63;
      ++e;
    } else {
      m = rounded & ~((std::uint64_t{1} << 24) - 1);
    }
    if (e + 129 <= 0) return 0.0L;
    if (e + 129 > 255) float48_detail::ThrowOverflow(v);
    se = static_cast<std::uint16_t>((se & 0x8000u) | static_cast<unsigned>(e + 16383));
    std::memcpy(raw, &m, 8);
    std::memcpy(raw + 8, &se, 2);
    Extended out;
    std::memcpy(&out, raw, sizeof out);
    return out;
  } else {
    return float48_detail::StoreGeneric(v);
  }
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
