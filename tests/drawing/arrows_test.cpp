// SPDX-License-Identifier: GPL-3.0-or-later
// Arrow heads and the phasor arrows of PaintBox2, on pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../support/form_fixture.hpp"
#include "drawing/arrows.hpp"
#include "drawing/phasor_picture.hpp"
#include "model/float48.hpp"
#include "pixels.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"

namespace {

struct HeadCase {
  const char* name;
  Extended x1, y1, x2, y2;  // Float48 values
  std::int32_t leftX, leftY, rightX, rightY;
  bool head;
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

// 0.05 as a Float48: the arrow from (0, 0) to (0.05, 0.05) has the stored
// squared length 0.005, well inside the bound.
const Extended kTwentieth = Store48(0.05L);
const Extended kJustOverBound = Store48(0.11L);  // squared length 0.0121

class ArrowHeadTable : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ArrowHeadTable, BarbPoints) {
  const HeadCase& c = GetParam();
  std::int32_t lx = -99, ly = -99, rx = -99, ry = -99;
  const bool head = ArrowHead(c.x1, c.y1, c.x2, c.y2, lx, ly, rx, ry);
  EXPECT_EQ(lx, c.leftX);
  EXPECT_EQ(ly, c.leftY);
  EXPECT_EQ(rx, c.rightX);
  EXPECT_EQ(ry, c.rightY);
  EXPECT_EQ(head, c.head);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ArrowHeadTable,
    ::testing::Values(
        HeadCase{"Rightwards", 0, 0, 100, 0, 92, -2, 92, 2, true},
        HeadCase{"UpwardAxis", 16, 595, 16, 5, 14, 13, 18, 13, true},
        HeadCase{"ThreeFourFive", 0, 0, 30, 40, 27, 32, 24, 35, true},
        HeadCase{"ThreeFourFiveBackwards", 0, 0, -30, -40, -27, -32, -24, -35, true},
        // Base point 2.5 rounds to the even 2.
        HeadCase{"HalfPixelTip", 0, 0, 10.5L, 0, 2, -2, 2, 2, true},
        HeadCase{"JustOverTheBound", 0, 0, kJustOverBound, 0, -8, -2, -8, 2, true},
        HeadCase{"SquaredLengthFiveThousandths", 0, 0, kTwentieth, kTwentieth, 0, 0, 0, 0, false},
        HeadCase{"StartIsEnd", 7, 9, 7, 9, 0, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

// The next Float48 above 15: 40 significant bits, so one unit of the last
// place at 15 = 1.875 * 2^3 is 2^-36.
const Extended kAboveFifteen = 15.0L + 0x1p-36L;

// The real window for 1024 x 768 with a wiped phasor picture and a black pen.
// The design settings give WavesPerSlit * SlitCount = 4.
class PhasorBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(State.WavesPerSlit * State.SlitCount, 4);
    ClearPhasors();
    Canvas().Pen.Color = clBlack;
    ASSERT_EQ(Box(), ImageOf(Background()));
  }
  static TCanvas& Canvas() { return *Form1->PaintBox2->Canvas(); }
  static const QImage& Box() { return BufferOf(*Form1->PaintBox2); }
  static TBitmap& Background() { return *State.PhasorBackground; }

  FormUnderTest form_;
};

struct HeadRuleCase {
  const char* name;
  std::int32_t index;
  Extended size;
  TColor pen;
  bool head;
};

void PrintTo(const HeadRuleCase& c, std::ostream* os) { *os << c.name; }

class HeadRule : public PhasorBoxTest, public ::testing::WithParamInterface<HeadRuleCase> {};

// The arrow from (100, 300) to (200, 300): shaft from the tip back to the
// tail, the head 8 px behind the tip and 2 px to either side.
TEST_P(HeadRule, ShaftAlwaysHeadBySizeOrLastIndex) {
  const HeadRuleCase& c = GetParam();
  ASSERT_EQ(Store48(kAboveFifteen), kAboveFifteen);
  ASSERT_EQ(Store48(15.0L + 0x1p-38L), 15.0L);
  Canvas().Pen.Color = c.pen;
  DrawVector(c.index, 100, 300, 200, 300, c.size);

  const QImage expected =
      c.head ? WithStrokes(ImageOf(Background()), {{200, 300, 100, 300, c.pen},
                                                 {192, 302, 200, 300, c.pen},
                                                 {192, 298, 200, 300, c.pen}})
             : WithStrokes(ImageOf(Background()), {{200, 300, 100, 300, c.pen}});
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
  for (int x = 101; x <= 200; ++x) EXPECT_EQ(ColourAt(Box(), x, 300), c.pen) << "x = " << x;
  EXPECT_TRUE(IsWhite(Box(), 100, 300)) << "the tail pixel is not drawn";
  EXPECT_TRUE(IsWhite(Box(), 201, 300));
  EXPECT_EQ(ColourAt(Box(), 192, 298), c.head ? c.pen : clWhite);
  EXPECT_EQ(ColourAt(Box(), 192, 302), c.head ? c.pen : clWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadRule,
    ::testing::Values(HeadRuleCase{"SizeFifteenFirstIndex", 1, 15.0L, clBlack, false},
                      HeadRuleCase{"SizeFifteenOtherIndex", 3, 15.0L, clBlack, false},
                      HeadRuleCase{"SizeZeroOtherIndex", 2, 0.0L, clRed, false},
                      HeadRuleCase{"NextAboveFifteen", 1, kAboveFifteen, clBlack, true},
                      HeadRuleCase{"LargeSizeRedPen", 2, 91.25L, clRed, true},
                      HeadRuleCase{"LastIndexSizeFifteen", 4, 15.0L, clBlack, true},
                      HeadRuleCase{"LastIndexSizeZero", 4, 0.0L, clRed, true}),
    [](const ::testing::TestParamInfo<HeadRuleCase>& info) { return std::string(info.param.name); });

// A small arrow with a half-pixel tip: the strokes end at the rounded tip 110
// (half to even), the barbs start at the rounded base point 102.
TEST_F(PhasorBoxTest, SmallArrowPixels) {
  DrawVector(4, 100, 300, 110.5L, 300, 0);

  const std::vector<QPoint> changed = Differences(Box(), ImageOf(Background()));
  std::vector<QPoint> shaft, barbs;
  for (const QPoint& p : changed) {
    EXPECT_EQ(ColourAt(Box(), p.x(), p.y()), clBlack);
    (p.y() == 300 ? shaft : barbs).push_back(p);
  }
  ASSERT_EQ(shaft.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shaft[i], QPoint(101 + i, 300));
  // The barbs lie between their outer ends in column 102 and the column
  // before the tip; the tip pixel comes from the shaft alone.
  for (const QPoint& p : barbs) {
    EXPECT_GE(p.x(), 102) << p.x() << "," << p.y();
    EXPECT_LE(p.x(), 109) << p.x() << "," << p.y();
    EXPECT_GE(p.y(), 298) << p.x() << "," << p.y();
    EXPECT_LE(p.y(), 302) << p.x() << "," << p.y();
  }
  EXPECT_EQ(ColourAt(Box(), 102, 298), clBlack);
  EXPECT_EQ(ColourAt(Box(), 102, 302), clBlack);
  for (int y : {298, 299, 301, 302}) EXPECT_TRUE(IsWhite(Box(), 110, y)) << "y = " << y;

  const QImage expected = WithStrokes(ImageOf(Background()), {{110, 300, 100, 300, clBlack},
                                                             {102, 302, 110, 300, clBlack},
                                                             {102, 298, 110, 300, clBlack}});
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
}

// Start and end round to the same pixel (250, 300): no shaft pixel. With the
// last index the barbs still come, placed from the exact points, and stop
// short of the tip.
TEST_F(PhasorBoxTest, ShaftOfOnePixelPointSetsNothing) {
  const Extended x1 = Store48(249.6L), y1 = Store48(300.2L);
  const Extended x2 = Store48(250.4L), y2 = Store48(299.8L);
  DrawVector(1, x1, y1, x2, y2, 0);
  EXPECT_EQ(Box(), ImageOf(Background())) << DescribeDifferences(Box(), ImageOf(Background()));

  DrawVector(4, x1, y1, x2, y2, 0);
  std::int32_t lx, ly, rx, ry;
  ASSERT_TRUE(ArrowHead(x1, y1, x2, y2, lx, ly, rx, ry));
  const QImage expected = WithStrokes(
      ImageOf(Background()), {{rx, ry, 250, 300, clBlack}, {lx, ly, 250, 300, clBlack}});
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
  EXPECT_TRUE(IsWhite(Box(), 250, 300));
  EXPECT_EQ(ColourAt(Box(), lx, ly), clBlack);
  EXPECT_EQ(ColourAt(Box(), rx, ry), clBlack);
}

// An arrow of at most 0.1 px has no direction: no head at all, even with the
// last index, and nothing runs from the canvas's corner.
TEST_F(PhasorBoxTest, ArrowOfATenthPixelHasNoHead) {
  DrawVector(4, 300, 300, Store48(300.05L), Store48(300.05L), 1000);
  EXPECT_EQ(Box(), ImageOf(Background())) << DescribeDifferences(Box(), ImageOf(Background()));

  // 0.06 px across a pixel border: the shaft's one pixel, the rounded tip.
  DrawVector(4, Store48(300.47L), 300, Store48(300.53L), 300, 1000);
  const std::vector<QPoint> changed = Differences(Box(), ImageOf(Background()));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], QPoint(301, 300));
  EXPECT_EQ(ColourAt(Box(), 301, 300), clBlack);
}

}  // namespace
