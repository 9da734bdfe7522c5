// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioButton: one of the window's radio buttons; selecting it clears the others.
#include <string>

#include "platform/control.hpp"

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TForm* form);
  std::string Caption() const;
  // "&" marks the accelerator, which the window dispatches.
  void SetCaption(const std::string& caption);
  bool Checked() const;
  // Checking clears the window's other radio buttons and fires OnClick; a
  // radio button is a tab stop only while checked.
  void SetChecked(bool on);
  // Fires when the button becomes the selected one, never for a click on the
  // button already selected.
  TNotifyEvent OnClick;
  // The frame a screen reader names as the buttons' group; none when null.
  TControl* AccessibleGroup = nullptr;
};
