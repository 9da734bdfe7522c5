// SPDX-License-Identifier: GPL-3.0-or-later
// FloodFill, Draw and TextOut of our canvas, checked on pixels.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/bitmap.hpp"
#include "platform_fixture.hpp"
#include "platform/qt/images.hpp"

namespace {

// Each test paints on a 40 x 30 picture through the canvas under test, then compares all its
// pixels with a function that gives the expected colour at each coordinate, or loops over them
// itself where the exact glyph pixels are not known. Picture owns the bitmap, hands out its canvas
// for painting and reads the result back through an image view. Pen, brush and font settings stay
// on that canvas between calls, so their order within a test matters. The fill tests share one
// rectangle, whose coordinates are repeated in the predicates that describe it.
constexpr int kW = 40;
constexpr int kH = 30;
// Colours are written 0xRRGGBB, the layout at() returns, so they compare directly with pixels read
// back.
constexpr TColor kBlue = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;

// A picture of kW x kH with every pixel of one colour.
class Picture {
 public:
  explicit Picture(TColor fill = clWhite) {
    b_.SetWidth(kW);
    b_.SetHeight(kH);
    // White skips the fill, so tests with a default Picture also rely on a newly sized bitmap
    // being white.
    if (fill != clWhite) {
      // A fill bounded by a colour the picture does not hold covers it all.
      c().Brush.Color = fill;
      c().FloodFill(0, 0, 0x010203, fsBorder);
      c().Brush.Color = clWhite;
    }
  }
  TCanvas& c() { return *b_.Canvas(); }
  TBitmap& bitmap() { return b_; }
  QImage image() const { return ImageView(b_); }
  // The mask drops the alpha byte, which colour constants don't carry. The coordinates must lie
  // inside the picture.
  TColor at(int x, int y) const { return ImageView(b_).pixel(x, y) & 0xFFFFFFu; }

