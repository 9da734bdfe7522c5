// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor picture on PaintBox2: what is drawn, and that erasing removes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "drawing/arrows.hpp"
#include "drawing/phasor_picture.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "pixels.hpp"
#include "platform/bitmap.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "settings.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"

namespace {

const QImage& Box() { return BufferOf(*Form1->PaintBox2); }
QImage Background() { return ImageView(*State.PhasorBackground); }
QRect CaptionCell() { return TextCell(*State.PhasorBackground->Canvas(), 5, 0, "Zeigerbild"); }

void DrawFresh(int d) {
  ClearPhasors();
  DrawPhasors(d, true);
}

// The one red arrow from (81, 318) to (446, 318) with its head: what a chain
// lying along the row looks like once the resultant covers it.
QImage AlignedResultantOnly() {
  return WithStrokes(Background(), {{446, 318, 81, 318, clRed},
                                    {438, 320, 446, 318, clRed},
                                    {438, 316, 446, 318, clRed}});
}

TEST(PhasorPicture, FourSlitGratingAtZero) {
  FormUnderTest form;
  DrawFresh(0);
  EXPECT_EQ(State.PhasorOriginX, 81);
  EXPECT_EQ(State.PhasorOriginY, 318);
  EXPECT_EQ(State.ChainLength, 365);
  EXPECT_EQ(Form1->PaintBox2->Canvas()->Pen.Color, clRed);

  // Tips at 172.25, 263.5, 354.75 and 446 drawn at 172, 264, 355 and 446; the
  // base points 164.25, 255.5, 346.75 and 438 at 164, 256, 347 and 438.
  const QImage expected = WithStrokes(Background(), {{172, 318, 81, 318, clBlack},
                                                     {164, 320, 172, 318, clBlack},
                                                     {164, 316, 172, 318, clBlack},
                                                     {264, 318, 172, 318, clBlack},
                                                     {256, 320, 264, 318, clBlack},
                                                     {256, 316, 264, 318, clBlack},
                                                     {355, 318, 264, 318, clBlack},
                                                     {347, 320, 355, 318, clBlack},
                                                     {347, 316, 355, 318, clBlack},
                                                     {446, 318, 355, 318, clBlack},
                                                     {438, 320, 446, 318, clBlack},
                                                     {438, 316, 446, 318, clBlack},
                                                     {446, 318, 81, 318, clRed},
                                                     {438, 320, 446, 318, clRed},
                                                     {438, 316, 446, 318, clRed}});
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);

  for (int x = 82; x <= 446; ++x) EXPECT_EQ(ColourAt(Box(), x, 318), clRed) << "x = " << x;
  EXPECT_TRUE(IsWhite(Box(), 81, 318));
  EXPECT_TRUE(IsWhite(Box(), 447, 318));
  for (int x : {164, 256, 347}) {
    EXPECT_EQ(ColourAt(Box(), x, 316), clBlack) << "barb of the phasor ending near " << x + 8;
    EXPECT_EQ(ColourAt(Box(), x, 320), clBlack) << "barb of the phasor ending near " << x + 8;
  }
  EXPECT_EQ(ColourAt(Box(), 438, 316), clRed);
  EXPECT_EQ(ColourAt(Box(), 438, 320), clRed);
}

class SinglePhasor : public ::testing::TestWithParam<int> {};

// One slit of the ideal grating: one phasor with its head, the resultant
// over it with the same head, whatever the path difference.
TEST_P(SinglePhasor, ResultantWithHeadCoversThePhasor) {
  FormUnderTest form;
  Apply({Mode::IdealGrating, 1, 25, 120});
  ASSERT_EQ(State.WavesPerSlit * State.SlitCount, 1);
  DrawFresh(GetParam());
  const QImage expected = AlignedResultantOnly();
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
}

INSTANTIATE_TEST_SUITE_P(PathDifferences, SinglePhasor,
                         ::testing::Values(0, 1, 30, 60, 119, 120, 241, 484));

// 50 phasors of 7.3 px in a row: only the last has a head, and the red
// resultant covers it; no black pixel is left.
TEST(PhasorPicture, SingleSlitAtZeroHeadOnlyOnTheLast) {
  FormUnderTest form;
  Apply({Mode::SingleSlit, 4, 25, 120});
  ASSERT_EQ(State.WavesPerSlit * State.SlitCount, 50);
  DrawFresh(0);
  const QImage expected = AlignedResultantOnly();
  EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
}

