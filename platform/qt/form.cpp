// SPDX-License-Identifier: GPL-3.0-or-later
// The window on Qt: TForm's members that need the platform, on the widget
// behind it (form_window.hpp), which shows it, passes the platform's focus
// and keys to the kit's rules (platform/form.cpp), and does what the window
// system needs of it (managed or bare, scrolling, exposures).
#include "platform/form.hpp"

#include <QWindow>

#include <memory>
#include <vector>

#include "platform/qt/form_window.hpp"
#include "platform/qt/widgets.hpp"

TForm::TForm() : TControl(nullptr, std::make_unique<TControlWidget>(new FormWindow())) {
  BindWidget(*this);
  WindowOf(*this)->Attach();
}

TForm::~TForm() {
  WindowOf(*this)->Detach();
  ReleaseAll();
}

std::string TForm::Caption() const { return ToStdString(QtWidget(*this)->windowTitle()); }
void TForm::SetCaption(const std::string& caption) { QtWidget(*this)->setWindowTitle(ToQString(caption)); }

void TForm::SetBounds(int left, int top, int width, int height) {
  FormWindow* w = WindowOf(*this);
  w->outer_ = QRect(left, top, width, height);
  w->ApplyBounds();
}

TRect TForm::OuterBounds() const {
  const QRect& r = WindowOf(*this)->outer_;
  return {r.x(), r.y(), r.width(), r.height()};
}

void TForm::SetClientSize(int width, int height) {
  FormWindow* w = WindowOf(*this);
  const QMargins m = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
  w->outer_ = QRect(w->outer_.topLeft(), QSize(width + m.left() + m.right(), height + m.top() + m.bottom()));
  w->normal_ = QRect(w->outer_.topLeft() + QPoint(m.left(), m.top()), QSize(width, height));
  w->ApplyBounds();
  // A managed window is shown maximised; this is the size it is restored to.
  if (w->managed_ && !w->isVisible()) w->FitIntoWorkArea();
}

void TForm::SetFixedFrame(bool fixed) {
  WindowOf(*this)->fixedFrame_ = fixed;
  WindowOf(*this)->ApplyBounds();
}

void TForm::SetNoFrame() { QtWidget(*this)->setWindowFlag(Qt::FramelessWindowHint, true); }
void TForm::Show() { QtWidget(*this)->show(); }
void TForm::ShowOffscreen() {
  QWidget* widget = QtWidget(*this);
  // Qt's copy of the window for the screen is never needed, and is as large
  // as the picture: with its updates off Qt neither paints nor keeps one.
  // The views still draw when uncovered, into their own pictures.
  widget->setUpdatesEnabled(false);
  widget->show();
}
void TForm::Close() { QtWidget(*this)->close(); }
bool TForm::Managed() const { return WindowOf(*this)->managed_; }
int TForm::ClientWidth() const { return QtWidget(*this)->width(); }
int TForm::ClientHeight() const { return QtWidget(*this)->height(); }

TPoint TForm::Scrolled() const {
  const QPoint s = WindowOf(*this)->scrolled_;
  return {s.x(), s.y()};
}

void TForm::FocusWidget(TWinControl* control) { QtWidget(*control)->setFocus(Qt::OtherFocusReason); }

void TForm::ChainTabStops(const std::vector<TWinControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(QtWidget(*order[i - 1]), QtWidget(*order[i]));
}
