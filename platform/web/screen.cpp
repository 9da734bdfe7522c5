// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten.h>

#include "platform/screen.hpp"

// In the program's pixels. Zoomed out, a browser's viewport is larger than
// the screen it reports, in whatever pixels it reports it (WebKit's zoom
// even keeps the ratio at 1): the screen is never taken smaller than the
// viewport with the classic caption above it, so the window takes the whole
// viewport.
EM_JS(int, interferenz_screen_width, (), {
  var w = (typeof screen !== 'undefined' && screen.width) | 0;
  if (w <= 0 || typeof InterferenzKit === 'undefined') return w;
  return Math.max(Math.floor(InterferenzKit.toProgram(w) + 0.001), InterferenzKit.viewport()[0]);
});
EM_JS(int, interferenz_screen_height, (int caption), {
  var h = (typeof screen !== 'undefined' && screen.height) | 0;
  if (h <= 0 || typeof InterferenzKit === 'undefined') return h;
  return Math.max(Math.floor(InterferenzKit.toProgram(h) + 0.001), InterferenzKit.viewport()[1] + caption);
});

// The screen the page is shown on, in the program's pixels.
TSize PrimaryScreenSize() {
  const int w = interferenz_screen_width(), h = interferenz_screen_height(TClassicFrame::Caption);
  return w > 0 && h > 0 ? TSize{w, h} : TSize{640, 480};
}
