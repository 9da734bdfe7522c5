#pragma once
// PhasorWalk: the chain of elementary phasors for a path difference.
#include <cassert>
#include <cstdint>

#include "model/experiment_state.hpp"
#include "model/float48.hpp"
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

// Walks the chain for path difference d [px]. report(i, j, x, y, x', y', a) is
// called once per elementary phasor in chain order; the five reals are Float48
// values, handed over widened. Returns the end of the last phasor. Without valid
// parameters it reports nothing and returns the chain's start.
template <class Report>
ChainEnd PhasorWalk(std::int32_t d, Report&& report) {
  const ExperimentState& s = State;
  const Extended x0 = s.PhasorOriginX;
  const Extended y0 = s.PhasorOriginY;
  if (!WalkPreconditionsHold(s)) return {x0, y0};

  const std::int32_t n = s.SlitCount;
  const std::int32_t m = s.WavesPerSlit;
  const std::int32_t lambda = s.WavelengthPx;
  const Extended p = s.OpenFraction.Widen();

  const Extended a = Store48(static_cast<Extended>(s.ChainLength) / static_cast<Extended>(m * n));
  // The two phase steps read nothing that changes during the walk; each is the
  // very expression of its step, evaluated once.
  const Extended dTwoPi = static_cast<Extended>(d) * kTwoPi;
  const Extended withinSlit =
      m > 1 ? (p * dTwoPi) / static_cast<Extended>((m - 1) * lambda) : 0.0L;
  const Extended toNextSlit = ((1.0L - p) * dTwoPi) / static_cast<Extended>(lambda);

  Extended x = x0;
  Extended y = y0;
  Extended phi = 0.0L;
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = 1; j <= m; ++j) {
      const SinCosResult sc = SinCos(phi);
      const Extended cosA = sc.cos * a;
      const Extended x1 = Store48(x + cosA);
      const Extended sinA = sc.sin * a;
      const Extended y1 = Store48(y - sinA);
      report(i, j, x, y, x1, y1, a);
      x = x1;
      y = y1;
      if (j < m) phi = Store48(phi + withinSlit);
    }
    phi = Store48(phi + toNextSlit);
  }
  return {x, y};
}
