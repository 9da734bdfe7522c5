#include <emscripten.h>

#include "platform/screen.hpp"

EM_JS(int, interferenz_screen_width, (), { return (typeof screen !== 'undefined' && screen.width) | 0; });
EM_JS(int, interferenz_screen_height, (), { return (typeof screen !== 'undefined' && screen.height) | 0; });

// The screen the page is shown on, in CSS pixels (the program's own).
TSize PrimaryScreenSize() {
  const int w = interferenz_screen_width(), h = interferenz_screen_height();
  return w > 0 && h > 0 ? TSize{w, h} : TSize{640, 480};
}
