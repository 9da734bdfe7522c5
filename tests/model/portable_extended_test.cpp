// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended format against the processor's x87: every operation
// the walk performs, the store rule, and sine and cosine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#ifndef HAVE_QUAD_REFERENCE
#define HAVE_QUAD_REFERENCE 0
#endif
#if HAVE_QUAD_REFERENCE
#include <quadmath.h>
#endif

#include "model/float48.hpp"
#include "model/portable_extended.hpp"
#include "model/portable_walk.hpp"

namespace {

using P = PortableExtended;

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// A long double with the given significand (leading one included) and exponent.
long double Make(std::uint64_t significand, int exponent) {
  return std::ldexp(static_cast<long double>(significand), exponent);
}

#define REQUIRE_X87()                                                   \
  if (!kExtendedIsX87) GTEST_SKIP() << "needs x87 extended to compare"; \
  static_assert(true)

TEST(PortableExtended, ConvertsExactly) {
  REQUIRE_X87();
  for (long double v : {0.0L, 1.0L, -1.0L, 0.5L, 91.25L, 365.0L / 3.0L, kTwoPi, kOnePercent, 0x1p-128L,
                        -0x1.fffffffffep126L, Make(0xFFFFFFFFFFFFFFFFu, -70), Make(0x8000000000000001u, 10)}) {
    EXPECT_TRUE(SameBits(P::OfLongDouble(v).ToLongDouble(), v)) << static_cast<double>(v);
  }
  for (double v : {1.0, -2.75, 0x1.fffffffffffffp-3, 1e-300, 4.9e-324, 123456.789}) {
    EXPECT_EQ(P::OfDouble(v).ToLongDouble(), static_cast<long double>(v)) << v;
  }
  EXPECT_TRUE(SameBits(kPortableTwoPi.ToLongDouble(), kTwoPi));
  for (std::int64_t n : {0LL, 1LL, -1LL, 20LL, 1892LL, 365LL * 365LL, -2147483648LL, 9007199254740993LL}) {
    EXPECT_EQ(P::Of(n).ToLongDouble(), static_cast<long double>(n)) << n;
  }
}

struct OperationCase {
  const char* name;
  long double a, b;
};

// Operands where the rounding to 64 bits is decided by a tie, a carry or a
// long run of cancelled bits.
const OperationCase kEdgeOperands[] = {
    {"sum tie to even, down", Make(0x8000000000000000u, 0), 0.5L},
    {"sum tie to even, up", Make(0x8000000000000001u, 0), 0.5L},
    {"sum just above a tie", Make(0x8000000000000000u, 0), 0.5L + 0x1p-60L},
    {"sum carries into the exponent", Make(0xFFFFFFFFFFFFFFFFu, 0), 0.5L},
    {"difference borrows from the exponent", Make(0x8000000000000000u, 0), 0.25L},
    {"difference cancels all but the last bit", Make(0x8000000000000001u, 0), Make(0x8000000000000000u, 0)},
    {"difference with a far smaller operand", 1.0L, 0x1p-70L},
    {"difference with a far smaller operand and a tie", Make(0x8000000000000000u, 0), 0x1p-1L + 0x1p-80L},
    {"product tie", Make(0x8000000100000000u, -63), Make(0x8000000100000000u, -63)},
    {"product of all ones", Make(0xFFFFFFFFFFFFFFFFu, -64), Make(0xFFFFFFFFFFFFFFFFu, -64)},
    {"product carries into the exponent", Make(0xFFFFFFFFFFFFFFFFu, -64), Make(0x8000000000000001u, -62)},
    {"quotient by three", 1.0L, 3.0L},
    {"quotient of neighbours", Make(0xFFFFFFFFFFFFFFFFu, 0), Make(0xFFFFFFFFFFFFFFFEu, 0)},
    {"quotient just below one", Make(0xFFFFFFFFFFFFFFFEu, 0), Make(0xFFFFFFFFFFFFFFFFu, 0)},
    {"the phase step of 1 px at 1 %", 0x1.47ae147ae2p-7L * kTwoPi, static_cast<long double>(99 * 20)},
    {"signed zero and a value", -0.0L, 2.5L},
    {"zero and zero", 0.0L, -0.0L},
    {"a value and its negative", 1234.5L, -1234.5L},
    {"large and small exponents", 0x1p126L, 0x1p-128L},
};

void ExpectSameOperations(long double a, long double b, const std::string& what) {
  const P pa = P::OfLongDouble(a), pb = P::OfLongDouble(b);
  const long double volatile va = a, vb = b;  // no folding at compile time
  EXPECT_TRUE(SameBits((pa + pb).ToLongDouble(), va + vb)) << what << ": a + b";
  EXPECT_TRUE(SameBits((pa - pb).ToLongDouble(), va - vb)) << what << ": a - b";
  EXPECT_TRUE(SameBits((pb - pa).ToLongDouble(), vb - va)) << what << ": b - a";
  EXPECT_TRUE(SameBits((pa * pb).ToLongDouble(), va * vb)) << what << ": a * b";
  if (b != 0) {
    EXPECT_TRUE(SameBits((pa / pb).ToLongDouble(), va / vb)) << what << ": a / b";
  }
  if (a != 0) {
    EXPECT_TRUE(SameBits((pb / pa).ToLongDouble(), vb / va)) << what << ": b / a";
  }
}

TEST(PortableExtended, OperationsRoundAsX87OnEdgeCases) {
  REQUIRE_X87();
  for (const OperationCase& c : kEdgeOperands) {
    ExpectSameOperations(c.a, c.b, c.name);
    ExpectSameOperations(-c.a, c.b, std::string(c.name) + ", negated");
  }
}

TEST(PortableExtended, OperationsRoundAsX87OnRandomOperands) {
  REQUIRE_X87();
  std::mt19937_64 rng(19);
  for (int n = 0; n < 200000; ++n) {
    // Full 64-bit significands, or short ones as the model's integers and
    // Float48 values have, over the exponents the model reaches and beyond.
    auto operand = [&] {
      std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
      if (rng() % 3 == 0) significand &= ~((std::uint64_t{1} << (rng() % 64)) - 1);
      const long double v = Make(significand, static_cast<int>(rng() % 160) - 143);
      return rng() % 4 == 0 ? -v : v;
    };
    const long double a = operand();
    // Close to a, so that sums cancel, every fourth time.
    const long double b = rng() % 4 == 0 ? a * (1 + std::ldexp(1.0L, -static_cast<int>(rng() % 64))) : operand();
    ExpectSameOperations(a, b, "random");
    if (HasFailure()) break;
  }
}

TEST(PortableExtended, StoresAsFloat48) {
  REQUIRE_X87();
  const long double cases[] = {1.0L - 0x1p-41L,        1.0L + 0x1p-40L,      -(1.0L + 0x1p-40L),
                               1.0L + 3 * 0x1p-41L,    1.0L + 0x1p-41L + 0x1p-60L,
                               1.0L + 0x1p-40L - 0x1p-63L, 0x1p-128L,       0x1p-129L,
                               -0x1p-129L,             0x1.ffffffffffp-129L, 0x1.fffffffffep126L,
                               kOnePercent,            330.5L,               670.5L,
                               Make(0xFFFFFF8000000000u, -54), Make(0xFFFFFF7FFFFFFFFFu, -54)};
  for (long double v : cases) {
    EXPECT_TRUE(SameBits(Store48(P::OfLongDouble(v)).ToLongDouble(), Store48(v))) << static_cast<double>(v);
  }
  EXPECT_THROW(Store48(P::OfLongDouble(0x1p127L)), Float48Overflow);
  EXPECT_THROW(Store48(P::OfLongDouble(0x1.ffffffffffp126L)), Float48Overflow);
  std::mt19937_64 rng(48);
  for (int n = 0; n < 100000; ++n) {
    std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
    if (n % 2) significand = (significand & ~std::uint64_t{0xFFFFFF}) | (n % 4 == 1 ? 0x800000 : 0x7FFFFF);
    const long double v = Make(significand, static_cast<int>(rng() % 250) - 190);
    ASSERT_TRUE(SameBits(Store48(P::OfLongDouble(v)).ToLongDouble(), Store48(v))) << static_cast<double>(v);
  }
}

// The open fraction v x 0.01 comes out the same whether the product is
// rounded to 64 bits first or, with a wider long double, kept whole.
TEST(PortableExtended, OpenFractionIsTheSameForAWiderProduct) {
  const P onePercent = P::OfLongDouble(kOnePercent);
  for (int v = 1; v <= 100; ++v) {
    // The whole product, and the store rule on it: its 41st bit decides.
    const UInt128 whole = static_cast<UInt128>(onePercent.Significand()) * static_cast<unsigned>(v);
    const auto top = static_cast<std::uint64_t>(whole >> 64);
    const int bits = 128 - (top ? __builtin_clzll(top) : 64 + __builtin_clzll(static_cast<std::uint64_t>(whole)));
    const UInt128 kept = ((whole >> (bits - 41)) + 1) >> 1;
    const P storedWhole = P::Round(false, onePercent.Exponent() + bits - 40, kept, false);
    EXPECT_EQ(Store48(P::Of(v) * onePercent), storedWhole) << v;
  }
}

// ---- the double shortcut's store decision -----------------------------------

// The exact value hi + lo (two doubles, summed exactly in the portable
// format's 128-bit rounding input), rounded to 64 bits and stored.
double StoredExactly(double hi, double lo) {
  const P sum = P::OfDouble(hi) + P::OfDouble(lo);  // exact: lo is far below hi's last 64-bit place here
  return Store48(sum).ToDouble();
}

struct DecideCase {
  const char* name;
  double hi, lo, err;
  bool decided;
};

TEST(PortableShortcut, DecidesAStoreOnlyWhereTheBoundAllows) {
  const double mid = 1.0 + 0x1p-40;  // halfway between 1 and 1 + 2^-39
  const double halfUlp64 = 0x1p-64;  // T = mid - 2^-64 rounds to mid, and up
  const DecideCase cases[] = {
      {"exactly halfway goes up", mid, 0, 0, true},
      {"at T itself is left to the exact step", mid, -halfUlp64, 0, false},
      {"just above T goes up", mid, -halfUlp64 + 0x1p-80, 0x1p-90, true},
      {"just below T goes down", mid, -halfUlp64 - 0x1p-80, 0x1p-90, true},
      {"an error bound reaching T is left", mid, -halfUlp64 + 0x1p-80, 0x1p-79, false},
      {"below halfway goes down", 1.0 + 0x1p-41, 0, 0x1p-60, true},
      {"a carry into the exponent", 2.0 - 0x1p-41, 0, 0x1p-60, true},
      {"the same, negative", -(2.0 - 0x1p-41), 0, 0x1p-60, true},
      {"a negative value rounds away from zero", -mid, 0, 0, true},
      {"far too large an error", 1.0, 0, 0x1p-40, false},
      {"below the range without zero and subnormals", 0x1p-121, 0, 0, false},
      {"above the range without overflow", 0x1p120, 0, 0, false},
      {"zero", 0.0, 0, 0, false},
  };
  for (const DecideCase& c : cases) {
    double out = 0;
    const bool decided = portable_detail::DecideStore48(c.hi, c.lo, c.err, out);
    EXPECT_EQ(decided, c.decided) << c.name;
    if (decided && c.decided) {
      EXPECT_EQ(out, StoredExactly(c.hi, c.lo)) << c.name;
      // Every value within the bound stores the same.
      EXPECT_EQ(out, StoredExactly(c.hi, c.lo + c.err)) << c.name;
      EXPECT_EQ(out, StoredExactly(c.hi, c.lo - c.err)) << c.name;
    }
  }
  double out = 0;
  ASSERT_TRUE(portable_detail::DecideStore48(2.0 - 0x1p-41, 0, 0, out));
  EXPECT_EQ(out, 2.0);
  ASSERT_TRUE(portable_detail::DecideStore48(-mid, 0, 0, out));
  EXPECT_EQ(out, -(1.0 + 0x1p-39));
}

TEST(PortableShortcut, AgreesWithTheExactStoreWhereverItDecides) {
  std::mt19937_64 rng(41);
  int decided = 0;
  for (int n = 0; n < 200000; ++n) {
    // Values around the model's pixels and phases, many of them close to a
    // Float48 midpoint.
    double hi = std::ldexp(static_cast<double>((rng() >> 11) | (std::uint64_t{1} << 52)), -52 + static_cast<int>(rng() % 30) - 8);
    if (n % 2) {
      std::uint64_t b;
      std::memcpy(&b, &hi, 8);
      b = (b & ~std::uint64_t{0x1FFF}) | 0x1000 | (rng() % 3 == 0 ? (rng() & 0xF) : 0);
      std::memcpy(&hi, &b, 8);
    }
    const double lo = std::ldexp(static_cast<double>(static_cast<std::int64_t>(rng() % 2001) - 1000), -10) *
                      std::ldexp(std::fabs(hi), -53 - 10);
    const double err = std::ldexp(std::fabs(hi), -static_cast<int>(40 + rng() % 40));
    double out = 0;
    if (!portable_detail::DecideStore48(hi, lo, err, out)) continue;
    ++decided;
    ASSERT_EQ(out, StoredExactly(hi, lo)) << hi << " " << lo;
    ASSERT_EQ(out, StoredExactly(hi, lo + err)) << hi << " " << lo << " " << err;
    ASSERT_EQ(out, StoredExactly(hi, lo - err)) << hi << " " << lo << " " << err;
  }
  EXPECT_GT(decided, 100000);
}

// ---- sine and cosine -------------------------------------------------------

void X87SinCos(long double x, long double& s, long double& c) {
#if INTERFERENZ_X87_ASM
  __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(x));
#else
  s = c = x;
#endif
}

