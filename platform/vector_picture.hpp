// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vector picture of a window: its views' recordings (platform/
// canvas_recording.hpp) at their places, and the shapes each operation
// becomes, the same for every vector format, written here as SVG.
#include <string>
#include <vector>

#include "platform/canvas_recording.hpp"

struct TVectorView {
  int Left = 0;  // [px] in the picture
  int Top = 0;
  TCanvasRecording Strokes;  // its size is the view's; nothing shows beyond it
};

struct TVectorPicture {
  int Width = 0;  // [px]
  int Height = 0;
  std::vector<TVectorView> Views;  // on white, the later over the earlier
};

// What an operation is drawn as [px of the view, y downwards]: a rectangle
// of whole pixels (fills, and strokes along a row or a column, exactly the
// pixels the canvas sets), a band a pixel across along the stroke's longer
// direction (the other strokes: the line through the centres of the first
// and the last point, cut at the pixel edges where the canvas starts and
// stops, so that the pixel centres it covers are those the canvas sets, and
// where the line passes just between two, both), or a text with its
// baseline's start.
struct TVectorShape {
  enum Kind { Rect, Band, Text } kind = Rect;
  // Rect: left, top, right, bottom; Text: the baseline's start in x0, y0.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double points[4][2] = {};  // Band: its corners in order
  TColor colour = 0;
  const TCanvasOp* op = nullptr;  // Text: the text, its font size and cell
};
TVectorShape VectorShapeOf(const TCanvasOp& op);

// The operations of strokes in their order, less those that a later one
// with the same points covers whole (the phasor picture's erase repeats its
// strokes in white): the pixels are the same, and a viewer that smooths
// edges leaves no trace of the covered stroke.
std::vector<const TCanvasOp*> ShownOps(const TCanvasRecording& strokes);

// The picture as an SVG document (UTF-8): the strokes as shapes with crisp
// edges, the texts in Liberation Sans at the canvas's size, 1 px = 1 user unit.
std::string SvgText(const TVectorPicture& picture);
