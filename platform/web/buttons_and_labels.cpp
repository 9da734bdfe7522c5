// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons, radio buttons and their group, and labels on the page.
#include <string>

#include "platform/button.hpp"
#include "platform/focus_rules.hpp"
#include "platform/form.hpp"
#include "platform/label.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/web/controls_internal.hpp"
#include "platform/web/look/control_look.hpp"

using namespace web_controls;

namespace web_controls {
// A label takes the size of its text, as the desktop's font measures it
// (whether or not the page's font has loaded).
void FitLabel(TControlWidget& w) {
  // Measures the caption alone, so w.caption must already hold the new text. Only the widget's
  // record changes here; the caller sends the bounds to the page.
  const TPoint size = look::LabelSize(w.caption);
  w.bounds.Width = size.x;
  w.bounds.Height = size.y;
}
}  // namespace web_controls

// --- TButton, TRadioButton, TRadioGroup, TLabel

TButton::TButton(TForm* form) : TWinControl(form, NewWidget(kButton)) {}
std::string TButton::Caption() const { return Widget()->caption; }
void TButton::SetCaption(const std::string& caption) {
  ControlsLookChanged();
  Widget()->caption = caption;
  ifz_caption(Widget()->id, caption.c_str());
}
// Reached from a click in the page and from the release of a held Space; without a handler nothing
// happens.
void TButton::Click() {
  if (OnClick) OnClick(this);
}

TRadioButton::TRadioButton(TForm* form) : TWinControl(form, NewWidget(kRadio)) {}
std::string TRadioButton::Caption() const { return Widget()->caption; }
void TRadioButton::SetCaption(const std::string& caption) {
  ControlsLookChanged();
  Widget()->caption = caption;
  ifz_caption(Widget()->id, caption.c_str());
}
bool TRadioButton::Checked() const { return Widget()->checked; }
void TRadioButton::SetChecked(bool on) {
  TControlWidget& w = *Widget();
  // Setting the state it already has ends here, so OnClick is not raised again.
  if (on == w.checked) return;
  w.checked = on;
  ifz_radio_checked(w.id, on);
  ControlsLookChanged();
  if (on && Form()) {
    for (TControl* c : Form()->Controls()) {
      auto* r = dynamic_cast<TRadioButton*>(c);
      if (r && r->Checked() && control_rules::CheckClears(this, r)) {
        // Written directly, not through SetChecked, which would run this search again for each
        // button cleared.
        r->Widget()->checked = false;
        ifz_radio_checked(r->Widget()->id, false);
      }
    }
  }
  if (!TabChain().empty()) ShowTabStops();
  // Last, so that a handler finds the other buttons already cleared. A button that is cleared
  // raises no OnClick.
  if (on && OnClick) OnClick(this);
}

// Not a TWinControl, so WinControlOf yields null for a group's number, as for a label's.
TRadioGroup::TRadioGroup(TForm* form) : TControl(form, NewWidget(kGroup)) {}

TLabel::TLabel(TForm* form) : TControl(form, NewWidget(kLabel)) {}
std::string TLabel::Caption() const { return Widget()->caption; }
void TLabel::SetCaption(const std::string& caption) {
  TControlWidget& w = *Widget();
  if (caption == w.caption) return;
  w.caption = caption;
  ifz_caption(w.id, caption.c_str());
  FitLabel(w);
  ControlsLookChanged();
  // FitLabel may have changed the size; left and top stay as they were.
  ifz_bounds(w.id, w.bounds.Left, w.bounds.Top, w.bounds.Width, w.bounds.Height);
}
void TLabel::SetFocusControl(TWinControl* control) {
  // A null control is passed on as 0, which interferenz_key also takes as no control.
  ifz_label_for(Widget()->id, control ? control->Widget()->id : 0);
}
