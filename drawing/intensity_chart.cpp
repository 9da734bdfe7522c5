#include "drawing/intensity_chart.hpp"

#include "drawing/phasor_picture.hpp"
#include "drawing/theory_curve.hpp"
#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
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

void UpdatePlot() {
  DrawPhasors(State.PrevPathDiff, false);
  DrawPhasors(State.PathDiff, true);
  TCanvas& c = *Form1->PaintBox1->Canvas();
  if (State.PrevPathDiff > State.PathDiff) {
    c.Pen.Color = clWhite;
    for (std::int32_t x = State.PrevPathDiff; x >= State.PathDiff; --x) PlotColumn(x);
    c.Pen.Color = clBlack;
    PlotColumn(State.PathDiff);
  } else {
    for (std::int32_t x = State.PrevPathDiff; x <= State.PathDiff; ++x) PlotColumn(x);
  }
}

void PlotColumn(std::int32_t x) {
  TCanvas& c = *Form1->PaintBox1->Canvas();
  if (x == 0) c.Pen.Color = clBlack;
  const std::int32_t h = RoundPx(Intensity(x));
  c.MoveTo(x + 16, State.ChartBaseline - h);
  if (h != 0) c.LineTo(x + 16, State.ChartBaseline);
}
