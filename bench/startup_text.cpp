// A second yardstick: the bare window with one line of text in it, the least
// a window with a caption costs (Qt sets up its font database for the first
// text). Same report as the other two start-up programs.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "bench/startup_report.hpp"

namespace {

class TextWindow : public QWidget {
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
  TextWindow window;
  window.setGeometry(-4, -4, screen.width() + 8, screen.height() + 8);
  QLabel caption("Amplitudenquadrat", &window);
  caption.move(8, 8);
  window.show();
  return QApplication::exec();
}
