// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen.hpp"

#include <algorithm>

namespace {
// The one test seam of the window layer.
TSize& Override() {
  static TSize size;
  return size;
}
// Both sides must be positive, so 800 x 0 counts as no override either.
bool Overridden() { return Override().Width > 0 && Override().Height > 0; }
}  // namespace

int TScreen::Width() { return Overridden() ? Override().Width : PrimaryScreenSize().Width; }
int TScreen::Height() { return Overridden() ? Override().Height : PrimaryScreenSize().Height; }
// One side too small sends both through the minimums: 500 x 350 becomes 640 x 480, though a height
// of 350 alone would pass.
TSize LayoutScreen(TSize screen) {
  if (screen.Width >= 640 && screen.Height >= 300) return screen;
  return {std::max(screen.Width, 640), std::max(screen.Height, 480)};
}

void TScreen::OverrideSize(int width, int height) { Override() = {width, height}; }
