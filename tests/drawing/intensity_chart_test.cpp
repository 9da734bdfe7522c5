// SPDX-License-Identifier: GPL-3.0-or-later
// The intensity chart on PaintBox1: ticks, labels and columns, on pixels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "drawing/intensity_chart.hpp"
#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "pixels.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "settings.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"

namespace {

const QImage& Chart() { return BufferOf(*Form1->PaintBox1); }
QImage ChartBackground() { return ImageView(*State.ChartBackground); }

std::vector<int> Every(int first, int step, int last) {
  std::vector<int> v;
  for (int x = first; x <= last; x += step) v.push_back(x);
  return v;
}

struct TickCase {
  int lambda;
  std::vector<int> columns;  // pixel columns of the half-wavelength ticks, k = 1, 2, ...
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << "lambda " << c.lambda; }

class Ticks : public ::testing::TestWithParam<TickCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(Form1->ScrollBar1->Max(), 484);
    Form1->ScrollBar2->SetPosition(GetParam().lambda);
    RedrawAll();
    ASSERT_EQ(State.WavelengthPx, GetParam().lambda);
  }
  FormUnderTest form_;
};

// Each tick covers B - 4 to B + 3; nothing else on the rows just above and
// below the axis is black but the vertical axis.
TEST_P(Ticks, HalfWavelengthTickColumns) {
  const int b = State.ChartBaseline;
  const std::vector<int>& ticks = GetParam().columns;
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    const int t = ticks[k];
    for (int y = b - 4; y <= b + 3; ++y)
      EXPECT_EQ(ColourAt(Chart(), t, y), clBlack) << "tick " << k + 1 << " at " << t << ", y = " << y;
    EXPECT_TRUE(IsWhite(Chart(), t, b - 5)) << "tick " << k + 1;
    // Ticks 1 and 2 carry their labels just below their end point.
    if (k >= 2) {
      EXPECT_TRUE(IsWhite(Chart(), t, b + 4)) << "tick " << k + 1;
    }
  }
  const std::set<int> expected(ticks.begin(), ticks.end());
  // Rows clear of the horizontal axis's barbs (B - 2 to B + 2).
  for (int y : {b - 4, b - 3, b + 3}) {
    std::set<int> black;
    for (int x = 17; x < Chart().width(); ++x)
      if (ColourAt(Chart(), x, y) == clBlack) black.insert(x);
    EXPECT_EQ(black, expected) << "row " << y;
  }
}

// The tick for relative intensity 1 on y = 20 from x = 12 to 19, and the two
// labels written at (lambda / 2 + 10, B + 4) and (lambda + 16, B + 4): those
// and the ticks are all that RedrawChart adds to the background.
TEST_P(Ticks, IntensityTickAndLabelsAreAllThatIsAdded) {
  const int b = State.ChartBaseline;
  const int lambda = GetParam().lambda;
  ASSERT_EQ(b - State.ChartScale, 20);
  for (int x = 12; x <= 19; ++x) EXPECT_EQ(ColourAt(Chart(), x, 20), clBlack) << "x = " << x;
  EXPECT_TRUE(IsWhite(Chart(), 11, 20));
  EXPECT_TRUE(IsWhite(Chart(), 20, 20));

  const TCanvas& c = *Form1->PaintBox1->Canvas();
  const QRect half = TextCell(c, lambda / 2 + 10, b + 4, "\u03BB/2");
  const QRect whole = TextCell(c, lambda + 16, b + 4, "\u03BB");
  EXPECT_GE(CountNonWhite(Chart(), half), 5) << "label lambda/2";
  EXPECT_GE(CountNonWhite(Chart(), whole), 3) << "label lambda";
  const std::set<int> ticks(GetParam().columns.begin(), GetParam().columns.end());
  for (const QPoint& p : Differences(Chart(), ChartBackground())) {
    const bool tick = ticks.count(p.x()) && p.y() >= b - 4 && p.y() <= b + 3;
    const bool intensityTick = p.y() == 20 && p.x() >= 12 && p.x() <= 19;
    const bool label = half.contains(p) || whole.contains(p);
    EXPECT_TRUE(tick || intensityTick || label) << "stray pixel " << p.x() << "," << p.y();
  }

  // The same strokes and labels on the background, in the chart's order: the
  // picture must be exactly that (column 0 lies on the axis).
  QImage expected = ChartBackground().copy();
  TCanvas r = CanvasOver(&expected);
  r.Font = c.Font;
  r.Brush.Style = bsClear;
  r.Pen.Color = clBlack;
  const std::vector<int>& columns = GetParam().columns;
  auto tick = [&](int x) {
    r.MoveTo(x, b - 4);
    r.LineTo(x, b + 4);
  };
  r.MoveTo(12, 20);
  r.LineTo(20, 20);
  tick(columns[1]);
  r.TextOut(columns[1], b + 4, "\u03BB");
  tick(columns[0]);
  r.TextOut(columns[0] - 6, b + 4, "\u03BB/2");
  for (std::size_t k = 2; k < columns.size(); ++k) tick(columns[k]);
  EXPECT_EQ(Chart(), expected) << DescribeDifferences(Chart(), expected);
}

