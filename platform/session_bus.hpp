#pragma once
// Whether a session bus can be found, and telling libdbus not to look for one
// where it cannot.
#include <functional>
#include <string>

// What libdbus goes by when it looks for the session bus.
struct SessionBusEnvironment {
  const char* address = nullptr;     // DBUS_SESSION_BUS_ADDRESS; nullptr: unset
  const char* runtimeDir = nullptr;  // XDG_RUNTIME_DIR
  const char* path = nullptr;        // PATH
  const char* display = nullptr;     // DISPLAY
};

// True when libdbus has no way to reach a session bus: no address is named,
// there is no user bus ($XDG_RUNTIME_DIR/bus), and it cannot autolaunch one,
// which takes an X display and the program dbus-launch (in /usr/bin or on
// PATH). exists(path) tells whether something is at path, runs(path) whether
// it is a program this process may run.
using PathTest = std::function<bool(const std::string&)>;
bool SessionBusUnreachable(const SessionBusEnvironment& env, const PathTest& exists, const PathTest& runs);

// Where SessionBusUnreachable holds for this process, names libdbus's
// "disabled:" address, so that the first query of the accessibility bridge
// gives up at once instead of forking to look for dbus-launch on every
// directory of PATH (a few milliseconds, with the window waiting); the bridge
// is off either way. Returns whether it did. Call it before any thread exists
// (before the QApplication).
bool SkipUnreachableSessionBus();
