#pragma once
// TSpinEdit: a whole-number field with spin buttons, a key filter and a range.
#include <QLineEdit>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/control.hpp"
#include "platform/whole_number.hpp"

class QToolButton;

class TSpinEdit : public TControlOf<QLineEdit>, public TWinControl {
 public:
  explicit TSpinEdit(QWidget* parent);

  int MinValue = 0;
  int MaxValue = 0;

  // The text as a whole number, or MinValue when it is none; never clamps.
  int Value() const;
  // Clamps into MinValue..MaxValue (unless the two are equal) and shows the
  // decimal form; OnChange fires inside the write when the text changes.
  void SetValue(long long v);

  std::string Text() const { return ToStdString(text()); }
  void SetText(const std::string& t) { setText(ToQString(t)); }

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  QWidget* AsWidget() override { return this; }
  TObject* Sender() override { return this; }
  // OnExit first, then the field clamps its own value.
  void DoExit() override;

  // What a screen reader calls the two spin buttons.
  void SetStepButtonNames(const std::string& up, const std::string& down);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);

  QToolButton* up_;
  QToolButton* down_;
  bool pressFocused_ = false;  // the window system has focused us for this press
};
