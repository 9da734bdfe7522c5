// SPDX-License-Identifier: GPL-3.0-or-later
// A view that draws a caption the translations do not have yet.
void DrawLegend(TCanvas& c) {
  c.TextOut(4, 4, Caption(TR_NOOP("Backgrounds", "Legende")));
}
