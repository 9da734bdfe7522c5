#pragma once
// The theory curve: the closed-form intensity as a layer over PaintBox1's
// chart, never on the chart's own pixels.

// The curve's colours: neither black nor red, so that it stands apart from
// the columns and the resultant.
inline constexpr unsigned kTheoryColour = 0x0000FF;    // solid line: the current mode
inline constexpr unsigned kEnvelopeColour = 0x00A000;  // dashed line: the single-slit envelope

// Draws the layer for the current parameters when State.TheoryCurve is on,
// and removes it when off. RedrawChart runs it, so it follows every redraw.
void UpdateTheoryCurve();

// The layer's row [px] for relative intensity r (0 to 1) on the chart.
int TheoryRow(long double relative);