struct ElementCase {
  const char* name;
  int screenWidth;
  int chainLength;
  bool everyPhasorHasAHead;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.name; }

class ElementLength : public ::testing::TestWithParam<ElementCase> {};

// The 50 phasors of the single slit at d = 0 on wide screens: each gets a
// head once ChainLength / 50 exceeds 15, at exactly 15 only the last does.
// The last one's head lies under the red resultant's.
TEST_P(ElementLength, HeadsOnEveryPhasorOnlyAboveFifteen) {
  const ElementCase& c = GetParam();
  FormUnderTest form(c.screenWidth, 1200);
  Apply({Mode::SingleSlit, 4, 25, 120});
  DrawFresh(0);
  ASSERT_EQ(State.ChainLength, c.chainLength);

  struct Head {
    std::int32_t lx, ly, rx, ry;
  };
  std::vector<Head> heads;
  PhasorWalk(0, [&](std::int32_t, std::int32_t, Extended x, Extended y, Extended x1,
                    Extended y1, Extended size) {
    ASSERT_EQ(size, Store48(c.chainLength / 50.0L));
    Head h;
    ASSERT_TRUE(ArrowHead(x, y, x1, y1, h.lx, h.ly, h.rx, h.ry));
    heads.push_back(h);
  });
  ASSERT_EQ(heads.size(), 50u);
  for (std::size_t k = 0; k < heads.size(); ++k) {
    const TColor colour = k + 1 == heads.size() ? clRed
                          : c.everyPhasorHasAHead ? clBlack
                                                  : clWhite;
    EXPECT_EQ(ColourAt(Box(), heads[k].lx, heads[k].ly), colour) << "phasor " << k + 1;
    EXPECT_EQ(ColourAt(Box(), heads[k].rx, heads[k].ry), colour) << "phasor " << k + 1;
  }
  if (!c.everyPhasorHasAHead) {
    // Then nothing black is left: the picture is the red resultant alone.
    ASSERT_EQ(State.PhasorOriginX, 166);
    ASSERT_EQ(State.PhasorOriginY, 534);
    const QImage expected = WithStrokes(Background(), {{916, 534, 166, 534, clRed},
                                                       {908, 536, 916, 534, clRed},
                                                       {908, 532, 916, 534, clRed}});
    EXPECT_EQ(Box(), expected) << DescribeDifferences(Box(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WideScreens, ElementLength,
    ::testing::Values(ElementCase{"Exactly15", 2050, 750, false},
                      ElementCase{"JustOver15", 2052, 751, true},
                      ElementCase{"Width2560", 2560, 941, true}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });

class ResultantHead : public ::testing::TestWithParam<Settings> {};

// The resultant has its head exactly while the stored square of the
// intensity exceeds 15 (these chains have more than one phasor).
TEST_P(ResultantHead, OnlyWhileTheSquaredIntensityExceedsFifteen) {
  FormUnderTest form;
  Apply(GetParam());
  ASSERT_GT(State.WavesPerSlit * State.SlitCount, 1);
  int withHead = 0, without = 0;
  for (int d = 0; d <= Form1->ScrollBar1->Max(); ++d) {
    DrawFresh(d);
    const Extended intensity = Intensity(d);
    const bool head = Store48(intensity * intensity) > 15.0L;
    const ChainEnd end = PhasorWalk(d, NoReport{});
    std::int32_t lx, ly, rx, ry;
    ArrowHead(State.PhasorOriginX, State.PhasorOriginY, end.x, end.y, lx, ly, rx, ry);
    // Chains can leave the box on the left; a head out there is not seen.
    if (!Box().rect().contains(lx, ly) || !Box().rect().contains(rx, ry)) continue;
    (head ? withHead : without)++;
    EXPECT_EQ(ColourAt(Box(), lx, ly) == clRed, head) << "d = " << d;
    EXPECT_EQ(ColourAt(Box(), rx, ry) == clRed, head) << "d = " << d;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(withHead, 0);
  EXPECT_GT(without, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultantHead,
                         ::testing::Values(Settings{Mode::SingleSlit, 4, 25, 120},
                                           Settings{Mode::MultipleSlit, 5, 25, 120},
                                           Settings{Mode::IdealGrating, 7, 25, 37}),
                         [](const ::testing::TestParamInfo<Settings>& info) {
                           return std::string(ModeName(info.param.mode)) +
                                  std::to_string(info.param.slits);
                         });

// Every pixel of actual equals before, except caption pixels turned white.
::testing::AssertionResult SameButCaptionWhitened(const QImage& actual, const QImage& before) {
  const QRect cell = CaptionCell();
  for (const QPoint& p : Differences(actual, before)) {
    if (!cell.contains(p) || !IsWhite(actual, p.x(), p.y())) {
      return ::testing::AssertionFailure()
             << "pixel " << p.x() << "," << p.y() << " is " << std::hex
             << ColourAt(actual, p.x(), p.y()) << ", was " << ColourAt(before, p.x(), p.y());
    }
  }
  return ::testing::AssertionSuccess();
}

struct EraseCase {
  const char* name;
  int screenWidth, screenHeight;
  Settings settings;
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

class Erasing : public ::testing::TestWithParam<EraseCase> {
 protected:
  void SetUp() override { Apply(GetParam().settings); }

  // Every 7th path difference, the ends of the range and a few around the
  // design wavelength's half and whole.
  static std::vector<int> PathDifferences() {
    const int max = Form1->ScrollBar1->Max();
    std::vector<int> ds;
    for (int d = 0; d <= max; d += 7) ds.push_back(d);
    for (int d : {1, 2, 59, 60, 61, 119, 120, 121, max - 1, max}) ds.push_back(d);
    return ds;
  }

  FormUnderTest form_{GetParam().screenWidth, GetParam().screenHeight};
};

TEST_P(Erasing, DrawThenEraseLeavesTheBoxButCaptionPixels) {
  for (int d : PathDifferences()) {
    ClearPhasors();
    DrawPhasors(d, true);
    ASSERT_NE(Box(), Background()) << "nothing drawn for d = " << d;
    DrawPhasors(d, false);
    ASSERT_TRUE(SameButCaptionWhitened(Box(), Background())) << "d = " << d;
  }
}

TEST_P(Erasing, EraseOnAClearedBoxChangesNothingButTheCaption) {
  for (int d : PathDifferences()) {
    ClearPhasors();
    DrawPhasors(d, false);
    ASSERT_TRUE(SameButCaptionWhitened(Box(), Background())) << "d = " << d;
  }
}

// Erasing works over whatever the box shows: the caption pixels of the
// earlier drawing stay as they are, the rest comes back.
TEST_P(Erasing, RepeatedDrawAndEraseKeepsWhatWasLeft) {
  const std::vector<int> ds = PathDifferences();
  for (std::size_t k = 0; k + 1 < ds.size(); k += 5) {
    ClearPhasors();
    DrawPhasors(ds[k], true);
    DrawPhasors(ds[k], false);
    const QImage before = Snapshot(Box());
    DrawPhasors(ds[k + 1], true);
    DrawPhasors(ds[k + 1], false);
    ASSERT_TRUE(SameButCaptionWhitened(Box(), before)) << "d = " << ds[k + 1];
  }
}

TEST_P(Erasing, ClearAfterAnySequenceGivesTheBackground) {
  const std::vector<int> ds = PathDifferences();
  // Draw several pictures over each other, erase some, in no tidy order.
  for (std::size_t k = 0; k < ds.size(); ++k) DrawPhasors(ds[(k * 5) % ds.size()], k % 3 != 1);
  ClearPhasors();
  EXPECT_EQ(Box(), Background()) << DescribeDifferences(Box(), Background());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Erasing,
    ::testing::Values(
        EraseCase{"GratingOneSlit", 1024, 768, {Mode::IdealGrating, 1, 25, 120}},
        EraseCase{"GratingTwoSlits", 1024, 768, {Mode::IdealGrating, 2, 25, 120}},
        EraseCase{"GratingFourSlits", 1024, 768, {Mode::IdealGrating, 4, 25, 120}},
        EraseCase{"GratingSevenSlitsLambda37", 1024, 768, {Mode::IdealGrating, 7, 25, 37}},
        EraseCase{"GratingHundredSlitsLambda20", 1024, 768, {Mode::IdealGrating, 100, 25, 20}},
        EraseCase{"SingleSlit", 1024, 768, {Mode::SingleSlit, 4, 25, 120}},
        EraseCase{"SingleSlitLambda20", 1024, 768, {Mode::SingleSlit, 4, 25, 20}},
        EraseCase{"SingleSlitLambda484", 1024, 768, {Mode::SingleSlit, 4, 25, 484}},
        EraseCase{"MultipleTwoSlits25", 1024, 768, {Mode::MultipleSlit, 2, 25, 120}},
        EraseCase{"MultipleThreeSlits99", 1024, 768, {Mode::MultipleSlit, 3, 99, 120}},
        EraseCase{"MultipleFiveSlits50", 1024, 768, {Mode::MultipleSlit, 5, 50, 61}},
        EraseCase{"MultipleTenSlits1", 1024, 768, {Mode::MultipleSlit, 10, 1, 120}},
        EraseCase{"MultipleHundredSlits30", 1024, 768, {Mode::MultipleSlit, 100, 30, 120}},
        EraseCase{"SmallScreenSingleSlit", 640, 300, {Mode::SingleSlit, 4, 25, 120}},
        EraseCase{"SmallScreenMultipleSlit", 640, 300, {Mode::MultipleSlit, 2, 10, 120}},
        EraseCase{"WideShortScreenSingleSlit", 3840, 600, {Mode::SingleSlit, 4, 25, 120}}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

// On a 640 x 300 screen the single slit's chain for d = 79 curls through the
// caption: erasing turns the crossed caption pixels white and nothing else.
TEST(PhasorPicture, ErasingWhitensTheCrossedCaption) {
  FormUnderTest form(640, 300);
  Apply({Mode::SingleSlit, 4, 25, 120});
  const QRect cell = CaptionCell();
  DrawFresh(79);
  int crossedGlyph = 0;
  for (const QPoint& p : Differences(Box(), Background()))
    crossedGlyph += cell.contains(p) && !IsWhite(Background(), p.x(), p.y()) ? 1 : 0;
  ASSERT_GT(crossedGlyph, 0) << "the chain no longer crosses the caption's letters";

  DrawPhasors(79, false);
  const std::vector<QPoint> changed = Differences(Box(), Background());
  EXPECT_EQ(static_cast<int>(changed.size()), crossedGlyph);
  EXPECT_TRUE(SameButCaptionWhitened(Box(), Background()));
  ClearPhasors();
  EXPECT_EQ(Box(), Background());
}

struct ClipCase {
  const char* name;
  int screenWidth, screenHeight;
  Settings settings;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// Chains that leave the box, upwards on short screens or to the left in the
// multiple slit, are cut off at the box's edge: the strokes run into the edge
// they cross, and erasing them still leaves the background.
TEST_P(Clipping, ChainLeavingTheBoxIsCutOffAtTheEdge) {
  FormUnderTest form(GetParam().screenWidth, GetParam().screenHeight);
  Apply(GetParam().settings);
  const QRect cell = CaptionCell();
  const int w = Box().width();
  const int h = Box().height();
  auto touched = [&](int x, int y) { return !cell.contains(x, y) && !IsWhite(Box(), x, y); };
  int leaving = 0;
  for (int d = 0; d <= Form1->ScrollBar1->Max(); d += 3) {
    DrawFresh(d);
    Extended left = State.PhasorOriginX, top = State.PhasorOriginY;
    PhasorWalk(d, [&](std::int32_t, std::int32_t, Extended, Extended, Extended x1, Extended y1,
                      Extended) {
      left = std::min(left, x1);
      top = std::min(top, y1);
    });
    if (left >= 0 && top >= 0) continue;
    ++leaving;
    int onEdge = 0;
    if (top < 0)
      for (int x = 0; x < w; ++x) onEdge += touched(x, 0) ? 1 : 0;
    if (left < 0)
      for (int y = 0; y < h; ++y) onEdge += touched(0, y) ? 1 : 0;
    EXPECT_GT(onEdge, 0) << "d = " << d << ": the chain should run into the edge";
    DrawPhasors(d, false);
    ASSERT_TRUE(SameButCaptionWhitened(Box(), Background())) << "d = " << d;
  }
  EXPECT_GT(leaving, 0) << "no chain left the box";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Clipping,
    ::testing::Values(ClipCase{"SingleSlit640x300", 640, 300, {Mode::SingleSlit, 4, 25, 120}},
                      ClipCase{"SingleSlit3840x600", 3840, 600, {Mode::SingleSlit, 4, 25, 120}},
                      ClipCase{"SingleSlit3840x1000", 3840, 1000, {Mode::SingleSlit, 4, 25, 120}},
                      ClipCase{"MultipleSlit1024x768", 1024, 768, {Mode::MultipleSlit, 5, 25, 120}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

}  // namespace