  // Expects every pixel to be what want says.
  void ExpectEvery(const std::function<TColor(int, int)>& want) const {
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // The && raises wrong for mismatches only. The first five are reported singly, and the
        // rest show only in the final count, so a badly wrong picture doesn't flood the log.
        if (at(x, y) != want(x, y) && ++wrong <= 5) {
          ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << std::hex << at(x, y) << ", expected " << want(x, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  // A closed black rectangle outline from (l, t) to (r, b) inclusive.
  void Rectangle(int l, int t, int r, int b) {
    // LineTo leaves out its end point, so each corner is set as the first point of the next side,
    // and the last side ends on the pixel the first began with. The pen stays black afterwards; a
    // test wanting another colour must set it after this call.
    c().Pen.Color = clBlack;
    c().MoveTo(l, t);
    c().LineTo(r, t);
    c().LineTo(r, b);
    c().LineTo(l, b);
    c().LineTo(l, t);
  }

 private:
  TBitmap b_;
};

// Holds only for Rectangle(5, 5, 30, 20); change these numbers together with the calls.
bool OnRectangle(int x, int y) {
  return ((x == 5 || x == 30) && y >= 5 && y <= 20) || ((y == 5 || y == 20) && x >= 5 && x <= 30);
}
bool InsideRectangle(int x, int y) { return x > 5 && x < 30 && y > 5 && y < 20; }

TEST(FloodFill, FromInsideFillsTheInteriorUpToTheBorder) {
  Picture p;
  p.Rectangle(5, 5, 30, 20);
  p.c().Brush.Color = clRed;
  p.c().FloodFill(12, 9, clBlack, fsBorder);
  p.ExpectEvery([](int x, int y) { return OnRectangle(x, y) ? clBlack : InsideRectangle(x, y) ? clRed : clWhite; });
}

TEST(FloodFill, FromOutsideDoesNotEnterTheRectangle) {
  Picture p;
  p.Rectangle(5, 5, 30, 20);
  p.c().Brush.Color = clRed;
  p.c().FloodFill(0, 29, clBlack, fsBorder);
  p.ExpectEvery([](int x, int y) { return OnRectangle(x, y) ? clBlack : InsideRectangle(x, y) ? clWhite : clRed; });
}

TEST(FloodFill, OverwritesEveryColourButTheBorderColour) {
  Picture p;
  p.Rectangle(5, 5, 30, 20);
  p.c().Pen.Color = clRed;
  p.c().MoveTo(8, 8);
  // Sets x = 8 to 24 on row 8, clear of the border, so the black outline stays closed.
  p.c().LineTo(25, 8);
  p.c().Brush.Color = kBlue;
  p.c().FloodFill(8, 8, clBlack, fsBorder);  // starting on the red line
  p.ExpectEvery([](int x, int y) { return OnRectangle(x, y) ? clBlack : InsideRectangle(x, y) ? kBlue : clWhite; });
}

TEST(FloodFill, DoesNotLeakThroughADiagonalBorder) {
  // The diagonal is 8-connected; the fill spreads over 4-connected pixels only.
  Picture p;
  p.c().Pen.Color = clBlack;
  p.c().MoveTo(5, 5);
  p.c().LineTo(25, 5);
  // Sets the pixels with x + y = 30. Between (15,15) and (14,16), a fill that also stepped
  // diagonally would slip from (14,15) inside to (15,16) outside.
  p.c().LineTo(5, 25);
  p.c().LineTo(5, 5);
  p.c().Brush.Color = clRed;
  p.c().FloodFill(7, 7, clBlack, fsBorder);
  p.ExpectEvery([](int x, int y) {
    const bool border =
        (y == 5 && x >= 5 && x <= 25) || (x == 5 && y >= 5 && y <= 25) || (x + y == 30 && x >= 5 && x <= 25);
    if (border) return clBlack;
    return x > 5 && y > 5 && x + y < 30 ? clRed : clWhite;
  });
}

struct NoFillCase {
  const char* name;
  TBrushStyle style;
  int x, y;
};
// Lets GoogleTest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const NoFillCase& c) { return out << c.name; }

class FloodFillNothing : public ::testing::TestWithParam<NoFillCase> {};

TEST_P(FloodFillNothing, LeavesEveryPixel) {
  const NoFillCase k = GetParam();
  Picture p;
  p.Rectangle(5, 5, 30, 20);
  p.c().Brush.Color = clRed;
  p.c().Brush.Style = k.style;
  p.c().FloodFill(k.x, k.y, clBlack, fsBorder);
  p.ExpectEvery([](int x, int y) { return OnRectangle(x, y) ? clBlack : clWhite; });
}

// The starts at x = -1 and y = 30 are the first positions beyond the left and bottom edges, where
// an off-by-one bounds check would show.
INSTANTIATE_TEST_SUITE_P(Canvas, FloodFillNothing,
                         ::testing::Values(NoFillCase{"brush_clear_inside", bsClear, 12, 9},
                                           NoFillCase{"brush_clear_outside", bsClear, 0, 0},
                                           NoFillCase{"start_on_border", bsSolid, 5, 12},
                                           NoFillCase{"start_left_of_picture", bsSolid, -1, 12},
                                           NoFillCase{"start_below_picture", bsSolid, 12, 30},
                                           NoFillCase{"start_far_away", bsSolid, 100000, -100000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 6 x 4 source whose pixels all differ, white and black among them.
TColor SourceColour(int x, int y) {
  if (x == 0 && y == 0) return clWhite;
  if (x == 1 && y == 0) return clBlack;
  // With x up to 5 and y up to 3 the products reach 200 and 180, so each fits its byte: (5,3)
  // gives 0xC8B40F. The constant low byte keeps these colours apart from black and white.
  return static_cast<TColor>((x * 40) << 16 | (y * 60) << 8 | 0x0F);
}

struct DrawCase {
  const char* name;
  int x, y;
};
std::ostream& operator<<(std::ostream& out, const DrawCase& c) { return out << c.name; }

class DrawCopy : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawCopy, ReplacesEveryCoveredPixelAndNothingElse) {
  const DrawCase k = GetParam();
  TBitmap source;
  source.SetWidth(6);
  source.SetHeight(4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      // A one-pixel line sets exactly its first point.
      source.Canvas()->Pen.Color = SourceColour(x, y);
      source.Canvas()->MoveTo(x, y);
      source.Canvas()->LineTo(x + 1, y);
    }
  }
  // On black, the source's white pixel at (0,0) shows whether white is copied like any other
  // colour.
  Picture p(clBlack);
  p.c().Draw(k.x, k.y, source);
  p.ExpectEvery([&](int x, int y) {
    // Maps a picture pixel back to the source. Drawn at (-3,-2), picture pixel (0,0) shows source
    // pixel (3,2), which is 0x78780F.
    const int sx = x - k.x;
    const int sy = y - k.y;
    return sx >= 0 && sy >= 0 && sx < 6 && sy < 4 ? SourceColour(sx, sy) : clBlack;
  });
}

// The source is 6 wide, so at x = -6 it ends in column -1, just outside; x = 40 and y = 30 are the
// first positions past the other edges.
INSTANTIATE_TEST_SUITE_P(Canvas, DrawCopy,
                         ::testing::Values(DrawCase{"inside", 5, 7}, DrawCase{"top_left_corner", 0, 0},
                                           DrawCase{"clipped_left_top", -3, -2},
                                           DrawCase{"clipped_right_bottom", 37, 27}, DrawCase{"wholly_left", -6, 3},
                                           DrawCase{"wholly_right", 40, 3}, DrawCase{"wholly_below", 3, 30},
                                           DrawCase{"far_away", 100000, -100000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawCopy, AnEmptyPictureChangesNothing) {
  TBitmap empty;
  Picture p(clRed);
  p.c().Draw(3, 3, empty);
  p.ExpectEvery([](int, int) { return clRed; });
}

class TextOutCell : public ::testing::TestWithParam<const char*> {};

TEST_P(TextOutCell, SolidBrushFillsTheWholeCellAndMovesThePenToItsRightEnd) {
  const std::string text = GetParam();
  Picture p(clRed);
  TCanvas& c = p.c();
  c.Brush.Style = bsSolid;
  c.Brush.Color = kGreen;
  c.Font.Color = clBlack;
  const int x = 3;
  const int y = 6;
  const int w = c.TextWidth(text);
  const int h = c.TextHeight(text);
  ASSERT_GT(w, 0);
  ASSERT_GE(h, 11);
  // The cell may run up to 20 pixels past the right edge; the loops below check just the part
  // within the picture.
  ASSERT_LE(x + w, kW + 20);
  // Puts the pen away from the expected end, so the position checked below must come from TextOut.
  c.MoveTo(0, 0);
  c.TextOut(x, y, text);
  EXPECT_EQ(c.PenPos(), (TPoint{x + w, y}));
  int glyph = 0;
  for (int py = 0; py < kH; ++py) {
    for (int px = 0; px < kW; ++px) {
      const bool inCell = px >= x && px < x + w && py >= y && py < y + h;
      if (inCell) {
        EXPECT_NE(p.at(px, py), clRed) << "background left in the cell at " << px << "," << py;
        // Counts anything not pure green, so blended edge pixels of smoothed glyphs count as well.
        if (p.at(px, py) != kGreen) ++glyph;
      } else {
        EXPECT_EQ(p.at(px, py), clRed) << "outside the cell at " << px << "," << py;
      }
    }
  }
  EXPECT_GT(glyph, 4) << "no glyph drawn";
}

TEST_P(TextOutCell, ClearBrushKeepsEveryPixelOutsideTheGlyphs) {
  const std::string text = GetParam();
  // Where the glyphs are: the same text on a solid white cell.
  Picture reference;
  reference.c().Font.Color = clBlack;
  reference.c().TextOut(3, 6, text);
  // Used below as the pixels the reference leaves white, both around the glyphs and outside the
  // cell.
  const PixelSet background = PixelsOf(reference.image(), clWhite);

  Picture p(clRed);
  p.c().Brush.Style = bsClear;
  // White on a red picture makes a wrongly painted background visible. The colour is set after the
  // style, so the test also needs that assignment to leave the brush clear.
  p.c().Brush.Color = clWhite;
  p.c().Font.Color = clBlack;
  p.c().TextOut(3, 6, text);
  EXPECT_EQ(p.c().PenPos(), (TPoint{3 + p.c().TextWidth(text), 6}));
  int changed = 0;
  for (int py = 0; py < kH; ++py) {
    for (int px = 0; px < kW; ++px) {
      if (background.count({px, py})) {
        EXPECT_EQ(p.at(px, py), clRed) << "background painted at " << px << "," << py;
      }
      if (p.at(px, py) != clRed) ++changed;
    }
  }
  EXPECT_GT(changed, 4) << "no glyph drawn";
}

INSTANTIATE_TEST_SUITE_P(Canvas, TextOutCell, ::testing::Values("0", "Wg", "288", "Amplitude"));

}  // namespace
