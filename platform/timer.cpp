// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.hpp"

#include "platform/event_loop_clock.hpp"

// Drives OnTimer from a replaceable TTimerTicks: a changed interval, enabled state or source ends
// in Restart, which starts or stops the ticks by the current fields. OnTimer is looked up at each
// tick, so it may be set later or left empty.
TTimer::TTimer() : ticks_(EventLoopClock().NewTicks([this] {
    if (OnTimer) OnTimer(nullptr);
  })) {}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Restart();
}

void TTimer::SetTimeSource(TTimeSource& source) {
  ticks_->Stop();
  ticks_ = source.NewTicks([this] {
    if (OnTimer) OnTimer(nullptr);
  });
  Restart();
}

void TTimer::Restart() {
  if (enabled_ && interval_ > 0) {
    ticks_->Start(interval_);
  } else {
    ticks_->Stop();
  }
}
