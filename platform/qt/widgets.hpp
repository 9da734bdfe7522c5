// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets behind the kit's controls and windows: each control's
// backend object holds its widget, and the widget knows its control. The Qt
// backend's own code, the tests and the benchmarks reach the widgets here;
// window/ and drawing/ never do.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/types.hpp"

class TButton;
class TControl;
class TForm;
class TLabel;
class TPaintBox;
class TRadioButton;
class TRadioGroup;
class TScrollBar;
class TSpinEdit;

// The kit's texts (UTF-8) as Qt's and back.
QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

// A control's backend object: the widget behind it, which goes with it.
class TControlWidget {
 public:
  explicit TControlWidget(QWidget* widget) : widget_(widget) {}
  ~TControlWidget() { delete widget_.data(); }
  TControlWidget(const TControlWidget&) = delete;
  TControlWidget& operator=(const TControlWidget&) = delete;
  QWidget* Widget() const { return widget_.data(); }

 private:
  QPointer<QWidget> widget_;
};

// Every widget behind a control is also one of these: the way back to the
// control. The control is known once it is made, and no longer while it goes.
class TKitWidget {
 public:
  virtual ~TKitWidget() = default;
  TControl* Control() const { return control_; }
  void SetControl(TControl* control) { control_ = control; }

 private:
  TControl* control_ = nullptr;
};

// The widget behind control.
QWidget* QtWidget(const TControl& control);
// The same, as the Qt class each kind of control is made of.
QScrollBar* QtWidget(const TScrollBar& bar);
QLineEdit* QtWidget(const TSpinEdit& field);
QPushButton* QtWidget(const TButton& button);
QRadioButton* QtWidget(const TRadioButton& button);
QLabel* QtWidget(const TLabel& label);
QGroupBox* QtWidget(const TRadioGroup& group);
// The widget behind control, as the class the backend made it of.
template <class W>
W* QtWidgetAs(const TControl& control) {
  return static_cast<W*>(QtWidget(control));
}
// From now on the widget behind control leads back to it; each control's
// constructor says so once it is made.
void BindWidget(TControl& control);
// The control a widget stands for, or nullptr (not one of ours, not made
// yet, or going).
TControl* ControlOf(const QObject* widget);
// The Qt parent of a control made for form: its window, or none.
QWidget* ParentWidgetOf(TForm* form);
// The rectangles of region, as the form's Exposed takes them.
std::vector<TRect> AreasOf(const QRegion& region);
// The widgets behind controls, in their order.
std::vector<QWidget*> QtWidgets(std::initializer_list<const TControl*> controls);
// The form whose window w is in, or nullptr.
TForm* FormOf(const QWidget* w);

QToolButton* UpButtonOf(const TSpinEdit& field);
QToolButton* DownButtonOf(const TSpinEdit& field);

// What a paint box holds: the picture drawn on its canvas, the layer over it
// (a null image without one), and what the view shows, both together.
const QImage& BufferOf(const TPaintBox& box);
const QImage& OverlayOf(const TPaintBox& box);
QImage ComposedOf(const TPaintBox& box);
