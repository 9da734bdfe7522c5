// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/float48.hpp"

#include <cmath>
#include <cstdio>

namespace {
std::string Describe(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", value);
  return text;
}
}  // namespace

Float48Overflow::Float48Overflow(Extended value)
    : std::overflow_error("value " + Describe(value) + " does not fit into a Float48") {}

namespace float48_detail {

void ThrowOverflow(Extended value) { throw Float48Overflow(value); }

// For a long double that is not x87 extended: the same rule through frexpl.
Extended StoreGeneric(Extended v) {
  if (std::isnan(v) || std::isinf(v)) ThrowOverflow(v);
  if (v == 0) return 0.0L;
  int e2 = 0;
  const Extended frac = std::frexp(std::fabs(v), &e2);  // [0.5, 1)
  // 41 bits of the significand as an integer, the lowest one deciding.
  const Extended scaled = std::ldexp(frac, 41);
  auto bits = static_cast<std::uint64_t>(scaled);  // truncates the rest
  bits = (bits + 1) >> 1;                          // ties away from zero
  Extended mag = std::ldexp(static_cast<Extended>(bits), e2 - 40);
  int e = e2 - 1;
  if (bits == (std::uint64_t{1} << 40)) ++e;
  if (e + 129 <= 0) return 0.0L;
  if (e + 129 > 255) ThrowOverflow(v);
  return std::signbit(v) ? -mag : mag;
}

}  // namespace float48_detail

Float48::Float48(Extended v) {
  const Extended s = Store48(v);
  if (s == 0) return;  // six zero bytes, no sign
  int e2 = 0;
  const Extended frac = std::frexp(std::fabs(s), &e2);  // exact for a stored value
  const int exponent = e2 - 1;
  const auto sig = static_cast<std::uint64_t>(std::ldexp(frac, 40));  // 40 bits, top one set
  const std::uint64_t f = sig & ((std::uint64_t{1} << 39) - 1);
  bytes_[0] = static_cast<std::uint8_t>(exponent + 129);
  for (int k = 0; k < 5; ++k) bytes_[1 + k] = static_cast<std::uint8_t>(f >> (8 * k));
  if (std::signbit(s)) bytes_[5] |= 0x80;
}

Extended Float48::Widen() const {
  if (bytes_[0] == 0) return 0.0L;
  std::uint64_t f = 0;
  for (int k = 0; k < 5; ++k) f |= std::uint64_t{bytes_[1 + k]} << (8 * k);
  f &= (std::uint64_t{1} << 39) - 1;
  const Extended mag =
      std::ldexp(static_cast<Extended>((std::uint64_t{1} << 39) | f), bytes_[0] - 129 - 39);
  return (bytes_[5] & 0x80) ? -mag : mag;
}

Float48 Float48::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
  Float48 r;
  r.bytes_ = bytes;
  return r;
}
