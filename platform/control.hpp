// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TControl: what every control and the window have: bounds, visibility, a
// font and what a screen reader calls it. TWinControl: a control that can
// hold the keyboard focus, with the exit event of the classic desktop.
//
// The platform's object behind a control (a Qt widget, a DOM element) is the
// backend's: this header only declares it, and each backend (platform/qt/,
// platform/web/) defines it and the members below that need it.
#include <memory>
#include <string>

#include "platform/canvas.hpp"
#include "platform/types.hpp"

class TForm;
// The backend's object behind one control.
class TControlWidget;

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  // A control kept by a window leaves it.
  ~TControl() override;

  int Left() const;    // [px] in the window's client area
  int Top() const;     // [px]
  int Width() const;   // [px]
  int Height() const;  // [px]
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  // The control's own flag, whatever its window shows.
  bool Visible() const;
  void SetVisible(bool v);
  void SetFont(const TFont& font);
  // A point of the control [px] on the screen [screen px].
  TPoint ClientToScreen(TPoint p) const;

  // What a screen reader calls the control and says of it (UTF-8); an empty
  // name leaves the one the platform takes from the caption or the text.
  // Writing the text the control has already changes nothing.
  std::string AccessibleName() const;
  void SetAccessibleName(const std::string& name);
  std::string AccessibleDescription() const;
  void SetAccessibleDescription(const std::string& text);

  // The window that keeps the control; nullptr for a window and for a
  // control made without one.
  TForm* Form() const { return form_; }
  // The backend's object behind the control.
  TControlWidget* Widget() const { return widget_.get(); }

 protected:
  // form keeps the control from now on and deletes it before it goes
  // itself; without a form, whoever made the control deletes it.
  TControl(TForm* form, std::unique_ptr<TControlWidget> widget);

 private:
  TForm* form_;
  std::unique_ptr<TControlWidget> widget_;
};

class TWinControl : public TControl {
 public:
  TNotifyEvent OnExit;
  int TabOrder = 0;

  // Gives this control the keyboard focus; nothing when it is the window's
  // active control already. The control losing the focus runs its exit
  // event before this returns.
  void SetFocus();

  // Runs when the focus leaves this control for another one of the window.
  virtual void DoExit() {
    if (OnExit) OnExit(this);
  }

 protected:
  using TControl::TControl;
};
