// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user does in a window, seen before any control handles it: for
// things that end on the user's first touch (a play, the start's settings).
#include <functional>

class TForm;
class TWinControl;
class TUserInputFilter;

enum class TUserInputKind {
  KeyPress,
  ShortcutKey,  // a key the window may take as a shortcut, before it is pressed
  MouseButton,  // a press or a double click
  Wheel,
  MenuKey,      // the Menu key or Shift+F10: a context menu asked for from the keyboard
};

struct TUserInput {
  TUserInputKind Kind;
  // The control it goes to: the focused one for keys, the one under the
  // pointer (or the control it is part of) for the mouse; null for the bare
  // window, a label or a view.
  TWinControl* Control;
};

// Whether input is the user's own hand on the window (a key, a mouse button,
// the wheel), after which what the program put back on its own stops.
inline bool IsUsersHand(const TUserInput& input) {
  return input.Kind == TUserInputKind::KeyPress || input.Kind == TUserInputKind::MouseButton ||
         input.Kind == TUserInputKind::Wheel;
}

class TUserInputWatch {
 public:
  // Calls seen for every input to form's window from now until the watch
  // goes; seen returns true where it has handled the input itself, which
  // then goes no further (only MenuKey may be handled).
  TUserInputWatch(TForm* form, std::function<bool(const TUserInput&)> seen);
  ~TUserInputWatch();
  TUserInputWatch(const TUserInputWatch&) = delete;
  TUserInputWatch& operator=(const TUserInputWatch&) = delete;

 private:
  TUserInputFilter* filter_;  // the backend's
};
