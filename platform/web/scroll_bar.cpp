// SPDX-License-Identifier: GPL-3.0-or-later
// The slider (TScrollBar) on the page: an element with the ARIA slider role.
#include <algorithm>

#include "platform/scroll_bar.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

namespace web_controls {
// Sends the whole state to the page's element, so it has to run after each change of the range or
// position.
void ShowScrollBar(TScrollBar& s) {
  ControlsLookChanged();
  TControlWidget& w = *s.Widget();
  const auto layout = control_rules::SliderLayout(w.bounds.Width, w.bounds.Height, w.min, w.max, w.position);
  // A reader hears the lowest position the window keeps (AccessibleMinimum).
  ifz_scroll_state(w.id, w.min, w.max, w.position, std::max(w.min, s.AccessibleMinimum), layout.back.Width,
                   layout.thumb.Left, layout.thumb.Width);
}
}  // namespace web_controls

// --- TScrollBar

TScrollBar::TScrollBar(TForm* form) : TWinControl(form, NewWidget(kScrollBar)) { ShowScrollBar(*this); }

int TScrollBar::Min() const { return Widget()->min; }
int TScrollBar::Max() const { return Widget()->max; }
void TScrollBar::SetMax(int v) {
  TControlWidget& w = *Widget();
  w.max = std::max(v, w.min);
  ShowScrollBar(*this);
  // w.max must already be stored, since SetPosition clamps to it. Lowering the maximum from 100 to
  // 50 at position 80 moves the position to 50 and fires OnChange.
  if (w.position > w.max) SetPosition(w.max);
}
int TScrollBar::Position() const { return Widget()->position; }
void TScrollBar::SetPosition(int v) {
  TControlWidget& w = *Widget();
  v = std::clamp(v, w.min, w.max);
  // Compared after clamping: asking for 120 at a position and maximum of 100 fires nothing.
  if (v == w.position) return;
  w.position = v;
  ShowScrollBar(*this);
  // Last, so that a handler reads the new position; changes made by the program fire it too.
  if (OnChange) OnChange(this);
}
bool TScrollBar::TabStop() const { return Widget()->tabStop; }
void TScrollBar::SetTabStop(bool on) {
  Widget()->tabStop = on;
  // With an empty tab chain only the flag is kept.
  if (!TabChain().empty()) ShowTabStops();
}
