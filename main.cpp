// interferenz: light interference behind grating and slit, with phasors.
#include <cstdio>
#include <cstdlib>

#include "window/program.hpp"

namespace {
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;  // the caller chose a platform
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

int main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "interferenz: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "start it from a desktop session or under a virtual one, e.g. xvfb-run ./build/interferenz\n");
    return 1;
  }
  return RunProgram(argc, argv);
}
