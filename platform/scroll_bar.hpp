// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TScrollBar: a horizontal slider from Min to Max that reports every change.
// Arrow buttons and the arrow keys move by one, and so do clicks into the
// track and the Page keys; Home and End go to Min and Max.
#include <string>

#include "platform/control.hpp"

class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TForm* form);

  int Min() const;
  int Max() const;
  // A position beyond the new Max moves to Max and fires OnChange.
  void SetMax(int v);
  int Position() const;
  // Clamps into Min..Max; fires OnChange inside the write when it moves.
  void SetPosition(int v);
  bool TabStop() const;
  void SetTabStop(bool on);

  // What a screen reader says after the position, e.g. "Pixel"; none when empty.
  std::string AccessibleUnit;
  // The least position a screen reader is told of, where the window pushes
  // lower ones back at once.
  int AccessibleMinimum = 0;
  // While true (a play moving it every frame), a screen reader is not told
  // of each new position: hundreds of them would bury what the window says
  // meanwhile. Once false again, the last position is told, once.
  bool AccessibleValueQuiet = false;

  TNotifyEvent OnChange;
};
