// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/phasor_picture.hpp"

#include "drawing/arrows.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "window/unit1.hpp"

void DrawPhasors(std::int32_t d, bool visible) {
  TPaintBox& box = *Form1->PaintBox2;
  TCanvas& canvas = *box.Canvas();
  canvas.Pen.Color = visible ? clBlack : clWhite;
  // PhasorWalk and Intensity read these three fields from State, so they must be set before either
  // call. A box 600 wide gives origin x 100 and chain length 600 - 100 - 50 = 450, which leaves 50
  // px free on the right.
  State.PhasorOriginX = box.Width() / 6;
  State.PhasorOriginY = box.Height() / 2;
  State.ChainLength = box.Width() - State.PhasorOriginX - State.PhasorOriginX / 2;
  const ChainEnd end =
      PhasorWalk(d, [](std::int32_t i, std::int32_t j, Extended x, Extended y, Extended x1,
                       Extended y1, Extended a) { DrawVector(i * j, x, y, x1, y1, a); });
  canvas.Pen.Color = visible ? clRed : clWhite;
  // Walks the same chain a second time, without reporting.
  const Extended intensity = Intensity(d);
  const Extended size = Store48(intensity * intensity);
  DrawVector(1, State.PhasorOriginX, State.PhasorOriginY, end.x, end.y, size);
}

void ClearPhasors() {
  // Without a background bitmap the box keeps its old picture.
  if (!State.PhasorBackground) return;
  Form1->PaintBox2->Canvas()->Draw(0, 0, *State.PhasorBackground);
}