// Arguments: the phases the model reaches, multiples of pi/2 (as the nearest
// extended values and as Float48 values), tiny ones and ones near 2^47.
std::vector<long double> SinCosArguments() {
  std::vector<long double> out = {1e-30L, 0x1p-64L, 0.5L, kTwoPi, kTwoPi / 4, kTwoPi / 2, 3 * kTwoPi / 4,
                                  0x1p-1L, 0x1.921fb54442d18p0L, 0x1p47L, 123456789.0L, 0.7853981633974483096L};
  const long double halfPi = 1.57079632679489661923132169163975144L;
  for (long k = 1; k <= 40000; k += (k < 64 ? 1 : 997)) {
    out.push_back(k * halfPi);
    out.push_back(Store48(k * halfPi));
    out.push_back(std::nextafter(k * halfPi, 0.0L));
    out.push_back(std::nextafter(k * halfPi, 1e9L));
  }
  std::mt19937_64 rng(66);
  for (int n = 0; n < 20000; ++n) {
    const long double v = Make(rng() | (std::uint64_t{1} << 63), static_cast<int>(rng() % 84) - 130);
    out.push_back(n % 2 ? -v : Store48(v));
  }
  return out;
}

// The value sin or cos of x reduced by pi66, to 113 bits, and whether the
// 64-bit result r is its nearest 64-bit value (or one of the two
// neighbours, where the exact value lies within 1/16 of a unit of a tie).
#if HAVE_QUAD_REFERENCE
struct QuadReference {
  __float128 sin, cos;
};
QuadReference Reference(long double x) {
  // x - k pi66/2 is exact in quad: below 2^48, x and k pi66/2 are multiples
  // of 2^-67 (of 2^-130 below 0.5, where k = 0) with at most 115 bits.
  using Q = __float128;
  const Q halfPi66 = static_cast<Q>(0xC90FDAA22168C234uLL) * static_cast<Q>(0x1p-63L) + static_cast<Q>(0xCp-67L);
  const __float128 ax = fabsq(static_cast<__float128>(x));
  const __float128 k = ax < static_cast<Q>(0.5) ? static_cast<Q>(0) : nearbyintq(ax / halfPi66);
  const __float128 r = ax - k * halfPi66;
  const __float128 s = sinq(r), c = cosq(r);
  QuadReference out;
  switch (static_cast<long>(fmodq(k, static_cast<Q>(4)))) {
    case 0: out = {s, c}; break;
    case 1: out = {c, -s}; break;
    case 2: out = {-s, -c}; break;
    default: out = {-c, s}; break;
  }
  if (x < 0) out.sin = -out.sin;
  return out;
}
// How far from a 64-bit tie the reference lies, in units of the last place.
double DistanceFromTie(__float128 v) {
  int e;
  const __float128 m = ldexpq(frexpq(fabsq(v), &e), 64);
  return static_cast<double>(fabsq(m - floorq(m) - static_cast<__float128>(0.5)));
}
#endif

