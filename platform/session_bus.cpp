#include "platform/session_bus.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

bool SessionBusUnreachable(const SessionBusEnvironment& env, const PathTest& exists, const PathTest& runs) {
  if (env.address) return false;  // named, even if empty: libdbus's to judge
  if (env.runtimeDir && *env.runtimeDir && exists(std::string(env.runtimeDir) + "/bus")) return false;
  if (!env.display || !*env.display) return true;  // no autolaunch without X
  if (runs("/usr/bin/dbus-launch")) return false;
  // Found the way execvp finds it: PATH, or the C library's default without
  // one; an empty entry is the current directory.
  const std::string_view path = env.path ? std::string_view(env.path) : std::string_view("/bin:/usr/bin");
  std::size_t begin = 0;
  while (begin <= path.size()) {
    std::size_t end = path.find(':', begin);
    if (end == std::string_view::npos) end = path.size();
    std::string program(end > begin ? path.substr(begin, end - begin) : std::string_view("."));
    program.append("/dbus-launch");
    if (runs(program)) return false;
    begin = end + 1;
  }
  return true;
}

bool SkipUnreachableSessionBus() {
  SessionBusEnvironment env;
  env.address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  env.runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  env.path = std::getenv("PATH");
  env.display = std::getenv("DISPLAY");
  const auto exists = [](const std::string& file) { return access(file.c_str(), F_OK) == 0; };
  const auto runs = [](const std::string& file) { return access(file.c_str(), X_OK) == 0; };
  if (!SessionBusUnreachable(env, exists, runs)) return false;
  return setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0) == 0;
}
