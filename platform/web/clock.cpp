// SPDX-License-Identifier: GPL-3.0-or-later
// The page's clock and its queue of calls for later. Timers tick on the
// display's frames (requestAnimationFrame), at most once a frame: a timer of
// one frame's interval steps once with every frame the screen shows, and
// longer ones tick on the first frame at or after they fall due.
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/call_queue.hpp"
#include "platform/event_loop_clock.hpp"
#include "platform/timer.hpp"

EM_JS(void, interferenz_want_frames, (), { InterferenzKit.wantFrames(); });
EM_JS(double, interferenz_now, (), { return performance.now(); });
EM_JS(void, interferenz_queue_call, (int id), { InterferenzKit.queueCall(id); });

namespace {
// A frame comes up to this much early for a tick that falls due with it [ms].
constexpr double kFrameSlack = 1.0;

class FrameTicks;

std::vector<FrameTicks*>& Running() {
  static std::vector<FrameTicks*> running;
  return running;
}

class FrameTicks : public TTimerTicks {
 public:
  explicit FrameTicks(std::function<void()> tick) : tick_(std::move(tick)) {}
  ~FrameTicks() override { Stop(); }
  void Start(int intervalMs) override {
    Stop();
    interval_ = intervalMs;
    due_ = interferenz_now() + intervalMs;
    Running().push_back(this);
    interferenz_want_frames();
  }
  void Stop() override { std::erase(Running(), this); }
  // One frame at now [ms]: a tick if one fell due.
  void Frame(double now) {
    if (now + kFrameSlack < due_) return;
    due_ += interval_;
    // Behind by more than a tick (a hidden page): count afresh from now.
    if (due_ + kFrameSlack < now) due_ = now + interval_;
    tick_();
  }
  bool IsRunning() const { return std::find(Running().begin(), Running().end(), this) != Running().end(); }

 private:
  std::function<void()> tick_;
  int interval_ = 0;
  double due_ = 0;
};

class FrameClock : public TTimeSource {
 public:
  std::unique_ptr<TTimerTicks> NewTicks(std::function<void()> tick) override {
    return std::make_unique<FrameTicks>(std::move(tick));
  }
};

// The queued calls by their number; a queue that goes drops its own.
struct Queued {
  TCallQueueContext* context;
  std::function<void()> call;
};
std::map<int, Queued>& Calls() {
  static std::map<int, Queued> calls;
  return calls;
}
int next_call = 1;
}  // namespace

TTimeSource& EventLoopClock() {
  static FrameClock clock;
  return clock;
}

class TCallQueueContext {};

TCallQueue::TCallQueue() : context_(new TCallQueueContext) {}

TCallQueue::~TCallQueue() {
  std::erase_if(Calls(), [this](const auto& c) { return c.second.context == context_; });
  delete context_;
}

void TCallQueue::Queue(std::function<void()> call) {
  const int id = next_call++;
  Calls()[id] = {context_, std::move(call)};
  interferenz_queue_call(id);
}

extern "C" {
// A display frame at now [ms]; whether frames are still wanted.
EMSCRIPTEN_KEEPALIVE int interferenz_frame(double now) {
  // A tick may start and stop timers, its own and others.
  const std::vector<FrameTicks*> due = Running();
  for (FrameTicks* t : due) {
    if (t->IsRunning()) t->Frame(now);
  }
  return Running().empty() ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE void interferenz_run_queued(int id) {
  const auto it = Calls().find(id);
  if (it == Calls().end()) return;
  std::function<void()> call = std::move(it->second.call);
  Calls().erase(it);
  call();
}
}
