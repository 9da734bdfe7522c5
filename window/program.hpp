#pragma once
// The program's start, run and stop: the body of main, shared with the
// start-up benchmark.
#include <QString>
#include <functional>

// Starts the application, installs the interface's language ("de" or "en",
// see InstallLanguage), creates Form1, calls beforeRun (if any) while the
// window is still hidden, runs the event loop until the window is closed and
// releases the background pictures [exit code].
int RunProgram(int& argc, char** argv, const std::function<void()>& beforeRun = {},
               const QString& language = QStringLiteral("de"));
