// SPDX-License-Identifier: GPL-3.0-or-later
// TTimer: ticks while enabled, on the event loop's real clock and on a
// stepped clock that a test advances; the same rules on both.
#include "platform/timer.hpp"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/wait_for.hpp"
#include "platform/stepped_clock.hpp"

namespace {

TEST(Timer, StartsDisabledWithTheUsualInterval) {
  TTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
}

// ---------------------------------------------------------------------------
// On the event loop's clock, as the program runs.

TEST(EventLoopTimer, TicksWhileEnabledAndNoMoreOnceDisabled) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](TObject* sender) {
    // The timer has no object to name as sender, so handlers receive null and must not use it.
    EXPECT_EQ(sender, nullptr);
    ++ticks;
  };
  timer.SetInterval(16);
  // Handler and interval are both set by now, so being disabled is the one thing that holds the
  // ticks back.
  QTest::qWait(5 * 16);
  EXPECT_EQ(ticks, 0) << "ticked while disabled";
  QElapsedTimer elapsed;
  // Started just before the timer is enabled, so the measured time covers all three intervals; the
  // check below asks for at least 3 * 16 - 3 = 45 ms.
  elapsed.start();
  timer.SetEnabled(true);
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; })) << "ticked " << ticks << " times";
  // Never early: three intervals have passed (the event loop's timers may
  // come a little late, never sooner than about their interval).
  EXPECT_GE(elapsed.elapsed(), 3 * 16 - 3);
  timer.SetEnabled(false);
  const int stoppedAt = ticks;
  QTest::qWait(10 * 16);
  EXPECT_EQ(ticks, stoppedAt) << "ticked after it was disabled";
}

TEST(EventLoopTimer, DisabledByItsOwnTickTicksOnce) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    // Disabling from inside the handler has to cancel the next tick too; the wait of ten intervals
    // below would show one that had still been due.
    timer.SetEnabled(false);
  };
  timer.SetInterval(5);
  timer.SetEnabled(true);
  ASSERT_TRUE(WaitFor([&] { return ticks == 1; })) << "ticked " << ticks << " times";
  QTest::qWait(10 * 5);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
}

// An interval of 0 leaves the timer enabled but silent. Setting an interval later is enough to
// start the ticks, with no second SetEnabled.
TEST(EventLoopTimer, NoTicksWithoutAnInterval) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(0);
  timer.SetEnabled(true);
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(timer.Enabled()) << "enabled, only idle";
  timer.SetInterval(5);
  ASSERT_TRUE(WaitFor([&] { return ticks >= 1; })) << "never ticked";
}

TEST(EventLoopTimer, ADestroyedTimerTicksNoMore) {
  // Declared outside the block, so that the counter outlives the timer and a late tick could still
  // be counted.
  int ticks = 0;
  {
    TTimer timer;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(1);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return ticks >= 1; })) << "never ticked";
  }
  const int before = ticks;
  QTest::qWait(20);
  EXPECT_EQ(ticks, before);
}

// ---------------------------------------------------------------------------
// On a stepped clock: ticks come only inside Advance, each at its own time.

// The clock's time at each tick of a timer.
struct Recorder {
  TSteppedClock& clock;
  std::vector<std::int64_t> times;
  // The handler keeps a pointer to this Recorder, which therefore must stay in place for as long
  // as the timer may tick.
  TNotifyEvent Event() {
    return [this](TObject*) { times.push_back(clock.Now()); };
  }
};
using Times = std::vector<std::int64_t>;

TEST(SteppedTimer, TicksOncePerIntervalOfTheTimeAdvanced) {
  TSteppedClock clock;
  TTimer timer;
  Recorder r{clock, {}};
  timer.OnTimer = r.Event();
  timer.SetTimeSource(clock);
  timer.SetInterval(16);
  timer.SetEnabled(true);
  clock.Advance(15);
  EXPECT_EQ(r.times, Times{});
  clock.Advance(1);
  EXPECT_EQ(r.times, Times{16});
  // The clock goes from 16 to 69, past the ticks due at 32, 48 and 64. Each is stamped with its
  // own time and not with the 69 at which Advance ends; the 11 that follow reach the next one at
  // 80.
  clock.Advance(16 * 3 + 5);
  EXPECT_EQ(r.times, (Times{16, 32, 48, 64}));
  EXPECT_EQ(clock.Now(), 69);
  clock.Advance(11);
  EXPECT_EQ(r.times, (Times{16, 32, 48, 64, 80}));
}

