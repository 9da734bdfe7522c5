// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSteppedClock: a time source that stands still until it is advanced, so
// that a test decides when timers tick instead of waiting for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/timer.hpp"

class TSteppedClock : public TTimeSource {
 public:
  TSteppedClock() = default;
  // Timers still on the clock tick no more.
  ~TSteppedClock() override;
  TSteppedClock(const TSteppedClock&) = delete;
  TSteppedClock& operator=(const TSteppedClock&) = delete;

  std::unique_ptr<TTimerTicks> NewTicks(std::function<void()> tick) override;

  // Moves the time on by ms [ms]: every tick that falls due on the way runs,
  // the earliest first (ties in the order the timers were started), each at
  // its own time, so that a timer started or stopped by a tick counts from
  // then.
  void Advance(std::int64_t ms);
  // [ms] since the clock was made.
  std::int64_t Now() const { return now_; }

 private:
  class Ticks;

  std::int64_t now_ = 0;
  std::uint64_t starts_ = 0;
  std::vector<Ticks*> ticks_;
};
