// SPDX-License-Identifier: GPL-3.0-or-later
// What the page hands in for the controls: keys reach the focused control
// here first (interferenz_key), then the window's rules in platform/form.cpp,
// as on the desktop; clicks, presses and the field's edits likewise.
#include <cstdint>

#include "platform/button.hpp"
#include "platform/control_rules.hpp"
#include "platform/focus_rules.hpp"
#include "platform/form.hpp"
#include "platform/key_codes.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "platform/web/controls.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

extern "C" void interferenz_field_changed(int id);

namespace {
// The button that a Space press holds down, until the key's release or the
// focus moves (a button that loses the focus is up again, as Qt's is).
const TButton* SpaceHeld = nullptr;

TWinControl* WinControlOf(int id) {
  TControlWidget* w = WidgetById(id);
  return w ? dynamic_cast<TWinControl*>(w->owner) : nullptr;
}

bool ScrollBarKey(TScrollBar& s, std::uint16_t key, TShiftState shift) {
  const auto next = control_rules::SliderKey(s.Min(), s.Max(), s.Position(), key, shift);
  if (next) s.SetPosition(*next);
  return next.has_value();
}

// The radio buttons' arrow keys: the focus to the next visible one, which is
// selected when this one was, focus first, as on the classic desktop.
bool RadioKey(TRadioButton& r, std::uint16_t key, TShiftState shift) {
  if (key == VK_SPACE && !(shift & (ssAlt | ssCtrl))) {
    if (!r.Checked()) r.SetChecked(true);
    return true;
  }
  auto* next = static_cast<TRadioButton*>(control_rules::RadioArrowTarget(&r, key, shift));
  if (!next) return false;
  const bool select = r.Checked();
  next->SetFocus();
  if (select && !next->Checked()) next->SetChecked(true);
  return true;
}

// The keyboard brought the focus to control: a field selects its text (so
// that typing replaces it) where the rule says so.
void Arrived(TWinControl* control, control_rules::TArrival how) {
  if (dynamic_cast<TSpinEdit*>(control) && control_rules::FieldSelectsAllOnArrival(how)) {
    ifz_field_select_all(control->Widget()->id);
    ControlsLookChanged();
  }
}

// Gives control the window's focus, and the page's too where the window had
// it active already (the page's focus may have gone to its body).
void FocusOnPage(TWinControl& control) {
  control.SetFocus();
  if (control.Form() && control.Form()->ActiveControl() == &control) ifz_focus(control.Widget()->id);
}

// Flags for the page: the key's default action is prevented, or not.
constexpr int kLetThrough = 0, kTaken = 1;

int SpinEditKey(TSpinEdit& f, std::uint16_t key, TShiftState shift, char32_t ch, bool& toWindow) {
  if (shift & ssAlt) {
    toWindow = true;  // accelerators belong to the window
    return kTaken;
  }
  if (const int step = control_rules::FieldKeyStep(key)) {
    f.Step(step);
    return kTaken;
  }
  // Clipboard and editing shortcuts stay the field's; pasted text is not filtered.
  if ((shift & ssCtrl) || ch == 0) return kLetThrough;
  if (!control_rules::FieldTakesChar(ch, InterfaceLanguage())) return kTaken;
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
// How a held press repeats [ms]: kind 0 a slider, 1 a spin button; which 0
// the first repeat's delay, 1 the interval after it.
EMSCRIPTEN_KEEPALIVE int interferenz_press_repeat(int kind, int which) {
  const control_rules::TPressRepeat r = kind == 0 ? control_rules::kSliderPressRepeat : control_rules::kSpinButtonRepeat;
  return which == 0 ? r.delay : r.interval;
}

// A key pressed in the control id (0: none has the focus): the control's
// own keys first, then Tab and the window's keys [1: the page does nothing more with it].
EMSCRIPTEN_KEEPALIVE int interferenz_key(int id, int keyCode, int shiftState, int typed, int letter, int repeated) {
  TForm* form = TheForm;
  if (!form) return 0;
  const auto key = static_cast<std::uint16_t>(keyCode);
  const auto shift = static_cast<TShiftState>(shiftState);
  TWinControl* control = WinControlOf(id);
  if (key == VK_TAB && !(shift & (ssAlt | ssCtrl))) {
    if (TWinControl* next = NextTabStop(control ? control : form->ActiveControl(), shift & ssShift)) {
      FocusOnPage(*next);
      if (form->ActiveControl() == next)
        Arrived(next, shift & ssShift ? control_rules::TArrival::BackTab : control_rules::TArrival::Tab);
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
    if (control_rules::ButtonKeyDown(key, repeated != 0) == control_rules::TButtonKey::Press) {
      SpaceHeld = b;
    } else {
      toWindow = true;
    }
  } else {
    toWindow = true;
  }
  if (!toWindow) return result;
  TWinControl* before = form->ActiveControl();
  if (form->KeyNotTaken(key, static_cast<char32_t>(letter), shift)) {
    if (TWinControl* now = form->ActiveControl(); now != before) Arrived(now, control_rules::TArrival::Accelerator);
    return 1;
  }
  // Neither Enter nor Space is the browser's own click on a button (Enter is
  // no click, as on the desktop; Space clicks by the button's rule).
  return dynamic_cast<TButton*>(control) && (key == VK_RETURN || key == VK_SPACE) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int interferenz_key_up(int id, int keyCode, int shiftState) {
  TWinControl* control = WinControlOf(id);
  std::uint16_t key = static_cast<std::uint16_t>(keyCode);
  if (auto* b = dynamic_cast<TButton*>(control)) {
    // A browser marks no release as a repeat.
    const bool down = SpaceHeld == b;
    if (key == VK_SPACE) SpaceHeld = nullptr;
    if (control_rules::ButtonKeyUp(key, false, down) == control_rules::TButtonKey::Click) b->Click();
    return key == VK_SPACE ? 1 : 0;
  }
  auto* f = dynamic_cast<TSpinEdit*>(control);
  if (!f) return 0;
  if (f->OnKeyUp) f->OnKeyUp(f, key, static_cast<TShiftState>(shiftState));
  return 1;
}

// The page's focus has come to control id.
EMSCRIPTEN_KEEPALIVE void interferenz_focus(int id) {
  SpaceHeld = nullptr;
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
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) FocusOnPage(*f);
}
EMSCRIPTEN_KEEPALIVE void interferenz_spin_step(int id, int delta) {
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) f->Step(delta);
}

// A press on a slider at x [px from its left edge]; first: the press itself,
// else the repeat of a held one at the pointer's x now. The press gives the
// slider the focus before it moves, as on the desktop (where a change may
// send the focus on). 1: the press repeats while held; 2: it grabbed the
// thumb, which a drag moves; 0: nothing more.
EMSCRIPTEN_KEEPALIVE int interferenz_scroll_press(int id, int x, int first) {
  auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id));
  if (!s) return 0;
  TControlWidget& w = *s->Widget();
  const auto layout = control_rules::SliderLayout(s->Width(), s->Height(), s->Min(), s->Max(), s->Position());
  const control_rules::TSliderPart part = control_rules::SliderPartAt(layout, x);
  if (first) {
    FocusOnPage(*s);
    w.pressed = part;
    if (part == control_rules::TSliderPart::Thumb) {
      w.grabOffset = x - layout.thumb.Left;
      return 2;
    }
  } else if (part != w.pressed) {
    return 0;  // the thumb has come to the pointer
  }
  const int step = control_rules::SliderPartStep(w.pressed);
  if (step == 0) return 0;
  s->SetPosition(s->Position() + step);
  return 1;
}
// The slider back at position (a second finger takes the first one's press back).
EMSCRIPTEN_KEEPALIVE void interferenz_scroll_to(int id, int position) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(position);
}
// The grabbed thumb dragged with the pointer at x [px from the slider's left edge].
EMSCRIPTEN_KEEPALIVE void interferenz_scroll_drag(int id, int x) {
  auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id));
  if (!s) return;
  const auto layout = control_rules::SliderLayout(s->Width(), s->Height(), s->Min(), s->Max(), s->Position());
  s->SetPosition(control_rules::SliderDragPosition(layout, s->Min(), s->Max(), x - s->Widget()->grabOffset));
}
// The wheel over a slider, in eighths of a degree (up and right positive)
// [1: it moved the slider, and the page does not scroll].
EMSCRIPTEN_KEEPALIVE int interferenz_scroll_wheel(int id, int angleX, int angleY, int shiftState) {
  auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id));
  if (!s) return 0;
  const auto next = control_rules::SliderWheel(s->Widget()->wheelRest, s->Min(), s->Max(), s->Position(), angleX,
                                               angleY, static_cast<TShiftState>(shiftState));
  if (next) s->SetPosition(*next);
  return next ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void interferenz_view_menu(int id, int x, int y) {
  TControlWidget* w = WidgetById(id);
  auto* box = w ? dynamic_cast<TPaintBox*>(w->owner) : nullptr;
  if (box && box->OnContextPopup) box->OnContextPopup(box, {x, y});
}
}

TWinControl* WebControl(int id) { return id ? WinControlOf(id) : nullptr; }