TEST(PortableSinCos, IsTheCorrectlyRoundedValueReducedByPi66) {
#if !HAVE_QUAD_REFERENCE
  GTEST_SKIP() << "needs libquadmath for the reference";
#else
  REQUIRE_X87();
  for (long double x : SinCosArguments()) {
    if (std::fabs(x) >= 0x1p48L) continue;
    const PortableSinCos sc = SinCos(P::OfLongDouble(x));
    const QuadReference q = Reference(x);
    // Far from ties, the nearest 64-bit value; 113 bits of reference leave no doubt.
    if (DistanceFromTie(q.sin) > 1e-9) {
      EXPECT_TRUE(SameBits(sc.sin.ToLongDouble(), static_cast<long double>(q.sin))) << "sin " << static_cast<double>(x);
    }
    if (DistanceFromTie(q.cos) > 1e-9) {
      EXPECT_TRUE(SameBits(sc.cos.ToLongDouble(), static_cast<long double>(q.cos))) << "cos " << static_cast<double>(x);
    }
  }
#endif
}

// fsincos rounds its own approximation, which is good to about 69 bits: it
// agrees with the correctly rounded value except where that lies within a
// few hundredths of a unit of a tie, and is then at most one unit away.
TEST(PortableSinCos, AgreesWithFsincos) {
#if !HAVE_QUAD_REFERENCE
  GTEST_SKIP() << "needs libquadmath to tell the x87's near ties";
#else
  REQUIRE_X87();
  int nearTies = 0, differ = 0, total = 0;
  for (long double x : SinCosArguments()) {
    if (std::fabs(x) >= 0x1p48L) continue;
    long double s, c;
    X87SinCos(x, s, c);
    const PortableSinCos sc = SinCos(P::OfLongDouble(x));
    const QuadReference q = Reference(x);
    const std::pair<long double, long double> got[] = {{sc.sin.ToLongDouble(), s}, {sc.cos.ToLongDouble(), c}};
    const __float128 exact[] = {q.sin, q.cos};
    for (int k = 0; k < 2; ++k) {
      ++total;
      const double fromTie = DistanceFromTie(exact[k]);
      if (fromTie < 1.0 / 16) ++nearTies;
      if (SameBits(got[k].first, got[k].second)) continue;
      ++differ;
      EXPECT_LT(fromTie, 1.0 / 16) << (k ? "cos " : "sin ") << static_cast<double>(x);
      EXPECT_EQ(std::nextafter(got[k].first, got[k].second), got[k].second)
          << (k ? "cos " : "sin ") << static_cast<double>(x);
    }
  }
  EXPECT_LE(differ, nearTies);
  EXPECT_LT(differ, total / 100) << differ << " of " << total;
#endif
}

