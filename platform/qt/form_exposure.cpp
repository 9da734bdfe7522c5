// SPDX-License-Identifier: GPL-3.0-or-later
// The form's widget and exposures: which paint boxes an exposure needs drawn
// anew, leaving out what our own menus, tooltips and dialogs covered, which
// Qt restores from its own copy.
#include <QWidget>

#include "platform/qt/form_window.hpp"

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

void FormWindow::OwnWindowChanged(QWidget* w, QEvent::Type type) {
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
