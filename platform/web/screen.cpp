#include <emscripten.h>

#include "platform/screen.hpp"

// In the program's pixels (below a device pixel ratio of 1, device pixels),
// and never smaller than the viewport with the classic caption above it:
// zoomed out, a browser's viewport is larger than the screen it reports, and
// the window takes the whole viewport.
EM_JS(int, interferenz_screen_width, (), {
  var w = (typeof screen !== 'undefined' && screen.width) | 0;
  if (w <= 0 || typeof InterferenzKit === 'undefined') return w;
  return Math.max(Math.floor(InterferenzKit.toProgram(w) + 0.001), InterferenzKit.viewport()[0]);
});
EM_JS(int, interferenz_screen_height, (), {
  var h = (typeof screen !== 'undefined' && screen.height) | 0;
  if (h <= 0 || typeof InterferenzKit === 'undefined') return h;
  return Math.max(Math.floor(InterferenzKit.toProgram(h) + 0.001), InterferenzKit.viewport()[1] + 19);
});

// The screen the page is shown on, in the program's pixels.
TSize PrimaryScreenSize() {
  const int w = interferenz_screen_width(), h = interferenz_screen_height();
  return w > 0 && h > 0 ? TSize{w, h} : TSize{640, 480};
}
