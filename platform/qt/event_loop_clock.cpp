// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_loop_clock.hpp"

#include <QTimer>

#include "platform/timer.hpp"

namespace {
// Owns one QTimer, connected to the tick for the object's whole life. Destroying the object
// destroys the timer too, so no tick comes after that.
class QtTicks : public TTimerTicks {
 public:
  explicit QtTicks(std::function<void()> tick) {
    QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
  }
  // Ticks repeat until Stop; a call while running starts the interval afresh.
  void Start(int intervalMs) override { timer_.start(intervalMs); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

class QtClock : public TTimeSource {
 public:
  std::unique_ptr<TTimerTicks> NewTicks(std::function<void()> tick) override {
    return std::make_unique<QtTicks>(std::move(tick));
  }
};
}  // namespace

TTimeSource& EventLoopClock() {
  // Holds nothing: every timer's state lives in its own ticks.
  static QtClock clock;
  return clock;
}
