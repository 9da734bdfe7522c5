// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's tab chain, the radio buttons' arrow keys and their group,
// the same on every backend. Inline, as they ask the controls, which each
// backend defines.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/form.hpp"
#include "platform/key_codes.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"

namespace control_rules {

// Whether c is a tab stop: visible, a slider where its TabStop is on, a
// radio button only where it is the checked one.
inline bool IsTabStop(TWinControl* c) {
  if (!c->Visible()) return false;
  if (auto* s = dynamic_cast<TScrollBar*>(c)) return s->TabStop();
  if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->Checked();
  return true;
}

// The next tab stop after (back: before) from in chain, round the window;
// from not in the chain starts at its end (back: its start). nullptr when
// there is none.
inline TWinControl* NextTabStop(const std::vector<TWinControl*>& chain, TWinControl* from, bool back) {
  const int n = static_cast<int>(chain.size());
  if (n == 0) return nullptr;
  int at = static_cast<int>(std::find(chain.begin(), chain.end(), from) - chain.begin());
  if (at >= n) at = back ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    TWinControl* c = chain[static_cast<std::size_t>(((at + (back ? -k : k)) % n + n) % n)];
    if (IsTabStop(c)) return c;
  }
  return nullptr;
}

// The radio button an arrow key moves the focus to from r among the
// window's visible radio buttons (round them), or nullptr for another key.
inline TWinControl* RadioArrowTarget(TWinControl* r, std::uint16_t key, TShiftState shift) {
  const bool back = key == VK_LEFT || key == VK_UP;
  if (!(back || key == VK_RIGHT || key == VK_DOWN) || (shift & (ssAlt | ssCtrl)) || !r || !r->Form()) return nullptr;
  std::vector<TRadioButton*> group;
  for (TControl* c : r->Form()->Controls()) {
    if (auto* b = dynamic_cast<TRadioButton*>(c); b && b->Visible()) group.push_back(b);
  }
  const auto self = std::find(group.begin(), group.end(), r);
  if (group.size() < 2 || self == group.end()) return nullptr;
  const std::size_t n = group.size(), i = static_cast<std::size_t>(self - group.begin());
  return group[(i + (back ? n - 1 : 1)) % n];
}

// Whether a check of r clears other: every other radio button of the window
// is cleared, shown or not (the window's radio buttons are one group).
inline bool CheckClears(const TRadioButton* r, const TRadioButton* other) { return other != r; }

}  // namespace control_rules
