// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.hpp"

#include <QKeyEvent>
#include <QKeySequence>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "platform/control_rules.hpp"
#include "platform/focus_rules.hpp"
#include "platform/qt/key_codes.hpp"
#include "platform/qt/widgets.hpp"

namespace {
class RadioButtonWidget : public QRadioButton, public TKitWidget {
 public:
  explicit RadioButtonWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
      // Only the selected button is a Tab stop, so Tab enters a group at its selection.
      setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
      auto* button = static_cast<TRadioButton*>(Control());
      if (on && button && button->OnClick) button->OnClick(button);
    });
  }

 protected:
  // The arrow keys move to the neighbouring radio button and select it.
  void keyPressEvent(QKeyEvent* event) override;
};

void RadioButtonWidget::keyPressEvent(QKeyEvent* event) {
  auto* self = static_cast<TRadioButton*>(Control());
  auto* next = static_cast<TRadioButton*>(
      control_rules::RadioArrowTarget(self, KeyCodeOf(*event), ShiftStateOf(event->modifiers())));
  if (!next) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
  const bool select = isChecked();
  // Focus first, selection second, as on the classic desktop: a click handler
  // that sends the focus elsewhere then has the last word. Qt does it the
  // other way round.
  QtWidget(*next)->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  if (select && !next->Checked()) QtWidget(*next)->click();
}
}  // namespace

TRadioButton::TRadioButton(TForm* form)
    : TWinControl(form, std::make_unique<TControlWidget>(new RadioButtonWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QRadioButton* QtWidget(const TRadioButton& button) { return QtWidgetAs<QRadioButton>(button); }

std::string TRadioButton::Caption() const { return ToStdString(QtWidget(*this)->text()); }

void TRadioButton::SetCaption(const std::string& caption) {
  QtWidget(*this)->setText(ToQString(caption));
  // Must follow setText, which derives a shortcut from an ampersand in the caption.
  QtWidget(*this)->setShortcut(QKeySequence());  // the window dispatches accelerators itself
}

bool TRadioButton::Checked() const { return QtWidget(*this)->isChecked(); }

void TRadioButton::SetChecked(bool on) { QtWidget(*this)->setChecked(on); }
