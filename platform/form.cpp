// SPDX-License-Identifier: GPL-3.0-or-later
// The window's focus and keyboard rules, the same on every backend; what the
// platform does (showing, the platform's focus, the tab chain) is the
// backend's (platform/qt/form.cpp).
#include "platform/form.hpp"

#include <algorithm>

#include "platform/button.hpp"
#include "platform/key_codes.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"

namespace {
// The capital of a Latin letter (ASCII and Latin-1), c itself otherwise.
char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

// The character after the first "&" of a UTF-8 caption; 0 when there is none.
char32_t AcceleratorOf(const std::string& caption) {
  const std::size_t amp = caption.find('&');
  if (amp == std::string::npos || amp + 1 >= caption.size()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(caption[i]); };
  const unsigned char lead = byte(amp + 1);
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0 && amp + 2 < caption.size()) {
    return (static_cast<char32_t>(lead & 0x1F) << 6) | (byte(amp + 2) & 0x3F);
  }
  if ((lead & 0xF0) == 0xE0 && amp + 3 < caption.size()) {
    return (static_cast<char32_t>(lead & 0x0F) << 12) | (static_cast<char32_t>(byte(amp + 2) & 0x3F) << 6) |
           (byte(amp + 3) & 0x3F);
  }
  return 0;
}
}  // namespace

void TForm::Keep(TControl* control) { controls_.push_back(control); }

void TForm::Forget(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  if (active_ == control) active_ = nullptr;
  if (notYetEntered_ == control) notYetEntered_ = nullptr;
  focusAccelerators_.erase(std::remove_if(focusAccelerators_.begin(), focusAccelerators_.end(),
                                          [control](const auto& a) { return a.second == control; }),
                           focusAccelerators_.end());
}

void TWinControl::SetFocus() {
  if (TForm* form = Form()) form->FocusControl(this);
}

void TForm::FocusControl(TWinControl* control) {
  if (control == active_) return;
  MakeActive(control);
  // The exit event may have sent the focus elsewhere already.
  if (active_ == control && control) FocusWidget(control);
}

void TForm::FocusArrived(TWinControl* control) {
  if (control && control != active_) MakeActive(control);
}

void TForm::MakeActive(TWinControl* control) {
  TWinControl* old = active_;
  active_ = control;
  // A control that the focus left again while the previous one's exit event
  // ran was never entered, so it has nothing to exit.
  if (old && old != notYetEntered_) {
    TWinControl* outer = notYetEntered_;
    notYetEntered_ = control;
    old->DoExit();
    notYetEntered_ = outer;
  }
}

void TForm::ApplyTabOrder() {
  std::vector<TWinControl*> order;
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) order.push_back(w);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
  ChainTabStops(order);
}

void TForm::AddFocusAccelerator(char32_t letter, TWinControl* control) {
  focusAccelerators_.emplace_back(Capital(letter), control);
}

bool TForm::KeyNotTaken(std::uint16_t key, char32_t letter, TShiftState shift) {
  if (key == VK_ESCAPE && shift == 0) {
    for (TControl* c : controls_) {
      auto* b = dynamic_cast<TButton*>(c);
      if (b && b->Cancel && b->Visible()) {
        b->Click();
        return true;
      }
    }
  }
  if (letter == 0 || (shift & ssCtrl)) return false;
  const char32_t wanted = Capital(letter);
  for (const auto& [accelerator, control] : focusAccelerators_) {
    if (accelerator != wanted || !control->Visible()) continue;
    control->SetFocus();
    // A field's exit applies its value, and the redraw that follows puts the
    // focus where it always does; the key goes on from there, once, to where
    // it leads.
    if (active_ != control && control->Visible()) control->SetFocus();
    return true;
  }
  for (TControl* c : controls_) {
    if (!c->Visible()) continue;
    if (auto* b = dynamic_cast<TButton*>(c); b && Capital(AcceleratorOf(b->Caption())) == wanted) {
      b->Click();
      return true;
    }
    if (auto* r = dynamic_cast<TRadioButton*>(c); r && Capital(AcceleratorOf(r->Caption())) == wanted) {
      r->SetFocus();
      if (!r->Checked()) r->SetChecked(true);
      return true;
    }
  }
  return false;
}

void TForm::Exposed(const std::vector<TRect>& areas) {
  for (TControl* c : controls_) {
    auto* box = dynamic_cast<TPaintBox*>(c);
    if (!box || !box->Visible()) continue;
    const TRect bounds{box->Left(), box->Top(), box->Width(), box->Height()};
    if (std::any_of(areas.begin(), areas.end(), [&](const TRect& a) { return !a.Intersected(bounds).Empty(); })) {
      box->FirePaint();
    }
  }
}

void TForm::ReleaseAll() {
  while (!components_.empty()) components_.pop_back();
  while (!controls_.empty()) delete controls_.back();  // each one leaves the list as it goes
  active_ = nullptr;
}
