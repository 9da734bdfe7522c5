#pragma once
// TLabel: a caption that sizes itself to its text.
#include <QLabel>
#include <string>

#include "platform/control.hpp"

class TLabel : public TControlOf<QLabel> {
 public:
  explicit TLabel(QWidget* parent);
  std::string Caption() const { return ToStdString(text()); }
  void SetCaption(const std::string& caption);
  // The control the label names, for a screen reader going from one to the
  // other; none when null.
  void SetFocusControl(TWinControl* control) { setBuddy(control ? control->AsWidget() : nullptr); }
};
