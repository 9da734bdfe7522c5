#pragma once
// TScreen: the primary screen's size.

class TScreen {
 public:
  static int Width();   // [px]
  static int Height();  // [px]
  // Lets tests lay the window out for any screen; 0 x 0 restores the real one.
  static void OverrideSize(int width, int height);
};
