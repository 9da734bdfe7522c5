// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor chain and the intensity: worked values, the closed form of the
// same discrete sum, and determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "model/round_px.hpp"
#include "model_fixture.hpp"

namespace {

// Four slits give an element length of 365/4 = 91.25, which binary holds exactly, so tests on this
// case can compare with EXPECT_EQ. The 25 has no effect: SetUpModel ignores the percentage for an
// ideal grating.
constexpr ModelCase kGrating4{Mode::IdealGrating, 4, 25, 120};

struct IntensityCase {
  const char* name;
  ModelCase model;
  std::int32_t d;
  std::int32_t pixels;      // Intensity rounded to pixels
  // A negative value skips the near check and leaves only the pixel comparison.
  double approx = -1;       // when >= 0: |Intensity - approx| <= tolerance
  double tolerance = 0.01;
  std::int32_t chartScale = 579;
};

// Holds no state of its own: each case rewrites the global State through SetUpModel before it
// calls Intensity.
class IntensityTable : public ::testing::TestWithParam<IntensityCase> {};

TEST_P(IntensityTable, GivesTheWorkedValue) {
  const IntensityCase& c = GetParam();
  SetUpModel(c.model, c.chartScale);
  const Extended v = Intensity(c.d);
  EXPECT_EQ(RoundPx(v), c.pixels) << static_cast<double>(v);
  if (c.approx >= 0) {
    EXPECT_NEAR(static_cast<double>(v), c.approx, c.tolerance);
  }
}

// Leaves chartScale at its default of 579, so a row with another scale has to spell out an
// IntensityCase.
IntensityCase Grating(int n, int lambda, int d, int px, double approx = -1, double tol = 0.01) {
  return {"", {Mode::IdealGrating, n, 25, lambda}, d, px, approx, tol};
}
// The 4 and 25 are placeholders: SetUpModel sets one slit, 50 phasors and an open fraction of 1 in
// this mode.
IntensityCase Single(int d, int px, double approx = -1, double tol = 0.01) {
  return {"", {Mode::SingleSlit, 4, 25, 120}, d, px, approx, tol};
}
IntensityCase Multi(int n, int percent, int d, int px, double approx = -1, double tol = 0.01) {
  return {"", {Mode::MultipleSlit, n, percent, 120}, d, px, approx, tol};
}

// With four slits and lambda 120, d = 30 turns each phasor by 90 degrees, so the chain closes to a
// square and the height is 0; at d = 120 each turn is a full one and the height is 579 again.
// Three slits at half a wavelength leave one phasor of three, 579/9 = 64.33. The two-slit rows at
// 289.5 and 288.5 expect 290 and 288, as rounding halves to even gives.
INSTANTIATE_TEST_SUITE_P(
    IdealGrating, IntensityTable,
    ::testing::Values(
        Grating(4, 120, 120, 579), Grating(4, 120, 240, 579), Grating(4, 120, 360, 579),
        Grating(4, 120, 480, 579), Grating(4, 120, 30, 0, 0, 1e-20), Grating(4, 120, 60, 0, 0, 1e-20),
        Grating(4, 120, 90, 0, 0, 1e-20), Grating(4, 120, 150, 0, 0, 1e-20),
        Grating(4, 120, 180, 0, 0, 1e-20), Grating(4, 120, 210, 0, 0, 1e-20),
        Grating(2, 120, 30, 290, 289.5, 1e-9),
        IntensityCase{"", {Mode::IdealGrating, 2, 25, 120}, 30, 288, 288.5, 1e-9, 577},
        Grating(3, 100, 33, 0, 0.0857, 0.0001), Grating(3, 100, 50, 64, 64.3333, 0.0001),
        Grating(3, 100, 100, 579), Grating(100, 120, 1, 21, 21.12, 0.01),
        Grating(100, 120, 2, 16, 15.85, 0.01), Grating(100, 120, 120, 579)));

// The 50 phasors share the slit's phase over 49 steps, so the chain closes at d = 120 * 49/50 =
// 117.6, not at 120. The second zero is at 235.2, hence the small rest at d = 235.
INSTANTIATE_TEST_SUITE_P(
    SingleSlit, IntensityTable,
    ::testing::Values(Single(30, 465, 465.22), Single(60, 225, 225.21), Single(100, 17, 16.67),
                      Single(115, 0), Single(116, 0), Single(117, 0), Single(118, 0),
                      Single(119, 0), Single(120, 0), Single(121, 0), Single(168, 27, 27.40),
                      Single(235, 0, 0.0004, 0.0001)));

// At multiples of lambda the slits are in phase and only the factor of the single slit remains: 25
// % of d = 120 is 30, which gives the 465.22 of Single(30). At d = 30 and 60 the four slits cancel
// each other whatever their width.
INSTANTIATE_TEST_SUITE_P(
    MultipleSlit, IntensityTable,
    ::testing::Values(Multi(4, 25, 30, 0), Multi(4, 25, 60, 0), Multi(4, 25, 120, 465, 465.22),
                      Multi(4, 25, 240, 225, 225.21), Multi(4, 25, 360, 45, 45.31),
                      Multi(4, 25, 480, 0, 0.23), Multi(2, 50, 120, 230, 229.95),
                      Multi(2, 50, 240, 0, 0.058, 0.001), Multi(2, 50, 360, 26, 25.52),
                      Multi(100, 99, 120, 578, 578.43), Multi(100, 99, 119, 21),
                      Multi(100, 99, 121, 21)));

TEST(Intensity, AtZeroEveryModeGivesTheFullScale) {
  for (ModelCase c : {kGrating4, ModelCase{Mode::IdealGrating, 100, 25, 120},
                      ModelCase{Mode::SingleSlit, 4, 25, 120}, ModelCase{Mode::MultipleSlit, 3, 1, 120},
                      ModelCase{Mode::MultipleSlit, 67, 99, 20}}) {
    SetUpModel(c);
    const Extended v = Intensity(0);
    // Element lengths such as 365/198 are rounded when stored, so the summed chain can miss its
    // full length slightly; the pixel must still be 579.
    EXPECT_LT(std::fabs(static_cast<double>(v - 579)), 1e-6);
    EXPECT_EQ(RoundPx(v), 579);
  }
  SetUpModel(kGrating4);
  EXPECT_EQ(Intensity(0), 579.0L);  // element length 91.25 is exact
}

// A single phasor is as long as the whole chain and has no other to interfere with, so the
// comparison can be exact.
TEST(Intensity, OneSlitGivesTheFullScaleForEveryPathDifference) {
  SetUpModel({Mode::IdealGrating, 1, 25, 120});
  for (int d = 0; d <= 1900; d += 7) EXPECT_EQ(Intensity(d), 579.0L) << d;
}

// Both modes use 50 phasors per slit here, and 25 % of 120 equals the whole of 30. The first
// result is taken before the second SetUpModel because both read the same State.
TEST(Intensity, SingleSlitMatchesTheMultipleSlitAtTheOpenFraction) {
  SetUpModel({Mode::SingleSlit, 4, 25, 120});
  const Extended single = Intensity(30);
  SetUpModel({Mode::MultipleSlit, 4, 25, 120});
  EXPECT_NEAR(static_cast<double>(Intensity(120)), static_cast<double>(single), 1e-7);
}

// Covers a State whose slit and phasor counts were never set. Release builds must return 0 and
// never call the visitor; debug builds must stop on an assertion that names SlitCount.
// EXPECT_DEATH runs the call in a child process, so the test run itself goes on.
TEST(Intensity, WithoutParametersItDividesByNothing) {
  State = ExperimentState{};
  State.ChainLength = 365;
#ifdef NDEBUG
  EXPECT_EQ(Intensity(10), 0.0L);
  int reports = 0;
  PhasorWalk(10, [&](auto...) { ++reports; });
  EXPECT_EQ(reports, 0);
#else
  EXPECT_DEATH(Intensity(10), "SlitCount");
#endif
}

// One call of the PhasorWalk visitor, in its argument order: slit and phasor within the slit, both
// counted from 1, then tail, tip and element length.
struct Point {
  std::int32_t i, j;
  Extended x, y, x1, y1, a;
  bool operator==(const Point&) const = default;
};

// Collects the chain for the current State, so SetUpModel must run first. The returned ChainEnd is
// dropped; a test that needs it calls PhasorWalk itself.
std::vector<Point> Walk(std::int32_t d) {
  std::vector<Point> points;
  PhasorWalk(d, [&](std::int32_t i, std::int32_t j, Extended x, Extended y, Extended x1, Extended y1,
                    Extended a) { points.push_back({i, j, x, y, x1, y1, a}); });
  return points;
}

TEST(PhasorWalk, ReportsEveryPhasorInChainOrderAndEndsWhereTheLastOne_Ends) {
  SetUpModel({Mode::MultipleSlit, 3, 40, 120});
  std::vector<Point> points;
  const ChainEnd end = PhasorWalk(77, [&](std::int32_t i, std::int32_t j, Extended x, Extended y,
                                          Extended x1, Extended y1, Extended a) {
    points.push_back({i, j, x, y, x1, y1, a});
  });
  // Three slits get 200 / 3 = 66 phasors each by integer division, 198 in all. Index 66 is
  // therefore slit 2, phasor 1.
  ASSERT_EQ(points.size(), 3u * 66u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(points[k].i, static_cast<std::int32_t>(k / 66 + 1));
    EXPECT_EQ(points[k].j, static_cast<std::int32_t>(k % 66 + 1));
    if (k > 0) {
      // Each tail must be the previous tip exactly, without a tolerance: the walk goes on from the
      // stored value.
      EXPECT_EQ(points[k].x, points[k - 1].x1);
      EXPECT_EQ(points[k].y, points[k - 1].y1);
    }
    // Storing a value that is already a Float48 changes nothing, so equality shows that the
    // visitor gets rounded values.
    EXPECT_EQ(Store48(points[k].x1), points[k].x1);  // stored values
    EXPECT_EQ(Store48(points[k].y1), points[k].y1);
  }
  EXPECT_EQ(points.front().x, 81.0L);
  EXPECT_EQ(points.front().y, 318.0L);
  EXPECT_EQ(points.front().a, Store48(365.0L / 198.0L));
  EXPECT_EQ(end.x, points.back().x1);
  EXPECT_EQ(end.y, points.back().y1);
}

TEST(PhasorWalk, AtZeroTheChainIsHorizontal) {
  SetUpModel(kGrating4);
  const std::vector<Point> points = Walk(0);
  ASSERT_EQ(points.size(), 4u);
  // The origin 81 plus multiples of 91.25, up to 81 + 365 = 446.
  const Extended tips[] = {172.25L, 263.5L, 354.75L, 446.0L};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(points[k].x1, tips[k]);
    EXPECT_EQ(points[k].y1, 318.0L);
  }
  SetUpModel({Mode::SingleSlit, 4, 25, 120});
  const std::vector<Point> single = Walk(0);
  // 365/50 = 7.3 has no exact binary form, so the tip only comes close to 446, while y stays exact
  // because the sine of zero adds nothing.
  EXPECT_NEAR(static_cast<double>(single.back().x1), 446.0, 1e-6);
  for (const Point& p : single) EXPECT_EQ(p.y1, 318.0L);
}

