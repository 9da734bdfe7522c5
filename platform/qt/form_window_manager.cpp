// SPDX-License-Identifier: GPL-3.0-or-later
// The form's widget and the window system: managed (maximised into the work
// area, restored into it) or bare X (exactly where the program put it), a
// window manager that comes or goes, and the keyboard that follows the pointer.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/qt/form_window.hpp"
#include "platform/qt/x11_window.hpp"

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
  // Qt's frame margins leave out the X border of the window manager's frame
  // (openbox draws its 1 px border so); the window manager's own word has it.
  QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (const auto e = x11::FrameExtentsOf(static_cast<x11::Window>(internalWinId()))) {
    m = QMargins(e->left, e->top, e->right, e->bottom);
  }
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
    case x11::Notice::FrameChanged:
      // A restored window gets its borders back after the restore's notice:
      // fitted again with them.
      if (managed_ && userChoseState_ && !maximisedSeen_) {
        QMetaObject::invokeMethod(this, [this] { FitIntoWorkArea(); }, Qt::QueuedConnection);
      }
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
