// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told as the views change: the descriptions of both
// views and both sliders follow the model, and confirmations of a setting
// ("Vielfachspalt gewählt") are said with them; F1 says an overview of the
// chart. Nothing runs while no assistive technology listens.
#include <memory>
#include <string>
#include <vector>

#include "platform/timer.hpp"
#include "platform/types.hpp"
#include "window/view_descriptions.hpp"

class TAnnouncement;
class TForm1;
class TShortCut;

class TSpokenViews : public TObject {
 public:
  // For the window, which keeps it; the descriptions it finds on the two
  // views at this point stay as their second part.
  explicit TSpokenViews(TForm1* form);
  ~TSpokenViews() override;

  // The views or the settings changed. The texts are said once things have
  // been still for a moment, or after a while of steady change, never for
  // every step of a held key; the last state is always said. While the views
  // change steadily, the descriptions too follow only then, so that a
  // reader is not flooded with events and drops the announcement.
  void Changed();
  // A setting now applies; said before the next description of the views.
  void Confirm(const std::string& text);
  // Says what is pending now (the timers call it).
  void Speak();
  // Says the overview of the chart now, with the state (F1).
  void SayOverview();
  // The overview for the settings now, computed once for them.
  const CurveOverview& Overview();

 private:
  // Brings the descriptions to the state now; false before the first redraw.
  bool Describe();

  TForm1* form_;
  std::unique_ptr<TAnnouncement> announcement_;
  std::unique_ptr<TShortCut> overviewKey_;
  std::string chartTail_;
  std::string phasorTail_;
  std::vector<std::string> confirmations_;
  // Each runs once when enabled (see Changed).
  TTimer quiet_;
  TTimer longest_;
  // The settings the overview was computed for.
  std::string overviewFor_;
  CurveOverview overview_;
};

// For the window's handlers: the spoken views of Form1, if anyone listens.
void ViewsChanged();
void ConfirmSetting(const std::string& text);
// The theory curve was switched (on: described by the overview).
void TheoryCurveSwitched(bool on);
// Playing stopped, at the end of the chart or before it.
void PlayingStopped(bool atEnd);
