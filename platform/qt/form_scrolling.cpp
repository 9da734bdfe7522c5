// SPDX-License-Identifier: GPL-3.0-or-later
// The form's widget scrolls where the controls do not fit into it: scroll
// bars along its edges, the wheel, and the focused control kept in view.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "platform/qt/form_window.hpp"

void FormWindow::wheelEvent(QWheelEvent* event) {
  // What no control took: the views, the labels, the bare window.
  if (vertical_ && vertical_->isVisible()) {
    QCoreApplication::sendEvent(vertical_, event);
  } else {
    QWidget::wheelEvent(event);
  }
}

QRect FormWindow::VisibleArea() const {
  if (managed_ || QGuiApplication::platformName() != QLatin1String("xcb")) return rect();
  const QScreen* s = screen();
  if (!s) return rect();
  // Without a frame the client area is where the window was put.
  const QRect onScreen = QRect(s->geometry().topLeft() - geometry().topLeft(), s->geometry().size()) & rect();
  return onScreen.isEmpty() ? rect() : onScreen;
}

QRect FormWindow::ControlsExtent(bool withLabels) const {
  QRect extent;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == horizontal_ || w == vertical_ || w->isWindow()) continue;
    if (!withLabels && qobject_cast<QLabel*>(w)) continue;
    extent |= w->geometry();
  }
  return extent.translated(scrolled_);
}

void FormWindow::UpdateScrolling() {
  // The room the controls need: up to their right and bottom edges and the
  // 4 px that the layout leaves below its lowest button.
  // Scrolling is for controls out of reach. A caption that runs a few
  // pixels past the edge, as the classic layout's longest does at 640 px, is
  // no reason for bars that would then cover the lowest button; once there
  // are bars, they reach the captions too.
  const QRect reach = ControlsExtent(false);
  const QRect extent = ControlsExtent(true);
  const QSize need(extent.right() + 1 + 4, extent.bottom() + 1 + 4);
  const QSize needed(reach.right() + 1 + 4, reach.bottom() + 1 + 4);
  // The bars stand at the right and bottom edges of what can be seen.
  const QRect area = VisibleArea();
  const int right = area.right() + 1;
  const int bottom = area.bottom() + 1;
  bool across = needed.width() > right;
  bool down = needed.height() > bottom;
  // Each bar takes room from the other direction.
  down = down || (across && needed.height() > bottom - TForm::kScrollBarExtent);
  across = across || (down && needed.width() > right - TForm::kScrollBarExtent);
  if (!across && !down && !horizontal_) return;  // never needed: nothing is made
  if (!horizontal_) {
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
      // Tab goes from control to control; the focus scrolls them into view.
      bar->setFocusPolicy(Qt::NoFocus);
      connect(bar, &QScrollBar::valueChanged, this,
              [this] { ScrollTo(QPoint(horizontal_->value(), vertical_->value())); });
    }
  }
  // The view's right and bottom edges [window px].
  const QSize view(right - (down ? TForm::kScrollBarExtent : 0), bottom - (across ? TForm::kScrollBarExtent : 0));
  horizontal_->setRange(0, across ? std::max(0, need.width() - view.width()) : 0);
  vertical_->setRange(0, down ? std::max(0, need.height() - view.height()) : 0);
  horizontal_->setPageStep(std::max(1, view.width() - area.left()));
  vertical_->setPageStep(std::max(1, view.height() - area.top()));
  horizontal_->setSingleStep(20);
  vertical_->setSingleStep(20);
  horizontal_->setGeometry(area.left(), bottom - TForm::kScrollBarExtent, view.width() - area.left(),
                           TForm::kScrollBarExtent);
  vertical_->setGeometry(right - TForm::kScrollBarExtent, area.top(), TForm::kScrollBarExtent,
                         view.height() - area.top());
  horizontal_->setVisible(across);
  vertical_->setVisible(down);
  horizontal_->raise();
  vertical_->raise();
  ScrollTo(QPoint(horizontal_->value(), vertical_->value()));
}

void FormWindow::ScrollTo(QPoint offset) {
  const QPoint by = scrolled_ - offset;
  if (by.isNull()) return;
  scrolled_ = offset;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w != horizontal_ && w != vertical_ && !w->isWindow()) w->move(w->pos() + by);
  }
  if (horizontal_) {
    const QSignalBlocker h(horizontal_), v(vertical_);
    horizontal_->setValue(offset.x());
    vertical_->setValue(offset.y());
  }
}

void FormWindow::ScrollIntoView(QWidget* control) {
  if (!horizontal_ || (!horizontal_->isVisible() && !vertical_->isVisible())) return;
  const QRect area = VisibleArea();
  const QRect view(area.topLeft(), QPoint((vertical_->isVisible() ? vertical_->x() : area.right() + 1) - 1,
                                          (horizontal_->isVisible() ? horizontal_->y() : area.bottom() + 1) - 1));
  const QRect g = control->geometry();
  // The least move that shows the control, its left and top edges first
  // where it is larger than the view.
  auto shift = [](int low, int high, int viewLow, int viewHigh) {
    int by = high > viewHigh ? high - viewHigh : 0;
    if (low - by < viewLow) by = low - viewLow;
    return by;
  };
  QPoint to = scrolled_ + QPoint(shift(g.left(), g.right(), view.left(), view.right()),
                                 shift(g.top(), g.bottom(), view.top(), view.bottom()));
  to.setX(std::clamp(to.x(), 0, horizontal_->maximum()));
  to.setY(std::clamp(to.y(), 0, vertical_->maximum()));
  ScrollTo(to);
}
