// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pixel line of our canvas, checked on every pixel of a 40 x 30 picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform_fixture.hpp"
#include "platform/qt/images.hpp"

namespace {

constexpr int kW = 40;
constexpr int kH = 30;

struct Line {
  const char* name;
  int x0, y0, x1, y1;
};

std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << l.name << " (" << l.x0 << "," << l.y0 << ")->(" << l.x1 << "," << l.y1 << ")";
}

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The pixels the ideal line comes nearest to, one per step along its longer
// axis, from the first point up to but without the last, and only those
// inside the picture. The cases below are chosen so that no step lies exactly
// halfway between two pixels, where the rule would leave a choice.
PixelSet Reference(const Line& l) {
  PixelSet s;
  const long long dx = static_cast<long long>(l.x1) - l.x0;
  const long long dy = static_cast<long long>(l.y1) - l.y0;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  for (long long k = 0; k < n; ++k) {
    // x0 + k*dx/n and y0 + k*dy/n, rounded to the nearest whole number.
    const long long nx = 2 * k * dx + n;
    const long long ny = 2 * k * dy + n;
    if (std::llabs((2 * k * dx) % (2 * n)) == n || std::llabs((2 * k * dy) % (2 * n)) == n) {
      ADD_FAILURE() << "no nearest pixel at step " << k << " of " << l;
    }
    const long long x = l.x0 + FloorDiv(nx, 2 * n);
    const long long y = l.y0 + FloorDiv(ny, 2 * n);
    if (x >= 0 && y >= 0 && x < kW && y < kH) s.insert({static_cast<int>(x), static_cast<int>(y)});
  }
  return s;
}

PixelSet Drawn(const Line& l) {
  TBitmap b;
  b.SetWidth(kW);
  b.SetHeight(kH);
  b.Canvas()->Pen.Color = clBlack;
  b.Canvas()->MoveTo(l.x0, l.y0);
  b.Canvas()->LineTo(l.x1, l.y1);
  EXPECT_EQ(b.Canvas()->PenPos(), (TPoint{l.x1, l.y1}));
  // Nothing but black and white may appear.
  EXPECT_EQ(PixelsOf(ImageOf(b), clBlack).size() + PixelsOf(ImageOf(b), clWhite).size(),
            static_cast<std::size_t>(kW * kH));
  return PixelsOf(ImageOf(b), clBlack);
}

class LineRule : public ::testing::TestWithParam<Line> {};

TEST_P(LineRule, SetsExactlyTheNearestPixelsFirstIncludedLastExcluded) {
  const Line l = GetParam();
  const PixelSet got = Drawn(l);
  const PixelSet expected = Reference(l);
  EXPECT_EQ(got, expected) << DiffMap(got, expected, kW, kH);
}

TEST_P(LineRule, BackwardsSetsTheSameLineWithTheOtherEndIncluded) {
  const Line l = GetParam();
  const Line back{l.name, l.x1, l.y1, l.x0, l.y0};
  PixelSet expected = Reference(l);
  expected.erase({l.x0, l.y0});
  if (l.x1 >= 0 && l.y1 >= 0 && l.x1 < kW && l.y1 < kH && (l.x0 != l.x1 || l.y0 != l.y1)) {
    expected.insert({l.x1, l.y1});
  }
  const PixelSet got = Drawn(back);
  EXPECT_EQ(got, expected) << DiffMap(got, expected, kW, kH);
}

