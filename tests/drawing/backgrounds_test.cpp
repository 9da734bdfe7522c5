// SPDX-License-Identifier: GPL-3.0-or-later
// The two background pictures, pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "pixels.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/qt/images.hpp"

namespace {

// A 1024 x 768 screen gives a 516 x 636 chart box and a 486 x 636 phasor box.
class WorkedExample : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test dereferences a null
  // background or checks its fixed coordinates against a box of another size.
  void SetUp() override {
    ASSERT_EQ(Form1->PaintBox1->Width(), 516);
    ASSERT_EQ(Form1->PaintBox1->Height(), 636);
    ASSERT_NE(State.ChartBackground, nullptr);
    ASSERT_NE(State.PhasorBackground, nullptr);
  }
  static QImage Chart() { return ImageView(*State.ChartBackground); }

  // The axes alone: shafts from the head back to the tail, then the right
  // and the left barb towards the tip.
  static QImage Axes() {
    // Each stroke paints its first point but not its last. Drawing a shaft from the head therefore
    // blackens the tip at 511 and leaves the tail at 5 white. The barbs end on a tip that the
    // shaft has already painted.
    return WithStrokes(WhiteImage(516, 636), {{511, 599, 5, 599, clBlack},
                                              {503, 601, 511, 599, clBlack},
                                              {503, 597, 511, 599, clBlack},
                                              {16, 5, 16, 631, clBlack},
                                              {18, 13, 16, 5, clBlack},
                                              {14, 13, 16, 5, clBlack}});
  }

  // As a member, the form is built before SetUp runs, so Form1 and State can be read there.
  FormUnderTest form_{1024, 768, false};
};

TEST_F(WorkedExample, BaselineAndScale) {
  // The baseline lies 37 rows above the bottom of the box, 636 - 37 = 599, and the scale is 20
  // less, 599 - 20 = 579.
  EXPECT_EQ(State.ChartBaseline, 599);
  EXPECT_EQ(State.ChartScale, 579);
  EXPECT_EQ(State.ChartBackground->Width(), 516);
  EXPECT_EQ(State.ChartBackground->Height(), 636);
  EXPECT_EQ(State.PhasorBackground->Width(), 486);
  EXPECT_EQ(State.PhasorBackground->Height(), 636);
}

TEST_F(WorkedExample, AxisShaftsIncludeTheTipAndExcludeTheTail) {
  // The horizontal tip is at width - 5 = 511, and the vertical tail at height - 5 = 631 is the
  // first white pixel below its shaft.
  for (int x = 6; x <= 511; ++x) EXPECT_EQ(ColourAt(Chart(), x, 599), clBlack) << "x = " << x;
  EXPECT_TRUE(IsWhite(Chart(), 5, 599));
  EXPECT_TRUE(IsWhite(Chart(), 512, 599));
  for (int y = 5; y <= 630; ++y) EXPECT_EQ(ColourAt(Chart(), 16, y), clBlack) << "y = " << y;
  EXPECT_TRUE(IsWhite(Chart(), 16, 4));
  EXPECT_TRUE(IsWhite(Chart(), 16, 631));
  // The barbs start at the ArrowHead points and stop short of the tip.
  for (QPoint p : {QPoint(503, 597), QPoint(503, 601), QPoint(14, 13), QPoint(18, 13)})
    EXPECT_EQ(ColourAt(Chart(), p.x(), p.y()), clBlack) << p.x() << "," << p.y();
  // These are the neighbours of each tip across its axis. They stay white, so each arrow ends in a
  // single pixel.
  for (QPoint p : {QPoint(511, 598), QPoint(511, 600), QPoint(15, 5), QPoint(17, 5)})
    EXPECT_TRUE(IsWhite(Chart(), p.x(), p.y())) << p.x() << "," << p.y();
}

// Outside the three caption cells the picture is exactly the two axes; the
// cells hold their glyphs and cut nothing out of an axis.
TEST_F(WorkedExample, CaptionsStayInTheirCellsAndOffTheAxes) {
  TCanvas& c = *State.ChartBackground->Canvas();
  // The order matters, because the checks below pick the cells by index.
  const std::vector<QRect> cells = {TextCell(c, 21, 0, "Amplitudenquadrat"),
                                    TextCell(c, 451, 615, "Wegdifferenz"),
                                    TextCell(c, 8, 603, "0")};
  const QImage axes = Axes();
  for (int y = 0; y < 636; ++y) {
    for (int x = 0; x < 516; ++x) {
      bool inCell = false;
      for (const QRect& r : cells) inCell = inCell || r.contains(x, y);
      // An axis pixel must be black and outside every cell; a pixel in neither an axis nor a cell
      // must be white. Glyph pixels are passed over here and left to the exact comparison at the
      // end.
      if (!IsWhite(axes, x, y)) {
        EXPECT_FALSE(inCell) << "axis pixel " << x << "," << y << " inside a caption cell";
        EXPECT_EQ(ColourAt(Chart(), x, y), clBlack) << x << "," << y;
      } else if (!inCell) {
        // This stops at the first stray pixel, since a wrong picture could otherwise report up to
        // 516 * 636 = 328176 of them.
        ASSERT_TRUE(IsWhite(Chart(), x, y)) << "stray pixel " << x << "," << y;
      }
    }
  }
  // An empty cell would pass the loop above, so each caption must also show some ink.
  for (const QRect& r : cells) EXPECT_GE(CountNonWhite(Chart(), r), 5) << "caption missing";
  // The sum is the first column past the cell, so the last column of the "0" is 15 at most.
  EXPECT_LE(cells[2].left() + cells[2].width(), 16) << "\"0\" must end left of the vertical axis";
  EXPECT_GT(cells[0].left(), 18) << "\"Amplitudenquadrat\" must start right of the axis head";
  EXPECT_EQ(cells[1].top(), State.ChartBaseline + 16);

  // And the captions stand exactly where they are written.
  QImage expected = axes;
  TCanvas r = CanvasOver(&expected);
  // The reference text needs the font of the real canvas, or its glyphs would differ pixel by
  // pixel.
  r.Font = c.Font;
  r.Brush.Color = clWhite;
  r.Brush.Style = bsSolid;
  r.TextOut(21, 0, "Amplitudenquadrat");
  r.TextOut(451, 615, "Wegdifferenz");
  r.TextOut(8, 603, "0");
  EXPECT_EQ(Chart(), expected) << DescribeDifferences(Chart(), expected);
}

