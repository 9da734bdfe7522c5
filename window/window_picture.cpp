// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_picture.hpp"

#include <cstdint>

#include "drawing/intensity_chart.hpp"
#include "drawing/phasor_picture.hpp"
#include "drawing/theory_curve.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/picture_file.hpp"
#include "window/unit1.hpp"

std::unique_ptr<TBitmap> WindowPicture() {
  auto picture = std::make_unique<TBitmap>();
  // Form1 must already exist here.
  GetFormImage(*Form1, *picture);
  return picture;
}

TVectorPicture WindowVectorPicture() {
  TForm1& f = *Form1;
  TVectorPicture picture;
  // The size of the window's picture, as each platform takes it.
  const TSize size = FormImageSize(f);
  picture.Width = size.Width;
  picture.Height = size.Height;
  TCanvas& chart = *f.PaintBox1->Canvas();
  TCanvas& phasors = *f.PaintBox2->Canvas();
  // The views' pixels come back afterwards: a redraw may differ from what an
  // erase sweep left there, and the window shows what it showed.
  TBitmap chartPixels;
  TBitmap phasorPixels;
  chart.CopyTo(chartPixels);
  phasors.CopyTo(phasorPixels);
  TVectorView chartView{f.PaintBox1->Left(), f.PaintBox1->Top(), {}};
  TVectorView phasorView{f.PaintBox2->Left(), f.PaintBox2->Top(), {}};
  chart.SetRecording(&chartView.Strokes);
  phasors.SetRecording(&phasorView.Strokes);
  const std::int32_t d = State.PathDiff;
  const std::int32_t previous = State.PrevPathDiff;
  // As RedrawAll draws the views and the path difference slider then moves.
  ClearPhasors();
  State.PathDiff = 0;
  State.PrevPathDiff = 0;
  RedrawChart();
  State.PathDiff = d;
  UpdatePlot();
  State.PrevPathDiff = previous;
  chart.SetRecording(nullptr);
  phasors.SetRecording(nullptr);
  chart.Draw(0, 0, chartPixels);
  phasors.Draw(0, 0, phasorPixels);
  picture.Views.push_back(std::move(chartView));
  picture.Views.push_back(std::move(phasorView));
  if (f.PaintBox1->HasOverlay()) {
    TBitmap layer;
    layer.SetWidth(f.PaintBox1->Width());
    layer.SetHeight(f.PaintBox1->Height());
    TVectorView curve{f.PaintBox1->Left(), f.PaintBox1->Top(), {}};
    layer.Canvas()->SetRecording(&curve.Strokes);
    DrawTheoryCurve(*layer.Canvas());
    picture.Views.push_back(std::move(curve));
  }
  return picture;
}
