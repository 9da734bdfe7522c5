// SPDX-License-Identifier: GPL-3.0-or-later
// End from the keyboard to the screen: the real program on the X server of
// DISPLAY, End pressed by XTEST, timed from the press to the window's last
// XDamage notification, round by round in turns with the x87 fsincos work of
// the same sweep done here (the floor). Home between the rounds takes the
// chart back to column 0, untimed.
//
//   end_to_end --program PATH [--rounds N] [--setup NAME]...
//
// Set-ups (all by default): multi3 (multiple slit, 3 slits, 40 %, 198
// phasors), multi2 (multiple slit, 2 slits, 25 %, 200 phasors), grating100
// (ideal grating, 100 slits), default (no options: ideal grating, 4 slits).
// Prints one line per set-up: median, fastest and slowest of the rounds, how
// many rectangles and pixels the last round's End sent to the screen, and
// the same time for one step forward (Right), as many rounds.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

struct SetUp {
  std::string name;
  std::vector<std::string> options;
  int slits, wavesPerSlit;
  double openFraction;  // 0 to 1
};

const std::vector<SetUp>& SetUps() {
  static const std::vector<SetUp> all = {
      {"multi3", {"--mode", "multi", "--slits", "3", "--open", "40"}, 3, 66, 0.40},
      {"multi2", {"--mode", "multi", "--slits", "2", "--open", "25"}, 2, 100, 0.25},
      {"grating100", {"--mode", "grating", "--slits", "100"}, 100, 1, 0.0},
      {"default", {}, 4, 1, 0.0},
  };
  return all;
}

// The floor of one End sweep: for columns 0 to max, N x M x87 fsincos on the
// phases the walk hands over (wavelength 120), plus the four walks of the two
// phasor pictures, two additions per result to keep it alive, nothing else.
double FloorMs(const SetUp& s, int max) {
  const long double twoPi = 6.283185307179586476925286766559L;
  long double sumSin = 0, sumCos = 0;
  const auto t0 = Clock::now();
  auto walk = [&](int column) {
    const long double dTwoPi = static_cast<long double>(column) * twoPi;
    const long double within =
        s.wavesPerSlit > 1 ? s.openFraction * dTwoPi / ((s.wavesPerSlit - 1) * 120.0L) : 0.0L;
    const long double next = (1.0L - s.openFraction) * dTwoPi / 120.0L;
    long double phi = 0;
    for (int i = 0; i < s.slits; ++i) {
      for (int j = 1; j <= s.wavesPerSlit; ++j) {
        long double sn, cs;
        __asm__("fsincos" : "=t"(cs), "=u"(sn) : "0"(phi));
        sumSin += sn;
        sumCos += cs;
        phi += j < s.wavesPerSlit ? within : next;
      }
    }
  };
  for (int c = 0; c <= max; ++c) walk(c);
  for (int k = 0; k < 4; ++k) walk(max);
  const double ms = MsSince(t0, Clock::now());
  volatile long double keep = sumSin + sumCos;
  (void)keep;
  return ms;
}

class XServer {
 public:
  XServer() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) Fail("cannot reach the X server of DISPLAY");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = screen->root;
    width_ = screen->width_in_pixels;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    if (!xtest || !xtest->present) Fail("the X server has no XTEST extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    home_ = KeycodeOf(0xff50);  // XK_Home
    right_ = KeycodeOf(0xff53);  // XK_Right
    end_ = KeycodeOf(0xff57);   // XK_End
  }
  ~XServer() { xcb_disconnect(c_); }

  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "end_to_end: %s\n", what);
    std::exit(1);
  }

  // The viewable top-level window whose _NET_WM_PID is pid, or 0.
  xcb_window_t WindowOf(pid_t pid) {
    const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr), &free);
    if (!tree) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> prop(
          xcb_get_property_reply(
              c_, xcb_get_property(c_, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
          &free);
      if (!prop || xcb_get_property_value_length(prop.get()) != 4) continue;
      if (*static_cast<const std::uint32_t*>(xcb_get_property_value(prop.get())) !=
          static_cast<std::uint32_t>(pid)) {
        continue;
      }
      std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attrs(
          xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr),
          &free);
      if (attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE) return children[i];
    }
    return 0;
  }

  void Watch(xcb_window_t window) {
    damage_ = xcb_generate_id(c_);
    xcb_damage_create(c_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(c_);
  }

  // Presses and releases a key; returns the time just before the press went
  // out (taken before, so that being descheduled can only add to a round).
  Clock::time_point Tap(xcb_keycode_t key) {
    const auto t = Clock::now();
    xcb_test_fake_input(c_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c_);
    xcb_test_fake_input(c_, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c_);
    return t;
  }
  xcb_keycode_t Home() const { return home_; }
  int ScreenWidth() const { return width_; }
  xcb_keycode_t End() const { return end_; }
  xcb_keycode_t Right() const { return right_; }

  // Waits until no damage has come for quietMs (or timeoutMs have passed in
  // all); returns the arrival time of the last damage, or since if none came.
  Clock::time_point LastDamage(Clock::time_point since, int quietMs, int timeoutMs, int* count = nullptr,
                               long long* pixels = nullptr) {
    Clock::time_point last = since;
    int n = 0;
    long long area = 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        if ((e->response_type & 0x7F) == damageEvent_) {
          last = Clock::now();
          ++n;
          const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
          area += static_cast<long long>(d->area.width) * d->area.height;
        }
        free(e);
      }
      const auto now = Clock::now();
      if (MsSince(n ? last : since, now) >= quietMs || now >= deadline) break;
      usleep(200);
    }
    if (count) *count = n;
    if (pixels) *pixels = area;
    return last;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> r(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr), &free);
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  }

  xcb_keycode_t KeycodeOf(xcb_keysym_t sym) {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
        xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, count), nullptr),
        &free);
    if (!map) Fail("cannot read the keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k) {
      for (int s = 0; s < map->keysyms_per_keycode; ++s) {
        if (syms[k * map->keysyms_per_keycode + s] == sym) {
          return static_cast<xcb_keycode_t>(setup->min_keycode + k);
        }
      }
    }
    Fail("a key the benchmark presses has no keycode");
  }

  xcb_connection_t* c_;
  xcb_window_t root_;
  int width_ = 0;
  xcb_damage_damage_t damage_ = 0;
  std::uint8_t damageEvent_ = 0;
  xcb_keycode_t home_ = 0, end_ = 0, right_ = 0;
};

