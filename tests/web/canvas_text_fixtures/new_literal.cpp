// SPDX-License-Identifier: GPL-3.0-or-later
// A view that draws a text of its own.
void DrawMark(TCanvas* c, int x) {
  c->TextOut(x, 2, "2\u03BB");
}
