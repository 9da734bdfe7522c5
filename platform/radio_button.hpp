#pragma once
// TRadioButton: one of the window's radio buttons; selecting it clears the others.
#include <QRadioButton>
#include <string>

#include "platform/control.hpp"

class TRadioButton : public TControlOf<QRadioButton>, public TWinControl {
 public:
  explicit TRadioButton(QWidget* parent);
  std::string Caption() const { return ToStdString(text()); }
  void SetCaption(const std::string& caption);
  bool Checked() const { return isChecked(); }
  // Checking fires OnClick; a tab stop only while checked.
  void SetChecked(bool on) { setChecked(on); }
  // Fires when the button becomes the selected one, never for a click on the
  // button already selected.
  TNotifyEvent OnClick;
  QWidget* AsWidget() override { return this; }
  TObject* Sender() override { return this; }
  // The frame a screen reader names as the buttons' group; none when null.
  QWidget* AccessibleGroup = nullptr;

 protected:
  // The arrow keys move to the neighbouring radio button and select it.
  void keyPressEvent(QKeyEvent* event) override;
};
