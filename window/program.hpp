// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start, run and stop: the body of main on every platform,
// for a normal start and for an export alike, shared with the start-up
// benchmark.
#include <functional>

#include "window/start_options.hpp"

// Starts the application (laid out for options.screen when exporting),
// installs the interface's language, creates Form1, applies the start
// options, calls beforeRun (if any) while the window is still hidden, then
// runs the event loop until the window is closed, or, with an export or a
// table file, draws the window offscreen and writes it as a PNG (SVG, PDF)
// and the values as CSV; releases the background pictures [exit code: 0, or
// 1 when a file cannot be written].
int RunProgram(int& argc, char** argv, const StartOptions& options = {},
               const std::function<void()>& beforeRun = {});
