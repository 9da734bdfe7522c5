// SPDX-License-Identifier: GPL-3.0-or-later
// The fast walk against the walk written step by step in extended: identical
// points, bit for bit, for every mode and a wide spread of settings.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "model/phasor_walk.hpp"
#include "model_fixture.hpp"

namespace {

struct Reported {
  std::int32_t i, j;
  Extended v[5];
};

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Case n of a random spread: the mode by turns, the other settings and the
// geometry of screens from 640 to 3840 pixels wide drawn from rng, set up in
// State.
ModelCase RandomSetting(int n, std::mt19937& rng) {
  const ModelCase c{static_cast<Mode>(n % 3), static_cast<std::int32_t>(1 + rng() % 100),
                    static_cast<std::int32_t>(1 + rng() % 99), static_cast<std::int32_t>(20 + rng() % 1900)};
  SetUpModel(c);
  const std::int32_t width = 294 + static_cast<std::int32_t>(rng() % 1630);
  State.PhasorOriginX = width / 6;
  State.PhasorOriginY = static_cast<std::int32_t>(100 + rng() % 1000);
  State.ChainLength = width - State.PhasorOriginX - State.PhasorOriginX / 2;
  return c;
}

template <class Walk>
std::vector<Reported> Record(Walk walk, ChainEnd& end) {
  std::vector<Reported> out;
  auto report = [&](std::int32_t i, std::int32_t j, Extended x, Extended y, Extended x1, Extended y1,
                    Extended a) { out.push_back({i, j, {x, y, x1, y1, a}}); };
  end = walk(report);
  return out;
}

TEST(WalkEquivalence, FastWalkReportsExactlyTheWrittenSteps) {
  std::mt19937 rng(1893);
  for (int n = 0; n < 3000; ++n) {
    const ModelCase c = RandomSetting(n, rng);
    const std::int32_t d = static_cast<std::int32_t>(rng() % 1893);

    ChainEnd fastEnd{}, plainEnd{};
    const auto fast = Record([&](auto& r) { return PhasorWalk(d, r); }, fastEnd);
    const auto plain = Record(
        [&](auto& r) { return walk_detail::WalkExtended(walk_detail::ChainFor(State, d), r); }, plainEnd);
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t k = 0; k < fast.size(); ++k) {
      ASSERT_EQ(fast[k].i, plain[k].i);
      ASSERT_EQ(fast[k].j, plain[k].j);
      for (int v = 0; v < 5; ++v) {
        ASSERT_TRUE(SameBits(fast[k].v[v], plain[k].v[v]))
            << "case " << n << " phasor " << k << " value " << v << ": N " << State.SlitCount << " M "
            << State.WavesPerSlit << " lambda " << c.lambda << " d " << d;
      }
    }
    ASSERT_TRUE(SameBits(fastEnd.x, plainEnd.x) && SameBits(fastEnd.y, plainEnd.y)) << "case " << n;
  }
}

// The portable walk's double shortcut against its every step done exactly,
// over the same spread, and the same walk against the x87's.
TEST(WalkEquivalence, PortableShortcutReportsExactlyTheExactSteps) {
  std::mt19937 rng(2001);
  for (int n = 0; n < 3000; ++n) {
    const ModelCase c = RandomSetting(n, rng);
    const std::int32_t d = static_cast<std::int32_t>(rng() % 1893);

    const portable_detail::Chain chain = portable_detail::ChainFor(State, d);
    ChainEnd fastEnd{}, exactEnd{};
    const auto fast = Record([&](auto& r) { return PhasorWalk<NumberPath::Portable>(d, r); }, fastEnd);
    const auto exact = Record(
        [&](auto& r) {
          const portable_detail::End e = portable_detail::WalkExactly(chain, r);
          return ChainEnd{e.x, e.y};
        },
        exactEnd);
    ChainEnd x87End{};
    std::vector<Reported> x87;
    if (kHasX87Path) x87 = Record([&](auto& r) { return PhasorWalk<NumberPath::X87>(d, r); }, x87End);
    ASSERT_EQ(fast.size(), exact.size());
    for (std::size_t k = 0; k < fast.size(); ++k) {
      for (int v = 0; v < 5; ++v) {
        ASSERT_TRUE(SameBits(fast[k].v[v], exact[k].v[v]))
            << "case " << n << " phasor " << k << " value " << v << ": N " << State.SlitCount << " M "
            << State.WavesPerSlit << " lambda " << c.lambda << " d " << d;
        if (kHasX87Path) {
          ASSERT_TRUE(SameBits(fast[k].v[v], x87[k].v[v])) << "case " << n << " phasor " << k;
        }
      }
    }
    ASSERT_TRUE(SameBits(fastEnd.x, exactEnd.x) && SameBits(fastEnd.y, exactEnd.y)) << "case " << n;
  }
}

}  // namespace
