// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte real: layout, widening and the store rule.
#include <gtest/gtest.h>

#include <cmath>

#include "model/float48.hpp"
#include "model/round_px.hpp"

namespace {

using Bytes = std::array<std::uint8_t, 6>;

// Checks the six-byte real down to single bits: its layout, widening and storing again, rounding,
// and overflow, followed by the extended constants and the rounding to whole pixels. Byte 0 holds
// the exponent, 0x81 for 1.0; bytes 1 to 5 hold the fraction, lowest byte first, with the sign in
// the top bit of byte 5. Many values are hexadecimal literals, which state the bits exactly.
TEST(Float48Layout, ExamplesOfTheDataModel) {
  EXPECT_EQ(Float48(0.0L).Bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Float48(1.0L).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Float48(-1.0L).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(Float48(0.5L).Bytes(), (Bytes{0x80, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Float48(0.25L).Bytes(), (Bytes{0x7F, 0, 0, 0, 0, 0}));
  // 1.5: the top fraction bit is bit 6 of byte 5.
  EXPECT_EQ(Float48(1.5L).Bytes(), (Bytes{0x81, 0, 0, 0, 0, 0x40}));
  // 1 + 2^-39: the lowest fraction bit is bit 0 of byte 1.
  EXPECT_EQ(Float48(1.0L + 0x1p-39L).Bytes(), (Bytes{0x81, 1, 0, 0, 0, 0}));
  // A negative zero keeps no sign.
  EXPECT_EQ(Float48(-0.0L).Bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
}

TEST(Float48Layout, ExponentZeroMeansZeroWhateverTheOtherBytes) {
  EXPECT_EQ(Float48::FromBytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).Widen(), 0.0L);
}

TEST(Float48Layout, WideningIsExactAndRoundTrips) {
  // 365/3 has no finite binary form and is rounded by the constructor, so the checks compare with
  // f.Widen() and not with v.
  for (Extended v : {1.0L, -2.75L, 0x1p-128L, 0x1.fffffffffep126L, 91.25L, 365.0L / 3.0L}) {
    const Float48 f(v);
    EXPECT_EQ(Float48::FromBytes(f.Bytes()).Widen(), f.Widen());
    EXPECT_EQ(Float48(f.Widen()), f) << static_cast<double>(v);
    EXPECT_EQ(Store48(f.Widen()), f.Widen());
  }
}

struct StoreCase {
  const char* name;
  Extended in;
  Extended out;
};

class Float48Store : public ::testing::TestWithParam<StoreCase> {};

TEST_P(Float48Store, RoundsByTheStoreRule) {
  const StoreCase& c = GetParam();
  EXPECT_EQ(Store48(c.in), c.out) << c.name;
  EXPECT_EQ(Float48(c.in).Widen(), c.out) << c.name;
}

// From 1 up to 2 the stored values are 2^-39 apart, so 1 + 2^-40 is a tie and goes up. Below 1
// they are 2^-40 apart: 1 - 2^-41 is a tie too and becomes 1.0 with the next exponent. Rounding
// comes before the range check, so 0x1.ffffffffffp-129 still reaches the smallest value.
INSTANTIATE_TEST_SUITE_P(
    Cases, Float48Store,
    ::testing::Values(
        StoreCase{"carry into the exponent", 1.0L - 0x1p-41L, 1.0L},
        StoreCase{"tie goes away from zero", 1.0L + 0x1p-40L, 1.0L + 0x1p-39L},
        StoreCase{"negative tie goes away from zero", -(1.0L + 0x1p-40L), -(1.0L + 0x1p-39L)},
        StoreCase{"above the tie", 1.0L + 3 * 0x1p-41L, 1.0L + 0x1p-39L},
        StoreCase{"bits after the 41st are ignored", 1.0L + 0x1p-41L + 0x1p-60L, 1.0L},
        StoreCase{"just below the tie", 1.0L + 0x1p-40L - 0x1p-63L, 1.0L},
        StoreCase{"smallest magnitude kept", 0x1p-128L, 0x1p-128L},
        StoreCase{"below it becomes zero", 0x1p-129L, 0.0L},
        StoreCase{"negative below it becomes plain zero", -0x1p-129L, 0.0L},
        StoreCase{"rounding up to the smallest", 0x1.ffffffffffp-129L, 0x1p-128L},
        StoreCase{"largest value", 0x1.fffffffffep126L, 0x1.fffffffffep126L},
        StoreCase{"0.01 stored is slightly above", kOnePercent, 0x1.47ae147ae2p-7L}),
    [](const auto& info) {
      std::string n = info.param.name;
      // The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Float48Store, OverflowIsAnErrorNamingTheValue) {
  EXPECT_THROW(Store48(0x1p127L), Float48Overflow);
  // Rounds up past the largest value.
  EXPECT_THROW(Store48(0x1.ffffffffffp126L), Float48Overflow);
  EXPECT_THROW(Store48(-0x1p200L), Float48Overflow);
  EXPECT_THROW(Store48(INFINITY), Float48Overflow);
  try {
    Float48 f(0x1p130L);
    FAIL() << "no error";
  } catch (const Float48Overflow& e) {
    // 2^130 is about 1.36112946768e39; only the leading digits are searched for, so the rest of
    // the message may change.
    EXPECT_NE(std::string(e.what()).find("1.36112946768"), std::string::npos) << e.what();
  }
}

TEST(Extended, ConstantsAreTheNearestExtendedValues) {
  EXPECT_TRUE(kExtendedIsX87 || kExtendedIsQuad);
  EXPECT_EQ(kTwoPi, 2.0L * 3.141592653589793238462643383279502884L);
  EXPECT_LT(kOnePercent, 0.01L + 0x1p-70L);
  // These literals have the 64 significant bits of the x87 format; a quad value carries 113 and
  // would not equal them.
  if (kExtendedIsX87) {
    EXPECT_EQ(kTwoPi, 0xc.90fdaa22168c235p-1L);
    EXPECT_EQ(kOnePercent, 0xa.3d70a3d70a3d70ap-10L);
  }
}

TEST(RoundPx, NearestWithHalvesToEven) {
  // Only the halves tell the rule apart: 288.5 gives 288, where rounding away from zero, as
  // Store48 does, would give 289.
  const std::pair<Extended, std::int32_t> cases[] = {
      {288.5L, 288}, {289.5L, 290}, {0.5L, 0}, {1.5L, 2}, {-0.5L, 0}, {-1.5L, -2},
      {10.49L, 10},  {10.51L, 11},  {172.25L, 172}, {263.5L, 264}, {354.75L, 355}};
  for (auto [v, px] : cases) EXPECT_EQ(RoundPx(v), px) << static_cast<double>(v);
}

}  // namespace
