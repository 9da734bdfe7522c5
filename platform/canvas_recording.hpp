// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas's drawing kept as what was drawn, not as pixels: the strokes,
// fills and texts that a TCanvas was given while a recording was attached,
// at the pixel positions it drew them. Vector pictures (SVG, PDF) are
// written from it, so the views are drawn by one routine whatever the target.
#include <string>
#include <vector>

#include "platform/types.hpp"

struct TCanvasOp {
  enum Kind { Line, Fill, Text };
  Kind kind = Line;
  // Line: the stroke from (x0, y0), included, to (x1, y1), left out, in the
  // colour, as LineTo sets its pixels (what lies outside the canvas is not
  // drawn). Fill: the pixels x0 .. x1 - 1, y0 .. y1 - 1. Text: the cell's
  // top-left (x0, y0) and its size (x1, y1) [px]; a solid brush is a Fill
  // before it.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  TColor colour = 0;
  std::string text;      // UTF-8
  int pixelHeight = 0;   // the font's character height [px]
  int ascent = 0;        // [px] from the cell's top to the baseline
};

class TCanvasRecording {
 public:
  // [px] the size of the canvas recorded.
  int Width = 0;
  int Height = 0;
  std::vector<TCanvasOp> Ops;

  void Clear() { Ops.clear(); }
  // other's operations, moved by (dx, dy).
  void Append(const TCanvasRecording& other, int dx, int dy);
  void AddFill(TRect r, TColor colour);
};
