// The window's tab chain: Tab and Shift+Tab go round the window's tab stops
// in the order the window gives; the page's elements get their tab indices.
#include <algorithm>
#include <vector>

#include "platform/form.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

namespace web_controls {
// The next tab stop after (or before) the active control, round the window.
std::vector<TWinControl*>& TabChain() {
  static std::vector<TWinControl*> chain;
  return chain;
}
bool IsTabStop(TWinControl* c) {
  if (!c->Visible()) return false;
  if (auto* s = dynamic_cast<TScrollBar*>(c)) return s->TabStop();
  if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->Checked();
  return true;
}
void ShowTabStops() {
  for (TWinControl* c : TabChain()) ifz_tab_index(c->Widget()->id, IsTabStop(c) ? 0 : -1);
}
TWinControl* NextTabStop(TWinControl* from, bool back) {
  const auto& chain = TabChain();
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
}  // namespace web_controls

void TForm::ChainTabStops(const std::vector<TWinControl*>& order) {
  TabChain() = order;
  ShowTabStops();
}
