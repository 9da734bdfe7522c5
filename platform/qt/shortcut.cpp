// SPDX-License-Identifier: GPL-3.0-or-later
#include <QShortcut>

#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/shortcut.hpp"

// Turns a key code and shift state into a window-wide Qt shortcut that calls OnExecute. The
// QShortcut is a child of the form's window while the kit object holds a plain pointer to it, so
// either may go first: the QShortcut's destructor clears that pointer, and the kit object's
// destructor deletes a shortcut that is still there.
class TShortCutAction : public QShortcut {
 public:
  // *self is cleared when the shortcut goes with its window.
  TShortCutAction(const QKeySequence& keys, QWidget* parent, TShortCutAction** self)
      : QShortcut(keys, parent), self_(self) {}
  ~TShortCutAction() override {
    if (self_) *self_ = nullptr;
  }
  void Forget() { self_ = nullptr; }

 private:
  TShortCutAction** self_;
};

TShortCut::TShortCut(TForm* form, std::uint16_t key, TShiftState shift) {
  // Letters and digits have their capitals as key codes in both.
  const Qt::Key qtKey = key == VK_F1 ? Qt::Key_F1 : key == VK_F10 ? Qt::Key_F10 : Qt::Key(key);
  // The modifiers add up: VK_F10 with ssShift and ssCtrl becomes Ctrl+Shift+F10.
  Qt::KeyboardModifiers mods;
  if (shift & ssShift) mods |= Qt::ShiftModifier;
  if (shift & ssCtrl) mods |= Qt::ControlModifier;
  if (shift & ssAlt) mods |= Qt::AltModifier;
  action_ = new TShortCutAction(QKeySequence(QKeyCombination(mods, qtKey)), ParentWidgetOf(form), &action_);
  action_->setContext(Qt::WindowShortcut);
  QObject::connect(action_, &QShortcut::activated, action_, [this] {
    if (OnExecute) OnExecute(nullptr);
  });
}

TShortCut::~TShortCut() {
  if (!action_) return;
  action_->Forget();
  delete action_;
}