// k * lambda is halved, not lambda; from k = 3 on a tick needs
// (k * lambda) div 2 < ScrollBar1.Max = 484.
INSTANTIATE_TEST_SUITE_P(
    Wavelengths, Ticks,
    ::testing::Values(
        TickCase{120, {76, 136, 196, 256, 316, 376, 436, 496}},
        TickCase{25, {28,  41,  53,  66,  78,  91,  103, 116, 128, 141, 153, 166, 178,
                      191, 203, 216, 228, 241, 253, 266, 278, 291, 303, 316, 328, 341,
                      353, 366, 378, 391, 403, 416, 428, 441, 453, 466, 478, 491}},
        TickCase{20, Every(26, 10, 496)}, TickCase{322, {177, 338, 499}},
        TickCase{323, {177, 339}}),
    [](const ::testing::TestParamInfo<TickCase>& info) {
      return "Lambda" + std::to_string(info.param.lambda);
    });

TEST(TickLabels, HalfWavelengthLabelStartsSixPixelsLeftOfItsTick) {
  FormUnderTest form;
  const int b = State.ChartBaseline;
  // Nothing of the label lambda/2 lies left of x = 70 (tick 76), and its
  // letters start there.
  int leftmost = Chart().width();
  for (int y = b + 4; y < b + 16; ++y)
    for (int x = 40; x < 130; ++x)
      if (!IsWhite(Chart(), x, y) && IsWhite(ChartBackground(), x, y)) leftmost = std::min(leftmost, x);
  EXPECT_GE(leftmost, 70);
  EXPECT_LE(leftmost, 72);
}

// The design settings (4-slit grating, lambda 120) after RedrawAll: the chart
// shows column 0 alone. Each test moves ScrollBar1 as the user would.
class Columns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Form1->ScrollBar1->Max(), 484);
    ASSERT_EQ(State.PathDiff, 0);
    expected_ = Snapshot(Chart());
    shownAtZero_ = Snapshot(Chart());
  }

  static int Height(int x) { return RoundPx(Intensity(x)); }

  // Column x covers (x + 16, B - h) to (x + 16, B - 1).
  void PaintColumn(int x, TColor colour) {
    const int b = State.ChartBaseline;
    for (int y = b - Height(x); y < b; ++y) expected_.setPixel(x + 16, y, 0xFF000000u | colour);
  }

  // What a move from the shown path difference to p must leave: forward adds
  // columns up to p, backward paints the columns above p white (ticks and
  // all), and column p stays drawn.
  void MoveTo(int p) {
    const int from = State.PathDiff;
    if (p >= from) {
      for (int x = from + 1; x <= p; ++x) PaintColumn(x, clBlack);
    } else {
      for (int x = p + 1; x <= from; ++x) PaintColumn(x, clWhite);
    }
    Form1->ScrollBar1->SetPosition(p);
    ASSERT_EQ(State.PathDiff, p);
    ASSERT_EQ(State.PrevPathDiff, from);
  }

  FormUnderTest form_;
  QImage expected_;
  QImage shownAtZero_;
};

TEST_F(Columns, JumpToTheEndDrawsEveryColumn) {
  const int b = State.ChartBaseline;
  EXPECT_EQ(Height(0), State.ChartScale) << "all phasors aligned at 0";
  EXPECT_EQ(ColourAt(Chart(), 16, 20), clBlack);
  MoveTo(484);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);

  // Every column stands on the axis up to its rounded height and no higher.
  int zero = 0;
  for (int x = 1; x <= 484; ++x) {
    const int h = Height(x);
    zero += h == 0 ? 1 : 0;
    for (int y = b - h; y < b; ++y) ASSERT_EQ(ColourAt(Chart(), x + 16, y), clBlack) << x << "," << y;
    // Above the column: white, or a tick's pixel where a low column ends below one.
    EXPECT_EQ(ColourAt(Chart(), x + 16, b - h - 1), ColourAt(shownAtZero_, x + 16, b - h - 1))
        << "above column " << x;
    EXPECT_EQ(ColourAt(Chart(), x + 16, b), clBlack) << "axis under column " << x;
  }
  EXPECT_GT(zero, 0) << "the grating's minima give columns of height 0";
  // A column of height 0 leaves the pixel above the axis white.
  ASSERT_EQ(Height(30), 0);
  EXPECT_TRUE(IsWhite(Chart(), 46, b - 1));
  EXPECT_EQ(Form1->PaintBox1->Canvas()->Pen.Color, clBlack);
}

