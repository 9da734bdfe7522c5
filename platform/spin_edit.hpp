#pragma once
// TSpinEdit: a whole-number field with spin buttons, a key filter and a range.
#include <QLineEdit>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/control.hpp"

class QToolButton;

// text read as a decimal whole number: an optional sign and ASCII digits,
// nothing else, within the 32-bit range; nullopt otherwise.
std::optional<std::int32_t> ParseWholeNumber(const QString& text);

// Whether the field itself lets a typed character through to OnKeyPress: the
// digits, "+", "-", the locale's decimal separator and control characters other
// than Enter.
bool SpinEditAcceptsChar(char32_t ch, char32_t decimalSeparator);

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
  // OnExit first, then the field clamps its own value.
  void DoExit() override;

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  QToolButton* up_;
  QToolButton* down_;
};
