/*
 * Implements radio buttons that exclude each other among the children of one parent. Selection, by
 * mouse, key or code, arrives through Qt's toggled signal, which adjusts the Tab order and runs
 * OnClick. Arrow keys are handled here instead of by Qt, so that the focus moves before the
 * selection does.
 */
#include "platform/radio_button.hpp"

#include <QKeyEvent>
#include <QKeySequence>
#include <QRadioButton>
#include <algorithm>
#include <vector>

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
  const int key = event->key();
  const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
  const bool arrow = back || key == Qt::Key_Right || key == Qt::Key_Down;
  std::vector<RadioButtonWidget*> group;
  if (arrow && parentWidget() && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    for (QObject* o : parentWidget()->children()) {
      auto* r = dynamic_cast<RadioButtonWidget*>(o);
      if (r && r->Control() && r->isVisible() && r->isEnabled()) group.push_back(r);
    }
  }
  // For other keys, or with Alt or Ctrl, the group is still empty and the key goes to Qt.
  const auto self = std::find(group.begin(), group.end(), this);
  if (group.size() < 2 || self == group.end()) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const std::size_t n = group.size();
  const std::size_t i = static_cast<std::size_t>(self - group.begin());
  // Wraps at both ends: of three buttons, going back from index 0 gives (0 + 2) % 3 = 2, going
  // forward from 2 gives 0.
  RadioButtonWidget* next = group[(i + (back ? n - 1 : 1)) % n];
  // Read before the focus moves, since focus handlers may change the selection. From an unselected
  // button the arrows move only the focus.
  const bool select = isChecked();
  // Focus first, selection second, as on the classic desktop: a click handler
  // that sends the focus elsewhere then has the last word. Qt does it the
  // other way round.
  next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  if (select && !next->isChecked()) next->click();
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
