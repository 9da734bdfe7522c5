// SPDX-License-Identifier: GPL-3.0-or-later
// Random user events on the real window. Every run prints its seed; a failure
// prints the shortest list of events found that still shows it. Rerun a seed
// with INTERFERENZ_SEED=<seed> (and INTERFERENZ_EVENTS=<count> for another length).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "user_events.hpp"

namespace {
// Plays a generated list of user events on a fresh window and, when a check fails, looks for a
// shorter list that fails in the same way. RunSeed leads: the seed settles the screen size and the
// events, PlayAll runs them up to the first problem, and Shrink calls PlayAll again on lists with
// pieces cut out. Replays share no window, since PlayAll builds a new EventHarness for each list.
// Two tests feed it, one with a fixed or given seed and one with a seed taken from the clock.
constexpr std::uint64_t kDefaultSeed = 20011226;
constexpr std::size_t kDefaultEvents = 3000;
constexpr std::size_t kTimeSeededEvents = 2000;
// Shrinking replays from scratch; these bound how long a failure report takes.
constexpr int kMaxReplays = 300;
constexpr std::size_t kMaxReplayedEvents = 60000;

struct Screen {
  int width;
  int height;
};

// The size follows from the seed alone, so a rerun needs no further setting. The draw uses an Rng
// of its own and takes nothing from the numbers GenerateEvents gets.
Screen ScreenFor(std::uint64_t seed) {
  static const Screen kScreens[] = {{1024, 768}, {640, 480}, {800, 600}, {1365, 768}};
  if (seed == kDefaultSeed) return kScreens[0];
  return kScreens[Rng(seed).Next() % std::size(kScreens)];
}

struct Outcome {
  bool failed = false;
  bool atStart = false;
  std::size_t index = 0;  // of the failing event
  std::string problem;
};

// Stops at the first problem, so index names the event that showed it and later events are never
// played. The statistics are copied after a failure too and then cover the events up to it.
Outcome PlayAll(const std::vector<UserEvent>& events, Screen screen, EventHarness::Stats* stats = nullptr) {
  EventHarness harness(screen.width, screen.height);
  Outcome outcome;
  if (std::string p = harness.CheckStart(); !p.empty()) {
    outcome = {true, true, 0, p};
  } else {
    for (std::size_t i = 0; i < events.size() && !outcome.failed; ++i) {
      if (std::string p = harness.Play(events[i]); !p.empty()) outcome = {true, false, i, p};
    }
  }
  if (stats) *stats = harness.Statistics();
  return outcome;
}

// The kind of a failure: its text up to the first number or quotation, so that
// a shorter list failing the same way counts, one failing otherwise does not.
std::string KindOf(const std::string& problem) {
  // "key Left took ScrollBar1 to 5" becomes "key Left took ScrollBar". With no digit or quotation
  // mark the end is npos and the whole text is the kind.
  const std::size_t end = problem.find_first_of("0123456789\"");
  return problem.substr(0, end);
}

// Expects a list that fails with this kind. Each round leaves out one chunk and replays the rest.
// The budget is checked before a replay, so the last one may run past kMaxReplayedEvents.
std::vector<UserEvent> Shrink(std::vector<UserEvent> events, const std::string& kind, Screen screen,
                              int& replays) {
  std::size_t replayed = 0;
  const auto budgetLeft = [&] { return replays < kMaxReplays && replayed < kMaxReplayedEvents; };
  std::size_t parts = 2;
  while (events.size() >= 2 && budgetLeft()) {
    // Rounded up: 10 events in 4 parts give chunks of 3, 3, 3 and 1.
    const std::size_t chunk = (events.size() + parts - 1) / parts;
    bool removed = false;
    for (std::size_t start = 0; start < events.size() && budgetLeft(); start += chunk) {
      std::vector<UserEvent> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(candidate.end(), events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
                       events.end());
      ++replays;
      replayed += candidate.size();
      const Outcome o = PlayAll(candidate, screen);
      if (o.failed && !o.atStart && KindOf(o.problem) == kind) {
        // The failure may come earlier than before; events behind it were not played and can go.
        candidate.resize(o.index + 1);
        events = std::move(candidate);
        // One part is gone, so one part fewer keeps the chunk size about the same when the search
        // starts again at the front.
        parts = std::max<std::size_t>(parts - 1, 2);
        removed = true;
        break;
      }
    }
    if (!removed) {
      // With as many parts as events, each chunk is a single event, and none could be left out.
      if (parts >= events.size()) break;
      parts = std::min(parts * 2, events.size());
    }
  }
  return events;
}

std::uint64_t SeedFromEnvironment(bool& given) {
  const char* s = std::getenv("INTERFERENZ_SEED");
  given = s && *s;
  // Base 0 also reads 0x10 as 16. An empty variable counts as not set.
  return given ? std::strtoull(s, nullptr, 0) : kDefaultSeed;
}

std::size_t CountFromEnvironment(std::size_t fallback) {
  const char* s = std::getenv("INTERFERENZ_EVENTS");
  return s && *s ? static_cast<std::size_t>(std::strtoull(s, nullptr, 10)) : fallback;
}

void RunSeed(std::uint64_t seed, std::size_t count) {
  const Screen screen = ScreenFor(seed);
  std::printf("[ random   ] seed %llu, screen %dx%d, %zu events (rerun: INTERFERENZ_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), screen.width, screen.height, count,
              static_cast<unsigned long long>(seed));
  // Flushed before playing, so the seed is on the output even if an event crashes the process.
  std::fflush(stdout);
  const std::vector<UserEvent> events = GenerateEvents(seed, count);
  EventHarness::Stats stats;
  const Outcome first = PlayAll(events, screen, &stats);
  std::printf("[ random   ] %d events played: %d redrew, %d aimed at a hidden or unfocusable field, %d keys typed,"
              " %d pastes, %d mode changes, path difference up to %d\n",
              stats.events, stats.withRedraw, stats.skipped, stats.keysTyped, stats.pastes, stats.modeChanges,
              stats.maxPathDiff);
  if (!first.failed) return;

  std::ostringstream report;
  report << "seed " << seed << " on a " << screen.width << "x" << screen.height << " screen: ";
  if (first.atStart) {
    report << "the window is wrong before any event: " << first.problem;
    ADD_FAILURE() << report.str();
    return;
  }
  report << first.problem << "\n  after event " << first.index + 1 << " of " << count << ": "
         << Describe(events[first.index]) << "\n";
  int replays = 0;
  const std::vector<UserEvent> prefix(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(first.index + 1));
  const std::vector<UserEvent> shortest = Shrink(prefix, KindOf(first.problem), screen, replays);
  // Shrink returns just the list, so it is played once more for its own message, whose numbers may
  // differ from the first.
  const Outcome last = PlayAll(shortest, screen);
  report << "shortest event list found (" << shortest.size() << " events, " << replays << " replays):\n";
  for (std::size_t i = 0; i < shortest.size(); ++i) report << "  " << i + 1 << ". " << Describe(shortest[i]) << "\n";
  // The shorter count suffices because events are drawn one after another: the first index + 1
  // stay the same whatever the count.
  report << "  which fails with: " << (last.failed ? last.problem : std::string("(no longer fails)")) << "\n"
         << "rerun: INTERFERENZ_SEED=" << seed << " INTERFERENZ_EVENTS=" << first.index + 1
         << " reliability_tests --gtest_filter='RandomEvents.*'";
  ADD_FAILURE() << report.str();
}
}  // namespace

TEST(RandomEvents, FixedSeed) {
  bool given = false;
  const std::uint64_t seed = SeedFromEnvironment(given);
  RunSeed(seed, CountFromEnvironment(kDefaultEvents));
}

TEST(RandomEvents, TimeSeed) {
  bool given = false;
  SeedFromEnvironment(given);
  if (given) GTEST_SKIP() << "INTERFERENZ_SEED is set: only that seed runs";
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The process id in the upper half separates runs started at the same clock tick. The shift
  // leaves at most 48 bits.
  const std::uint64_t seed = Rng(now ^ (static_cast<std::uint64_t>(getpid()) << 32)).Next() >> 16;
  RunSeed(seed, CountFromEnvironment(kTimeSeededEvents));
}
