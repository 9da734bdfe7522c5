// What the page hands in for the controls: keys reach the focused control
// here first (interferenz_key), then the window's rules in platform/form.cpp,
// as on the desktop; clicks, presses and the field's edits likewise.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/button.hpp"
#include "platform/form.hpp"
#include "platform/key_codes.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/web/controls.hpp"
#include "platform/web/controls_internal.hpp"
#include "platform/whole_number.hpp"

using namespace web_controls;

extern "C" void interferenz_field_changed(int id);

namespace {
TWinControl* WinControlOf(int id) {
  TControlWidget* w = WidgetById(id);
  return w ? dynamic_cast<TWinControl*>(w->owner) : nullptr;
}

// The slider's keys: Up and Left back, Down and Right forward, Home and End
// to the ends, the Page keys by one [whether taken].
bool ScrollBarKey(TScrollBar& s, std::uint16_t key, TShiftState shift) {
  const bool plain = !(shift & (ssAlt | ssCtrl));
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      if (!plain) return false;
      s.SetPosition(s.Position() - 1);
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      if (!plain) return false;
      s.SetPosition(s.Position() + 1);
      return true;
    case VK_HOME:
      s.SetPosition(s.Min());
      return true;
    case VK_END:
      s.SetPosition(s.Max());
      return true;
    case VK_PRIOR:
      s.SetPosition(s.Position() - 1);
      return true;
    case VK_NEXT:
      s.SetPosition(s.Position() + 1);
      return true;
    default:
      return false;
  }
}

// The radio buttons' arrow keys: the focus to the next visible one, which is
// selected when this one was, focus first, as on the classic desktop.
bool RadioKey(TRadioButton& r, std::uint16_t key, TShiftState shift) {
  if (key == VK_SPACE && !(shift & (ssAlt | ssCtrl))) {
    if (!r.Checked()) r.SetChecked(true);
    return true;
  }
  const bool back = key == VK_LEFT || key == VK_UP;
  if (!(back || key == VK_RIGHT || key == VK_DOWN) || (shift & (ssAlt | ssCtrl)) || !r.Form()) return false;
  std::vector<TRadioButton*> group;
  for (TControl* c : r.Form()->Controls()) {
    if (auto* b = dynamic_cast<TRadioButton*>(c); b && b->Visible()) group.push_back(b);
  }
  const auto self = std::find(group.begin(), group.end(), &r);
  if (group.size() < 2 || self == group.end()) return false;
  const std::size_t n = group.size(), i = static_cast<std::size_t>(self - group.begin());
  TRadioButton* next = group[(i + (back ? n - 1 : 1)) % n];
  const bool select = r.Checked();
  next->SetFocus();
  if (select && !next->Checked()) next->SetChecked(true);
  return true;
}

// Flags for the page: the key's default action is prevented, or not.
constexpr int kLetThrough = 0, kTaken = 1;

int SpinEditKey(TSpinEdit& f, std::uint16_t key, TShiftState shift, char32_t ch, bool& toWindow) {
  if (shift & ssAlt) {
    toWindow = true;  // accelerators belong to the window
    return kTaken;
  }
  if (key == VK_UP || key == VK_DOWN) {
    f.SetValue(static_cast<long long>(f.Value()) + (key == VK_UP ? 1 : -1));
    return kTaken;
  }
  // Clipboard and editing shortcuts stay the field's; pasted text is not filtered.
  if ((shift & ssCtrl) || ch == 0) return kLetThrough;
  if (!SpinEditAcceptsChar(ch, U'.')) return kTaken;
  char typed = ch < 0x100 ? static_cast<char>(ch) : '?';
  if (f.OnKeyPress) f.OnKeyPress(&f, typed);
  if (typed == 0) return kTaken;
  const unsigned char replaced = static_cast<unsigned char>(typed);
  if (replaced == ch || ch >= 0x100) return ch == 0x08 || ch >= 0x20 ? kLetThrough : kTaken;
  if (replaced == 0x08 || replaced >= 0x20) {
    ifz_field_insert(f.Widget()->id, replaced);
    interferenz_field_changed(f.Widget()->id);
  }
  return kTaken;
}
}  // namespace

