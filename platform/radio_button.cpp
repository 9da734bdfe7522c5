/*
 * Sets up a Qt radio button that fires OnClick only on becoming checked and that Tab reaches only
 * while it is checked.
 */
#include "platform/radio_button.hpp"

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
