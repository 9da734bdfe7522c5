// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The theory curve: the closed-form intensity as a layer over PaintBox1's
// chart, never on the chart's own pixels.
#include "platform/types.hpp"

class TCanvas;

// The curve's colours: neither black nor red, so that it stands apart from
// the columns and the resultant.
inline constexpr TColor kTheoryColour = 0x0000FF;    // solid line: the current mode
inline constexpr TColor kEnvelopeColour = 0x00A000;  // dashed line: the single-slit envelope

// Draws the layer for the current parameters when State.TheoryCurve is on,
// and removes it when off. RedrawChart runs it, so it follows every redraw.
void UpdateTheoryCurve();

// The curve itself on c, as UpdateTheoryCurve draws it on the layer.
void DrawTheoryCurve(TCanvas& c);
