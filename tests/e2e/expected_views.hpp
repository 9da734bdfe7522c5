// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window must show on a 1024 x 768 screen, pixel for pixel where the
// program draws with its own canvas, computed from the model.
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "../model/model_fixture.hpp"
#include "x_session.hpp"

// The layout that the 1024 x 768 screen gives, in client coordinates.
inline constexpr QRect kPaintBox1{8, 8, 516, 636};
inline constexpr QRect kPaintBox2{532, 8, 486, 636};
inline constexpr QRect kScrollBar1{8, 668, 532, 16};
inline constexpr QRect kLabel1{8, 652, 400, 13};       // wide enough for every caption
inline constexpr QRect kLabel5{542, 668, 24, 16};      // "0" to "484"
inline constexpr QRect kSpinEdit1{688, 664, 45, 26};
inline constexpr QRect kSpinEdit2{688, 692, 45, 26};
inline constexpr QPoint kButton1Centre{688 + 46, 720 + 12};
inline constexpr QPoint kBareBackground{900, 740};      // no control there
inline constexpr int kChartBaseline = 599;
inline constexpr int kChartScale = 579;
inline constexpr int kMaxPathDiff = 484;
inline constexpr int kPhasorRow = 318;

inline QPoint PaintBox1ToScreen(int x, int y) { return ClientToScreen(kPaintBox1.x() + x, kPaintBox1.y() + y); }
inline QPoint PaintBox2ToScreen(int x, int y) { return ClientToScreen(kPaintBox2.x() + x, kPaintBox2.y() + y); }

// The settings the program starts with.
inline constexpr ModelCase kDesign{Mode::IdealGrating, 4, 25, 120};

// Column heights h(0) .. h(484) [px] for the settings: Intensity rounded.
std::vector<int> ColumnHeights(const ModelCase& settings);

// The chart of PaintBox1 for the settings at path difference d: axes, the
// intensity tick, the half-wavelength ticks and exactly the columns 0 .. d.
// Columns d+1 .. reached, drawn since the last full redraw and erased again,
// are white over their whole span, tick pixels included.
Problems CheckChart(const QImage& screen, const ModelCase& settings, int d, int reached = 0);

// The path difference whose chart (as CheckChart sees it, with reached) the
// screen shows exactly, or -1 when it shows none: for a chart caught while it
// plays.
int ChartPathDifference(const QImage& screen, const ModelCase& settings, int reached = 0);

// The phasor picture at path difference 0: the aligned chain under its red
// resultant on row 318, with arrowheads on the inner phasors exactly when
// they are longer than 15 px.
Problems CheckPhasorsAtZero(const QImage& screen, const ModelCase& settings);

// The value fields shown or hidden as the mode wants.
Problems CheckFields(const QImage& screen, Mode mode);

// A region (client coordinates) identical in both screenshots, or different.
Problems CheckSame(const QImage& screen, const QImage& reference, const QRect& client, const std::string& what);
Problems CheckDifferent(const QImage& screen, const QImage& reference, const QRect& client, const std::string& what);

// Whether a region holds anything but its background colour (text, say).
bool HasInk(const QImage& screen, const QRect& client);

// The dark pixels of a region, cut to their bounding box, as rows of '#' and
// '.', for comparing the shapes of glyphs drawn on different backgrounds.
std::string InkMask(const QImage& screen, const QRect& client);