TEST_F(Columns, MovingBackRemovesExactlyTheColumnsAbove) {
  MoveTo(484);
  MoveTo(300);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);
  EXPECT_EQ(Form1->PaintBox1->Canvas()->Pen.Color, clBlack);
  const int b = State.ChartBaseline;
  // Column 300 is still there; the upper part of the ticks at 376, 436 and 496
  // went with the columns that covered them, their lower part stays.
  EXPECT_EQ(ColourAt(Chart(), 316, b - Height(300)), clBlack);
  for (int t : {376, 436, 496}) {
    if (Height(t - 16) >= 4) {
      EXPECT_TRUE(IsWhite(Chart(), t, b - 1)) << "tick " << t;
    }
    EXPECT_EQ(ColourAt(Chart(), t, b + 1), clBlack) << "tick " << t;
  }
}

TEST_F(Columns, JumpBackToZeroKeepsTheVerticalAxis) {
  MoveTo(484);
  MoveTo(0);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);
  const int h = Form1->PaintBox1->Height();
  for (int y = 5; y <= h - 6; ++y) EXPECT_EQ(ColourAt(Chart(), 16, y), clBlack) << "y = " << y;
  EXPECT_EQ(Form1->PaintBox1->Canvas()->Pen.Color, clBlack);
}

// PlotColumn draws in the pen it finds, except column 0, which it always
// draws black and leaves the pen black; a column of height 0 touches nothing.
TEST_F(Columns, PlotColumnUsesThePenButColumnZeroIsBlack) {
  MoveTo(40);
  TCanvas& c = *Form1->PaintBox1->Canvas();
  c.Pen.Color = clWhite;
  PlotColumn(0);
  EXPECT_EQ(c.Pen.Color, clBlack);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);

  c.Pen.Color = clWhite;
  ASSERT_EQ(Height(30), 0);
  PlotColumn(30);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);
  PlotColumn(10);
  PaintColumn(10, clWhite);
  EXPECT_EQ(Chart(), expected_) << DescribeDifferences(Chart(), expected_);
  c.Pen.Color = clBlack;
}

struct MoveCase {
  const char* name;
  std::vector<int> positions;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class Moves : public Columns, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, ChartShowsColumnsZeroToThePathDifference) {
  for (int p : GetParam().positions) {
    MoveTo(p);
    ASSERT_EQ(Chart(), expected_) << "after the move to " << p << ": "
                                  << DescribeDifferences(Chart(), expected_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Moves,
    ::testing::Values(MoveCase{"StepsForwardAndBack", {1, 2, 3, 2, 1, 0, 1}},
                      MoveCase{"JumpsBothWays", {200, 201, 199, 450, 30, 484, 0}},
                      MoveCase{"AcrossTheTicks", {60, 61, 59, 121, 119, 241, 239, 0}},
                      MoveCase{"BackToOneAndOn", {484, 1, 2, 484}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Columns for other modes and wavelengths obey the same rule.
struct ModeColumnsCase {
  const char* name;
  Settings settings;
};

void PrintTo(const ModeColumnsCase& c, std::ostream* os) { *os << c.name; }

class ModeColumns : public Columns, public ::testing::WithParamInterface<ModeColumnsCase> {
 protected:
  void SetUp() override {
    Apply(GetParam().settings);
    Columns::SetUp();
  }
};

TEST_P(ModeColumns, JumpForwardAndBack) {
  for (int p : {484, 123, 0, 250}) {
    MoveTo(p);
    ASSERT_EQ(Chart(), expected_) << "after the move to " << p << ": "
                                  << DescribeDifferences(Chart(), expected_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeColumns,
    ::testing::Values(ModeColumnsCase{"SingleSlit", {Mode::SingleSlit, 4, 25, 120}},
                      ModeColumnsCase{"MultipleSlit", {Mode::MultipleSlit, 5, 25, 61}},
                      ModeColumnsCase{"GratingOneSlit", {Mode::IdealGrating, 1, 25, 120}},
                      ModeColumnsCase{"GratingLambda20", {Mode::IdealGrating, 9, 25, 20}}),
    [](const ::testing::TestParamInfo<ModeColumnsCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