// Longer-axis lengths are odd wherever the other axis is neither 0 nor the
// same length, so that the nearest pixel is always unique.
const Line kLines[] = {
    {"horizontal", 3, 5, 20, 5},
    {"horizontal_bottom_row_to_edge", 0, 29, 39, 29},
    {"vertical", 7, 2, 7, 25},
    {"vertical_right_column", 39, 0, 39, 29},
    {"diagonal", 2, 3, 22, 23},
    {"antidiagonal", 30, 2, 10, 22},
    {"shallow_down", 1, 4, 36, 17},
    {"shallow_up", 2, 25, 39, 12},
    {"steep_down", 5, 1, 14, 28},
    {"steep_down_left", 30, 2, 21, 29},
    {"one_pixel_horizontal", 10, 10, 11, 10},
    {"one_pixel_diagonal", 10, 10, 11, 11},
    {"short_shallow", 10, 10, 13, 11},
    {"zero_length", 12, 13, 12, 13},
    {"clipped_left", -10, 5, 25, 12},
    {"clipped_top_and_bottom", 5, -20, 20, 45},
    {"clipped_at_right_edge", 30, 3, 45, 10},
    {"far_horizontal", -100000, 15, 100000, 15},
    {"far_vertical", 20, -100000, 20, 100000},
    {"far_diagonal", -100000, -100000, 100000, 100000},
    {"far_shallow", -99999, 3, 100000, 20},
    {"far_steep", 3, -99999, 30, 100000},
    {"outside_above", -50, -5, 60, -1},
    {"outside_right", 41, 0, 100000, 29},
    {"outside_below", 0, 30, 39, 30},
    {"outside_past_the_corner", -10, 5, 5, -10},
    {"zero_length_outside", -3, 40, -3, 40},
};

INSTANTIATE_TEST_SUITE_P(Canvas, LineRule, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineRule, PolylineSetsEachCornerOnceAndLeavesTheLastPointOut) {
  TBitmap b;
  b.SetWidth(kW);
  b.SetHeight(kH);
  TCanvas& c = *b.Canvas();
  c.MoveTo(5, 5);
  c.LineTo(20, 5);
  c.LineTo(20, 15);
  c.LineTo(8, 15);
  PixelSet expected;
  for (int x = 5; x < 20; ++x) expected.insert({x, 5});
  for (int y = 5; y < 15; ++y) expected.insert({20, y});
  for (int x = 20; x > 8; --x) expected.insert({x, 15});
  const PixelSet got = PixelsOf(ImageOf(b), clBlack);
  EXPECT_EQ(got, expected) << DiffMap(got, expected, kW, kH);
  EXPECT_EQ(c.PenPos(), (TPoint{8, 15}));
}

TEST(LineRule, RedrawingInWhiteInAnyOrderErasesEveryStroke) {
  // Ties included: the rule must still pick the same pixels every time.
  std::vector<Line> lines(std::begin(kLines), std::end(kLines));
  lines.push_back({"tie_shallow", 0, 0, 4, 2});
  lines.push_back({"tie_steep", 30, 1, 32, 9});
  lines.push_back({"tie_far", -7, 3, 41, 27});
  TBitmap b;
  b.SetWidth(kW);
  b.SetHeight(kH);
  TCanvas& c = *b.Canvas();
  c.Pen.Color = clBlack;
  for (const Line& l : lines) {
    c.MoveTo(l.x0, l.y0);
    c.LineTo(l.x1, l.y1);
  }
  ASSERT_GT(PixelsOf(ImageOf(b), clBlack).size(), 100u);
  c.Pen.Color = clWhite;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    c.MoveTo(it->x0, it->y0);
    c.LineTo(it->x1, it->y1);
  }
  EXPECT_EQ(PixelsOf(ImageOf(b), clWhite).size(), static_cast<std::size_t>(kW * kH))
      << DiffMap(PixelsOf(ImageOf(b), clBlack), {}, kW, kH);
}

TEST(LineRule, DrawsInThePenColourOnly) {
  TBitmap b;
  b.SetWidth(kW);
  b.SetHeight(kH);
  TCanvas& c = *b.Canvas();
  c.Pen.Color = clRed;
  c.MoveTo(0, 0);
  c.LineTo(10, 0);
  c.Pen.Color = 0x123456;
  c.LineTo(10, 10);
  EXPECT_EQ(PixelsOf(ImageOf(b), clRed).size(), 10u);
  EXPECT_EQ(PixelsOf(ImageOf(b), 0x123456).size(), 10u);
  EXPECT_EQ(c.Pixel(10, 0), 0x123456u);
}

}  // namespace
