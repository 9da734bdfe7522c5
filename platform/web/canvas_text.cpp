// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas's text in the browser: the desktop's own pixels, from the table
// of text patches made with the Qt backend when the page was built.
#include "platform/application.hpp"
#include "platform/canvas.hpp"
#include "platform/web/text_patches.hpp"

int TCanvas::TextWidth(const std::string& text) const {
  const TTextPatch* p = FindTextPatch(Font, text);
  return p ? p->Advance : 0;
}

int TCanvas::TextHeight(const std::string& text) const {
  const TTextPatch* p = FindTextPatch(Font, text);
  // Every text of one font has the font's line height.
  return p ? p->Height : Font.PixelHeight() + 1;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const TPixels pixels = pixels_();
  const TTextPatch* p = FindTextPatch(Font, text);
  if (!p) {
    pen_ = {x, y};
    return;
  }
  const TRect changed = DrawTextPatch(pixels, x, y, *p, Brush, Font.Color);
  // Liberation Sans rises 0.905 of its size above the baseline, which the
  // desktop's font rendering rounds up to whole pixels.
  RecordText(text, {x, y, p->Advance, p->Height}, (p->PixelHeight * 905 + 999) / 1000);
  pen_ = {x + p->Advance, y};
  Changed(changed);
}

// The page carries the desktop's own text pixels: no face can be missing.
std::string MissingTextFace() { return {}; }
