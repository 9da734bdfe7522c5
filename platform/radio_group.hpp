#pragma once
// TRadioGroup: here only a frame drawn behind the radio buttons.
#include "platform/control.hpp"

class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TForm* form);
};
