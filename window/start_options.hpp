// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a lesson step starts with, as a plain record that each
// platform fills (the desktop from its command line, the browser from the
// page's address), and putting them into the window.
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.hpp"

enum class StartMode { Grating, SingleSlit, MultipleSlit };

// The start modes as the desktop's command line and the page's address name
// them; none for any other name.
std::optional<StartMode> StartModeNamed(std::string_view name);

// What --export writes, by its file's suffix.
enum class ExportFormat { Png, Svg, Pdf };

struct StartOptions {
  std::optional<StartMode> mode;
  std::optional<int> slits;           // SpinEdit1, 1 to 100
  std::optional<int> openPercent;     // SpinEdit2, 1 to 99
  std::optional<int> wavelength;      // [px] ScrollBar2, 20 up to its Max (clamped there)
  std::optional<int> pathDifference;  // [px] ScrollBar1, 0 up to its Max (clamped there)
  bool theory = false;                // the theory curve over the chart
  bool play = false;                  // play the path difference through after the start
  std::string exportFile;             // (UTF-8) draw without a display, write the picture, end; empty: none
  ExportFormat exportFormat = ExportFormat::Png;  // of exportFile, by its suffix
  std::string tableFile;              // (UTF-8) the same, writing the chart's values as CSV; with exportFile both
  TSize screen{1024, 768};            // [px] the screen the export (and the table) is laid out for
  std::string language = "de";        // of the interface: "de" or "en"
};

// The whole-number start options, as the desktop's command line and the
// page's address name them: what a message says is allowed (German, marked
// in context "CommandLine") and the range; max -1: no upper bound here (the
// screen sets it, see ApplyStartOptions).
struct StartNumber {
  const char* name;
  const char* allowed;
  int min;
  int max;
  std::optional<int> StartOptions::*target;
};
extern const StartNumber kStartNumbers[4];

// Sets the window's controls as if the user had set them before the first
// redraw (Form1 created, not yet shown), without running their redraws: the
// first paint applies them. The wavelength and the path difference are
// moved to, and playing starts, once a paint has drawn the views, and again
// after each later one until the user first presses a key or a mouse button
// in the window, each time as far as that layout's Max allows; a value above
// the Max of the first paint's layout is clamped, with a warning on stderr.
void ApplyStartOptions(const StartOptions& options);
// Whether the first paint's start values are in the window (true where none
// were asked for).
bool StartOptionsApplied();
