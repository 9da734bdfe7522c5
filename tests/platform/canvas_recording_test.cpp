// SPDX-License-Identifier: GPL-3.0-or-later
// The recording canvas: what it keeps of strokes, fills, texts and copied
// pictures, and the vector shapes each stroke becomes, checked against the
// pixels the canvas itself sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/canvas_recording.hpp"
#include "platform/vector_picture.hpp"
#include "platform_fixture.hpp"
#include "platform/qt/images.hpp"

namespace {

constexpr int kW = 60;
constexpr int kH = 50;

// Whether (px, py) lies inside the convex polygon p (corners in order), and
// how far it is from its nearest edge [px].
bool Inside(const double (&p)[4][2], double px, double py, double* margin) {
  double sign = 0;
  *margin = 1e9;
  for (int i = 0; i < 4; ++i) {
    const double* a = p[i];
    const double* b = p[(i + 1) % 4];
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double cross = ex * (py - a[1]) - ey * (px - a[0]);
    const double length = std::hypot(ex, ey);
    if (length == 0) continue;
    *margin = std::min(*margin, std::fabs(cross) / length);
    if (cross == 0) continue;
    if (sign == 0) sign = cross;
    if ((cross > 0) != (sign > 0)) return false;
  }
  return true;
}

// The pixel centres a shape covers, as a rasteriser that fills pixels by
// their centres does: those inside by more than its rounding (cairo's
// 1/256 px) and those inside by no more than 1/64 px, a hair.
void Covered(const TVectorShape& s, PixelSet* sure, PixelSet* hair) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      double margin = 0;
      if (s.kind == TVectorShape::Rect) {
        if (x + 0.5 > s.x0 && x + 0.5 < s.x1 && y + 0.5 > s.y0 && y + 0.5 < s.y1) sure->insert({x, y});
      } else if (Inside(s.points, x + 0.5, y + 0.5, &margin)) {
        if (margin > 1.0 / 256) sure->insert({x, y});
        if (margin <= 1.0 / 64) hair->insert({x, y});
      }
    }
  }
}

struct Stroke {
  int x0, y0, x1, y1;
};
std::ostream& operator<<(std::ostream& out, const Stroke& l) {
  return out << "(" << l.x0 << "," << l.y0 << ")->(" << l.x1 << "," << l.y1 << ")";
}

// Every stroke from the middle of the picture to each point of a ring
// around it, in every direction and of every slope, and a few long ones.
std::vector<Stroke> Strokes() {
  std::vector<Stroke> all;
  for (int dy = -20; dy <= 20; ++dy) {
    for (int dx = -25; dx <= 25; ++dx) {
      if (std::max(std::abs(dx), std::abs(dy)) < 1) continue;
      if (std::abs(dx) % 3 == 1 || std::abs(dy) % 4 == 3 || std::max(std::abs(dx), std::abs(dy)) <= 4) {
        all.push_back({30, 25, 30 + dx, 25 + dy});
      }
    }
  }
  all.push_back({0, 0, 59, 49});
  all.push_back({59, 1, 0, 48});
  all.push_back({3, 49, 57, 0});
  return all;
}

// A stroke's shape covers the pixels LineTo sets, each beyond a
// rasteriser's rounding, and others only by a hair, where the line passes
// just between two pixels (the canvas takes one of them, the shape both).
TEST(CanvasRecording, StrokeShapesCoverThePixelsTheCanvasSets) {
  int hairs = 0;
  int pixels = 0;
  for (const Stroke& l : Strokes()) {
    TBitmap picture;
    picture.SetWidth(kW);
    picture.SetHeight(kH);
    TCanvasRecording recording;
    picture.Canvas()->SetRecording(&recording);
    picture.Canvas()->MoveTo(l.x0, l.y0);
    picture.Canvas()->LineTo(l.x1, l.y1);
    ASSERT_EQ(recording.Ops.size(), 1u) << l;
    const TCanvasOp& op = recording.Ops[0];
    ASSERT_EQ(op.kind, TCanvasOp::Line);
    EXPECT_EQ(op.x0, l.x0);
    EXPECT_EQ(op.x1, l.x1);
    const PixelSet set = PixelsOf(ImageOf(picture), clBlack);
    PixelSet sure;
    PixelSet hair;
    Covered(VectorShapeOf(op), &sure, &hair);
    for (const auto& p : set) {
      ASSERT_TRUE(sure.count(p)) << l << ": pixel (" << p.first << ", " << p.second << ") not surely covered";
    }
    for (const auto& p : sure) {
      if (set.count(p)) continue;
      ASSERT_TRUE(hair.count(p)) << l << ": (" << p.first << ", " << p.second << ") covered, not set";
      ++hairs;
    }
    pixels += static_cast<int>(set.size());
  }
  // Passing just between two pixels is the exception.
  EXPECT_LT(hairs * 20, pixels);
}

