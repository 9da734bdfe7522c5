#include "platform/radio_group.hpp"

TRadioGroup::TRadioGroup(QWidget* parent) : TControlOf<QGroupBox>(parent) {
  setFocusPolicy(Qt::NoFocus);
}
