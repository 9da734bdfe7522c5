// SPDX-License-Identifier: GPL-3.0-or-later
// The form's widget: the platform's focus and the keys no control took,
// passed to the kit's rules (platform/form.cpp), and assistive technology
// told where the focus ends up.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <utility>

#include "platform/qt/form_window.hpp"
#include "platform/qt/key_codes.hpp"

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