TEST(PortableSinCos, MultiplesOfHalfPiGiveFsincosValues) {
  REQUIRE_X87();
  // Near multiples of pi/2 the reduction decides everything: cos(pi/2) is
  // (pi_extended - pi66)/2 = 2^-65, not (pi_extended - pi)/2.
  const long double halfPi = kTwoPi / 4;
  for (long k = 1; k <= 4000; ++k) {
    const long double x = k * halfPi;
    long double s, c;
    X87SinCos(x, s, c);
    const PortableSinCos sc = SinCos(P::OfLongDouble(x));
    const long double tiny = (k % 2) ? sc.cos.ToLongDouble() : sc.sin.ToLongDouble();
    const long double x87Tiny = (k % 2) ? c : s;
    ASSERT_TRUE(SameBits(tiny, x87Tiny)) << k << ": " << static_cast<double>(tiny) << " vs "
                                         << static_cast<double>(x87Tiny);
  }
  long double s, c;
  X87SinCos(halfPi, s, c);
  EXPECT_EQ(c, -0x1p-65L);
  EXPECT_EQ(SinCos(P::OfLongDouble(halfPi)).cos.ToLongDouble(), -0x1p-65L);
  EXPECT_EQ(SinCos(P{}).sin, P{});
  EXPECT_EQ(SinCos(P{}).cos, P::Of(1));
}

