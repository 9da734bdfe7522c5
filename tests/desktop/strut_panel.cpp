// SPDX-License-Identifier: GPL-3.0-or-later
// A panel as desktops have them: a dock window along the top or bottom edge
// of the screen that reserves its strip (_NET_WM_STRUT_PARTIAL), so that the
// window manager's work area leaves it out. Stays until it is killed.
//   strut_panel top|bottom HEIGHT
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return a;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "top" && std::string(argv[1]) != "bottom")) {
    std::fprintf(stderr, "usage: %s top|bottom HEIGHT\n", argv[0]);
    return 2;
  }
  const bool top = std::string(argv[1]) == "top";
  const int height = std::atoi(argv[2]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "strut_panel: cannot connect to the X server\n");
    return 1;
  }
  xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int w = s->width_in_pixels;
  const int y = top ? 0 : s->height_in_pixels - height;
  const xcb_window_t win = xcb_generate_id(c);
  // Dark grey, so that it stands out from the program's grey and white.
  const std::uint32_t values[] = {0x303030};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, win, s->root, 0, y, w, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    s->root_visual, XCB_CW_BACK_PIXEL, values);
  const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t dock = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, type, XCB_ATOM_ATOM, 32, 1, &dock);
  // left, right, top, bottom, then the start and end of each strip.
  std::uint32_t strut[12] = {};
  if (top) {
    strut[2] = height;
    strut[9] = w - 1;
  } else {
    strut[3] = height;
    strut[11] = w - 1;
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, Atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                      strut);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, Atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
  // Where it is, as the user asked: a window manager keeps it there.
  std::uint32_t hints[18] = {};
  hints[0] = 1 | 2 | 4 | 8;  // USPosition, USSize, PPosition, PSize
  hints[1] = 0;
  hints[2] = y;
  hints[3] = w;
  hints[4] = height;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
  const char name[] = "strut_panel";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
  xcb_map_window(c, win);
  xcb_flush(c);
  std::printf("ready\n");
  std::fflush(stdout);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) std::free(e);
  return 0;
}
