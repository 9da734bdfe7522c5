#include "platform/form.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/button.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"

namespace {
// The window a window property names, or 0.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// Whether an X window manager runs: it names a window of its own on the root
// window, and that window names itself, as window managers announce themselves.
bool XWindowManagerRuns() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
    const xcb_window_t check = WindowProperty(c, it.data->root, atom->atom);
    if (check && WindowProperty(c, check, atom->atom) == check) return true;
  }
  return false;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager has put the X window w in the maximised state,
// as it says in the window's _NET_WM_STATE (Qt's own idea of the window's
// geometry and state lags behind where a window manager sends no news).
bool XWindowMaximised(xcb_window_t w) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const xcb_atom_t vertical = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
  const xcb_atom_t horizontal = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 64), nullptr), &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int n = xcb_get_property_value_length(reply.get()) / 4;
  bool v = false, h = false;
  for (int i = 0; i < n; ++i) {
    v = v || atoms[i] == vertical;
    h = h || atoms[i] == horizontal;
  }
  return v && h;
}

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
  // A Wayland client cannot place itself, so the compositor always manages
  // it; an X window manager says that it runs.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("wayland") || (platform == QLatin1String("xcb") && XWindowManagerRuns())) {
    BecomeManaged();
  }
}

TForm::~TForm() {
  while (!components_.empty()) components_.pop_back();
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
  ApplyBounds();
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
  if (watched == windowHandle() && windowHandle()) {
    if (type == QEvent::Expose && windowHandle()->isExposed()) {
      // Qt calls the region platform-specific; on X11 it is what was uncovered,
      // and an empty one stands for the whole window.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
      const QRegion region = static_cast<QExposeEvent*>(event)->region();
#pragma GCC diagnostic pop
      CheckManaged();
      MaximiseOnceMore();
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
  if (windowHandle()->frameMargins() != QMargins() || pos() != outer_.topLeft() || XWindowManagerRuns()) {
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

void TForm::MaximiseOnceMore() {
  if (!managed_ || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  // Weston's X window manager now and then maps the window without the
  // maximised state it was created with, and under load ignores a first
  // request too; asked again once the window is shown, it maximises it. Only
  // in the window's first seconds: later, a window that does not fill the
  // work area is one the user has restored to a smaller size.
  if (!shownFor_.isValid()) shownFor_.start();
  if (shownFor_.elapsed() > 3000 || maximiseAsks_ >= 5) return;
  if (XWindowMaximised(static_cast<xcb_window_t>(windowHandle()->winId()))) return;
  ++maximiseAsks_;
  windowHandle()->setWindowStates(Qt::WindowNoState);
  windowHandle()->setWindowStates(Qt::WindowMaximized);
  // No expose may follow a request that was ignored: look again.
  QTimer::singleShot(300, this, [this] { MaximiseOnceMore(); });
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!managed_) return;
  if (OnResize) OnResize(this);
  if (isVisible()) Exposed(QRegion(rect()));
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
