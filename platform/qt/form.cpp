// The window on Qt: showing it, the platform's focus and keys passed to the
// kit's rules (platform/form.cpp), and everything the window system needs
// of it (managed or bare, scrolling, exposures).
#include "platform/form.hpp"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QHash>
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

#include "platform/qt/key_codes.hpp"
#include "platform/qt/widgets.hpp"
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

// The top-level widget behind a form.
class FormWindow : public QWidget, public QAbstractNativeEventFilter, public TKitWidget {
 public:
  FormWindow() : QWidget(nullptr) {}
  ~FormWindow() override { Detach(); }

  TForm* Form() const { return static_cast<TForm*>(Control()); }

  // Starts watching the platform for the form, which is made now.
  void Attach();
  // Stops watching: the form goes.
  void Detach();

  void ApplyBounds();
  void FitIntoWorkArea();

  QRect outer_;
  // The last client geometry the program asked for [px]: a managed window
  // that the user takes out of the maximised state gets this, as far as it
  // fits into the work area.
  QRect normal_;
  bool fixedFrame_ = false;
  bool managed_ = false;
  QPoint scrolled_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void PlatformFocusChanged(QWidget* now);
  void TellAssistiveTechnologyTheFocus();
  void CheckManaged();
  void BecomeManaged();
  void BecomeBare();
  void WindowManagerMayHaveChanged(bool onRoot);
  void Mapped();
  void StateReported();
  void KeyboardByPointer(bool reaches);
  // Where the controls lie [window px, unscrolled], with or without the captions.
  QRect ControlsExtent(bool withLabels) const;
  void UpdateScrolling();
  void ScrollTo(QPoint offset);
  void ScrollIntoView(QWidget* control);
  // Notes the area of this window [window px] that one of our own windows
  // left (a menu, tooltip or dialog closed or moved away).
  void PopupVacated(const QRect& global);
  void HandleExpose(const QRegion& region);
  // Tells the form which of its paint boxes region touches.
  void Exposed(const QRegion& region);
  void ExposeAll() { Exposed(QRegion(rect())); }

  bool attached_ = false;
  // The window manager has had the window maximised since it was mapped.
  bool maximisedSeen_ = false;
  // The user took the window out of the maximised state: never asked again.
  bool userChoseState_ = false;
  // Active because the X focus is at PointerRoot and the pointer is over it.
  bool activeByPointer_ = false;
  // Made the first time the controls do not fit.
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  // What our own windows covered since the last exposure: Qt restores it from
  // its own copy of the window, so it is no reason to draw the views anew.
  QRegion popupShadow_;
  // Where each of our own windows over this one is shown [global px].
  QHash<const QWidget*, QRect> ownWindows_;
  int focusChangesRunning_ = 0;
  bool focusMovedInside_ = false;
  QMetaObject::Connection focusConnection_;
};

