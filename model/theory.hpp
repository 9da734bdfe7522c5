// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed form of the chain's intensity: what the phasor construction
// adds up to, for the theory curve over the chart.
#include "model/experiment_state.hpp"
#include "model/extended.hpp"

// Relative intensity (0 to 1) for path difference d [px] in the current
// mode: the slit factor [sin(M d1/2) / (M sin(d1/2))]^2 times the grating
// factor [sin(N delta/2) / (N sin(delta/2))]^2, with delta = 2 pi d / lambda
// the phase of one grating period and d1 = p delta / (M - 1) the phase
// between neighbouring waves of one slit. Reads SlitCount, WavesPerSlit,
// OpenFraction and WavelengthPx; 0 while they cannot serve as divisors.
Extended TheoryIntensity(const ExperimentState& s, Extended d);

// The slit factor alone (0 to 1): the single-slit envelope of the pattern.
Extended SlitEnvelope(const ExperimentState& s, Extended d);

// [sin(n x/2) / (n sin(x/2))]^2 for a phase x [rad]: 1 at multiples of 2 pi.
Extended ChainFactor(int n, Extended x);
