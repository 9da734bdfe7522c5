// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/intensity.hpp"

#include "model/phasor_walk.hpp"

namespace {
// Squares the distance from the chain's start to its end, relative to ChainLength, and scales it
// by ChartScale: an end 225 px away with length 450 and scale 200 gives 50625 * 200 / 202500 = 50.
template <NumberPath Path>
Extended IntensityBy(std::int32_t d) {
  const ExperimentState& s = State;
  assert(s.ChainLength >= 1 && "ChainLength must be at least 1 before Intensity runs");
  // With NDEBUG the assert is gone, and this return alone prevents a division by zero.
  if (s.ChainLength < 1) return 0.0L;
  if constexpr (Path == NumberPath::Portable || !kHasX87Path) {
    // In doubles throughout: a wider long double is slow to convert.
    using P = PortableExtended;
    // Starting at the origin makes the height 0 when the walk's preconditions fail; in the other
    // branch PhasorWalk returns the origin itself.
    portable_detail::End end{static_cast<double>(s.PhasorOriginX), static_cast<double>(s.PhasorOriginY)};
    if (WalkPreconditionsHold(s)) {
      NoReport none;
      end = portable_detail::Walk(portable_detail::ChainFor(s, d), none);
    }
    const P dy = P::OfDouble(end.y) - P::Of(s.PhasorOriginY);
    const P dx = P::OfDouble(end.x) - P::Of(s.PhasorOriginX);
    const P sum = dy * dy + dx * dx;
    const P scaled = sum * P::Of(s.ChartScale);
    return static_cast<Extended>(Store48(scaled / P::Of(s.ChainLength * s.ChainLength)).ToDouble());
  } else {
    const ChainEnd end = PhasorWalk<Path>(d, NoReport{});
    const Extended dy = end.y - static_cast<Extended>(s.PhasorOriginY);
    const Extended dx = end.x - static_cast<Extended>(s.PhasorOriginX);
    // Same order of operations as the portable branch, so that both round alike; only the final
    // quotient is stored as Float48.
    const Extended sum = dy * dy + dx * dx;
    const Extended scaled = sum * static_cast<Extended>(s.ChartScale);
    return Store48(scaled / static_cast<Extended>(s.ChainLength * s.ChainLength));
  }
}
}  // namespace

Extended Intensity(std::int32_t d, NumberPath path) {
  return path == NumberPath::X87 ? IntensityBy<NumberPath::X87>(d) : IntensityBy<NumberPath::Portable>(d);
}

Extended Intensity(std::int32_t d) { return Intensity(d, kNumberPath); }
