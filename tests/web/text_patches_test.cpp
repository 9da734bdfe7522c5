// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's text patches against the desktop's own text: for every text
// in the table, drawn through the patch and through the Qt backend's
// TCanvas::TextOut on the same background, every pixel is the same. The
// backgrounds are those the views have (white, black strokes) and one with
// every grey and many colours, with the brush solid and clear, inside the
// picture and cut at its edges. A change of Qt or of the fonts fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/web/text_patches.hpp"

namespace {

enum class Background { White, Black, Strokes, Mixed };

void Paint(TBitmap& b, Background kind) {
  const TPixels p = b.Pixels();
  for (int y = 0; y < p.Height; ++y) {
    for (int x = 0; x < p.Width; ++x) {
      std::uint32_t c = 0xFFFFFF;
      switch (kind) {
        case Background::White: break;
        case Background::Black: c = 0; break;
        // The chart's axes and ticks through the text, as under the lambda marks.
        case Background::Strokes: c = (x % 9 == 4 || y % 7 == 3) ? 0 : 0xFFFFFF; break;
        case Background::Mixed: {
          const std::uint32_t g = static_cast<std::uint32_t>(x * 37 + y * 101) & 0xFF;
          c = (y % 2) ? (g << 16 | g << 8 | g) : (g << 16 | ((g * 7) & 0xFF) << 8 | ((g * 13 + y) & 0xFF));
          break;
        }
      }
      p.Row(y)[x] = 0xFF000000u | c;
    }
  }
}

std::string Where(const TTextPatch& t, Background bg, bool solid, TColor colour, int x, int y) {
  std::ostringstream out;
  out << '"' << t.Text << "\" background " << static_cast<int>(bg) << (solid ? " solid" : " clear") << " colour "
      << colour << " at " << x << "," << y;
  return out.str();
}

TEST(TextPatches, EveryTextIsQtsOwnPixelForPixel) {
  ASSERT_GT(kTextPatchCount, 0);
  int compared = 0;
  for (int i = 0; i < kTextPatchCount; ++i) {
    const TTextPatch& t = kTextPatches[i];
    TFont font;
    font.Name = t.FontName;
    font.Height = -t.PixelHeight;
    const int w = t.Advance + 12, h = t.Height + 10;
    // Inside, and cut at each edge of the picture.
    const std::vector<std::pair<int, int>> places = {{5, 4}, {-3, -4}, {w - t.Advance + 3, h - t.Height + 2}};
    for (const Background bg : {Background::White, Background::Black, Background::Strokes, Background::Mixed}) {
      for (const bool solid : {true, false}) {
        for (const TColor colour : {clBlack, clRed, TColor{0x3366CC}}) {
          for (const auto& [x, y] : places) {
            TBitmap qt, web;
            for (TBitmap* b : {&qt, &web}) {
              b->SetWidth(w);
              b->SetHeight(h);
              Paint(*b, bg);
            }
            TCanvas& c = *qt.Canvas();
            c.Font = font;
            c.Font.Color = colour;
            c.Brush.Color = 0xFFFFEE;
            c.Brush.Style = solid ? bsSolid : bsClear;
            c.TextOut(x, y, t.Text);
            ASSERT_EQ(c.TextWidth(t.Text), t.Advance) << t.Text;
            ASSERT_EQ(c.TextHeight(t.Text), t.Height) << t.Text;
            DrawTextPatch(web.Pixels(), x, y, t, c.Brush, colour);
            const TPixels a = qt.Pixels(), b = web.Pixels();
            for (int row = 0; row < h; ++row) {
              for (int col = 0; col < w; ++col) {
                ASSERT_EQ(a.Row(row)[col], b.Row(row)[col])
                    << Where(t, bg, solid, colour, x, y) << ": pixel " << col << "," << row;
              }
            }
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, kTextPatchCount * 4 * 2 * 3 * 3);
}

// The table has each text the views draw, in both languages.
TEST(TextPatches, HoldTheViewsTextsInBothLanguages) {
  TFont font;
  font.Name = "MS Sans Serif";
  font.SetSize(8);
  for (const char* text : {"Amplitudenquadrat", "Wegdifferenz", "Zeigerbild", "Squared amplitude", "Path difference",
                           "Phasor diagram", "0", "\u03BB", "\u03BB/2"}) {
    EXPECT_NE(FindTextPatch(font, text), nullptr) << text;
  }
  EXPECT_EQ(MissingTextPatches(), 0);
  font.Height = -12;
  EXPECT_EQ(FindTextPatch(font, "0"), nullptr) << "another height is another entry";
  EXPECT_EQ(MissingTextPatches(), 1);
}

}  // namespace
