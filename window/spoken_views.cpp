// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/spoken_views.hpp"

#include <algorithm>
#include <cstdio>

#include "model/experiment_state.hpp"
#include "platform/announcement.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/shortcut.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"
#include "window/view_descriptions.hpp"

namespace {
// Still for this long, the new state is said; a held key says it at least
// this often [ms].
constexpr int kQuietMs = 300;
constexpr int kLongestMs = 1500;

// Before the first redraw the model cannot say anything yet.
bool ModelReady() {
  return State.WavelengthPx >= 1 && State.SlitCount >= 1 && State.WavesPerSlit >= 1 && State.ChainLength >= 1 &&
         State.ChartScale > 0;
}

TSpokenViews* Of(TForm1* form) { return form ? form->Component<TSpokenViews>() : nullptr; }
}  // namespace

TSpokenViews::TSpokenViews(TForm1* form)
    : form_(form),
      announcement_(std::make_unique<TAnnouncement>(form)),
      // F1 is free in every control and does nothing else.
      overviewKey_(std::make_unique<TShortCut>(form, VK_F1, 0)),
      chartTail_(form->PaintBox1->AccessibleDescription()),
      phasorTail_(form->PaintBox2->AccessibleDescription()) {
  for (TTimer* t : {&quiet_, &longest_}) t->OnTimer = [this](TObject*) { Speak(); };
  quiet_.SetInterval(kQuietMs);
  longest_.SetInterval(kLongestMs);
  overviewKey_->OnExecute = [this](TObject*) {
    if (AssistiveTechnologyListens()) SayOverview();
  };
}

TSpokenViews::~TSpokenViews() = default;

void TSpokenViews::Changed() {
  // The first change after a still moment is described at once; during a
  // run of changes (a held key, playing) only when it is said.
  if (!quiet_.Enabled()) Describe();
  // Still for a moment counts from the last change.
  quiet_.SetEnabled(false);
  quiet_.SetEnabled(true);
  longest_.SetEnabled(true);
}

void TSpokenViews::Confirm(const std::string& text) {
  // An exit event inside Enter's redraw confirms the same value twice.
  if (std::find(confirmations_.begin(), confirmations_.end(), text) == confirmations_.end()) {
    confirmations_.push_back(text);
  }
  Changed();
}

bool TSpokenViews::Describe() {
  TForm1& f = *form_;
  if (!ModelReady()) return false;
  const ViewFacts facts = FactsAt(State.PathDiff);
  // What a reader finds when it comes to a control: the state now.
  std::string chart = ChartDescription(facts) + ' ' + chartTail_;
  if (State.TheoryCurve) chart += ' ' + OverviewDescription(Overview());
  f.PaintBox1->SetAccessibleDescription(chart);
  f.PaintBox2->SetAccessibleDescription(PhasorDescription(facts) + ' ' + phasorTail_);
  f.ScrollBar2->SetAccessibleDescription(WavelengthDescription(f.ScrollBar2->Position()));
  f.ScrollBar1->SetAccessibleDescription(PathDifferenceDescription(facts));
  return true;
}

void TSpokenViews::Speak() {
  quiet_.SetEnabled(false);
  longest_.SetEnabled(false);
  if (!Describe()) return;
  // What is said now. Qt 6.4 sends a reader no text with a changed
  // description, so Orca cannot say one; a notification it says.
  std::string said;
  for (const std::string& c : confirmations_) said += c + ' ';
  said += form_->ScrollBar1->AccessibleDescription();
  confirmations_.clear();
  announcement_->Say(said);
}

const CurveOverview& TSpokenViews::Overview() {
  // Everything the chart depends on.
  char settings[160];
  std::snprintf(settings, sizeof settings, "%d %d %.17g %d %d %d", static_cast<int>(State.SlitCount),
                static_cast<int>(State.WavesPerSlit), static_cast<double>(static_cast<Extended>(State.OpenFraction)),
                static_cast<int>(State.WavelengthPx), static_cast<int>(State.ChartScale), form_->ScrollBar1->Max());
  if (settings != overviewFor_) {
    overview_ = OverviewNow();
    overviewFor_ = settings;
  }
  return overview_;
}

void TSpokenViews::SayOverview() {
  if (!Describe()) return;
  confirmations_.push_back(OverviewDescription(Overview()));
  Speak();
}

void ViewsChanged() {
  if (!AssistiveTechnologyListens()) return;
  if (TSpokenViews* s = Of(Form1)) s->Changed();
}

void ConfirmSetting(const std::string& text) {
  if (!AssistiveTechnologyListens()) return;
  if (TSpokenViews* s = Of(Form1)) s->Confirm(text);
}

void TheoryCurveSwitched(bool on) {
  if (!AssistiveTechnologyListens()) return;
  TSpokenViews* s = Of(Form1);
  if (!s || !ModelReady()) return;
  // The envelope is drawn where slits of several waves stand side by side.
  const bool envelope = State.WavesPerSlit > 1 && State.SlitCount > 1;
  s->Confirm(TheoryCurveDescription(on, envelope, s->Overview()));
}

void PlayingStopped(bool atEnd) {
  ConfirmSetting(atEnd ? Translate("TForm1", TR_NOOP("TForm1", "Abspielen beendet."))
                       : Translate("TForm1", TR_NOOP("TForm1", "Abspielen angehalten.")));
}
