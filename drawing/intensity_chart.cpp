// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/intensity_chart.hpp"

#include <algorithm>
#include <vector>

#include "drawing/phasor_picture.hpp"
#include "drawing/theory_curve.hpp"
#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/worker_pool.hpp"
#include "window/unit1.hpp"

void RedrawChart() {
  State.WavelengthPx = Form1->ScrollBar2->Position();
  const std::int32_t lambda = State.WavelengthPx;
  const std::int32_t b = State.ChartBaseline;
  const std::int32_t s = State.ChartScale;
  TCanvas& c = *Form1->PaintBox1->Canvas();
  c.Brush.Style = bsClear;
  c.Pen.Color = clBlack;
  if (State.ChartBackground) c.Draw(0, 0, *State.ChartBackground);
  c.MoveTo(12, b - s);
  c.LineTo(20, b - s);
  c.MoveTo(lambda + 16, b - 4);
  c.LineTo(lambda + 16, b + 4);
  // No face here shows "l" as lambda; the canvas font has the Greek letter itself.
  c.TextOut(lambda + 16, b + 4, "\u03BB");
  c.MoveTo(lambda / 2 + 16, b - 4);
  c.LineTo(lambda / 2 + 16, b + 4);
  c.TextOut(lambda / 2 + 10, b + 4, "\u03BB/2");
  const std::int32_t max = Form1->ScrollBar1->Max();
  if (lambda >= 1) {
    for (std::int64_t k = 3; (k * lambda) / 2 < max; ++k) {
      const auto x = static_cast<std::int32_t>((k * lambda) / 2 + 16);
      c.MoveTo(x, b - 4);
      c.LineTo(x, b + 4);
    }
  }
  UpdatePlot();
  UpdateTheoryCurve();
}

namespace {
// Below this many phasor steps in one update (about a tenth of a millisecond)
// waking the other cores costs more than it saves.
constexpr std::int64_t kStepsWorthSharing = 20000;

// The column for path difference x [px] with height h [chart px].
void PlotColumnOfHeight(std::int32_t x, std::int32_t h) {
  TCanvas& c = *Form1->PaintBox1->Canvas();
  if (x == 0) c.Pen.Color = clBlack;
  c.MoveTo(x + 16, State.ChartBaseline - h);
  if (h != 0) c.LineTo(x + 16, State.ChartBaseline);
}

// The heights of the columns from to to, both included [chart px]: each
// column's Intensity is independent of the others, so they are worked out on
// all cores before the first is drawn.
std::vector<std::int32_t> ColumnHeights(std::int32_t from, std::int32_t to) {
  const std::int32_t count = to - from + 1;
  std::vector<std::int32_t> heights(static_cast<std::size_t>(count));
  const auto column = [&](std::int32_t i) { heights[static_cast<std::size_t>(i)] = ColumnHeight(from + i); };
  const std::int64_t steps = static_cast<std::int64_t>(count) * State.SlitCount * State.WavesPerSlit;
  if (steps >= kStepsWorthSharing) {
    Form1->Workers.ForEach(count, column);
  } else {
    for (std::int32_t i = 0; i < count; ++i) column(i);
  }
  return heights;
}
}  // namespace

void UpdatePlot() {
  DrawPhasors(State.PrevPathDiff, false);
  DrawPhasors(State.PathDiff, true);
  TCanvas& c = *Form1->PaintBox1->Canvas();
  const std::int32_t from = std::min(State.PrevPathDiff, State.PathDiff);
  const std::vector<std::int32_t> heights = ColumnHeights(from, std::max(State.PrevPathDiff, State.PathDiff));
  const auto height = [&](std::int32_t x) { return heights[static_cast<std::size_t>(x - from)]; };
  if (State.PrevPathDiff > State.PathDiff) {
    c.Pen.Color = clWhite;
    for (std::int32_t x = State.PrevPathDiff; x >= State.PathDiff; --x) PlotColumnOfHeight(x, height(x));
    c.Pen.Color = clBlack;
    PlotColumnOfHeight(State.PathDiff, height(State.PathDiff));
  } else {
    for (std::int32_t x = State.PrevPathDiff; x <= State.PathDiff; ++x) PlotColumnOfHeight(x, height(x));
  }
}

std::int32_t ColumnHeight(std::int32_t x) { return RoundPx(Intensity(x)); }

void PlotColumn(std::int32_t x) { PlotColumnOfHeight(x, ColumnHeight(x)); }
