// SPDX-License-Identifier: GPL-3.0-or-later
// A view that draws a text made at run time.
void DrawValue(TCanvas& c, int v) {
  c.TextOut(4, 4, std::to_string(v));
}
