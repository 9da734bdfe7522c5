// SPDX-License-Identifier: GPL-3.0-or-later
// The closed form behind the theory curve against the model's own chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "model/theory.hpp"
#include "model_fixture.hpp"

namespace {

struct TheoryCase {
  const char* name;
  ModelCase model;
};
void PrintTo(const TheoryCase& c, std::ostream* os) { *os << c.name; }

class TheoryAgainstChain : public ::testing::TestWithParam<TheoryCase> {};

// Over the whole chart of the 1024 x 768 window (d = 0 .. 484) the closed form
// scaled to the chart gives the model's column heights within a pixel, and
// the unrounded values agree far below one.
TEST_P(TheoryAgainstChain, GivesTheColumnHeightsWithinOnePixel) {
  SetUpModel(GetParam().model);
  for (int d = 0; d <= 484; ++d) {
    const Extended theory = static_cast<Extended>(State.ChartScale) * TheoryIntensity(State, d);
    const Extended chain = Intensity(d);
    ASSERT_LE(std::abs(RoundPx(theory) - RoundPx(chain)), 1) << "d = " << d;
    ASSERT_NEAR(static_cast<double>(theory), static_cast<double>(chain), 1e-3) << "d = " << d;
  }
}

// The envelope is the slit factor: it bounds the pattern from above and meets
// it at the principal maxima (multiples of the wavelength).
TEST_P(TheoryAgainstChain, EnvelopeBoundsThePattern) {
  SetUpModel(GetParam().model);
  for (int d = 0; d <= 484; ++d) {
    ASSERT_GE(SlitEnvelope(State, d) + 1e-15L, TheoryIntensity(State, d)) << "d = " << d;
  }
  for (int d = 0; d <= 484; d += State.WavelengthPx) {
    EXPECT_NEAR(static_cast<double>(SlitEnvelope(State, d)), static_cast<double>(TheoryIntensity(State, d)), 1e-12)
        << "d = " << d;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TheoryAgainstChain,
    ::testing::Values(TheoryCase{"grating_4", {Mode::IdealGrating, 4, 25, 120}},
                      TheoryCase{"grating_1", {Mode::IdealGrating, 1, 25, 120}},
                      TheoryCase{"grating_2", {Mode::IdealGrating, 2, 25, 120}},
                      TheoryCase{"grating_100_lambda_20", {Mode::IdealGrating, 100, 25, 20}},
                      TheoryCase{"grating_3_lambda_100", {Mode::IdealGrating, 3, 25, 100}},
                      TheoryCase{"single_slit", {Mode::SingleSlit, 4, 25, 120}},
                      TheoryCase{"single_slit_lambda_20", {Mode::SingleSlit, 4, 25, 20}},
                      TheoryCase{"single_slit_lambda_484", {Mode::SingleSlit, 4, 25, 484}},
                      TheoryCase{"multiple_4_25", {Mode::MultipleSlit, 4, 25, 120}},
                      TheoryCase{"multiple_2_50", {Mode::MultipleSlit, 2, 50, 120}},
                      TheoryCase{"multiple_3_1", {Mode::MultipleSlit, 3, 1, 57}},
                      TheoryCase{"multiple_100_99", {Mode::MultipleSlit, 100, 99, 120}},
                      TheoryCase{"multiple_67_33", {Mode::MultipleSlit, 67, 33, 41}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Theory, OnlyTheIdealGratingAndOneSlitHaveNoEnvelope) {
  SetUpModel({Mode::IdealGrating, 4, 25, 120});
  EXPECT_EQ(SlitEnvelope(State, 37), 1.0L);
  SetUpModel({Mode::SingleSlit, 4, 25, 120});
  EXPECT_EQ(SlitEnvelope(State, 37), TheoryIntensity(State, 37));  // N = 1: the envelope is the pattern
  EXPECT_LT(SlitEnvelope(State, 37), 1.0L);
}

// The multiple slit's envelope at d is the single slit's pattern at p d:
// N = 4, p = 0.25 at d = 120 gives the single slit's value at 30 (465.22 px).
TEST(Theory, MultipleSlitEnvelopeIsTheSingleSlitAtTheOpenPart) {
  SetUpModel({Mode::MultipleSlit, 4, 25, 120});
  const double envelope = static_cast<double>(579.0L * SlitEnvelope(State, 120));
  EXPECT_NEAR(envelope, 465.22, 0.01);
}

TEST(ChainFactor, IsOneAtMultiplesOfTwoPiAndZeroBetween) {
  const Extended twoPi = kTwoPi;
  for (int k = -3; k <= 40; ++k) EXPECT_NEAR(static_cast<double>(ChainFactor(4, k * twoPi)), 1.0, 1e-15) << k;
  EXPECT_NEAR(static_cast<double>(ChainFactor(4, twoPi / 4)), 0.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(ChainFactor(2, twoPi / 4)), 0.5, 1e-15);
  EXPECT_EQ(ChainFactor(1, 1.234L), 1.0L);
}

TEST(Theory, IsZeroWithoutParameters) {
  const ExperimentState empty{};
  EXPECT_EQ(TheoryIntensity(empty, 10), 0.0L);
  EXPECT_EQ(SlitEnvelope(empty, 10), 0.0L);
}

}  // namespace
