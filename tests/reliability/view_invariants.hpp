// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold of the real window between two user events, checked on the
// controls, the experiment state and the pixels of both views.
#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/float48.hpp"

// The parameters that only RedrawAll may change.
struct AppliedParameters {
  std::int32_t SlitCount = 0;
  std::int32_t WavesPerSlit = 0;
  std::array<std::uint8_t, 6> OpenFraction{};
  std::int32_t WavelengthPx = 0;
  friend bool operator==(const AppliedParameters&, const AppliedParameters&) = default;
};
AppliedParameters CurrentParameters();
std::string Describe(const AppliedParameters& p);

// The window's name of a control ("SpinEdit1", "ScrollBar2", ...), or its class.
class QWidget;
std::string ControlName(const QWidget* w);

// 1, 2 or 3 for the checked radio button, 0 when none or more than one is.
int CheckedMode();

// Reference pictures, computed without touching what the program shows.
class ViewReference {
 public:
  // PaintBox1 as it must look: ChartBackground, the ticks and labels, and the
  // columns 0..PathDiff.
  QImage Chart();
  // Whether pixel (x, y) of PaintBox1 may be white where the reference is
  // black: a tick pixel under a column beyond PathDiff that has been erased.
  bool ChartMayBeWhitened(int x, int y) const;
  // Heights [px] of the columns 0..ScrollBar1.Max for the current parameters.
  const std::vector<std::int32_t>& ColumnHeights();

 private:
  struct Key {
    AppliedParameters params;
    std::int32_t chainLength = 0, originX = 0, originY = 0, chartScale = 0, max = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  Key CurrentKey() const;

  Key heightsKey_;
  bool heightsValid_ = false;
  std::vector<std::int32_t> heights_;
  QImage tickMask_;  // black where the last Chart() drew a tick
};

// The first violated invariant, or an empty string. redrawRan: whether
// RedrawAll ran during the event just handled.
std::string CheckBetweenEvents(ViewReference& reference, bool redrawRan);

// Only the two views against their references.
std::string CheckPhasorView();
std::string CheckChartView(ViewReference& reference);
