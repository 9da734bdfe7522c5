// interferenz: light interference behind grating and slit, with phasors.
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "window/command_line.hpp"
#include "window/start_options.hpp"

namespace {
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;  // the caller chose a platform
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

QStringList Arguments(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}
}  // namespace

int main(int argc, char** argv) {
  // Help, version and bad usage need no display and open no window.
  const CommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
  if (commandLine.exitCode) {
    std::fputs(qPrintable(commandLine.text), *commandLine.exitCode == 0 ? stdout : stderr);
    return *commandLine.exitCode;
  }
  if (!commandLine.options.exportFile.isEmpty()) {
    UseOffscreenPlatform();
  } else if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "interferenz: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "start it from a desktop session or under a virtual one, e.g. xvfb-run ./build/interferenz\n");
    return 1;
  }
  return RunWithOptions(argc, argv, commandLine.options);
}
