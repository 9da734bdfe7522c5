// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's command line: it fills the start options (settings for a
// prepared lesson step, the theory curve, playing, the export of the window
// as a picture without a display) and says what Qt takes from it itself.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "window/start_options.hpp"

class QTranslator;

struct CommandLine {
  StartOptions options;
  // Qt's -platform and -display, which Qt reads from the command line itself;
  // empty when not given.
  QString platform;
  QString display;
  // Set when the program ends at once: 0 after --help or --version, 2 after
  // bad usage. The text goes to stdout (exit 0) or stderr (exit 2).
  std::optional<int> exitCode;
  QString text;
};

// Reads arguments (the program's name first). Never needs a display. The
// texts are English where the arguments ask for --lang en.
CommandLine ParseCommandLine(const QStringList& arguments);

// The command line's own texts: English where arguments (the program's name
// first) ask for --lang en, German otherwise; read before any window system
// or application object exists.
class CommandLineTexts {
 public:
  explicit CommandLineTexts(const QStringList& arguments);
  ~CommandLineTexts();
  // german (UTF-8, marked with TR_NOOP in context "CommandLine") in the language.
  QString operator()(const char* german) const;

 private:
  std::unique_ptr<QTranslator> english_;
};
