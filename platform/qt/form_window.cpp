// SPDX-License-Identifier: GPL-3.0-or-later
// The form's widget: what it watches (the platform's focus, its own window's
// events, our own windows over it, the X server's notices) and the bounds
// the program gives it.
#include <QApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "platform/qt/form_window.hpp"
#include "platform/qt/x11_window.hpp"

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
    OwnWindowChanged(static_cast<QWidget*>(watched), type);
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
