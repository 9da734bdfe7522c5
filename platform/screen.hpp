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

// The backend's answer: the primary screen's size, 640 x 480 without one.
TSize PrimaryScreenSize();
