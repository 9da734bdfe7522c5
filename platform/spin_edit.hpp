// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSpinEdit: a whole-number field with spin buttons, a key filter and a range.
// Up and Down step by one, as the spin buttons do; typed characters that
// cannot be part of a whole number are refused with a beep; Esc and Enter
// stay in the field (OnKeyPress sees them).
#include <cstdint>
#include <string>

#include "platform/control.hpp"

class TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TForm* form);

  int MinValue = 0;
  int MaxValue = 0;

  // The text as a whole number, or MinValue when it is none; never clamps.
  int Value() const;
  // Clamps into MinValue..MaxValue (unless the two are equal) and shows the
  // decimal form; OnChange fires inside the write when the text changes.
  void SetValue(long long v);
  // One step of the spin buttons or the Up and Down keys [delta: +1 or -1].
  void Step(int delta);

  std::string Text() const;
  void SetText(const std::string& t);

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  // OnExit first, then the field clamps its own value.
  void DoExit() override;

  // What a screen reader calls the two spin buttons.
  void SetStepButtonNames(const std::string& up, const std::string& down);
};
