// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model state for the 1024 x 768 window, with the mode's parameters.
#include <cstdint>

#include "model/experiment_state.hpp"

enum class Mode { IdealGrating, SingleSlit, MultipleSlit };

struct ModelCase {
  Mode mode;
  std::int32_t slits;    // the slit count field
  std::int32_t percent;  // the open fraction field
  std::int32_t lambda;
};

// What ApplyModeParameters and RedrawChart give for these settings, with the
// phasor geometry of a 486 x 636 paint box and the chart scale of a 516 x 636 one.
inline void SetUpModel(const ModelCase& c, std::int32_t chartScale = 579) {
  State = ExperimentState{};
  State.ChainLength = 365;
  State.PhasorOriginX = 81;
  State.PhasorOriginY = 318;
  State.ChartScale = chartScale;
  State.WavelengthPx = c.lambda;
  switch (c.mode) {
    case Mode::IdealGrating:
      State.SlitCount = c.slits;
      State.WavesPerSlit = 1;
      State.OpenFraction = Float48(0.0L);
      break;
    case Mode::SingleSlit:
      State.SlitCount = 1;
      State.WavesPerSlit = 50;
      State.OpenFraction = Float48(1.0L);
      break;
    case Mode::MultipleSlit:
      State.SlitCount = c.slits < 2 ? 2 : c.slits;
      State.WavesPerSlit = 200 / State.SlitCount;
      State.OpenFraction = Float48(static_cast<Extended>(c.percent) * kOnePercent);
      break;
  }
}
