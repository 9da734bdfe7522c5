#include "platform/scroll_bar.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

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

QRect TScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The style draws the thumb's edges just outside its own rectangle.
  return style()
      ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this)
      .adjusted(-4, -4, 4, 4)
      .intersected(rect());
}

void TScrollBar::sliderChange(SliderChange change) {
  if (change != SliderValueChange || paintedThumb_.isNull()) {
    QScrollBar::sliderChange(change);
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The arrows too, in case a style marks the end that is reached.
  for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    update(style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this));
  }
  update(paintedThumb_);
  update(ThumbRect());
}

void TScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  paintedThumb_ = ThumbRect();
  if (!hasFocus()) return;
  QPainter painter(this);
  // Dotted in the text colour, as the classic desktop marks a focused control.
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidth(1);
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
