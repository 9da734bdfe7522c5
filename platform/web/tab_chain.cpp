// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tab chain: Tab and Shift+Tab go round the window's tab stops
// in the order the window gives; the page's elements get their tab indices.
#include <algorithm>
#include <vector>

#include "platform/control_rules.hpp"
#include "platform/focus_rules.hpp"
#include "platform/form.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

namespace web_controls {
// The next tab stop after (or before) the active control, round the window.
std::vector<TWinControl*>& TabChain() {
  static std::vector<TWinControl*> chain;
  return chain;
}
bool IsTabStop(TWinControl* c) { return control_rules::IsTabStop(c); }
void ShowTabStops() {
  for (TWinControl* c : TabChain()) ifz_tab_index(c->Widget()->id, IsTabStop(c) ? 0 : -1);
}
TWinControl* NextTabStop(TWinControl* from, bool back) { return control_rules::NextTabStop(TabChain(), from, back); }
}  // namespace web_controls

void TForm::ChainTabStops(const std::vector<TWinControl*>& order) {
  TabChain() = order;
  ShowTabStops();
}
