// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stepped_clock.hpp"

#include <algorithm>

// Keeps a list of the live Ticks and steps time from one due tick to the next. Each Ticks enters
// itself in the list when made and leaves it when destroyed. If the clock goes first, it clears
// their clock_, after which Start does no more than Stop.
class TSteppedClock::Ticks : public TTimerTicks {
 public:
  Ticks(TSteppedClock* clock, std::function<void()> tick) : clock_(clock), tick_(std::move(tick)) {
    clock_->ticks_.push_back(this);
  }
  ~Ticks() override {
    if (clock_) std::erase(clock_->ticks_, this);
  }
  void Start(int intervalMs) override {
    // An interval of 0 would leave due_ where it is, and Advance would never end.
    if (!clock_ || intervalMs <= 0) return Stop();
    running_ = true;
    interval_ = intervalMs;
    due_ = clock_->now_ + intervalMs;
    order_ = clock_->starts_++;
  }
  void Stop() override { running_ = false; }

 private:
  friend class TSteppedClock;
  TSteppedClock* clock_;
  std::function<void()> tick_;
  bool running_ = false;
  int interval_ = 0;
  std::int64_t due_ = 0;
  std::uint64_t order_ = 0;
};

TSteppedClock::~TSteppedClock() {
  for (Ticks* t : ticks_) {
    t->clock_ = nullptr;
    t->running_ = false;
  }
}

std::unique_ptr<TTimerTicks> TSteppedClock::NewTicks(std::function<void()> tick) {
  return std::make_unique<Ticks>(this, std::move(tick));
}

void TSteppedClock::Advance(std::int64_t ms) {
  const std::int64_t until = now_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    // Looked up afresh each time: a tick may start, stop or destroy timers.
    Ticks* next = nullptr;
    for (Ticks* t : ticks_) {
      if (!t->running_ || t->due_ > until) continue;
      if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)) next = t;
    }
    if (!next) break;
    now_ = next->due_;
    // Moved on before the call, so that a Start or Stop inside the tick has the last word. Started
    // at 0 with interval 10, Advance(25) ticks at 10 and 20 and leaves due_ at 30.
    next->due_ += next->interval_;
    next->tick_();
  }
  now_ = until;
}