// The double sine and cosine of the fast walk stay well inside the error
// bound the walk relies on, against the exact values, over the phases the
// model reaches.
TEST(PortableSinCos, FastDoubleValuesKeepTheirBound) {
  std::mt19937_64 rng(51);
  double worst = 0;
  for (int n = 0; n < 300000; ++n) {
    double phi;
    if (n % 3 == 0) {
      phi = std::ldexp(static_cast<double>(rng() >> 11), -53) * 1e5;
    } else if (n % 3 == 1) {
      phi = static_cast<double>(rng() % 63000) * 1.5707963267948966 + std::ldexp(static_cast<double>(rng() % 2001) - 1000, -40);
    } else {
      phi = std::ldexp(static_cast<double>(rng() >> 11), -53 - static_cast<int>(rng() % 60));
    }
    phi = static_cast<double>(Store48(static_cast<long double>(phi)));
    const portable_detail::DoubleSinCos fast = portable_detail::FastSinCos(phi);
    const PortableSinCos exact = SinCos(P::OfDouble(phi));
    worst = std::max({worst, std::fabs(static_cast<double>(fast.sin - exact.sin.ToLongDouble())),
                      std::fabs(static_cast<double>(fast.cos - exact.cos.ToLongDouble()))});
  }
  EXPECT_LT(worst, portable_detail::kSinCosError / 2) << worst;
}

}  // namespace
