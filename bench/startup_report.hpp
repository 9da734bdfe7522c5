// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two start-up programs print when their first frame is on the
// screen: the wall-clock time of that moment and the process's peak memory.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

// Peak resident set size of this process so far [KiB], 0 if unknown.
inline long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Wall-clock time [microseconds since the epoch].
inline long long NowUs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// One line for startup.sh: first_frame_us=<microseconds since the epoch>
// peak_rss_kib=<KiB>.
inline void ReportFirstFrame(long long us) {
  std::printf("first_frame_us=%lld peak_rss_kib=%ld\n", us, PeakRssKiB());
  std::fflush(stdout);
}

// Reports the first frame and quits at the moment the paint pass that
// completed it has been flushed to the window. Qt paints and flushes a
// window while it handles the window system's expose event (or its own
// update request); this delivers those events itself, takes the time right
// after each one and then asks complete() whether the frame now on the window
// is the whole first frame. Both start-up programs are measured at this same
// point. It watches the window from the widget's Show event on, before the
// widget's own handlers can add filters of their own, so it is the last
// filter to see an event, and delivering it only takes Qt's last step.
class FirstFlush : public QObject {
 public:
  // newPass (if given) is called before each delivered event, so that
  // complete() can judge what that one paint pass drew.
  FirstFlush(QWidget* window, std::function<bool()> complete, std::function<void()> newPass = {})
      : window_(window), complete_(std::move(complete)), newPass_(std::move(newPass)) {
    // The window system's window exists once the widget is being shown.
    if (QWindow* handle = window->windowHandle()) {
      handle->installEventFilter(this);
    } else {
      window->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show && window_->windowHandle()) {
        window_->removeEventFilter(this);
        window_->windowHandle()->installEventFilter(this);
      }
      return false;
    }
    const bool paints = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    if (done_ || delivering_ || !paints) return false;
    if (newPass_) newPass_();
    delivering_ = true;
    watched->event(event);
    delivering_ = false;
    const long long flushed = NowUs();
    if (complete_()) {
      done_ = true;
      ReportFirstFrame(flushed);
      QApplication::quit();
    }
    return true;
  }

 private:
  QWidget* window_;
  std::function<bool()> complete_;
  std::function<void()> newPass_;
  bool delivering_ = false, done_ = false;
};
