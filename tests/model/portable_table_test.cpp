// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended format against the x87 on the table of settings the
// program offers: the three modes, their slit counts and open fractions, three
// wavelengths and four screens, every path difference the slider reaches (a
// sample of them; INTERFERENZ_FULL_TABLE=1 takes every one). Pixels first:
// chain points, arrow heads, the resultant and the column height; then every
// stored value, bit for bit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/arrows.hpp"
#include "model/float48.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "model/round_px.hpp"
#include "model_fixture.hpp"

namespace {

struct Screen {
  std::int32_t width, height;
};

// What the window's layout gives on a screen: the outer window is the screen
// and an 8 px frame; the phasor box is half of it less 30 px wide and 140 px
// lower than it, the chart box half of it wide, and ScrollBar1 half of it
// plus 16 px wide with a maximum 48 less than that.
struct Geometry {
  std::int32_t maxPathDiff, originX, originY, chainLength, chartScale;
};
Geometry GeometryFor(Screen s) {
  const std::int32_t w = s.width + 8, h = s.height + 8;
  const std::int32_t boxWidth = w / 2 - 30, boxHeight = h - 140;
  const std::int32_t x0 = boxWidth / 6;
  return {w / 2 + 16 - 48, x0, boxHeight / 2, boxWidth - x0 - x0 / 2, boxHeight - 37 - 20};
}

TEST(PortableTableGeometry, IsTheFixturesFor1024x768) {
  const Geometry g = GeometryFor({1024, 768});
  EXPECT_EQ(g.maxPathDiff, 484);
  EXPECT_EQ(g.originX, 81);
  EXPECT_EQ(g.originY, 318);
  EXPECT_EQ(g.chainLength, 365);
  EXPECT_EQ(g.chartScale, 579);
  EXPECT_EQ(GeometryFor({3840, 2160}).maxPathDiff, 1892);
}

struct Setting {
  ModelCase model;
  Screen screen;
};

std::string NameOf(const Setting& s) {
  std::ostringstream out;
  switch (s.model.mode) {
    case Mode::IdealGrating: out << "Grating_N" << s.model.slits; break;
    case Mode::SingleSlit: out << "SingleSlit"; break;
    case Mode::MultipleSlit: out << "MultipleSlit_N" << s.model.slits << "_" << s.model.percent << "pc"; break;
  }
  out << "_lambda" << s.model.lambda << "_" << s.screen.width << "x" << s.screen.height;
  return out.str();
}

void SetUpSetting(const Setting& s) {
  const Geometry g = GeometryFor(s.screen);
  SetUpModel(s.model, g.chartScale);
  State.PhasorOriginX = g.originX;
  State.PhasorOriginY = g.originY;
  State.ChainLength = g.chainLength;
}

struct Phasor {
  std::int32_t i, j;
  Extended x, y, x1, y1, a;
};

struct Column {
  std::vector<Phasor> phasors;
  ChainEnd end;
  Extended intensity;
};

template <NumberPath Path>
Column ColumnBy(std::int32_t d) {
  Column c;
  c.end = PhasorWalk<Path>(d, [&](std::int32_t i, std::int32_t j, Extended x, Extended y, Extended x1,
                                  Extended y1, Extended a) { c.phasors.push_back({i, j, x, y, x1, y1, a}); });
  c.intensity = Intensity(d, Path);
  return c;
}

// What DrawVector draws of one arrow: the rounded tail and tip, and the head.
struct ArrowPixels {
  std::int32_t sx, sy, ex, ey, lx, ly, rx, ry;
  bool head;
  friend bool operator==(const ArrowPixels&, const ArrowPixels&) = default;
};
ArrowPixels PixelsOf(Extended x1, Extended y1, Extended x2, Extended y2, bool headShown) {
  ArrowPixels p{RoundPx(x1), RoundPx(y1), RoundPx(x2), RoundPx(y2), 0, 0, 0, 0, false};
  p.head = ArrowHead(x1, y1, x2, y2, p.lx, p.ly, p.rx, p.ry) && headShown;
  return p;
}

// Every arrow of the phasor picture and the column's height.
std::vector<ArrowPixels> PixelsOf(const Column& c) {
  std::vector<ArrowPixels> out;
  const Extended size = Store48(c.intensity * c.intensity);
  const std::int32_t last = State.SlitCount * State.WavesPerSlit;
  for (const Phasor& p : c.phasors) out.push_back(PixelsOf(p.x, p.y, p.x1, p.y1, size > 15.0L || p.i * p.j == last));
  out.push_back(PixelsOf(State.PhasorOriginX, State.PhasorOriginY, c.end.x, c.end.y, true));
  out.push_back({RoundPx(c.intensity), 0, 0, 0, 0, 0, 0, 0, false});
  return out;
}

bool SameBits(Extended u, Extended v) { return std::memcmp(&u, &v, 10) == 0; }

bool SameValues(const Column& a, const Column& b) {
  if (a.phasors.size() != b.phasors.size()) return false;
  for (std::size_t k = 0; k < a.phasors.size(); ++k) {
    const Phasor &p = a.phasors[k], &q = b.phasors[k];
    if (p.i != q.i || p.j != q.j) return false;
    for (auto [u, v] : {std::pair{p.x, q.x}, {p.y, q.y}, {p.x1, q.x1}, {p.y1, q.y1}, {p.a, q.a}}) {
      if (!SameBits(u, v)) return false;
    }
  }
  return SameBits(a.end.x, b.end.x) && SameBits(a.end.y, b.end.y) && SameBits(a.intensity, b.intensity);
}

std::int32_t Stride() {
  const char* full = std::getenv("INTERFERENZ_FULL_TABLE");
  return (full && std::string(full) == "1") ? 1 : 7;
}

std::vector<Setting> Settings() {
  std::vector<Setting> out;
  for (Screen screen : {Screen{640, 480}, Screen{1024, 768}, Screen{1920, 1080}, Screen{3840, 2160}}) {
    for (std::int32_t lambda : {20, 120, 300}) {
      for (std::int32_t n : {1, 4, 7, 100}) out.push_back({{Mode::IdealGrating, n, 25, lambda}, screen});
      out.push_back({{Mode::SingleSlit, 4, 25, lambda}, screen});
      for (std::int32_t n : {2, 3, 12, 67}) {
        for (std::int32_t percent : {1, 30, 40, 60, 99}) out.push_back({{Mode::MultipleSlit, n, percent, lambda}, screen});
      }
    }
  }
  return out;
}

class PortableTable : public ::testing::TestWithParam<Setting> {};

TEST_P(PortableTable, GivesTheX87sPixelsAndValues) {
  if (!kHasX87Path) GTEST_SKIP() << "needs x87 to compare";
  SetUpSetting(GetParam());
  const std::int32_t max = GeometryFor(GetParam().screen).maxPathDiff;
  const std::int32_t stride = Stride();
  int pixelColumns = 0, valueColumns = 0, columns = 0;
  std::string first;
  for (std::int32_t d = 0; d <= max; ++d) {
    // Every stride-th column, and the first and last few; an offset per
    // setting spreads the sample over all path differences.
    const bool sampled = d % stride == GetParam().model.slits % stride || d < 3 || d > max - 3;
    if (!sampled) continue;
    ++columns;
    const Column x87 = ColumnBy<NumberPath::X87>(d);
    const Column portable = ColumnBy<NumberPath::Portable>(d);
    const bool pixels = PixelsOf(x87) == PixelsOf(portable);
    const bool values = SameValues(x87, portable);
    pixelColumns += !pixels;
    valueColumns += !values;
    if ((!pixels || !values) && first.empty()) first = "first at d = " + std::to_string(d);
  }
  EXPECT_EQ(pixelColumns, 0) << "of " << columns << " columns drawn differently; " << first;
  EXPECT_EQ(valueColumns, 0) << "of " << columns << " columns with other stored values; " << first;
}

INSTANTIATE_TEST_SUITE_P(Settings, PortableTable, ::testing::ValuesIn(Settings()),
                         [](const auto& info) { return NameOf(info.param); });

// The columns where the x87's chain ends on a half pixel: the ideal grating
// with four slits at d = lambda/3, 11 lambda/3 and 22 lambda/3, a triangle
// and one element more. On the way a sum lands exactly halfway between two
// Float48 values and is rounded away from zero; a format wider than the x87's
// lands beside that tie, and the end and the resultant move by a pixel.
struct TieCase {
  const char* name;
  Screen screen;
  std::int32_t lambda, d;
  Extended halfPixel;  // where the chain ends, in x
};

// Whether a step's sum, before it is stored, lies exactly halfway between two
// Float48 values (recomputed in the portable format, which the other tests
// show to be the x87's).
bool MeetsAStoreTie(std::int32_t d) {
  using P = PortableExtended;
  const portable_detail::Chain c = portable_detail::ChainFor(State, d);
  bool tie = false;
  P phi;
  const auto halfway = [](const P& v) { return (v.Significand() & 0xFFFFFF) == 0x800000; };
  PhasorWalk<NumberPath::X87>(d, [&](std::int32_t, std::int32_t j, Extended x, Extended y, Extended, Extended,
                                     Extended) {
    const PortableSinCos sc = SinCos(phi);
    tie |= halfway(P::OfLongDouble(x) + sc.cos * c.aExact) || halfway(P::OfLongDouble(y) - sc.sin * c.aExact);
    phi = Store48(phi + (j == c.m ? c.toNextSlit : c.withinSlit));
  });
  return tie;
}

class PortableTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(PortableTies, EndOnTheX87sPixel) {
  if (!kHasX87Path) GTEST_SKIP() << "needs x87 to compare";
  const TieCase& c = GetParam();
  SetUpSetting({{Mode::IdealGrating, 4, 25, c.lambda}, c.screen});
  const Column x87 = ColumnBy<NumberPath::X87>(c.d);
  const Column portable = ColumnBy<NumberPath::Portable>(c.d);
  EXPECT_TRUE(MeetsAStoreTie(c.d));
  EXPECT_FALSE(MeetsAStoreTie(c.d + 1));  // a neighbouring column does not
  EXPECT_NEAR(static_cast<double>(x87.end.x), static_cast<double>(c.halfPixel), 1e-8);
  EXPECT_EQ(RoundPx(portable.end.x), RoundPx(x87.end.x));
  EXPECT_TRUE(PixelsOf(portable) == PixelsOf(x87));
  EXPECT_TRUE(SameValues(portable, x87));
}

INSTANTIATE_TEST_SUITE_P(
    Known, PortableTies,
    ::testing::Values(TieCase{"FullHd_lambda120_third", {1920, 1080}, 120, 40, 330.5L},
                      TieCase{"FullHd_lambda120_elevenThirds", {1920, 1080}, 120, 440, 330.5L},
                      TieCase{"FullHd_lambda120_twentyTwoThirds", {1920, 1080}, 120, 880, 330.5L},
                      TieCase{"FullHd_lambda300_third", {1920, 1080}, 300, 100, 330.5L},
                      TieCase{"Uhd_lambda120_third", {3840, 2160}, 120, 40, 670.5L},
                      TieCase{"Uhd_lambda120_elevenThirds", {3840, 2160}, 120, 440, 670.5L},
                      TieCase{"Uhd_lambda120_twentyTwoThirds", {3840, 2160}, 120, 880, 670.5L},
                      TieCase{"Uhd_lambda300_third", {3840, 2160}, 300, 100, 670.5L},
                      TieCase{"Uhd_lambda300_elevenThirds", {3840, 2160}, 300, 1100, 670.5L}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
