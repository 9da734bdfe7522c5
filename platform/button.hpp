#pragma once
// TButton: a push button; with Cancel set, Esc presses it.
#include <QPushButton>
#include <string>

#include "platform/control.hpp"

class TButton : public TControlOf<QPushButton>, public TWinControl {
 public:
  explicit TButton(QWidget* parent);
  std::string Caption() const { return ToStdString(text()); }
  // "&" marks the accelerator.
  void SetCaption(const std::string& caption);
  bool Cancel = false;
  TNotifyEvent OnClick;
  QWidget* AsWidget() override { return this; }
  TObject* Sender() override { return this; }
};
