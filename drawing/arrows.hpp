// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arrows with the common open head: phasors, the resultant and the chart's axes.
#include <cstdint>

#include "model/extended.hpp"

// The two barb points of the head of the arrow from (x1, y1) to its tip
// (x2, y2) [px, Float48 values]: 8 px back along the shaft, 2 px to the left
// and to the right. All four are 0 for an arrow of at most 0.1 px; the result
// says whether there is a head.
bool ArrowHead(Extended x1, Extended y1, Extended x2, Extended y2, std::int32_t& leftX,
               std::int32_t& leftY, std::int32_t& rightX, std::int32_t& rightY);

// One arrow on PaintBox2 in its current pen: shaft from the rounded tip back to
// the rounded tail, the head when size > 15 or index is the chain's last.
void DrawVector(std::int32_t index, Extended x1, Extended y1, Extended x2, Extended y2,
                Extended size);

// One arrow on ChartBackground in its current pen, always with its head.
void DrawAxisArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