TEST_F(WorkedExample, PhasorPictureIsWhiteButItsCaption) {
  const QImage& picture = ImageOf(*State.PhasorBackground);
  const QRect cell = TextCell(*State.PhasorBackground->Canvas(), 5, 0, "Zeigerbild");
  EXPECT_EQ(cell.topLeft(), QPoint(5, 0));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!cell.contains(x, y)) {
        ASSERT_TRUE(IsWhite(picture, x, y)) << x << "," << y;
      }
    }
  }
  // The loop skips the cell, so a missing caption would go unnoticed without this count.
  EXPECT_GE(CountNonWhite(picture, cell), 5);

  QImage expected = WhiteImage(486, 636);
  TCanvas r = CanvasOver(&expected);
  r.Font = State.PhasorBackground->Canvas()->Font;
  r.TextOut(5, 0, "Zeigerbild");
  EXPECT_EQ(picture, expected) << DescribeDifferences(picture, expected);
}

// One screen size with the chart geometry expected for it.
struct ScreenCase {
  int screenWidth, screenHeight;
  int width, height;  // of the chart box
  int baseline;
};

// GoogleTest finds this overload through the namespace of ScreenCase and names the screen in
// failure messages instead of dumping bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.screenWidth << "x" << c.screenHeight;
}

class ChartForScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ChartForScreen, BaselineScaleAndAxisEnds) {
  const ScreenCase& c = GetParam();
  // The form is built in the body rather than in the fixture because its size comes from the
  // parameter.
  FormUnderTest form(c.screenWidth, c.screenHeight, false);
  ASSERT_EQ(Form1->PaintBox1->Width(), c.width);
  ASSERT_EQ(Form1->PaintBox1->Height(), c.height);
  EXPECT_EQ(State.ChartBaseline, c.baseline);
  // The 20 rows kept above a column of full height do not depend on the screen.
  EXPECT_EQ(State.ChartBaseline - State.ChartScale, 20);

  const QImage& chart = ImageOf(*State.ChartBackground);
  const int b = c.baseline;
  EXPECT_EQ(ColourAt(chart, c.width - 5, b), clBlack) << "tip of the horizontal axis";
  EXPECT_TRUE(IsWhite(chart, c.width - 4, b));
  EXPECT_EQ(ColourAt(chart, 6, b), clBlack);
  EXPECT_TRUE(IsWhite(chart, 5, b)) << "tail of the horizontal axis";
  EXPECT_EQ(ColourAt(chart, 16, 5), clBlack) << "tip of the vertical axis";
  // The tail at height - 5 is not painted, so height - 6 is the last black row of the shaft.
  EXPECT_EQ(ColourAt(chart, 16, c.height - 6), clBlack);
  EXPECT_TRUE(IsWhite(chart, 16, c.height - 5)) << "tail of the vertical axis";
  // The barbs start 8 columns behind the tip and 2 rows to either side: for a width of 324 the tip
  // is at 319 and the barbs are at 311.
  EXPECT_EQ(ColourAt(chart, c.width - 13, b - 2), clBlack) << "left barb";
  EXPECT_EQ(ColourAt(chart, c.width - 13, b + 2), clBlack) << "right barb";
}

// In each row the width is half the screen width plus 4, the height is the screen height less 132,
// and the baseline is 37 less than that. For 1920 x 1080 this gives 964, 948 and 911.
INSTANTIATE_TEST_SUITE_P(Screens, ChartForScreen,
                         ::testing::Values(ScreenCase{640, 480, 324, 348, 311},
                                           ScreenCase{800, 600, 404, 468, 431},
                                           ScreenCase{1024, 768, 516, 636, 599},
                                           ScreenCase{1280, 1024, 644, 892, 855},
                                           ScreenCase{1920, 1080, 964, 948, 911}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, hence the plain "x" between the numbers.
                           return std::to_string(info.param.screenWidth) + "x" +
                                  std::to_string(info.param.screenHeight);
                         });

}  // namespace
