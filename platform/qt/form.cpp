#include "platform/form.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/button.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/qt/x11_window.hpp"

namespace {
bool IsPopup(const QWidget* w) {
  return w->isWindow() && (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
}

// A window of the program's own over form: a menu, a tooltip, or a dialog
// that form opened (the file dialog, a message box).
bool IsOwnOver(const QWidget* w, const QWidget* form) {
  if (w == form || !w->isWindow()) return false;
  if (IsPopup(w)) return true;
  return w->windowType() == Qt::Dialog && w->parentWidget() && w->parentWidget()->window() == form;
}
}  // namespace

TForm::TForm() : TControlOf<QWidget>(nullptr) {
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { PlatformFocusChanged(now); });
  // The window's own events (exposure, moves) and our own menus, tooltips
  // and dialogs, which close elsewhere, are all watched here.
  qApp->installEventFilter(this);
  // What the X server says of the window that Qt does not pass on.
  qApp->installNativeEventFilter(this);
  // A Wayland client cannot place itself, so the compositor always manages
  // it; an X window manager says that it runs.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("wayland") || (platform == QLatin1String("xcb") && x11::WindowManagerRuns())) {
    BecomeManaged();
  }
}

TForm::~TForm() {
  while (!components_.empty()) components_.pop_back();
  qApp->removeNativeEventFilter(this);
  qApp->removeEventFilter(this);
  disconnect(focusConnection_);
}

TForm* TForm::Of(QWidget* w) { return w ? dynamic_cast<TForm*>(w->window()) : nullptr; }

void TForm::SetBounds(int left, int top, int width, int height) {
  outer_ = QRect(left, top, width, height);
  ApplyBounds();
}

void TForm::SetClientSize(int width, int height) {
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  outer_ = QRect(outer_.topLeft(), QSize(width + m.left() + m.right(), height + m.top() + m.bottom()));
  normal_ = QRect(outer_.topLeft() + QPoint(m.left(), m.top()), QSize(width, height));
  ApplyBounds();
  // A managed window is shown maximised; this is the size it is restored to.
  if (managed_ && !isVisible()) FitIntoWorkArea();
}

void TForm::ApplyBounds() {
  if (managed_) return;  // the window system decides; see BecomeManaged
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
  if (control) ScrollIntoView(control->AsWidget());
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

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == this && type == QEvent::WindowDeactivate && !managed_) {
    // The window that had the X focus went away (a window manager that
    // exited, say) and the focus fell back to the root window or to
    // PointerRoot: the keys still come here while the pointer is over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!managed_ && x11::KeyboardFollowsPointerInto(static_cast<x11::Window>(internalWinId()))) {
            KeyboardByPointer(true);
          }
        },
        Qt::QueuedConnection);
  }
  if (watched == windowHandle() && windowHandle()) {
    if (type == QEvent::Expose && windowHandle()->isExposed()) {
      // Qt calls the region platform-specific; on X11 it is what was uncovered,
      // and an empty one stands for the whole window.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
      const QRegion region = static_cast<QExposeEvent*>(event)->region();
#pragma GCC diagnostic pop
      CheckManaged();
      HandleExpose(region.isEmpty() ? QRegion(rect()) : region);
    } else if (type == QEvent::PlatformSurface || type == QEvent::Move || type == QEvent::FocusIn ||
               type == QEvent::ActivationChange || type == QEvent::WindowStateChange) {
      // A window manager that started after the program, or one that does not
      // announce itself.
      CheckManaged();
      // The frame is known only now; keep the outer rectangle.
      if (!managed_ && !outer_.isNull() && windowHandle()->frameMargins() != QMargins() &&
          frameGeometry().size() != outer_.size()) {
        ApplyBounds();
      }
    }
  } else if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize) &&
             watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (IsOwnOver(w, this)) {
      // Where it was until now is left when it closes, moves or shrinks (a
      // completer's list); a window manager's frame around a dialog covered
      // the views too.
      const auto seen = ownWindows_.constFind(w);
      if (seen != ownWindows_.cend()) PopupVacated(*seen);
      if (type == QEvent::Hide) {
        PopupVacated(w->frameGeometry());
        ownWindows_.remove(w);
      } else if (w->isVisible()) {
        ownWindows_.insert(w, w->frameGeometry());
      }
    }
  }
  return false;
}

