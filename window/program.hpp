#pragma once
// The program's start, run and stop: the body of main, shared with the
// start-up benchmark.
#include <functional>

// Starts the application, creates Form1, calls beforeRun (if any) while the
// window is still hidden, runs the event loop until the window is closed and
// releases the background pictures [exit code].
int RunProgram(int& argc, char** argv, const std::function<void()>& beforeRun = {});
