// The program's own start-up, exactly as main.cpp runs it, ended right after
// the first complete frame: both views drawn for the design settings and
// painted into the window. Reports when that was and the peak memory.
#include <QApplication>
#include <QEvent>
#include <QObject>

#include "bench/startup_report.hpp"
#include "drawing/backgrounds.hpp"
#include "model/experiment_state.hpp"
#include "platform/application.hpp"
#include "platform/paint_box.hpp"
#include "window/unit1.hpp"

namespace {

// Watches the paint events of both paint boxes; once each has been painted
// with its view drawn, the event loop ends as soon as the frame is complete.
class FirstFrame : public QObject {
 public:
  FirstFrame() {
    Form1->PaintBox1->installEventFilter(this);
    Form1->PaintBox2->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_ && ViewsDrawn()) {
      if (watched == Form1->PaintBox1) chart_ = true;
      if (watched == Form1->PaintBox2) phasors_ = true;
      if (chart_ && phasors_) {
        done_ = true;
        // Queued: runs once this paint pass has been flushed to the window.
        QMetaObject::invokeMethod(
            qApp,
            [] {
              ReportFirstFrame();
              QApplication::quit();
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  // RedrawAll has run for the design settings.
  static bool ViewsDrawn() {
    return State.ChartBackground && State.PhasorBackground && State.WavelengthPx >= 1 &&
           State.SlitCount >= 1;
  }

  bool chart_ = false, phasors_ = false, done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  int code = 0;
  {
    TApplication Application(argc, argv);
    Application.CreateForm(Form1);
    FirstFrame watch;
    code = Application.Run();
  }
  ReleaseBackgrounds();
  return code;
}
