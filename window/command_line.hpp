#pragma once
// The command line: settings for a prepared lesson step, the theory curve,
// playing, and the export of the window as a picture without a display.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

enum class StartMode { Grating, SingleSlit, MultipleSlit };

struct StartOptions {
  std::optional<StartMode> mode;
  std::optional<int> slits;           // SpinEdit1, 1 to 100
  std::optional<int> openPercent;     // SpinEdit2, 1 to 99
  std::optional<int> wavelength;      // [px] ScrollBar2, 20 up to its Max (clamped there)
  std::optional<int> pathDifference;  // [px] ScrollBar1, 0 up to its Max (clamped there)
  bool theory = false;                // the theory curve over the chart
  bool play = false;                  // play the path difference through after the start
  QString exportFile;                 // draw without a display, write a PNG, end; empty: none
  QSize screen{1024, 768};            // [px] the screen the export is laid out for
  QString language = QStringLiteral("de");  // of the interface: "de" or "en"
  // Qt's -platform and -display, which Qt reads from the command line itself;
  // empty when not given.
  QString platform;
  QString display;
};

struct CommandLine {
  StartOptions options;
  // Set when the program ends at once: 0 after --help or --version, 2 after
  // bad usage. The text goes to stdout (exit 0) or stderr (exit 2).
  std::optional<int> exitCode;
  QString text;
};

// Reads arguments (the program's name first). Never needs a display.
CommandLine ParseCommandLine(const QStringList& arguments);
