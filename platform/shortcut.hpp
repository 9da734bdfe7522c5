// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TShortCut: a key combination that does something wherever the focus is
// in a window.
#include <cstdint>

#include "platform/types.hpp"

class TForm;
class TShortCutAction;

inline constexpr std::uint16_t VK_F1 = 112;
inline constexpr std::uint16_t VK_F10 = 121;

class TShortCut {
 public:
  // key: a key code (VK_F10, a capital letter); shift: the modifiers held.
  TShortCut(TForm* form, std::uint16_t key, TShiftState shift);
  ~TShortCut();
  TShortCut(const TShortCut&) = delete;
  TShortCut& operator=(const TShortCut&) = delete;

  TNotifyEvent OnExecute;

 private:
  TShortCutAction* action_;  // the backend's; gone with the form
};
