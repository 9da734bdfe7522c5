#include "platform/form.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/button.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"

TForm::TForm() : TControlOf<QWidget>(nullptr) {
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { PlatformFocusChanged(now); });
}

TForm::~TForm() { disconnect(focusConnection_); }

TForm* TForm::Of(QWidget* w) { return w ? dynamic_cast<TForm*>(w->window()) : nullptr; }

void TForm::SetBounds(int left, int top, int width, int height) {
  outer_ = QRect(left, top, width, height);
  ApplyBounds();
}

void TForm::SetClientSize(int width, int height) {
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  outer_ = QRect(outer_.topLeft(), QSize(width + m.left() + m.right(), height + m.top() + m.bottom()));
  ApplyBounds();
}

void TForm::ApplyBounds() {
  // The client area is what the outer rectangle leaves inside the frame that
  // the window manager puts around it.
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize client(std::max(1, outer_.width() - m.left() - m.right()),
                     std::max(1, outer_.height() - m.top() - m.bottom()));
  move(outer_.topLeft());
  if (fixedFrame_) {
    setFixedSize(client);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(client);
  }
}

void TForm::FocusControl(TWinControl* control) {
  if (control == active_) return;
  MakeActive(control);
  // The exit event may have sent the focus elsewhere already.
  if (active_ == control && control) control->AsWidget()->setFocus(Qt::OtherFocusReason);
}

void TForm::MakeActive(TWinControl* control) {
  TWinControl* old = active_;
  active_ = control;
  // A control that the focus left again while the previous one's exit event
  // ran was never entered, so it has nothing to exit.
  if (old && old != notYetEntered_) {
    TWinControl* outer = notYetEntered_;
    notYetEntered_ = control;
    old->DoExit();
    notYetEntered_ = outer;
  }
}

void TForm::PlatformFocusChanged(QWidget* now) {
  // Focus leaving the window (another window activated, a menu) is no exit.
  if (!now || now->window() != this) return;
  if (focusChangesRunning_ > 0) focusMovedInside_ = true;
  TWinControl* control = nullptr;
  for (QWidget* w = now; w && w != this && !control; w = w->parentWidget()) {
    control = dynamic_cast<TWinControl*>(w);
  }
  if (!control || control == active_) return;
  ++focusChangesRunning_;
  MakeActive(control);
  --focusChangesRunning_;
  if (focusChangesRunning_ == 0 && std::exchange(focusMovedInside_, false)) {
    // An exit event moved the focus on while Qt was still moving it here; Qt
    // tells assistive technology of this widget only after that inner move,
    // so the last word would be wrong. Once the move is done, say where the
    // focus really is.
    QMetaObject::invokeMethod(this, [this] { TellAssistiveTechnologyTheFocus(); }, Qt::QueuedConnection);
  }
}

void TForm::TellAssistiveTechnologyTheFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != this) return;
  QAccessibleEvent event(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TForm::ApplyTabOrder() {
  std::vector<TWinControl*> controls;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* c = dynamic_cast<TWinControl*>(w)) controls.push_back(c);
  }
  std::stable_sort(controls.begin(), controls.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
  for (std::size_t i = 1; i < controls.size(); ++i) {
    QWidget::setTabOrder(controls[i - 1]->AsWidget(), controls[i]->AsWidget());
  }
}

bool TForm::Accelerate(QChar letter) {
  const QChar wanted = letter.toUpper();
  for (const auto& [key, control] : focusAccelerators_) {
    QWidget* w = control->AsWidget();
    if (key != wanted || !w->isVisible() || !w->isEnabled()) continue;
    control->SetFocus();
    return true;
  }
  for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if (!b->isVisible() || !b->isEnabled()) continue;
    const QString t = b->text();
    const qsizetype amp = t.indexOf(u'&');
    if (amp < 0 || amp + 1 >= t.size() || t[amp + 1].toUpper() != wanted) continue;
    if (auto* radio = dynamic_cast<TRadioButton*>(b)) {
      radio->SetFocus();
      if (!radio->isChecked()) radio->click();
    } else {
      b->click();
    }
    return true;
  }
  return false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Only keys that the focused control did not take arrive here.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
    for (TButton* b : findChildren<TButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->Cancel && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
      }
    }
  }
  if (!(mods & (Qt::ControlModifier | Qt::MetaModifier))) {
    const QString t = event->text();
    QChar letter;
    if (t.size() == 1 && t[0].isLetterOrNumber()) letter = t[0];
    if (letter.isNull() && (mods & Qt::AltModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
      letter = QChar(u'A' + (event->key() - Qt::Key_A));
    }
    if (!letter.isNull() && Accelerate(letter)) return;
  }
  QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!filterInstalled_ && windowHandle()) {
    windowHandle()->installEventFilter(this);
    filterInstalled_ = true;
  }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      // Qt calls the region platform-specific; on X11 it is what was uncovered,
      // and an empty one stands for the whole window.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
      const QRegion region = static_cast<QExposeEvent*>(event)->region();
#pragma GCC diagnostic pop
      Exposed(region.isEmpty() ? QRegion(rect()) : region);
    } else if (event->type() == QEvent::PlatformSurface || event->type() == QEvent::Move) {
      // The window manager's frame is known only now; keep the outer rectangle.
      if (!outer_.isNull() && windowHandle()->frameMargins() != QMargins() &&
          frameGeometry().size() != outer_.size()) {
        ApplyBounds();
      }
    }
  }
  return false;
}

void TForm::Exposed(const QRegion& region) {
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* box = dynamic_cast<TPaintBox*>(w);
    if (box && box->isVisible() && region.intersects(box->geometry())) box->FirePaint();
  }
}
