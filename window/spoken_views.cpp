#include "window/spoken_views.hpp"

#include <algorithm>

#include "model/experiment_state.hpp"
#include "platform/announcement.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "window/unit1.hpp"
#include "window/view_descriptions.hpp"

namespace {
// Still for this long, the new state is said; a held key says it at least
// this often [ms].
constexpr int kQuietMs = 300;
constexpr int kLongestMs = 1500;

TSpokenViews* Of(TForm1* form) { return form ? form->Component<TSpokenViews>() : nullptr; }
}  // namespace

TSpokenViews::TSpokenViews(TForm1* form)
    : form_(form),
      announcement_(std::make_unique<TAnnouncement>(form)),
      chartTail_(form->PaintBox1->AccessibleDescription()),
      phasorTail_(form->PaintBox2->AccessibleDescription()) {
  for (TTimer* t : {&quiet_, &longest_}) t->OnTimer = [this](TObject*) { Speak(); };
  quiet_.SetInterval(kQuietMs);
  longest_.SetInterval(kLongestMs);
}

TSpokenViews::~TSpokenViews() = default;

void TSpokenViews::Changed() {
  Describe();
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
  // Before the first redraw the model cannot say anything yet.
  if (State.WavelengthPx < 1 || State.SlitCount < 1 || State.WavesPerSlit < 1 || State.ChainLength < 1) return false;
  const ViewFacts facts = FactsAt(State.PathDiff);
  // What a reader finds when it comes to a control, always the state now.
  f.PaintBox1->SetAccessibleDescription(ChartDescription(facts) + ' ' + chartTail_);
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

void ViewsChanged() {
  if (!AssistiveTechnologyListens()) return;
  if (TSpokenViews* s = Of(Form1)) s->Changed();
}

void ConfirmSetting(const std::string& text) {
  if (!AssistiveTechnologyListens()) return;
  if (TSpokenViews* s = Of(Form1)) s->Confirm(text);
}