void TForm::CheckManaged() {
  if (managed_ || !isVisible() || outer_.isNull()) return;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // Without a window manager an X window stays exactly where it was put, with
  // no frame; anything else is a window manager at work. One may also have
  // announced itself only after the program started (Weston starts XWayland
  // and its window manager for the first X client).
  if (windowHandle()->frameMargins() != QMargins() || pos() != outer_.topLeft() || x11::WindowManagerRuns()) {
    BecomeManaged();
  }
}

void TForm::BecomeManaged() {
  managed_ = true;
  // A fixed size would keep window managers from maximising the window.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void TForm::BecomeBare() {
  managed_ = false;
  maximisedSeen_ = false;
  userChoseState_ = false;
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  // The owner lays the window out as it started, bounds included.
  ScrollTo(QPoint());
  if (OnResize) OnResize(this);
  UpdateScrolling();
  if (isVisible()) Exposed(QRegion(rect()));
}

void TForm::WindowManagerMayHaveChanged(bool onRoot) {
  if (!managed_) {
    CheckManaged();
  } else if (onRoot && !x11::WindowManagerRuns()) {
    // Back on the root window with nobody announcing a window manager: it
    // has gone, and the window is bare again.
    BecomeBare();
  }
}

void TForm::Mapped() {
  const auto window = static_cast<x11::Window>(internalWinId());
  // Mapped under the pointer, it gets the keys without a focus event.
  if (x11::KeyboardFollowsPointerInto(window)) KeyboardByPointer(true);
  // Some window managers (Weston's for X) map the window without the
  // maximised state it asked for; asked once it is mapped, they maximise it.
  // A state the user chose is left as it is.
  maximisedSeen_ = x11::Maximised(window);
  if (!managed_ || userChoseState_ || maximisedSeen_) return;
  x11::AskToMaximise(window);
}

void TForm::StateReported() {
  if (!managed_) return;
  if (x11::Maximised(static_cast<x11::Window>(internalWinId()))) {
    maximisedSeen_ = true;
    return;
  }
  if (!std::exchange(maximisedSeen_, false)) return;  // not maximised yet: nobody restored it
  // The user has taken it out of the maximised state.
  userChoseState_ = true;
  // The window manager's new geometry reaches Qt after this notice.
  QMetaObject::invokeMethod(this, [this] { FitIntoWorkArea(); }, Qt::QueuedConnection);
}

void TForm::FitIntoWorkArea() {
  if (normal_.isNull()) return;
  const QScreen* s = screen();
  const QRect area = s ? s->availableGeometry() : QRect(normal_.topLeft(), normal_.size());
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize room(std::max(1, area.width() - m.left() - m.right()), std::max(1, area.height() - m.top() - m.bottom()));
  QRect client(isVisible() ? geometry().topLeft() : normal_.topLeft(), normal_.size().boundedTo(room));
  QRect frame = client.marginsAdded(m);
  if (isVisible() && area.contains(frame) && geometry().size() == client.size()) return;
  frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
  frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
  setGeometry(frame.marginsRemoved(m));
}

// Qt 6.5 deprecates the documented way for a platform's own events to
// activate a window, without a replacement outside its platform plugins.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void TForm::KeyboardByPointer(bool reaches) {
  if (reaches) {
    // X sends the keys here while the pointer is over the window, and Qt,
    // which waits for an explicit focus, would leave the window inactive:
    // without an active window, no control gets the keyboard focus.
    if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
    activeByPointer_ = true;
    QApplication::setActiveWindow(this);
  } else if (std::exchange(activeByPointer_, false) && QApplication::activeWindow() == this &&
             QGuiApplication::focusWindow() != windowHandle()) {
    QApplication::setActiveWindow(nullptr);
  }
}
#pragma GCC diagnostic pop

