// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two off-screen pictures behind the views.

// Builds ChartBackground (axes and captions) and PhasorBackground (its caption)
// at the sizes of PaintBox1 and PaintBox2, and fixes ChartBaseline and ChartScale.
void CreateBackgrounds();

// Releases both pictures; nothing may be drawn from them afterwards.
void ReleaseBackgrounds();
