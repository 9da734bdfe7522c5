// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/theory_curve.hpp"

#include "model/round_px.hpp"
#include "model/theory.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "window/unit1.hpp"

namespace {
// The chart row [px] of a relative intensity (0 to 1).
int TheoryRow(Extended relative) { return State.ChartBaseline - RoundPx(State.ChartScale * relative); }

// A line through the points (d + 16, row(d)) for d = 0 .. max; dashed: only
// every other run of four columns is drawn.
template <class Relative>
void DrawCurve(TCanvas& c, std::int32_t max, Relative relative, bool dashed) {
  int row = TheoryRow(relative(0));
  for (std::int32_t d = 0; d <= max; ++d) {
    const int next = d < max ? TheoryRow(relative(d + 1)) : row;
    if (!dashed || (d / 4) % 2 == 0) {
      // The line stops short of the next column's point, which the next
      // step starts from; at the end it sets the last point alone.
      c.MoveTo(d + 16, row);
      c.LineTo(d + 17, next);
    }
    row = next;
  }
}
}  // namespace

void UpdateTheoryCurve() {
  TPaintBox& box = *Form1->PaintBox1;
  box.ClearOverlay();
  if (!State.TheoryCurve) return;
  DrawTheoryCurve(*box.OverlayCanvas());
}

void DrawTheoryCurve(TCanvas& c) {
  const std::int32_t max = Form1->ScrollBar1->Max();
  // The envelope first, so that the curve of the mode lies on top where they meet.
  if (State.WavesPerSlit > 1 && State.SlitCount > 1) {
    c.Pen.Color = kEnvelopeColour;
    DrawCurve(c, max, [](std::int32_t d) { return SlitEnvelope(State, d); }, true);
  }
  c.Pen.Color = kTheoryColour;
  DrawCurve(c, max, [](std::int32_t d) { return TheoryIntensity(State, d); }, false);
}
