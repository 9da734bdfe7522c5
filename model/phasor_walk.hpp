// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PhasorWalk: the chain of elementary phasors for a path difference.
#include <cassert>
#include <cstdint>

#include "model/experiment_state.hpp"
#include "model/float48.hpp"
#include "model/portable_walk.hpp"
#include "model/sin_cos.hpp"

struct ChainEnd {
  Extended x;  // [px]
  Extended y;  // [px]
};

// The report action that does nothing (what Intensity walks with).
struct NoReport {
  void operator()(std::int32_t, std::int32_t, Extended, Extended, Extended, Extended,
                  Extended) const {}
};

// True when N, M and the wavelength can serve as divisors. A debug build stops
// at the first field that cannot.
inline bool WalkPreconditionsHold(const ExperimentState& s) {
  assert(s.SlitCount >= 1 && "SlitCount must be at least 1 before the walk runs");
  assert(s.WavesPerSlit >= 1 && "WavesPerSlit must be at least 1 before the walk runs");
  assert(s.WavelengthPx >= 1 && "WavelengthPx must be at least 1 before the walk runs");
  return s.SlitCount >= 1 && s.WavesPerSlit >= 1 && s.WavelengthPx >= 1;
}

namespace walk_detail {

// What one walk reads, with its loop-invariant expressions evaluated once.
struct Chain {
  std::int32_t n, m;
  Extended x0, y0;  // [px]
  Extended a;       // [px] element length, a Float48 value
  // The two phase steps [rad], each the very expression of its step.
  Extended withinSlit, toNextSlit;
};

inline Chain ChainFor(const ExperimentState& s, std::int32_t d) {
  Chain c;
  c.n = s.SlitCount;
  c.m = s.WavesPerSlit;
  c.x0 = s.PhasorOriginX;
  c.y0 = s.PhasorOriginY;
  const std::int32_t lambda = s.WavelengthPx;
  const Extended p = float48_detail::WidenDoubleBits(DoubleBitsOf(s.OpenFraction));
  c.a = Store48(static_cast<Extended>(s.ChainLength) / static_cast<Extended>(c.m * c.n));
  const Extended dTwoPi = static_cast<Extended>(d) * kTwoPi;
  c.withinSlit = c.m > 1 ? (p * dTwoPi) / static_cast<Extended>((c.m - 1) * lambda) : 0.0L;
  c.toNextSlit = ((1.0L - p) * dTwoPi) / static_cast<Extended>(lambda);
  return c;
}

// Every step as written, in extended with stores.
template <class Report>
ChainEnd WalkExtended(const Chain& c, Report& report) {
  Extended x = c.x0;
  Extended y = c.y0;
  Extended phi = 0.0L;
  for (std::int32_t i = 1; i <= c.n; ++i) {
    for (std::int32_t j = 1; j <= c.m; ++j) {
      const SinCosResult sc = SinCos(phi);
      const Extended cosA = sc.cos * c.a;
      const Extended x1 = Store48(x + cosA);
      const Extended sinA = sc.sin * c.a;
      const Extended y1 = Store48(y - sinA);
      report(i, j, x, y, x1, y1, c.a);
      x = x1;
      y = y1;
      if (j < c.m) phi = Store48(phi + c.withinSlit);
    }
    phi = Store48(phi + c.toNextSlit);
  }
  return {x, y};
}

#if INTERFERENZ_X87_ASM
// The same walk for x87, at the cost of the hardware. x, y and the phase are
// Float48 values, so they are kept as the bits of equal doubles: x87 adds and
// multiplies those straight from memory, and the store rule then works on
// integers (Store48DoubleBits). No ten-byte load or store is left in a step.

// The point and phase before a step, as double bits.
struct Walker {
  std::uint64_t x, y, phi;
};

// One step exactly as written: the phasor from the phase, then the phase
// step (to the next slit after the last wave). For what the fast step leaves
// to it; the same values by definition.
[[gnu::cold, gnu::noinline]] inline void ExactStep(Walker& s, const Chain& c, bool lastWave) {
  using float48_detail::WidenDoubleBits;
  const Extended phi = WidenDoubleBits(s.phi);
  const SinCosResult sc = SinCos(phi);
  const Extended cosA = sc.cos * c.a;
  const std::uint64_t x1 = Store48DoubleBits(WidenDoubleBits(s.x) + cosA);
  const Extended sinA = sc.sin * c.a;
  const std::uint64_t y1 = Store48DoubleBits(WidenDoubleBits(s.y) - sinA);
  s = {x1, y1, Store48DoubleBits(phi + (lastWave ? c.toNextSlit : c.withinSlit))};
}

// x' := x + cos phi * a, y' := y - sin phi * a, phi' := phi + w, each formed
// in extended in this order and stored. aBits is a as double bits, w the
// phase step that lastWave selects.
inline void Step(Walker& s, const Chain& c, std::uint64_t aBits, Extended w, bool lastWave) {
  using float48_detail::StoreDecidedByDouble;
  using float48_detail::RoundDoubleTo40Bits;
  // fsincos reduces arguments below 2^63 only; SinCos knows what to do beyond.
  if (((s.phi >> 52) & 0x7FFu) >= 1023u + 62u) [[unlikely]] return ExactStep(s, c, lastWave);
  std::uint64_t phi1, x1, y1;  // the extended results, as their nearest doubles
  // w + phi, cos * a + x and y - sin * a give the same bits as phi + w,
  // x + cos * a and y - sin * a: addition and multiplication commute. The
  // block pushes two values of its own; around it the walk keeps no more than
  // its two phase steps and a in x87 registers, far from the eight there are.
  __asm__(
      "fld %[w]\n\t"
      "faddl %[phi]\n\t"
      "fstpl %[phi1]\n\t"
      "fldl %[phi]\n\t"
      "fsincos\n\t"
      "fmull %[a]\n\t"
      "faddl %[x]\n\t"
      "fstpl %[x1]\n\t"
      "fmull %[a]\n\t"
      "fsubrl %[y]\n\t"
      "fstpl %[y1]"
      : [phi1] "=m"(phi1), [x1] "=m"(x1), [y1] "=m"(y1)
      : [w] "f"(w), [phi] "m"(s.phi), [x] "m"(s.x), [y] "m"(s.y), [a] "m"(aBits));
  if (!(StoreDecidedByDouble(phi1) & StoreDecidedByDouble(x1) & StoreDecidedByDouble(y1)))
      [[unlikely]] {
    return ExactStep(s, c, lastWave);
  }
  s = {RoundDoubleTo40Bits(x1), RoundDoubleTo40Bits(y1), RoundDoubleTo40Bits(phi1)};
}

template <class Report>
ChainEnd WalkX87(const Chain& c, Report& report) {
  using float48_detail::NearestDoubleBits;
  using float48_detail::WidenDoubleBits;
  const std::uint64_t aBits = NearestDoubleBits(c.a);  // exact: a is a Float48 value
  Walker s{NearestDoubleBits(c.x0), NearestDoubleBits(c.y0), 0};
  const Extended withinSlit = c.withinSlit;
  const Extended toNextSlit = c.toNextSlit;
  const auto stepAndReport = [&](std::int32_t i, std::int32_t j, Extended w, bool lastWave) {
    const Walker before = s;
    Step(s, c, aBits, w, lastWave);
    report(i, j, WidenDoubleBits(before.x), WidenDoubleBits(before.y), WidenDoubleBits(s.x),
           WidenDoubleBits(s.y), c.a);
  };
  // The last wave of a slit steps on to the next slit instead of within it.
  for (std::int32_t i = 1; i <= c.n; ++i) {
    for (std::int32_t j = 1; j < c.m; ++j) stepAndReport(i, j, withinSlit, false);
    stepAndReport(i, c.m, toNextSlit, true);
  }
  return {WidenDoubleBits(s.x), WidenDoubleBits(s.y)};
}
#endif

}  // namespace walk_detail

// Walks the chain for path difference d [px]. report(i, j, x, y, x', y', a) is
// called once per elementary phasor in chain order; the five reals are Float48
// values, handed over widened. Returns the end of the last phasor. Without valid
// parameters it reports nothing and returns the chain's start. Path says in
// which format the steps are evaluated (x87 only where there is one); both
// give the same values.
template <NumberPath Path = kNumberPath, class Report>
ChainEnd PhasorWalk(std::int32_t d, Report&& report) {
  const ExperimentState& s = State;
  if (!WalkPreconditionsHold(s)) {
    return {static_cast<Extended>(s.PhasorOriginX), static_cast<Extended>(s.PhasorOriginY)};
  }
#if INTERFERENZ_X87_ASM
  if constexpr (Path == NumberPath::X87 && kHasX87Path) {
    return walk_detail::WalkX87(walk_detail::ChainFor(s, d), report);
  } else
#endif
  {
    const portable_detail::End end = portable_detail::Walk(portable_detail::ChainFor(s, d), report);
    return {static_cast<Extended>(end.x), static_cast<Extended>(end.y)};
  }
}
