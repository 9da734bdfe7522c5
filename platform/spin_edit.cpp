// SPDX-License-Identifier: GPL-3.0-or-later
// What a value field does on either backend when the focus leaves it.
#include "platform/spin_edit.hpp"

#include "platform/control_rules.hpp"

// Widened before adding, so a step up from the largest int cannot overflow.
void TSpinEdit::Step(int delta) { SetValue(static_cast<long long>(Value()) + delta); }

void TSpinEdit::DoExit() {
  TWinControl::DoExit();
  if (const auto v = control_rules::FieldValueOnExit(Value(), MinValue, MaxValue)) SetValue(*v);
}
