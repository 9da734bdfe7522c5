#pragma once
// Position, size and visibility of a control, as the window's layout code sets them.
#include <QWidget>
#include <string>

#include "platform/qt/fonts.hpp"
#include "platform/types.hpp"

class TForm;

// The window's caption text (UTF-8) with the accelerator marked by "&".
QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

// What the window needs of a control that can hold the keyboard focus.
class TWinControl {
 public:
  virtual ~TWinControl() = default;
  TNotifyEvent OnExit;
  int TabOrder = 0;

  // Gives this control the keyboard focus; nothing when it is the window's
  // active control already. The control losing the focus runs its exit event
  // before this returns.
  void SetFocus();

  virtual QWidget* AsWidget() = 0;
  // The control as the sender of its events.
  virtual TObject* Sender() = 0;
  // Runs when the focus leaves this control for another one of the window.
  virtual void DoExit() {
    if (OnExit) OnExit(Sender());
  }
};

template <class QtWidget>
class TControlOf : public QtWidget, public TObject {
 public:
  using QtWidget::QtWidget;

  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  void SetLeft(int v) { this->move(v, this->y()); }
  void SetTop(int v) { this->move(this->x(), v); }
  void SetWidth(int v) { this->resize(v, this->height()); }
  void SetHeight(int v) { this->resize(this->width(), v); }
  void SetBounds(int left, int top, int width, int height) {
    this->setGeometry(left, top, width, height);
  }
  // The control's own flag, whatever its parent shows.
  bool Visible() const { return !this->isHidden(); }
  void SetVisible(bool v) { this->setVisible(v); }
  void SetFont(const TFont& font) { this->setFont(ToQFont(font)); }
  // A point of the control [px] on the screen [screen px].
  TPoint ClientToScreen(TPoint p) const {
    const QPoint at = this->mapToGlobal(QPoint(p.x, p.y));
    return {at.x(), at.y()};
  }

  // What a screen reader calls the control and says of it (UTF-8); an empty
  // name leaves the one the platform takes from the caption or the text.
  // Writing the text the control has already changes nothing.
  std::string AccessibleName() const { return ToStdString(this->accessibleName()); }
  void SetAccessibleName(const std::string& name) {
    if (AccessibleName() != name) this->setAccessibleName(ToQString(name));
  }
  std::string AccessibleDescription() const { return ToStdString(this->accessibleDescription()); }
  void SetAccessibleDescription(const std::string& text) {
    if (AccessibleDescription() != text) this->setAccessibleDescription(ToQString(text));
  }
};