extern "C" {
// A key pressed in the control id (0: none has the focus): the control's
// own keys first, then Tab and the window's keys [1: the page does nothing more with it].
EMSCRIPTEN_KEEPALIVE int interferenz_key(int id, int keyCode, int shiftState, int typed, int letter, int /*repeated*/) {
  TForm* form = TheForm;
  if (!form) return 0;
  const auto key = static_cast<std::uint16_t>(keyCode);
  const auto shift = static_cast<TShiftState>(shiftState);
  TWinControl* control = WinControlOf(id);
  if (key == VK_TAB && !(shift & (ssAlt | ssCtrl))) {
    if (TWinControl* next = NextTabStop(control ? control : form->ActiveControl(), shift & ssShift)) {
      next->SetFocus();
      // The platform's focus follows even where the control was active already.
      if (form->ActiveControl() == next) ifz_focus(next->Widget()->id);
    }
    return 1;
  }
  bool toWindow = false;
  int result = kTaken;
  if (auto* s = dynamic_cast<TScrollBar*>(control)) {
    toWindow = !ScrollBarKey(*s, key, shift);
  } else if (auto* f = dynamic_cast<TSpinEdit*>(control)) {
    result = SpinEditKey(*f, key, shift, static_cast<char32_t>(typed), toWindow);
  } else if (auto* r = dynamic_cast<TRadioButton*>(control)) {
    toWindow = !RadioKey(*r, key, shift);
  } else if (auto* b = dynamic_cast<TButton*>(control)) {
    if (key == VK_SPACE && !(shift & (ssAlt | ssCtrl))) {
      b->Click();
    } else {
      toWindow = true;
    }
  } else {
    toWindow = true;
  }
  if (!toWindow) return result;
  if (form->KeyNotTaken(key, static_cast<char32_t>(letter), shift)) return 1;
  // Enter on a button is no click here, as on the desktop.
  return dynamic_cast<TButton*>(control) && key == VK_RETURN ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int interferenz_key_up(int id, int keyCode, int shiftState) {
  auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id));
  if (!f) return 0;
  std::uint16_t key = static_cast<std::uint16_t>(keyCode);
  if (f->OnKeyUp) f->OnKeyUp(f, key, static_cast<TShiftState>(shiftState));
  return 1;
}

// The page's focus has come to control id.
EMSCRIPTEN_KEEPALIVE void interferenz_focus(int id) {
  TWinControl* control = WinControlOf(id);
  if (control && control->Form()) control->Form()->FocusArrived(control);
  ControlsLookChanged();
}

// What the controls show changed in the page (a field's caret, the focus's
// look, the device pixel ratio).
EMSCRIPTEN_KEEPALIVE void interferenz_controls_changed() { ControlsLookChanged(); }

// A click on a button, or on a radio button (which selects it).
EMSCRIPTEN_KEEPALIVE void interferenz_click(int id) {
  TWinControl* control = WinControlOf(id);
  if (auto* b = dynamic_cast<TButton*>(control)) b->Click();
  if (auto* r = dynamic_cast<TRadioButton*>(control); r && !r->Checked()) r->SetChecked(true);
}

EMSCRIPTEN_KEEPALIVE void interferenz_field_changed(int id) {
  auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id));
  if (!f) return;
  ifz_field_value(id, f->Value(), f->MinValue, f->MaxValue);
  if (f->OnChange) f->OnChange(f);
}

// A press on a spin button, which takes no focus, gives it to the field; the
// exit event of the control left may send it on elsewhere.
EMSCRIPTEN_KEEPALIVE void interferenz_spin_pressed(int id) {
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) f->SetFocus();
}
EMSCRIPTEN_KEEPALIVE void interferenz_spin_step(int id, int delta) {
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) f->SetValue(static_cast<long long>(f->Value()) + delta);
}

EMSCRIPTEN_KEEPALIVE void interferenz_scroll_step(int id, int delta) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(s->Position() + delta);
}
// Wheel notches over a slider (positive: down, towards the end), one step
// each, as the desktop's slider takes a notch.
EMSCRIPTEN_KEEPALIVE void interferenz_scroll_wheel(int id, int notches) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(s->Position() + notches);
}
EMSCRIPTEN_KEEPALIVE void interferenz_scroll_drag(int id, int position) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(position);
}

EMSCRIPTEN_KEEPALIVE void interferenz_view_menu(int id, int x, int y) {
  TControlWidget* w = WidgetById(id);
  auto* box = w ? dynamic_cast<TPaintBox*>(w->owner) : nullptr;
  if (box && box->OnContextPopup) box->OnContextPopup(box, {x, y});
}
}

TWinControl* WebControl(int id) { return id ? WinControlOf(id) : nullptr; }
