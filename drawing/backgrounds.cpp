// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/backgrounds.hpp"

#include <string>

#include "drawing/arrows.hpp"
#include "model/experiment_state.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"

namespace {
// Paints the fixed parts of both views into off-screen pictures. CreateBackgrounds takes the sizes
// from the paint boxes, so Form1 must exist first, and leaves owning pointers in State;
// ReleaseBackgrounds deletes them and has to run before another create.
void SetUpCanvas(TCanvas& canvas) {
  canvas.Font.Name = "MS Sans Serif";
  canvas.Font.SetSize(8);
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Color = clBlack;
  canvas.Font.Color = clBlack;
  canvas.FloodFill(1, 1, clBlack, fsBorder);
}

// A caption in the interface's language (UTF-8); German without a translation.
std::string Caption(const char* german) { return Translate("Backgrounds", german); }
}  // namespace

void CreateBackgrounds() {
  // Stored in State before anything is drawn, because DrawAxisArrow reaches the canvas through it.
  State.ChartBackground = new TBitmap;
  TBitmap& chart = *State.ChartBackground;
  chart.SetWidth(Form1->PaintBox1->Width());
  chart.SetHeight(Form1->PaintBox1->Height());
  // Kept as strokes too, for the views' vector picture.
  chart.KeepRecording();
  TCanvas& c = *chart.Canvas();
  SetUpCanvas(c);
  const int w = chart.Width();
  const int h = chart.Height();
  State.ChartBaseline = h - 37;
  // Leaves 20 px above a column of full height: with h = 300 the baseline is 263 and the scale
  // 243.
  State.ChartScale = State.ChartBaseline - 20;
  DrawAxisArrow(5, State.ChartBaseline, w - 5, State.ChartBaseline);
  DrawAxisArrow(16, h - 5, 16, 5);
  c.TextOut(21, 0, Caption(TR_NOOP("Backgrounds", "Amplitudenquadrat")));
  // Another language's caption ends where the German one does.
  const char* axis = TR_NOOP("Backgrounds", "Wegdifferenz");
  const std::string axisCaption = Caption(axis);
  // If the German caption is 60 px wide and the translation 80, it starts at w - 85, and both end
  // at w - 5.
  c.TextOut(w - 65 + c.TextWidth(axis) - c.TextWidth(axisCaption), State.ChartBaseline + 16, axisCaption);
  c.TextOut(8, State.ChartBaseline + 4, "0");

  State.PhasorBackground = new TBitmap;
  TBitmap& phasors = *State.PhasorBackground;
  phasors.SetWidth(Form1->PaintBox2->Width());
  phasors.SetHeight(Form1->PaintBox2->Height());
  phasors.KeepRecording();
  SetUpCanvas(*phasors.Canvas());
  phasors.Canvas()->TextOut(5, 0, Caption(TR_NOOP("Backgrounds", "Zeigerbild")));
}

void ReleaseBackgrounds() {
  delete State.ChartBackground;
  // Null lets RedrawChart skip the picture, and a repeated release then deletes nothing.
  State.ChartBackground = nullptr;
  delete State.PhasorBackground;
  State.PhasorBackground = nullptr;
}
