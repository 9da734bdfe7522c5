// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QWidget>

#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/user_input.hpp"

// Tells a callback of keys, mouse presses, wheel turns and menu keys in one form's window, with
// the control they fall on. The filter sits on the application and so sees an event before the
// widget does. It lets everything through but a menu key for which the callback returns true. The
// watch object owns the filter, whose destructor takes it off the application again.
class TUserInputFilter : public QObject {
 public:
  TUserInputFilter(TForm* form, std::function<bool(const TUserInput&)> seen) : form_(form), seen_(std::move(seen)) {
    qApp->installEventFilter(this);
  }
  ~TUserInputFilter() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs and popup menus are windows of their own, so input to them is not told.
    if (!widget || widget->window() != ParentWidgetOf(form_)) return false;
    TUserInputKind kind;
    switch (event->type()) {
      case QEvent::KeyPress: kind = TUserInputKind::KeyPress; break;
      case QEvent::ShortcutOverride: kind = TUserInputKind::ShortcutKey; break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: kind = TUserInputKind::MouseButton; break;
      case QEvent::Wheel: kind = TUserInputKind::Wheel; break;
      case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) return false;
        kind = TUserInputKind::MenuKey;
        break;
      default: return false;
    }
    TWinControl* control = nullptr;
    // Climbs to the nearest widget with a TWinControl behind it: a press on a spin field's step
    // button counts for the field. On the bare window control stays null.
    for (QWidget* w = widget; w && w != ParentWidgetOf(form_) && !control; w = w->parentWidget()) {
      control = dynamic_cast<TWinControl*>(ControlOf(w));
    }
    return seen_({kind, control}) && kind == TUserInputKind::MenuKey;
  }

 private:
  TForm* form_;
  std::function<bool(const TUserInput&)> seen_;
};

TUserInputWatch::TUserInputWatch(TForm* form, std::function<bool(const TUserInput&)> seen)
    : filter_(new TUserInputFilter(form, std::move(seen))) {}

TUserInputWatch::~TUserInputWatch() { delete filter_; }
