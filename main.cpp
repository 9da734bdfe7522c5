// interferenz: light interference behind grating and slit, with phasors.
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window/program.hpp"

namespace {
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;  // the caller chose a platform
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
// The interface's language from "--lang en" or "--lang=en"; German when not
// given. Empty for a missing value.
QString LanguageOf(int argc, char** argv) {
  QString lang = QStringLiteral("de");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lang") == 0) {
      lang = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString();
    } else if (std::strncmp(argv[i], "--lang=", 7) == 0) {
      lang = QString::fromLocal8Bit(argv[i] + 7);
    }
  }
  return lang;
}
}  // namespace

int main(int argc, char** argv) {
  const QString lang = LanguageOf(argc, argv);
  if (lang != u"de" && lang != u"en") {
    std::fprintf(stderr, "interferenz: --lang takes de or en\n");
    return 2;
  }
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "interferenz: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "start it from a desktop session or under a virtual one, e.g. xvfb-run ./build/interferenz\n");
    return 1;
  }
  return RunProgram(argc, argv, {}, lang);
}
