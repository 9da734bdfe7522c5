#pragma once
// TRadioGroup: here only a frame drawn behind the radio buttons.
#include <QGroupBox>

#include "platform/control.hpp"

class TRadioGroup : public TControlOf<QGroupBox> {
 public:
  explicit TRadioGroup(QWidget* parent);
};
