// When the program tells libdbus that there is no session bus: only where
// libdbus could not find one in any of its ways.
#include "platform/session_bus.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include <unistd.h>

namespace {

// The four values in env are, in order, the bus address, the runtime directory, PATH and the
// display; nullptr stands for a variable that is not set. files and programs are separate because
// a launcher that exists but may not be run must not count.
struct Case {
  const char* name;
  SessionBusEnvironment env;
  std::set<std::string> files;     // what exists
  std::set<std::string> programs;  // what may be run
  bool unreachable;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SessionBus : public ::testing::TestWithParam<Case> {};

TEST_P(SessionBus, IsUnreachableOnlyWhereLibdbusCouldNotFindOne) {
  const Case& c = GetParam();
  // Both lookups answer from the sets of the case, so the result does not depend on what is
  // installed on the machine running the test.
  const auto exists = [&](const std::string& f) { return c.files.count(f) > 0; };
  const auto runs = [&](const std::string& f) { return c.programs.count(f) > 0; };
  EXPECT_EQ(SessionBusUnreachable(c.env, exists, runs), c.unreachable);
}

constexpr const char* kPath = "/usr/local/bin:/usr/bin:/bin";

// A display is needed only for starting a bus through dbus-launch. A named address or an existing
// user bus socket counts without one, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Environments, SessionBus,
    ::testing::Values(
        Case{"nothing_to_find", {nullptr, nullptr, kPath, ":0"}, {}, {}, true},
        Case{"address_named", {"unix:path=/run/user/1000/bus", nullptr, kPath, ":0"}, {}, {}, false},
        Case{"empty_address_is_left_to_libdbus", {"", nullptr, kPath, ":0"}, {}, {}, false},
        Case{"user_bus_socket", {nullptr, "/run/user/1000", kPath, ":0"}, {"/run/user/1000/bus"}, {}, false},
        Case{"runtime_dir_without_bus", {nullptr, "/run/user/1000", kPath, ":0"}, {"/run/user/1000"}, {}, true},
        Case{"dbus_launch_in_its_own_place", {nullptr, nullptr, "/opt/bin", ":0"}, {}, {"/usr/bin/dbus-launch"},
             false},
        Case{"dbus_launch_on_path", {nullptr, nullptr, kPath, ":0"}, {}, {"/usr/local/bin/dbus-launch"}, false},
        Case{"dbus_launch_that_may_not_run", {nullptr, nullptr, kPath, ":0"}, {"/usr/local/bin/dbus-launch"}, {},
             true},
        Case{"no_path_means_the_default", {nullptr, nullptr, nullptr, ":0"}, {}, {"/bin/dbus-launch"}, false},
        Case{"empty_path_entry_is_the_current_directory", {nullptr, nullptr, "/usr/local/bin::/sbin", ":0"}, {},
             {"./dbus-launch"}, false},
        Case{"no_autolaunch_without_a_display", {nullptr, nullptr, kPath, nullptr}, {}, {"/usr/bin/dbus-launch"},
             true},
        Case{"user_bus_without_a_display", {nullptr, "/run/user/1000", kPath, nullptr}, {"/run/user/1000/bus"}, {},
             false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The real environment: a named address is never replaced.
TEST(SessionBusEnvironment, ANamedAddressStays) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
  EXPECT_FALSE(SkipUnreachableSessionBus());
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/nowhere");
}

TEST(SessionBusEnvironment, NothingToFindNamesTheDisabledAddress) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("XDG_RUNTIME_DIR");
  // The display stays set, so that the missing launcher decides the result and not a missing
  // display.
  setenv("DISPLAY", ":0", 1);
  setenv("PATH", "/nonexistent-directory", 1);
  // The launcher is also looked for in this fixed place, whatever PATH says. No environment
  // variable can hide it there, so the test cannot be made on a machine that has it.
  if (access("/usr/bin/dbus-launch", X_OK) == 0) GTEST_SKIP() << "dbus-launch is installed here";
  EXPECT_TRUE(SkipUnreachableSessionBus());
  // A result of true goes with a change to the environment of this process, which is where libdbus
  // reads the address.
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

}  // namespace
