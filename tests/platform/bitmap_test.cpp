// SPDX-License-Identifier: GPL-3.0-or-later
// TBitmap: size, white when new, and resizing.
#include "platform/bitmap.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "platform_fixture.hpp"
#include "platform/qt/images.hpp"

namespace {

// Checks that a bitmap's picture follows its two sides, which are set one at a time. The
// parameterised tests run each size through both orders of setting, and the others cover a bitmap
// with no sides yet, one resized after drawing, and one with a side of zero.
struct Size {
  int w, h;
};
// Lets a failing parameterised test print its size as 40x30 rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

class NewBitmap : public ::testing::TestWithParam<Size> {};

TEST_P(NewBitmap, WidthThenHeightGivesAWhitePictureOfBothSides) {
  const Size s = GetParam();
  TBitmap b;
  b.SetWidth(s.w);
  b.SetHeight(s.h);
  EXPECT_EQ(b.Width(), s.w);
  EXPECT_EQ(b.Height(), s.h);
  EXPECT_EQ(ImageOf(b).size(), QSize(s.w, s.h));
  EXPECT_EQ(b.Canvas()->Width(), s.w);
  EXPECT_EQ(b.Canvas()->Height(), s.h);
  // The white count equals the area only if no pixel has another colour: 40 x 30 needs all 1200.
  EXPECT_EQ(PixelsOf(ImageOf(b), clWhite).size(), static_cast<std::size_t>(s.w * s.h));
}

TEST_P(NewBitmap, HeightThenWidthGivesTheSame) {
  const Size s = GetParam();
  TBitmap b;
  b.SetHeight(s.h);
  b.SetWidth(s.w);
  EXPECT_EQ(b.Width(), s.w);
  EXPECT_EQ(b.Height(), s.h);
  EXPECT_EQ(ImageOf(b).size(), QSize(s.w, s.h));
  EXPECT_EQ(PixelsOf(ImageOf(b), clWhite).size(), static_cast<std::size_t>(s.w * s.h));
}

INSTANTIATE_TEST_SUITE_P(Bitmap, NewBitmap, ::testing::Values(Size{1, 1}, Size{40, 30}, Size{3, 200}, Size{516, 636}));

TEST(Bitmap, NewIsEmpty) {
  TBitmap b;
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 0);
  b.Canvas()->MoveTo(0, 0);
  b.Canvas()->LineTo(5, 5);  // nothing to draw on, and no crash
  // Pixel (0, 0) lies outside an empty picture, and reading it must still give white.
  EXPECT_EQ(b.Canvas()->Pixel(0, 0), clWhite);
}

TEST(Bitmap, ResizingKeepsWhatIsDrawnAndAddsWhite) {
  TBitmap b;
  b.SetWidth(10);
  b.SetHeight(8);
  b.Canvas()->MoveTo(0, 7);
  // The end point is not drawn, so x = 10 is needed to set pixel 9.
  b.Canvas()->LineTo(10, 7);  // the whole bottom row
  b.SetWidth(20);
  b.SetHeight(12);
  PixelSet expected;
  for (int x = 0; x < 10; ++x) expected.insert({x, 7});
  EXPECT_EQ(PixelsOf(ImageOf(b), clBlack), expected);
  EXPECT_EQ(PixelsOf(ImageOf(b), clWhite).size(), 20u * 12u - 10u);

  // Shrinking cuts, and the canvas draws on the picture of the new size.
  b.SetWidth(4);
  EXPECT_EQ(ImageOf(b).size(), QSize(4, 12));
  b.Canvas()->MoveTo(3, 0);
  b.Canvas()->LineTo(3, 2);
  // The row is cut from ten pixels to four, and the new stroke adds y = 0 and 1 without its end at
  // 2.
  expected = {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {3, 0}, {3, 1}};
  EXPECT_EQ(PixelsOf(ImageOf(b), clBlack), expected);
}

TEST(Bitmap, ASideOfZeroKeepsTheOther) {
  TBitmap b;
  b.SetWidth(25);
  // No pixels exist at this height, so the width has to be remembered apart from them for the
  // later 25 x 9.
  b.SetHeight(0);
  EXPECT_EQ(b.Width(), 25);
  b.SetHeight(9);
  EXPECT_EQ(ImageOf(b).size(), QSize(25, 9));
  EXPECT_EQ(PixelsOf(ImageOf(b), clWhite).size(), 25u * 9u);
}

}  // namespace
