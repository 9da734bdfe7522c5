// SPDX-License-Identifier: GPL-3.0-or-later
// interferenz: light interference behind grating and slit, with phasors.
#include <QFile>
#include <QStringList>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command_line.hpp"
#include "platform/texts.hpp"
#include "window/program.hpp"

namespace {
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;  // the caller chose a platform
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// An argument whose bytes are no text in the system's encoding (UTF-8):
// as a file name it would reach the file system changed.
bool Undecodable(const char* argument) {
  return QFile::encodeName(QFile::decodeName(argument)) != QByteArray(argument);
}

// The argument for the error line, its undecodable bytes as \xNN.
QByteArray Escaped(const char* argument) {
  QByteArray text;
  const QByteArray bytes(argument);
  for (qsizetype i = 0; i < bytes.size();) {
    qsizetype n = 1;
    while (n <= 4 && i + n <= bytes.size() && Undecodable(bytes.mid(i, n).constData())) ++n;
    if (n > 4 || i + n > bytes.size()) {
      text += "\\x" + bytes.mid(i, 1).toHex().toUpper();
      ++i;
    } else {
      text += bytes.mid(i, n);
      i += n;
    }
  }
  return text;
}

// The program as it was started, as a shell would take it back.
QByteArray AsTyped(const char* program) {
  const QByteArray p(program);
  for (const char c : p) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-')) {
      return "'" + QByteArray(p).replace("'", "'\\''") + "'";
    }
  }
  return p;
}

// text (UTF-8) with %1 replaced by the bytes of arg as they are.
QByteArray Filled(const QString& text, const QByteArray& arg) {
  const QByteArray t = text.toUtf8();
  const qsizetype at = t.indexOf("%1");
  return at < 0 ? t : t.left(at) + arg + t.mid(at + 2);
}

// The session bus that dbus-launch --autolaunch started earlier for this
// display, while it still runs, as the file it leaves in HOME names it (see
// dbus-launch(1)); empty where there is none.
QByteArray AutolaunchedBus() {
  const QByteArray home = qgetenv("HOME");
  const QByteArray display = qgetenv("DISPLAY");
  const qsizetype colon = display.lastIndexOf(':');
  if (home.isEmpty() || colon < 0) return {};
  QByteArray machine;
  for (const char* name : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
    QFile f(QString::fromLatin1(name));
    if (f.open(QIODevice::ReadOnly)) machine = f.readLine().trimmed();
    if (!machine.isEmpty()) break;
  }
  // ":0.1" is display 0.
  const QByteArray number = display.mid(colon + 1).split('.').value(0);
  if (machine.isEmpty() || number.isEmpty()) return {};
  QFile file(QFile::decodeName(home + "/.dbus/session-bus/" + machine + "-" + number));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray address;
  long pid = 0;
  for (QByteArray line; !(line = file.readLine()).isEmpty();) {
    line = line.trimmed();
    if (line.startsWith("DBUS_SESSION_BUS_ADDRESS=")) {
      address = line.mid(25);
      if (address.size() >= 2 && address.startsWith('\'') && address.endsWith('\'')) address = address.mid(1, address.size() - 2);
    } else if (line.startsWith("DBUS_SESSION_BUS_PID=")) {
      pid = line.mid(21).toLong();
    }
  }
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0 ? address : QByteArray();
}

// Without a session bus, libdbus would start one of its own for Qt's
// accessibility bridge (dbus-launch --autolaunch), a daemon that outlives the
// program and writes into HOME. A bus that is there is used: the one named
// in the environment, libdbus's XDG_RUNTIME_DIR/bus, or one autolaunched
// earlier; otherwise an address of no known transport makes every connection
// fail at once, and screen-reader support is off, as for any Qt program
// without a bus.
void NoSessionBusOfOurOwn() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    struct stat node {};
    const QByteArray bus = QByteArray(runtime) + "/bus";
    if (::stat(bus.constData(), &node) == 0 && S_ISSOCK(node.st_mode) && node.st_uid == ::getuid()) return;
  }
  const QByteArray autolaunched = AutolaunchedBus();
  qputenv("DBUS_SESSION_BUS_ADDRESS", autolaunched.isEmpty() ? QByteArray("disabled:") : autolaunched);
}

QStringList Arguments(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QFile::decodeName(argv[i]);
  return list;
}
}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = Arguments(argc, argv);
  const CommandLineTexts say(arguments);
  for (int i = 1; i < argc; ++i) {
    if (Undecodable(argv[i])) {
      std::fputs(Filled(say(TR_NOOP("CommandLine",
                                   "interferenz: „%1“ ist kein gültiger UTF-8-Text; Dateinamen und Werte bitte in "
                                   "UTF-8 angeben; --help zeigt die gültigen Optionen\n")),
                        Escaped(argv[i]))
                     .constData(),
                 stderr);
      return 2;
    }
  }
  // Help, version and bad usage need no display and open no window.
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.exitCode) {
    std::fputs(qPrintable(commandLine.text), *commandLine.exitCode == 0 ? stdout : stderr);
    return *commandLine.exitCode;
  }
  const StartOptions& options = commandLine.options;
  NoSessionBusOfOurOwn();
  // Qt takes -platform and -display from the command line; the environment
  // says the same, so that the start-up (and its message when the window
  // system cannot be reached) goes by them too.
  if (!commandLine.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", QFile::encodeName(commandLine.platform));
  if (!commandLine.display.isEmpty()) qputenv("DISPLAY", QFile::encodeName(commandLine.display));
  if (!options.exportFile.empty() || !options.tableFile.empty()) {
    // Qt's offscreen platform: an export needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!HaveDisplay()) {
    std::fputs(Filled(say(TR_NOOP("CommandLine",
                                 "interferenz: kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht "
                                 "gesetzt); in einer Desktop-Sitzung starten oder auf einem virtuellen Bildschirm: "
                                 "xvfb-run -s '-screen 0 1024x768x24' %1 (Debian-Paket xvfb); ein Bild ohne "
                                 "Bildschirm: --export DATEI.png\n")),
                      AsTyped(argv[0]))
                   .constData(),
               stderr);
    return 1;
  }
  return RunProgram(argc, argv, options);
}
