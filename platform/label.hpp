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
};
