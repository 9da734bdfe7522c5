// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TButton: a push button; with Cancel set, Esc presses it.
#include <string>

#include "platform/control.hpp"

class TButton : public TWinControl {
 public:
  explicit TButton(TForm* form);
  std::string Caption() const;
  // "&" marks the accelerator, which the window dispatches.
  void SetCaption(const std::string& caption);
  bool Cancel = false;
  TNotifyEvent OnClick;
  // Presses the button, as a click or its accelerator does: OnClick fires.
  void Click();
};
