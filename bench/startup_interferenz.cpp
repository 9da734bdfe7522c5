// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, exactly as main.cpp runs it, ended right after
// the first complete frame: both views drawn for the design settings, painted
// and flushed to the window. Reports when that was and the peak memory.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <algorithm>
#include <memory>

#include "bench/startup_report.hpp"
#include "platform/paint_box.hpp"
#include "window/program.hpp"
#include "window/unit1.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Watches the paint events of both paint boxes: the frame is complete once
// both have been painted in one pass with their views drawn into their
// pictures (the chart's axis and the red resultant of the phasor view).
class ViewsPainted : public QObject {
 public:
  ViewsPainted() {
    QtWidget(*Form1->PaintBox1)->installEventFilter(this);
    QtWidget(*Form1->PaintBox2)->installEventFilter(this);
  }

  void NewPass() { chart_ = phasors_ = false; }
  bool Complete() const { return chart_ && phasors_ && ChartDrawn() && PhasorsDrawn(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (watched == QtWidget(*Form1->PaintBox1)) chart_ = true;
      if (watched == QtWidget(*Form1->PaintBox2)) phasors_ = true;
    }
    return false;
  }

 private:
  static bool ChartDrawn() {
    const QImage& chart = BufferOf(*Form1->PaintBox1);
    return chart.height() > 20 && chart.pixel(16, chart.height() / 2) == 0xFF000000u;
  }
  static bool PhasorsDrawn() {
    const QImage& phasors = BufferOf(*Form1->PaintBox2);
    for (int y = 0; y < phasors.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(phasors.constScanLine(y));
      if (std::find(line, line + phasors.width(), 0xFFFF0000u) != line + phasors.width()) return true;
    }
    return false;
  }

  bool chart_ = false, phasors_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // Watchers made before the loop runs and kept until it ends.
  std::unique_ptr<ViewsPainted> views;
  std::unique_ptr<FirstFlush> watch;
  const int code = RunProgram(argc, argv, {}, [&] {
    views = std::make_unique<ViewsPainted>();
    watch = std::make_unique<FirstFlush>(
        QtWidget(*Form1), [v = views.get()] { return v->Complete(); }, [v = views.get()] { v->NewPass(); });
  });
  return code;
}
