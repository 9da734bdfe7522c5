// The yardstick for start-up: a bare Qt Widgets window of the size the
// program's window takes (the screen and 4 pixels beyond each edge), shown and
// painted once, then quit. Reports when its first frame was complete and the
// peak memory.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "bench/startup_report.hpp"

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    if (painted_) return;
    painted_ = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
          ReportFirstFrame();
          QApplication::quit();
        },
        Qt::QueuedConnection);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QSize screen = QGuiApplication::primaryScreen()->size();
  BareWindow window;
  window.setGeometry(-4, -4, screen.width() + 8, screen.height() + 8);
  window.show();
  return QApplication::exec();
}
