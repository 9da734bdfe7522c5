#include <emscripten.h>

#include <algorithm>

#include "platform/screen.hpp"

EM_JS(int, interferenz_screen_width, (), { return (typeof screen !== 'undefined' && screen.width) | 0; });
EM_JS(int, interferenz_screen_height, (), { return (typeof screen !== 'undefined' && screen.height) | 0; });

EM_JS(int, interferenz_viewport_width, (), { return (typeof innerWidth !== 'undefined' && innerWidth) | 0; });
EM_JS(int, interferenz_viewport_height, (), { return (typeof innerHeight !== 'undefined' && innerHeight) | 0; });

// The screen the page is shown on, in CSS pixels (the program's own). The
// page's window is its viewport with the desktop's frame (a 19 px caption
// above the client area, less the frame's 8 px that the screen leaves out):
// a screen reported smaller than that (an emulated one, a page zoomed out)
// does not cut the window's layout.
TSize PrimaryScreenSize() {
  const int w = std::max(interferenz_screen_width(), interferenz_viewport_width());
  const int h = std::max(interferenz_screen_height(), interferenz_viewport_height() > 0 ? interferenz_viewport_height() + 19 : 0);
  return w > 0 && h > 0 ? TSize{w, h} : TSize{640, 480};
}