TEST(SteppedTimer, EnabledAgainCountsFromThen) {
  TSteppedClock clock;
  TTimer timer;
  Recorder r{clock, {}};
  timer.OnTimer = r.Event();
  timer.SetTimeSource(clock);
  timer.SetInterval(10);
  timer.SetEnabled(true);
  clock.Advance(25);
  timer.SetEnabled(false);
  clock.Advance(100);
  EXPECT_EQ(r.times, (Times{10, 20}));
  // The clock stands at 125, and the 5 left over from before the stop are dropped, so the tick
  // comes at 135.
  timer.SetEnabled(true);
  clock.Advance(15);
  EXPECT_EQ(r.times, (Times{10, 20, 135}));
  // A new interval while it runs: the next tick a whole new interval on.
  timer.SetInterval(30);
  // The clock stands at 140 when the interval becomes 30, so the tick is due at 170; the one after
  // it, at 200, lies beyond the 180 reached here.
  clock.Advance(40);
  EXPECT_EQ(r.times, (Times{10, 20, 135, 170}));
}

TEST(SteppedTimer, TimersTickInTheOrderOfTheirTimes) {
  TSteppedClock clock;
  TTimer fast;
  TTimer slow;
  std::vector<std::string> order;
  fast.OnTimer = [&](TObject*) { order.push_back("fast@" + std::to_string(clock.Now())); };
  slow.OnTimer = [&](TObject*) { order.push_back("slow@" + std::to_string(clock.Now())); };
  for (TTimer* t : {&slow, &fast}) t->SetTimeSource(clock);
  slow.SetInterval(20);
  fast.SetInterval(10);
  slow.SetEnabled(true);  // started first: first at a tie
  fast.SetEnabled(true);
  clock.Advance(45);
  // Both timers are due at 20 and 40, and there slow comes first although fast ticks more often.
  EXPECT_EQ(order, (std::vector<std::string>{"fast@10", "slow@20", "fast@20", "fast@30", "slow@40", "fast@40"}));
}

TEST(SteppedTimer, ATickMayStopItselfOrStartAnother) {
  TSteppedClock clock;
  TTimer first;
  TTimer second;
  Recorder r1{clock, {}};
  Recorder r2{clock, {}};
  first.SetTimeSource(clock);
  second.SetTimeSource(clock);
  first.SetInterval(16);
  second.SetInterval(5);
  first.OnTimer = [&](TObject* s) {
    r1.Event()(s);
    first.SetEnabled(false);
    // The second timer is started at 16, in the middle of Advance(30), and still ticks in that
    // same call at 21 and 26; its next tick, at 31, would be too late.
    second.SetEnabled(true);
  };
  second.OnTimer = r2.Event();
  first.SetEnabled(true);
  clock.Advance(30);
  EXPECT_EQ(r1.times, Times{16});
  EXPECT_EQ(r2.times, (Times{21, 26}));
}

TEST(SteppedTimer, NothingTicksWithoutAnIntervalOrAfterTheClockIsGone) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  {
    // The clock ends with this block while the timer is still enabled and lives on.
    TSteppedClock clock;
    timer.SetTimeSource(clock);
    timer.SetInterval(0);
    timer.SetEnabled(true);
    clock.Advance(1000);
    EXPECT_EQ(ticks, 0);
    timer.SetInterval(100);
    clock.Advance(100);
    EXPECT_EQ(ticks, 1);
  }
  // Longer than the interval of 100, so a timer that fell back to the event loop would have ticked
  // by now.
  QTest::qWait(150);
  EXPECT_EQ(ticks, 1) << "ticks came from elsewhere";
  EXPECT_TRUE(timer.Enabled());
  timer.SetEnabled(false);
}

TEST(SteppedTimer, ARunningTimerCarriesOnOnTheNewSource) {
  TSteppedClock clock;
  TTimer timer;
  Recorder r{clock, {}};
  timer.OnTimer = r.Event();
  timer.SetInterval(10);
  timer.SetEnabled(true);
  // The timer is already running on the event loop and moves to the clock without being enabled
  // again; its interval counts from the clock's time at the change, here 0.
  timer.SetTimeSource(clock);
  clock.Advance(10);
  EXPECT_EQ(r.times, Times{10});
  // A timer destroyed while the clock goes on is simply gone.
  auto other = std::make_unique<TTimer>();
  int otherTicks = 0;
  other->OnTimer = [&](TObject*) { ++otherTicks; };
  other->SetTimeSource(clock);
  other->SetInterval(1);
  other->SetEnabled(true);
  // This timer starts at 10 and ticks at 11, 12 and 13. It is destroyed before the clock moves on
  // to 23, while the first timer still ticks at 20.
  clock.Advance(3);
  other.reset();
  clock.Advance(10);
  EXPECT_EQ(otherTicks, 3);
  EXPECT_EQ(r.times, (Times{10, 20}));
}
}  // namespace
