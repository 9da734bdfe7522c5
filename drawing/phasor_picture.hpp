// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phasor picture on PaintBox2.
#include <cstdint>

// Draws the chain for path difference d [px] in black and its resultant in red,
// or, with visible false, the very same strokes in white.
void DrawPhasors(std::int32_t d, bool visible);

// Copies PhasorBackground over the whole of PaintBox2.
void ClearPhasors();
