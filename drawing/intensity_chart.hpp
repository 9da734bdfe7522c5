// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intensity chart on PaintBox1 and the update of both views.
#include <cstdint>

// Full redraw: background, intensity and half-wavelength ticks, then UpdatePlot.
void RedrawChart();

// Brings both views from PrevPathDiff to PathDiff, column by column.
void UpdatePlot();

// The height [chart px] of the column for path difference x [px].
std::int32_t ColumnHeight(std::int32_t x);

// Draws the column for path difference x [px] in the current pen (column 0 always black).
void PlotColumn(std::int32_t x);
