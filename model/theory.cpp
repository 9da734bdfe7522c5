// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/theory.hpp"

#include <cmath>

namespace {
bool Valid(const ExperimentState& s) { return s.SlitCount >= 1 && s.WavesPerSlit >= 1 && s.WavelengthPx >= 1; }

// The phase of one grating period [rad].
Extended PeriodPhase(const ExperimentState& s, Extended d) { return d * kTwoPi / static_cast<Extended>(s.WavelengthPx); }
}  // namespace

Extended ChainFactor(int n, Extended x) {
  if (n <= 1) return 1.0L;
  // Moving x by 2 pi at most turns the sign of the quotient, so its square
  // depends on the rest r in [-pi, pi] alone; near r = 0 it tends to 1.
  const Extended r = x - kTwoPi * std::nearbyint(x / kTwoPi);
  if (std::fabs(r) < 1e-12L) return 1.0L;
  const Extended below = static_cast<Extended>(n) * std::sin(r / 2.0L);
  const Extended q = std::sin(static_cast<Extended>(n) * r / 2.0L) / below;
  return q * q;
}

Extended SlitEnvelope(const ExperimentState& s, Extended d) {
  if (!Valid(s)) return 0.0L;
  if (s.WavesPerSlit == 1) return 1.0L;  // one wave per slit: no slit factor
  const Extended p = static_cast<Extended>(s.OpenFraction);
  const Extended betweenWaves = p * PeriodPhase(s, d) / static_cast<Extended>(s.WavesPerSlit - 1);
  return ChainFactor(s.WavesPerSlit, betweenWaves);
}

Extended TheoryIntensity(const ExperimentState& s, Extended d) {
  if (!Valid(s)) return 0.0L;
  return SlitEnvelope(s, d) * ChainFactor(s.SlitCount, PeriodPhase(s, d));
}
