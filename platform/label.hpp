// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLabel: a caption that sizes itself to its text.
#include <string>

#include "platform/control.hpp"

class TLabel : public TControl {
 public:
  explicit TLabel(TForm* form);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The control the label names, for a screen reader going from one to the
  // other; none when null.
  void SetFocusControl(TWinControl* control);
};
