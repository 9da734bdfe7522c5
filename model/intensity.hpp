// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Intensity: the chart height of the resultant's squared amplitude.
#include <cstdint>

#include "model/extended.hpp"

// Height [chart px] for path difference d [px], a Float48 value widened.
// Zero, without walking, while the chain length is not positive.
Extended Intensity(std::int32_t d);
// The same in the given number path (the portable one where there is no x87);
// both give the same value.
Extended Intensity(std::int32_t d, NumberPath path);
