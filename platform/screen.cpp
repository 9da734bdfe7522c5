#include "platform/screen.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The one test seam of the window layer.
QSize& Override() {
  static QSize size;
  return size;
}
QSize Real() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(640, 480);
}
}  // namespace

int TScreen::Width() { return Override().isEmpty() ? Real().width() : Override().width(); }
int TScreen::Height() { return Override().isEmpty() ? Real().height() : Override().height(); }
void TScreen::OverrideSize(int width, int height) { Override() = QSize(width, height); }
