// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt Widgets window of the size the
// program's window takes (the screen and 4 pixels beyond each edge), shown and
// painted once, then quit. Reports when its first frame was complete and the
// peak memory. Built a second time as startup_text, with one line of text in
// it: the least a window with a caption costs (Qt sets up its font database
// for the first text).
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "bench/startup_report.hpp"

#ifndef STARTUP_WITH_TEXT
#define STARTUP_WITH_TEXT 0
#endif

namespace {

constexpr bool kWithText = STARTUP_WITH_TEXT;

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    painted = true;
  }

 public:
  bool painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QSize screen = QGuiApplication::primaryScreen()->size();
  BareWindow window;
  window.setGeometry(-4, -4, screen.width() + 8, screen.height() + 8);
  QLabel caption("Amplitudenquadrat");
  if (kWithText) {
    caption.setParent(&window);
    caption.move(8, 8);
  }
  window.show();
  FirstFlush watch(
      &window, [&window] { return window.painted; }, [&window] { window.painted = false; });
  return QApplication::exec();
}
