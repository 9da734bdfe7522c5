// SPDX-License-Identifier: GPL-3.0-or-later
// The value field with its step buttons (TSpinEdit) on the page.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/spin_edit.hpp"
#include "platform/web/controls_internal.hpp"
#include "platform/whole_number.hpp"

using namespace web_controls;

// --- TSpinEdit

TSpinEdit::TSpinEdit(TForm* form) : TWinControl(form, NewWidget(kSpinEdit)) {}

std::string TSpinEdit::Text() const {
  char* t = ifz_field_text(Widget()->id);
  std::string text(t);
  std::free(t);
  return text;
}

void TSpinEdit::SetText(const std::string& t) {
  if (t == Text()) return;
  ifz_field_set_text(Widget()->id, t.c_str());
  ControlsLookChanged();
  ifz_field_value(Widget()->id, Value(), MinValue, MaxValue);
  if (OnChange) OnChange(this);
}

int TSpinEdit::Value() const {
  const std::string t = Text();
  // The field takes what is typed and pasted; anything but ASCII is no digit.
  std::u16string u;
  for (const unsigned char c : t) u.push_back(c < 0x80 ? c : u'\uFFFD');
  return ParseWholeNumber(u).value_or(MinValue);
}

void TSpinEdit::SetValue(long long v) {
  if (MinValue != MaxValue) v = std::clamp<long long>(v, MinValue, MaxValue);
  SetText(std::to_string(v));
}

void TSpinEdit::SetStepButtonNames(const std::string& up, const std::string& down) {
  ifz_spin_names(Widget()->id, up.c_str(), down.c_str());
}