// The recording keeps what the canvas is given, once; a copy that covers the
// canvas whole replaces what was kept, and brings the copied picture's own
// recording; a flood fill is its filled runs; a solid text cell is a fill.
TEST(CanvasRecording, KeepsWhatIsDrawnAndForgetsWhatIsCovered) {
  TBitmap background;
  background.SetWidth(kW);
  background.SetHeight(kH);
  background.KeepRecording();
  TCanvas& b = *background.Canvas();
  b.Brush.Color = clWhite;
  b.Brush.Style = bsSolid;
  b.FloodFill(1, 1, clBlack, fsBorder);
  b.MoveTo(5, 40);
  b.LineTo(55, 40);
  ASSERT_EQ(background.Recording()->Ops.size(), 2u);
  EXPECT_EQ(background.Recording()->Ops[0].kind, TCanvasOp::Fill);
  EXPECT_EQ(background.Recording()->Ops[0].x1, kW);
  EXPECT_EQ(background.Recording()->Ops[0].y1, kH);

  TBitmap view;
  view.SetWidth(kW);
  view.SetHeight(kH);
  TCanvasRecording kept;
  TCanvas& c = *view.Canvas();
  c.SetRecording(&kept);
  c.MoveTo(1, 1);
  c.LineTo(9, 9);
  c.MoveTo(3, 3);
  c.LineTo(3, 3);  // sets no pixel: nothing kept
  ASSERT_EQ(kept.Ops.size(), 1u);
  c.Draw(0, 0, background);
  ASSERT_EQ(kept.Ops.size(), 2u) << "the covered stroke is gone, the background's two are there";
  EXPECT_EQ(kept.Ops[1].y0, 40);
  c.Draw(10, 10, background);
  ASSERT_EQ(kept.Ops.size(), 4u) << "a copy that covers part adds, moved";
  EXPECT_EQ(kept.Ops[3].y0, 50);
  c.Pen.Color = clRed;
  c.MoveTo(20, 5);
  c.LineTo(20, 30);
  c.Pen.Color = clWhite;
  c.MoveTo(20, 5);
  c.LineTo(20, 30);
  const std::vector<const TCanvasOp*> shown = ShownOps(kept);
  ASSERT_EQ(shown.size(), 5u) << "the red stroke, covered by the same stroke in white, is not shown";
  EXPECT_EQ(shown.back()->colour, clWhite);
  // A fill bounded by a border: its runs, row by row.
  TCanvasRecording fill;
  TBitmap box;
  box.SetWidth(10);
  box.SetHeight(10);
  box.Canvas()->MoveTo(0, 4);
  box.Canvas()->LineTo(10, 4);
  box.Canvas()->SetRecording(&fill);
  box.Canvas()->Brush.Color = clRed;
  box.Canvas()->FloodFill(2, 2, clBlack, fsBorder);
  ASSERT_EQ(fill.Ops.size(), 4u);
  for (const TCanvasOp& op : fill.Ops) {
    EXPECT_EQ(op.kind, TCanvasOp::Fill);
    EXPECT_EQ(op.x1 - op.x0, 10);
    EXPECT_LT(op.y0, 4);
  }
  c.SetRecording(nullptr);
  c.MoveTo(0, 0);
  c.LineTo(5, 0);
  EXPECT_EQ(kept.Ops.size(), 6u) << "nothing kept once the recording is taken off";
}

// A text is kept with its cell, its baseline and its font's size, behind a
// fill of its cell when the brush is solid; the SVG writes it as text in
// Liberation Sans.
TEST(CanvasRecording, TextsAreKeptAsText) {
  TBitmap picture;
  picture.SetWidth(200);
  picture.SetHeight(40);
  TCanvasRecording kept;
  TCanvas& c = *picture.Canvas();
  c.SetRecording(&kept);
  c.Font.Height = -11;
  c.Brush.Style = bsSolid;
  c.TextOut(5, 7, "\u03BB/2 & <x>");
  ASSERT_EQ(kept.Ops.size(), 2u);
  EXPECT_EQ(kept.Ops[0].kind, TCanvasOp::Fill);
  const TCanvasOp& text = kept.Ops[1];
  EXPECT_EQ(text.kind, TCanvasOp::Text);
  EXPECT_EQ(text.x0, 5);
  EXPECT_EQ(text.y0, 7);
  EXPECT_EQ(text.x1, c.TextWidth("\u03BB/2 & <x>"));
  EXPECT_EQ(text.pixelHeight, 11);
  EXPECT_GT(text.ascent, 6);
  EXPECT_LT(text.ascent, 11);
  TVectorPicture vector;
  vector.Width = 200;
  vector.Height = 40;
  vector.Views.push_back({3, 4, kept});
  const std::string svg = SvgText(vector);
  EXPECT_NE(svg.find("<svg x=\"3\" y=\"4\" width=\"200\" height=\"40\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"5\" y=\"" + std::to_string(7 + text.ascent) +
                     "\" font-family=\"Liberation Sans\" font-size=\"11px\" fill=\"#000000\">\u03BB/2 &amp; &lt;x&gt;</text>"),
            std::string::npos)
      << svg;
}

}  // namespace