struct Summary {
  double median, min, max;
};
Summary Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {median, v.front(), v.back()};
}

pid_t Launch(const std::string& program, const std::vector<std::string>& options) {
  std::vector<std::string> args{program};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    XServer::Fail("cannot start the program");
  }
  return pid;
}

int Run(const std::string& program, const SetUp& s, int rounds) {
  XServer x;
  const pid_t pid = Launch(program, s.options);
  xcb_window_t window = 0;
  for (int i = 0; i < 2000 && !window; ++i) {
    window = x.WindowOf(pid);
    if (!window) usleep(5000);
  }
  if (!window) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XServer::Fail("the program's window did not appear");
  }
  x.Watch(window);
  // The first paints, then the keyboard focus on the path-difference slider.
  x.LastDamage(Clock::now(), 500, 10000);
  // The widest path difference on this screen: the window is 8 pixels wider
  // than the screen, and the slider's maximum is half that, less 32.
  const int max = (x.ScreenWidth() + 8) / 2 - 32;
  std::vector<double> key, floor;
  int damages = 0;
  long long pixels = 0;
  for (int r = 0; r < rounds; ++r) {
    x.Tap(x.Home());
    x.LastDamage(Clock::now(), 150, 5000);
    if (r % 2 == 0) floor.push_back(FloorMs(s, max));
    const auto t0 = x.Tap(x.End());
    const auto last = x.LastDamage(t0, 250, 5000, &damages, &pixels);
    if (damages == 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      XServer::Fail("End changed nothing on the screen");
    }
    key.push_back(MsSince(t0, last));
    if (r % 2 == 1) floor.push_back(FloorMs(s, max));
  }
  // One step forward, what a held arrow key and playing do 60 times a second.
  std::vector<double> step;
  x.Tap(x.Home());
  x.LastDamage(Clock::now(), 150, 5000);
  for (int r = 0; r < rounds; ++r) {
    const auto t0 = x.Tap(x.Right());
    step.push_back(MsSince(t0, x.LastDamage(t0, 50, 2000)));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  const Summary k = Summarise(key);
  const Summary one = Summarise(step);
  const Summary f = Summarise(floor);
  std::printf(
      "%-11s %5d columns  key to last damage %7.2f ms (%6.2f-%6.2f)  floor %6.2f ms  ratio %5.2f"
      "  (%d rectangles, %.2f Mpixel)  one step %5.2f ms (max %5.2f)\n",
      s.name.c_str(), max + 1, k.median, k.min, k.max, f.median, k.median / f.median, damages, pixels / 1e6,
      one.median, one.max);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program;
  int rounds = 21;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (a == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--setup" && i + 1 < argc) {
      wanted.push_back(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: end_to_end --program PATH [--rounds N] [--setup NAME]...\n");
      return 2;
    }
  }
  if (program.empty()) {
    std::fprintf(stderr, "end_to_end: --program is needed\n");
    return 2;
  }
  for (const SetUp& s : SetUps()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), s.name) == wanted.end()) continue;
    Run(program, s, rounds);
  }
  return 0;
}
