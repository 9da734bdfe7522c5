// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/key_codes.hpp"

// Translates Qt key events and modifiers into the kit's virtual-key codes and shift bits, by value
// alone and without any state. Named keys go through the switch, with Return and Enter giving the
// same code; a key found nowhere gives 0.
std::uint16_t KeyCodeOf(const QKeyEvent& event) {
  const int k = event.key();
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: break;
  }
  // Qt numbers digits and capital letters by their character codes, as virtual keys do: Key_A is
  // 0x41 in both.
  if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) {
    return static_cast<std::uint16_t>(k);
  }
  return 0;
}

// Shift with Ctrl gives ssShift | ssCtrl; other modifiers, such as Meta, are dropped.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  return s;
}
