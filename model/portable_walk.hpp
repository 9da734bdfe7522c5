// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phasor walk in the portable extended format, fast: each step is
// evaluated in double with a bound on its error, and redone exactly in
// PortableExtended only where that bound does not decide the Float48 store.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/experiment_state.hpp"
#include "model/float48.hpp"
#include "model/portable_extended.hpp"

namespace portable_detail {

inline std::uint64_t BitsOf(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
inline double FromBits(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// hi + lo == a + b exactly, hi the rounded sum.
struct Sum {
  double hi, lo;
};
inline Sum TwoSum(double a, double b) {
  const double hi = a + b;
  const double bPart = hi - a;
  const double aPart = hi - bPart;
  return {hi, (a - aPart) + (b - bPart)};
}

// The Float48 store of the extended value v64 = RNE64(u) for an exact u with
// |u - (hi + lo)| <= err, when that much is enough to know it: the store
// rounds v64 up exactly when u >= T = M - ulp64(M)/2 with M the midpoint of
// hi's 40-bit cell (T rounds to the even M). False when u may lie at T, or
// when hi is too far out for the range checks to be left out.
inline bool DecideStore48(double hi, double lo, double err, double& out) {
  const std::uint64_t b = BitsOf(hi);
  const std::uint64_t sign = b & (std::uint64_t{1} << 63);
  const std::uint64_t magnitude = b ^ sign;
  // 2^-120 <= |hi| < 2^120: no zero, no overflow, no subnormal on either side.
  if (magnitude - (std::uint64_t{1023 - 120} << 52) >= (std::uint64_t{240} << 52)) return false;
  const std::uint64_t cell = magnitude & ~std::uint64_t{0x1FFF};
  const double mid = FromBits(cell | 0x1000);
  const double halfUlp64 = FromBits((magnitude & (std::uint64_t{0x7FF} << 52)) - (std::uint64_t{64} << 52));
  const double low = FromBits(BitsOf(lo) ^ sign);
  // mag - mid is exact (same binade, within half a cell); the two sums after
  // it err by less than a cell x 2^-52 together.
  const double beyondT = ((FromBits(magnitude) - mid) + low) + halfUlp64;
  const double slack = halfUlp64 * 0x1p-25;  // a cell x 2^-50
  // Within an eighth of a cell of hi, only this cell's threshold matters.
  if (!(std::fabs(beyondT) > err + slack) || !(std::fabs(lo) + err < halfUlp64 * 0x1p22)) return false;
  // Up or down is a coin toss to the branch predictor: no branch.
  out = FromBits((cell + (static_cast<std::uint64_t>(beyondT > 0) << 13)) | sign);
  return true;
}

// sin and cos of phi [rad] in double, within kSinCosError of the x87's values
// (|phi| < 10^5): reduced by pi66/2 = C1 + C2 exactly (k C1 and k C2 are exact
// for k < 2^17, phi - k C1 by Sterbenz), then the Taylor polynomials to r^17
// and r^16, whose rests stay below 2^-58 for |r| <= pi/4.
inline constexpr double kSinCosError = 0x1p-51;
struct DoubleSinCos {
  double sin, cos;
};
inline DoubleSinCos FastSinCos(double phi) {
  constexpr double kC1 = 0xC90FDAA22p-35;    // the top 36 bits of pi66/2
  constexpr double kC2 = 0x168C234Cp-67;     // the other 30
  constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
  constexpr double kRound = 0x1.8p52;
  const double k = (phi * kTwoOverPi + kRound) - kRound;
  const Sum r = TwoSum(phi - k * kC1, -(k * kC2));
  const double x = r.hi;
  const double z = x * x;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  // Both polynomials in z of degree 7, by Estrin's scheme: a short chain of
  // dependent operations.
  const double sinPoly =
      ((-0x1.5555555555555p-3 + z * 0x1.1111111111111p-7) + z2 * (-0x1.a01a01a01a01ap-13 + z * 0x1.71de3a556c734p-19)) +
      z4 * ((-0x1.ae64567f544e4p-26 + z * 0x1.6124613a86d09p-33) +
            z2 * (-0x1.ae7f3e733b81fp-41 + z * 0x1.952c77030ad4ap-49));
  const double cosPoly =
      ((-0.5 + z * 0x1.5555555555555p-5) + z2 * (-0x1.6c16c16c16c17p-10 + z * 0x1.a01a01a01a01ap-16)) +
      z4 * ((-0x1.27e4fb7789f5cp-22 + z * 0x1.1eed8eff8d898p-29) +
            z2 * (-0x1.93974a8c07c9dp-37 + z * 0x1.ae7f3e733b81fp-45));
  const double s = x + (r.lo + x * z * sinPoly);
  const double c = 1.0 + z * cosPoly;
  // Quadrants 0 to 3 give (s, c), (c, -s), (-s, -c), (-c, s); without
  // branches, which would be mispredicted every other step.
  const auto q = static_cast<std::uint64_t>(static_cast<std::int64_t>(k));
  const bool odd = q & 1;
  const double sinR = odd ? c : s;
  const double cosR = odd ? s : c;
  return {FromBits(BitsOf(sinR) ^ ((q & 2) << 62)), FromBits(BitsOf(cosR) ^ (((q + 1) & 2) << 62))};
}

// What one walk reads, with its loop-invariant values formed once, exactly.
struct Chain {
  std::int32_t n, m;
  double x0, y0;          // [px]
  double a;               // [px] element length, a Float48 value
  PortableExtended aExact, withinSlit, toNextSlit;  // the last two [rad]
  double withinHi, withinLo, nextHi, nextLo;        // the phase steps as hi + lo, exactly
};

inline void Split(const PortableExtended& v, double& hi, double& lo) {
  // 53 + 11 bits, both exact in double.
  hi = std::ldexp(static_cast<double>(v.Significand() >> 11), v.Exponent() + 11);
  lo = std::ldexp(static_cast<double>(v.Significand() & 0x7FF), v.Exponent());
  if (v.Negative()) {
    hi = -hi;
    lo = -lo;
  }
}

inline Chain ChainFor(const ExperimentState& s, std::int32_t d) {
  using P = PortableExtended;
  Chain c;
  c.n = s.SlitCount;
  c.m = s.WavesPerSlit;
  c.x0 = s.PhasorOriginX;
  c.y0 = s.PhasorOriginY;
  std::uint64_t pBits = DoubleBitsOf(s.OpenFraction);
  double pDouble;
  std::memcpy(&pDouble, &pBits, sizeof pDouble);
  const P p = P::OfDouble(pDouble);
  c.aExact = Store48(P::Of(s.ChainLength) / P::Of(c.m * c.n));
  c.a = c.aExact.ToDouble();
  const P dTwoPi = P::Of(d) * kPortableTwoPi;
  c.withinSlit = c.m > 1 ? (p * dTwoPi) / P::Of((c.m - 1) * s.WavelengthPx) : P{};
  c.toNextSlit = ((P::Of(1) - p) * dTwoPi) / P::Of(s.WavelengthPx);
  Split(c.withinSlit, c.withinHi, c.withinLo);
  Split(c.toNextSlit, c.nextHi, c.nextLo);
  return c;
}

// The point and phase before a step: Float48 values, held as doubles.
struct Walker {
  double x, y, phi;
};

// The end of the last phasor [px].
struct End {
  double x, y;
};

// One step exactly as written, in the portable format.
[[gnu::cold, gnu::noinline]] inline void ExactStep(Walker& s, const Chain& c, bool lastWave) {
  using P = PortableExtended;
  const P phi = P::OfDouble(s.phi);
  const PortableSinCos sc = SinCos(phi);
  const P cosA = sc.cos * c.aExact;
  const P x1 = Store48(P::OfDouble(s.x) + cosA);
  const P sinA = sc.sin * c.aExact;
  const P y1 = Store48(P::OfDouble(s.y) - sinA);
  const P phi1 = Store48(phi + (lastWave ? c.toNextSlit : c.withinSlit));
  s = {x1.ToDouble(), y1.ToDouble(), phi1.ToDouble()};
}

// x' := x + cos phi * a, y' := y - sin phi * a, phi' := phi + w, each stored.
// The error of cos * a in double against the exact chain of roundings (cos to
// 64 bits, the product to 64 bits) is below a * 2^-50; the sum adds half a
// unit of its own, and the final rounding to 64 bits is DecideStore48's.
inline void Step(Walker& s, const Chain& c, double wHi, double wLo, bool lastWave) {
  double phi1 = 0, x1 = 0, y1 = 0;
  const Sum phase = TwoSum(s.phi, wHi);
  const double phaseLo = phase.lo + wLo;
  // A phase that stays 0 (d = 0) is outside DecideStore48's range, and exact.
  const bool phaseDecided = (phase.hi == 0 && phaseLo == 0) ||
                            DecideStore48(phase.hi, phaseLo, std::fabs(phaseLo) * 0x1p-52, phi1);
  if (s.phi == 0) {
    // cos 0 = 1 and sin 0 = 0 exactly: x + a, exact as hi + lo, and y itself.
    const Sum sx = TwoSum(s.x, c.a);
    if (phaseDecided && DecideStore48(sx.hi, sx.lo, 0, x1)) {
      s = {x1, s.y, phi1};
      return;
    }
    return ExactStep(s, c, lastWave);
  }
  if (!(std::fabs(s.phi) < 1e5)) [[unlikely]] return ExactStep(s, c, lastWave);
  const DoubleSinCos sc = FastSinCos(s.phi);
  // The sums in plain double, which err by at most half a unit of 53 bits:
  // their exact remainders would cost more time than the rare exact step.
  const double sumX = s.x + sc.cos * c.a;
  const double sumY = s.y - sc.sin * c.a;
  const double err = c.a * 0x1p-50;
  // Both stores are decided every time, without a branch between them.
  const bool xDecided = DecideStore48(sumX, 0.0, err + std::fabs(sumX) * 0x1p-53, x1);
  const bool yDecided = DecideStore48(sumY, 0.0, err + std::fabs(sumY) * 0x1p-53, y1);
  if (!(phaseDecided && xDecided && yDecided)) [[unlikely]] {
    return ExactStep(s, c, lastWave);
  }
  s = {x1, y1, phi1};
}

// On x86 a program's AVX code (Qt's drawing, for one) can leave the upper
// halves of the vector registers in use; some processors then run the SSE
// arithmetic of the walk at a third of its speed until they are cleared.
inline void ClearUpperVectorHalves() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX__)
  if (__builtin_cpu_supports("avx")) __asm__ volatile("vzeroupper");
#endif
}

template <class Report>
End Walk(const Chain& c, Report& report) {
  ClearUpperVectorHalves();
  Walker s{c.x0, c.y0, 0.0};
  const Extended a = c.a;
  const auto stepAndReport = [&](std::int32_t i, std::int32_t j, double wHi, double wLo, bool lastWave) {
    const Walker before = s;
    Step(s, c, wHi, wLo, lastWave);
    report(i, j, static_cast<Extended>(before.x), static_cast<Extended>(before.y), static_cast<Extended>(s.x),
           static_cast<Extended>(s.y), a);
  };
  // The last wave of a slit steps on to the next slit instead of within it.
  for (std::int32_t i = 1; i <= c.n; ++i) {
    for (std::int32_t j = 1; j < c.m; ++j) stepAndReport(i, j, c.withinHi, c.withinLo, false);
    stepAndReport(i, c.m, c.nextHi, c.nextLo, true);
  }
  return {s.x, s.y};
}

// Every step exactly, without the double shortcut: what Walk must agree with.
template <class Report>
End WalkExactly(const Chain& c, Report& report) {
  Walker s{c.x0, c.y0, 0.0};
  for (std::int32_t i = 1; i <= c.n; ++i) {
    for (std::int32_t j = 1; j <= c.m; ++j) {
      const Walker before = s;
      ExactStep(s, c, j == c.m);
      report(i, j, static_cast<Extended>(before.x), static_cast<Extended>(before.y), static_cast<Extended>(s.x),
             static_cast<Extended>(s.y), static_cast<Extended>(c.a));
    }
  }
  return {s.x, s.y};
}

}  // namespace portable_detail
