// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTimer: calls OnTimer every Interval milliseconds while Enabled, on the
// user-interface thread. Its ticks come from a time source: the platform's
// real clock unless a test puts a clock of its own in its place.
#include <functional>
#include <memory>

#include "platform/types.hpp"

// One timer's ticks on a time source; stopped until started.
class TTimerTicks {
 public:
  virtual ~TTimerTicks() = default;
  // The first tick intervalMs [ms] from now, then one every intervalMs;
  // started again, the count starts afresh.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};

// Where timers get their ticks from.
class TTimeSource {
 public:
  virtual ~TTimeSource() = default;
  // Stopped ticks that call tick each time.
  virtual std::unique_ptr<TTimerTicks> NewTicks(std::function<void()> tick) = 0;
};

class TTimer {
 public:
  // Disabled, with Interval 1000, on the platform's real clock.
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  // [ms]; 0 or less: no ticks even while enabled. Changed while running, the
  // next tick comes a whole new interval later.
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Takes the ticks from source from now on, running on if it was [not
  // owned]. Ticks of a source that is gone never come.
  void SetTimeSource(TTimeSource& source);

  // Runs once per tick; Sender is null. It may disable the timer.
  TNotifyEvent OnTimer;

 private:
  void Restart();

  int interval_ = 1000;
  bool enabled_ = false;
  std::unique_ptr<TTimerTicks> ticks_;
};
