#include "model/intensity.hpp"

#include "model/phasor_walk.hpp"

Extended Intensity(std::int32_t d) {
  const ExperimentState& s = State;
  assert(s.ChainLength >= 1 && "ChainLength must be at least 1 before Intensity runs");
  if (s.ChainLength < 1) return 0.0L;
  const ChainEnd end = PhasorWalk(d, NoReport{});
  const Extended dy = end.y - static_cast<Extended>(s.PhasorOriginY);
  const Extended dx = end.x - static_cast<Extended>(s.PhasorOriginX);
  const Extended sum = dy * dy + dx * dx;
  const Extended scaled = sum * static_cast<Extended>(s.ChartScale);
  return Store48(scaled / static_cast<Extended>(s.ChainLength * s.ChainLength));
}
