// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/arrows.hpp"

#include <cmath>

#include "model/experiment_state.hpp"
#include "model/float48.hpp"
#include "model/round_px.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "window/unit1.hpp"

// Computes open arrow heads and strokes arrows with them. ArrowHead scales the shaft's direction
// to 2 px, goes back four times that from the tip and steps sideways once; DrawVector and
// DrawAxisArrow join the resulting points to the tip. From (0, 0) to (10, 0), q is 100, hx 2 and
// hy 0, so the barbs are (2, -2) and (2, 2).
bool ArrowHead(Extended x1, Extended y1, Extended x2, Extended y2, std::int32_t& leftX,
               std::int32_t& leftY, std::int32_t& rightX, std::int32_t& rightY) {
  const Extended dx = x2 - x1;
  const Extended dy = y2 - y1;
  const Extended q = Store48(dx * dx + dy * dy);
  // q is the squared length, so 0.1 px means 0.01 here; leaving now also avoids dividing by zero
  // below.
  if (q <= kOnePercent) {
    leftX = leftY = rightX = rightY = 0;
    return false;
  }
  Extended hx = Store48(std::sqrt(Store48((dx * 4.0L) * dx / q)));
  // The root of the square has lost the sign, so it is taken from dx again.
  if (dx < 0) hx = Store48(-hx);
  Extended hy = Store48(std::sqrt(Store48((dy * 4.0L) * dy / q)));
  if (dy < 0) hy = Store48(-hy);
  const Extended bx = Store48(x2 - 4.0L * hx);
  const Extended by = Store48(y2 - 4.0L * hy);
  leftX = RoundPx(bx + hy);
  leftY = RoundPx(by - hx);
  rightX = RoundPx(bx - hy);
  rightY = RoundPx(by + hx);
  return true;
}

void DrawVector(std::int32_t index, Extended x1, Extended y1, Extended x2, Extended y2,
                Extended size) {
  TCanvas& canvas = *Form1->PaintBox2->Canvas();
  const std::int32_t sx = RoundPx(x1);
  const std::int32_t sy = RoundPx(y1);
  const std::int32_t ex = RoundPx(x2);
  const std::int32_t ey = RoundPx(y2);
  std::int32_t lx, ly, rx, ry;
  const bool hasHead = ArrowHead(x1, y1, x2, y2, lx, ly, rx, ry);
  canvas.MoveTo(ex, ey);
  canvas.LineTo(sx, sy);
  // An arrow of at most 0.1 px has no direction; its head would be a stray
  // line from the canvas's corner.
  if (!hasHead) return;
  if (size > 15.0L || index == State.WavesPerSlit * State.SlitCount) {
    canvas.MoveTo(rx, ry);
    canvas.LineTo(ex, ey);
    canvas.MoveTo(lx, ly);
    canvas.LineTo(ex, ey);
  }
}

void DrawAxisArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // ChartBackground must already be set, as CreateBackgrounds does before drawing the axes.
  TCanvas& canvas = *State.ChartBackground->Canvas();
  std::int32_t lx, ly, rx, ry;
  // The result is not looked at, so the two ends must be more than 0.1 px apart.
  ArrowHead(x1, y1, x2, y2, lx, ly, rx, ry);
  canvas.MoveTo(x2, y2);
  canvas.LineTo(x1, y1);
  canvas.MoveTo(rx, ry);
  canvas.LineTo(x2, y2);
  canvas.MoveTo(lx, ly);
  canvas.LineTo(x2, y2);
}
