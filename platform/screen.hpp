// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TScreen: the primary screen's size.

struct TSize {
  int Width = 0;   // [px]
  int Height = 0;  // [px]
};

class TScreen {
 public:
  static int Width();   // [px]
  static int Height();  // [px]
  // Lets tests lay the window out for any screen; 0 x 0 restores the real one.
  static void OverrideSize(int width, int height);
};

// The classic desktop's window frame, which the program's layout counts
// around the client area [px]: a 4 px border each side and a 19 px caption.
struct TClassicFrame {
  static constexpr int Border = 4;
  static constexpr int Caption = 19;
  static constexpr int Width = 2 * Border;             // 8, both borders
  static constexpr int Height = 2 * Border + Caption;  // 27, both borders and the caption
  // The window's outer size on a screen of this size, as the classic desktop
  // shows it at the start: the caption on the screen, the borders hanging
  // over its edges.
  static constexpr TSize OuterSizeOn(TSize screen) { return {screen.Width + Width, screen.Height + Width}; }
};

// The screen [px] the window's layout is made for: one that its formulas do
// not fit (narrower than 640, where the controls overlap, or lower than 300,
// where the chart has no room and the paint boxes become empty) is taken as
// 640 x 480, or as wide as it is when only its height is too small.
TSize LayoutScreen(TSize screen);

// The backend's answer: the primary screen's size, 640 x 480 without one.
TSize PrimaryScreenSize();