bool TForm::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  const auto window = static_cast<x11::Window>(internalWinId());
  const x11::Notice notice = x11::Classify(eventType, message, window);
  switch (notice) {
    case x11::Notice::Mapped:
      Mapped();
      break;
    case x11::Notice::StateChanged:
      StateReported();
      break;
    case x11::Notice::Reparented:
    case x11::Notice::ReparentedToRoot: {
      const bool toRoot = notice == x11::Notice::ReparentedToRoot;
      // Once Qt has seen the new parent too.
      QMetaObject::invokeMethod(this, [this, toRoot] { WindowManagerMayHaveChanged(toRoot); }, Qt::QueuedConnection);
      break;
    }
    case x11::Notice::KeyboardByPointer:
      KeyboardByPointer(true);
      break;
    case x11::Notice::KeyboardNotByPointer:
      KeyboardByPointer(false);
      break;
    case x11::Notice::Destroyed:  // the application's own filter ends the program
    case x11::Notice::None:
      break;
  }
  return false;
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (managed_) {
    // The owner places the controls for the unscrolled window.
    ScrollTo(QPoint());
    if (OnResize) OnResize(this);
  }
  UpdateScrolling();
  if (managed_ && isVisible()) Exposed(QRegion(rect()));
}

void TForm::wheelEvent(QWheelEvent* event) {
  // What no control took: the views, the labels, the bare window.
  if (vertical_ && vertical_->isVisible()) {
    QCoreApplication::sendEvent(vertical_, event);
  } else {
    QWidget::wheelEvent(event);
  }
}

QRect TForm::ControlsExtent(bool withLabels) const {
  QRect extent;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == horizontal_ || w == vertical_ || w->isWindow()) continue;
    if (!withLabels && qobject_cast<QLabel*>(w)) continue;
    extent |= w->geometry();
  }
  return extent.translated(scrolled_);
}

void TForm::UpdateScrolling() {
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
  bool across = needed.width() > width();
  bool down = needed.height() > height();
  // Each bar takes room from the other direction.
  down = down || (across && needed.height() > height() - kScrollBarExtent);
  across = across || (down && needed.width() > width() - kScrollBarExtent);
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
  const QSize view(width() - (down ? kScrollBarExtent : 0), height() - (across ? kScrollBarExtent : 0));
  horizontal_->setRange(0, across ? std::max(0, need.width() - view.width()) : 0);
  vertical_->setRange(0, down ? std::max(0, need.height() - view.height()) : 0);
  horizontal_->setPageStep(std::max(1, view.width()));
  vertical_->setPageStep(std::max(1, view.height()));
  horizontal_->setSingleStep(20);
  vertical_->setSingleStep(20);
  horizontal_->setGeometry(0, height() - kScrollBarExtent, view.width(), kScrollBarExtent);
  vertical_->setGeometry(width() - kScrollBarExtent, 0, kScrollBarExtent, view.height());
  horizontal_->setVisible(across);
  vertical_->setVisible(down);
  horizontal_->raise();
  vertical_->raise();
  ScrollTo(QPoint(horizontal_->value(), vertical_->value()));
}

void TForm::ScrollTo(QPoint offset) {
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

void TForm::ScrollIntoView(QWidget* control) {
  if (!horizontal_ || (!horizontal_->isVisible() && !vertical_->isVisible())) return;
  const QRect view(0, 0, vertical_->isVisible() ? vertical_->x() : width(),
                   horizontal_->isVisible() ? horizontal_->y() : height());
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

void TForm::PopupVacated(const QRect& global) {
  popupShadow_ += QRect(mapFromGlobal(global.topLeft()), global.size()) & rect();
}

void TForm::HandleExpose(const QRegion& region) {
  // An exposure right after our own window closed shows what it hid, which
  // Qt repaints from its copy; only the rest needs the views anew. Windows
  // that close together (a dialog and its completer's list) may have their
  // areas exposed one after the other: each part counts once. Once the views
  // are drawn anew, nothing of the shadow matters any more.
  const QRegion rest = region - popupShadow_;
  popupShadow_ = rest.isEmpty() ? popupShadow_ - region : QRegion();
  if (!rest.isEmpty()) Exposed(rest);
}

void TForm::Exposed(const QRegion& region) {
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* box = dynamic_cast<TPaintBox*>(w);
    if (box && box->isVisible() && region.intersects(box->geometry())) box->FirePaint();
  }
}
