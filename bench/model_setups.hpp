// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model settings both benchmark programs time Intensity on.
#include "model/experiment_state.hpp"

// The model state of a 1024 x 768 window with the wavelength 120 and the
// design open fraction, for a mode that gives `phasors` elementary phasors:
// 1 (ideal grating, one slit), 50 (single slit), 134 (multiple slit, N = 67)
// or 200 (multiple slit, N = 2).
inline void SetUpModelFor(int phasors) {
  State.ChainLength = 365;
  State.PhasorOriginX = 81;
  State.PhasorOriginY = 318;
  State.ChartScale = 579;
  State.WavelengthPx = 120;
  switch (phasors) {
    case 1:
      State.SlitCount = 1;
      State.WavesPerSlit = 1;
      State.OpenFraction = Float48(0.0L);
      break;
    case 50:
      State.SlitCount = 1;
      State.WavesPerSlit = 50;
      State.OpenFraction = Float48(1.0L);
      break;
    default:
      State.SlitCount = phasors == 134 ? 67 : 2;
      State.WavesPerSlit = 200 / State.SlitCount;
      State.OpenFraction = Float48(25.0L * kOnePercent);
      break;
  }
}