TEST(PhasorWalk, PositivePhaseTurnsUpwards) {
  SetUpModel(kGrating4);
  const std::vector<Point> points = Walk(10);
  // Screen y grows downwards, so a smaller y is higher. The second phasor is checked because the
  // first has phase zero; here it is turned by 10/120 of a circle, 30 degrees.
  EXPECT_LT(points[1].y1, points[1].y);
}

TEST(PhasorWalk, EqualStateGivesEqualPointsBitForBit) {
  std::mt19937 rng(20011226);
  for (int n = 0; n < 200; ++n) {
    // The braces fix the order of evaluation from left to right, so the seed yields the same
    // settings with every compiler.
    const ModelCase c{static_cast<Mode>(rng() % 3), static_cast<std::int32_t>(1 + rng() % 100),
                      static_cast<std::int32_t>(1 + rng() % 99), static_cast<std::int32_t>(20 + rng() % 465)};
    SetUpModel(c);
    const std::int32_t d = static_cast<std::int32_t>(rng() % 1900);
    const std::vector<Point> first = Walk(d);
    const Extended firstIntensity = Intensity(d);
    // State is not set up again between the runs, so a walk or an Intensity call that changed it
    // would show up here.
    EXPECT_EQ(Walk(d), first);
    EXPECT_EQ(std::memcmp(&firstIntensity, &firstIntensity, 10), 0);
    const Extended again = Intensity(d);
    // Ten bytes hold an x87 extended value; the rest of a long double is padding and may differ.
    EXPECT_EQ(std::memcmp(&again, &firstIntensity, 10), 0);
  }
}