void FormWindow::Attach() {
  attached_ = true;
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

void FormWindow::Detach() {
  if (!std::exchange(attached_, false)) return;
  qApp->removeNativeEventFilter(this);
  qApp->removeEventFilter(this);
  disconnect(focusConnection_);
}

void FormWindow::ApplyBounds() {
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

void FormWindow::PlatformFocusChanged(QWidget* now) {
  // Focus leaving the window (another window activated, a menu) is no exit.
  TForm* form = Form();
  if (!form || !now || now->window() != this) return;
  if (focusChangesRunning_ > 0) focusMovedInside_ = true;
  TWinControl* control = nullptr;
  for (QWidget* w = now; w && w != this && !control; w = w->parentWidget()) {
    control = dynamic_cast<TWinControl*>(ControlOf(w));
  }
  if (control) ScrollIntoView(QtWidget(*control));
  if (!control || control == form->ActiveControl()) return;
  ++focusChangesRunning_;
  form->FocusArrived(control);
  --focusChangesRunning_;
  if (focusChangesRunning_ == 0 && std::exchange(focusMovedInside_, false)) {
    // An exit event moved the focus on while Qt was still moving it here; Qt
    // tells assistive technology of this widget only after that inner move,
    // so the last word would be wrong. Once the move is done, say where the
    // focus really is.
    QMetaObject::invokeMethod(this, [this] { TellAssistiveTechnologyTheFocus(); }, Qt::QueuedConnection);
  }
}

void FormWindow::TellAssistiveTechnologyTheFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != this) return;
  QAccessibleEvent event(focus, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Only keys that the focused control did not take arrive here.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  char32_t letter = 0;
  if (!(mods & (Qt::ControlModifier | Qt::MetaModifier))) {
    const QString t = event->text();
    if (t.size() == 1 && t[0].isLetterOrNumber()) letter = t[0].unicode();
    if (letter == 0 && (mods & Qt::AltModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
      letter = U'A' + static_cast<char32_t>(event->key() - Qt::Key_A);
    }
  }
  // Esc presses the cancel button only without any modifier, Meta included,
  // which the kit's shift state does not have.
  const std::uint16_t key = (mods & Qt::MetaModifier) ? 0 : KeyCodeOf(*event);
  if (TForm* form = Form(); form && form->KeyNotTaken(key, letter, ShiftStateOf(mods))) return;
  QWidget::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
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

void FormWindow::CheckManaged() {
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

void FormWindow::BecomeManaged() {
  managed_ = true;
  // A fixed size would keep window managers from maximising the window.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void FormWindow::BecomeBare() {
  managed_ = false;
  maximisedSeen_ = false;
  userChoseState_ = false;
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  // The owner lays the window out as it started, bounds included.
  ScrollTo(QPoint());
  if (TForm* f = Form(); f && f->OnResize) f->OnResize(f);
  UpdateScrolling();
  if (isVisible()) ExposeAll();
}

void FormWindow::WindowManagerMayHaveChanged(bool onRoot) {
  if (!managed_) {
    CheckManaged();
  } else if (onRoot && !x11::WindowManagerRuns()) {
    // Back on the root window with nobody announcing a window manager: it
    // has gone, and the window is bare again.
    BecomeBare();
  }
}

void FormWindow::Mapped() {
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

void FormWindow::StateReported() {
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

void FormWindow::FitIntoWorkArea() {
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
void FormWindow::KeyboardByPointer(bool reaches) {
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

bool FormWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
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

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (managed_) {
    // The owner places the controls for the unscrolled window.
    ScrollTo(QPoint());
    if (TForm* f = Form(); f && f->OnResize) f->OnResize(f);
  }
  UpdateScrolling();
  if (managed_ && isVisible()) ExposeAll();
}

void FormWindow::wheelEvent(QWheelEvent* event) {
  // What no control took: the views, the labels, the bare window.
  if (vertical_ && vertical_->isVisible()) {
    QCoreApplication::sendEvent(vertical_, event);
  } else {
    QWidget::wheelEvent(event);
  }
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
  bool across = needed.width() > width();
  bool down = needed.height() > height();
  // Each bar takes room from the other direction.
  down = down || (across && needed.height() > height() - TForm::kScrollBarExtent);
  across = across || (down && needed.width() > width() - TForm::kScrollBarExtent);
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
  const QSize view(width() - (down ? TForm::kScrollBarExtent : 0), height() - (across ? TForm::kScrollBarExtent : 0));
  horizontal_->setRange(0, across ? std::max(0, need.width() - view.width()) : 0);
  vertical_->setRange(0, down ? std::max(0, need.height() - view.height()) : 0);
  horizontal_->setPageStep(std::max(1, view.width()));
  vertical_->setPageStep(std::max(1, view.height()));
  horizontal_->setSingleStep(20);
  vertical_->setSingleStep(20);
  horizontal_->setGeometry(0, height() - TForm::kScrollBarExtent, view.width(), TForm::kScrollBarExtent);
  vertical_->setGeometry(width() - TForm::kScrollBarExtent, 0, TForm::kScrollBarExtent, view.height());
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

void FormWindow::PopupVacated(const QRect& global) {
  popupShadow_ += QRect(mapFromGlobal(global.topLeft()), global.size()) & rect();
}

void FormWindow::HandleExpose(const QRegion& region) {
  // An exposure right after our own window closed shows what it hid, which
  // Qt repaints from its copy; only the rest needs the views anew. Windows
  // that close together (a dialog and its completer's list) may have their
  // areas exposed one after the other: each part counts once. Once the views
  // are drawn anew, nothing of the shadow matters any more.
  const QRegion rest = region - popupShadow_;
  popupShadow_ = rest.isEmpty() ? popupShadow_ - region : QRegion();
  if (!rest.isEmpty()) Exposed(rest);
}

void FormWindow::Exposed(const QRegion& region) {
  TForm* form = Form();
  if (!form) return;
  form->Exposed(AreasOf(region));
}

FormWindow* WindowOf(const TForm& form) { return QtWidgetAs<FormWindow>(form); }
}  // namespace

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
