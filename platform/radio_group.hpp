// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioGroup: here only a frame drawn behind the radio buttons.
#include "platform/control.hpp"

class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TForm* form);
};
