#include "platform/scroll_bar.hpp"

#include <QKeyEvent>
#include <QPainter>

TScrollBar::TScrollBar(QWidget* parent) : TControlOf<QScrollBar>(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(1);  // clicks into the trough and Page keys move by one, too
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // As on the classic desktop: Up and Left step back, Down and Right forward.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) break;
      setValue(value() - 1);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) break;
      setValue(value() + 1);
      return;
    case Qt::Key_Home:
      setValue(minimum());
      return;
    case Qt::Key_End:
      setValue(maximum());
      return;
    case Qt::Key_PageUp:
      setValue(value() - 1);
      return;
    case Qt::Key_PageDown:
      setValue(value() + 1);
      return;
    default:
      break;
  }
  event->ignore();  // Esc and accelerators go on to the window
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  // Dotted in the text colour, as the classic desktop marks a focused control.
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidth(1);
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
