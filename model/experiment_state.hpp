// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ExperimentState: the one record of all module-level state.
#include <cstdint>

#include "model/float48.hpp"

class TForm1;
class TBitmap;

struct ExperimentState {
  TForm1* Form1 = nullptr;              // the one window
  TBitmap* ChartBackground = nullptr;   // owned; behind PaintBox1
  TBitmap* PhasorBackground = nullptr;  // owned; behind PaintBox2
  std::int32_t ChartBaseline = 0;       // [px] y of the chart's horizontal axis
  std::int32_t ChartScale = 0;          // [px] chart height of relative intensity 1
  std::int32_t PhasorOriginX = 0;       // [px] x of the chain's start
  std::int32_t PhasorOriginY = 0;       // [px] y of the chain's start
  std::int32_t ChainLength = 0;         // [px] length of the aligned chain
  std::int32_t WavelengthPx = 0;        // [px] the wavelength
  std::int32_t SlitCount = 0;           // N
  std::int32_t WavesPerSlit = 0;        // M
  Float48 OpenFraction;                 // p, 0 to 1
  std::int32_t PathDiff = 0;            // [px] path difference shown now
  std::int32_t PrevPathDiff = 0;        // [px] path difference shown before
  bool TheoryCurve = false;             // the closed form over the chart; off unless asked for
};

// The single instance, zero at start.
extern ExperimentState State;