// S [sin(M d1/2) / (M sin(d1/2))]^2 [sin(N d/2) / (N sin(d/2))]^2 with
// d = 2 pi path / lambda and d1 = p d / (M - 1).
long double ClosedForm(int n, int m, long double p, int lambda, int path, long double s) {
  const long double delta = 2.0L * std::acos(-1.0L) * path / lambda;
  auto factor = [](int count, long double phase) {
    const long double den = count * std::sin(phase / 2);
    // At a phase of a multiple of 2 pi, as for path = lambda, numerator and denominator both
    // vanish and the limit is 1. The threshold catches the tiny sine that rounding leaves there.
    if (count == 1 || std::fabs(den) < 1e-15L) return 1.0L;
    const long double r = std::sin(count * phase / 2) / den;
    return r * r;
  };
  // m phasors have m - 1 steps between them; the ideal grating's m = 1 would divide by zero.
  const long double d1 = m > 1 ? p * delta / (m - 1) : 0.0L;
  return s * factor(m, d1) * factor(n, delta);
}

TEST(Intensity, AgreesWithTheClosedFormOfTheSameSum) {
  std::mt19937 rng(4711);
  int strict = 0;
  for (int n = 0; n < 3000; ++n) {
    const auto mode = static_cast<Mode>(n % 3);
    const ModelCase c{mode, static_cast<std::int32_t>(1 + rng() % 100),
                      static_cast<std::int32_t>(1 + rng() % 99), static_cast<std::int32_t>(20 + rng() % 465)};
    SetUpModel(c);
    const std::int32_t d = static_cast<std::int32_t>(rng() % 1901);
    // Takes the parameters from State, not from c, because SetUpModel adjusts them: one slit
    // becomes two in the multiple slit mode, and the open fraction is rounded to Float48.
    const long double expected =
        ClosedForm(State.SlitCount, State.WavesPerSlit, State.OpenFraction.Widen(), c.lambda, d, 579);
    const long double got = Intensity(d);
    // Every stored phase may be off by half a unit in its 40th bit, and the
    // errors add up along the chain: with K phasors and a final phase F the
    // height can move by up to S K F 2^-40. Below that the sum must agree to
    // 1e-6 px.
    const int k = State.SlitCount * State.WavesPerSlit;
    const long double finalPhase = 2.0L * std::acos(-1.0L) * d * State.SlitCount / c.lambda;
    // For 4 slits of 50 phasors, d = 1900 and lambda 20, the final phase is about 2388 and the
    // drift about 2.5e-4 px. For 4 single phasors at d = 30 and lambda 120 it is about 1.3e-8, so
    // the 1e-6 floor applies.
    const long double drift = 579.0L * k * finalPhase * 0x1p-40L;
    const double tolerance = static_cast<double>(std::max(1e-6L, drift));
    if (drift <= 1e-6L) ++strict;
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(expected), tolerance)
        << "mode " << n % 3 << " N " << State.SlitCount << " M " << State.WavesPerSlit << " p "
        << static_cast<double>(State.OpenFraction.Widen()) << " lambda " << c.lambda << " d " << d;
  }
  // Keeps the test meaningful if the ranges change: without it, every case could pass on a wide
  // drift tolerance.
  EXPECT_GT(strict, 100);  // enough cases held to the plain 1e-6
}

}  // namespace
