// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm: a top-level window with an active control, Esc for its cancel button,
// accelerators, and paint events for its paint boxes when the window system
// needs them. Where a window manager or a Wayland compositor manages it, it
// fills the work area and tells its owner of every client size it is given.
//
// The focus and keyboard rules of the classic desktop (exit events, nested
// focus moves, Esc, accelerators, the tab order) are the kit's own, the same
// on every backend (platform/form.cpp); the backend shows the window, moves
// the platform's focus and tells the form what the platform did.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.hpp"

class TPaintBox;

class TForm : public TControl {
 public:
  TForm();
  // The controls go first, in the reverse order of their making, after the
  // components.
  ~TForm() override;

  // Keeps component (a menu, what the views say, ...) until the window goes;
  // components go first, in the reverse order of their coming.
  template <class T>
  T* Own(std::unique_ptr<T> component) {
    T* c = component.get();
    components_.push_back(std::move(component));
    return c;
  }
  // The first component of type T the window keeps, or nullptr.
  template <class T>
  T* Component() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // The controls on the window, in the order they were made.
  const std::vector<TControl*>& Controls() const { return controls_; }

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Outer bounds [px], frame included, as the screen sees them.
  void SetBounds(int left, int top, int width, int height);
  TRect OuterBounds() const;
  void SetClientSize(int width, int height);
  // A frame the user cannot drag to another size.
  void SetFixedFrame(bool fixed);
  // No frame and no title bar at all, for a window drawn without a display.
  void SetNoFrame();
  void Show();
  // Shown for its picture only (an export): drawn as on being uncovered, with
  // no copy of the window kept for a screen.
  void ShowOffscreen();
  void Close();

  TWinControl* ActiveControl() const { return active_; }
  // Makes control the active one: the control losing the focus runs its exit
  // event first; nothing when control is active already.
  void FocusControl(TWinControl* control);
  // Chains the tab stops by their TabOrder.
  void ApplyTabOrder();
  // letter (Alt+letter in a control that takes letters itself) gives control
  // the focus, as a caption's accelerator does for its button.
  void AddFocusAccelerator(char32_t letter, TWinControl* control);

  // True while a window manager or compositor is seen to manage the window
  // (Wayland, or a frame, position or size other than the one asked for):
  // then the window is maximised into the work area and the bounds set by the
  // program are only a first guess. Bare X never makes it true; an X window
  // manager that exits makes it false again. In a browser the page is the
  // window, managed by the browser.
  bool Managed() const;
  // Fires on a managed window for every client size the window system grants
  // (ClientWidth, ClientHeight), and once when the window manager has gone
  // and the window is bare again; once the window is shown, every paint box's
  // OnPaint follows, as after an exposure of the whole window.
  TNotifyEvent OnResize;
  int ClientWidth() const;   // [px]
  int ClientHeight() const;  // [px]

  TNotifyEvent OnCreate;
  void DoCreate() {
    if (OnCreate) OnCreate(this);
  }

  // Where the client area is smaller than what the controls take up (a
  // managed window on a screen smaller than the layout's floor), the window
  // scrolls: scroll bars this thick [px] along its right and bottom edges, and
  // a control that gets the focus is scrolled into view.
  static constexpr int kScrollBarExtent = 16;
  // How far the controls are scrolled [px]; (0, 0) where everything fits.
  TPoint Scrolled() const;

  // For the backend: the platform's focus has come to control, on the
  // window system's or the user's doing. Runs the exit event of the control
  // that had it, as FocusControl does.
  void FocusArrived(TWinControl* control);
  // For the backend: a key that the focused control did not take. Esc
  // presses the visible cancel button; letter (the key's letter or digit, or
  // the letter held with Alt; 0 for none) gives the focus to its focus
  // accelerator's control or presses the button, or selects and focuses the
  // radio button, whose caption marks it with "&" [whether the key was used].
  bool KeyNotTaken(std::uint16_t key, char32_t letter, TShiftState shift);
  // For the backend: fires OnPaint, once, of every visible paint box that
  // the areas [window px] touch, in the order the boxes were made.
  void Exposed(const std::vector<TRect>& areas);

 private:
  friend class TControl;
  void Keep(TControl* control);
  void Forget(TControl* control);
  // The components, then the controls, each in the reverse order of its
  // coming; the backend's destructor calls it before the window goes.
  void ReleaseAll();
  // Makes control active and runs the exit event of the one before.
  void MakeActive(TWinControl* control);
  // Backend: gives control the platform's keyboard focus.
  void FocusWidget(TWinControl* control);
  // Backend: the platform's tab chain, in this order.
  void ChainTabStops(const std::vector<TWinControl*>& order);

  std::vector<std::unique_ptr<TObject>> components_;
  std::vector<TControl*> controls_;  // kept, deleted with the window
  TWinControl* active_ = nullptr;
  TWinControl* notYetEntered_ = nullptr;
  std::vector<std::pair<char32_t, TWinControl*>> focusAccelerators_;
};
