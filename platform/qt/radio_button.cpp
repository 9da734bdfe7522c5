#include "platform/radio_button.hpp"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

TRadioButton::TRadioButton(QWidget* parent) : TControlOf<QRadioButton>(parent) {
  setAutoExclusive(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    if (on && OnClick) OnClick(this);
  });
}

void TRadioButton::SetCaption(const std::string& caption) {
  setText(ToQString(caption));
  setShortcut(QKeySequence());  // the window dispatches accelerators itself
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
  const bool arrow = back || key == Qt::Key_Right || key == Qt::Key_Down;
  std::vector<TRadioButton*> group;
  if (arrow && parentWidget() && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    for (QObject* o : parentWidget()->children()) {
      auto* r = dynamic_cast<TRadioButton*>(o);
      if (r && r->isVisible() && r->isEnabled()) group.push_back(r);
    }
  }
  const auto self = std::find(group.begin(), group.end(), this);
  if (group.size() < 2 || self == group.end()) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const std::size_t n = group.size();
  const std::size_t i = static_cast<std::size_t>(self - group.begin());
  TRadioButton* next = group[(i + (back ? n - 1 : 1)) % n];
  const bool select = isChecked();
  // Focus first, selection second, as on the classic desktop: a click handler
  // that sends the focus elsewhere then has the last word. Qt does it the
  // other way round.
  next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  if (select && !next->isChecked()) next->click();
}
