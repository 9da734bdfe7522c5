#pragma once
// Intensity: the chart height of the resultant's squared amplitude.
#include <cstdint>

#include "model/extended.hpp"

// Height [chart px] for path difference d [px], a Float48 value widened.
// Zero, without walking, while the chain length is not positive.
Extended Intensity(std::int32_t d);
