// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/start_options.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/call_queue.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "platform/user_input.hpp"
#include "window/unit1.hpp"
#include "window/view_menu.hpp"

const StartNumber kStartNumbers[4] = {
    {"slits", TR_NOOP("CommandLine", "ganze Zahlen von 1 bis 100"), 1, 100, &StartOptions::slits},
    {"open", TR_NOOP("CommandLine", "ganze Zahlen von 1 bis 99 (Prozent)"), 1, 99, &StartOptions::openPercent},
    {"wavelength", TR_NOOP("CommandLine", "ganze Zahlen ab 20 (Pixel)"), 20, -1, &StartOptions::wavelength},
    {"path-difference", TR_NOOP("CommandLine", "ganze Zahlen ab 0 (Pixel)"), 0, -1, &StartOptions::pathDifference},
};

std::optional<StartMode> StartModeNamed(std::string_view name) {
  if (name == "grating") return StartMode::Grating;
  if (name == "single") return StartMode::SingleSlit;
  if (name == "multi") return StartMode::MultipleSlit;
  return std::nullopt;
}

namespace {
std::string Tr(const char* german) { return Translate("StartOptions", german); }

void Warn(const std::string& line) { std::fprintf(stderr, "interferenz: %s\n", line.c_str()); }

// write() with the event handler off: the window is not shown yet, and its
// first paint redraws with the new value anyway.
template <class Write>
void Silently(TNotifyEvent& event, Write write) {
  TNotifyEvent kept = std::move(event);
  event = nullptr;
  write();
  event = std::move(kept);
}

int Clamped(const char* option, int value, int max) {
  if (value <= max) return value;
  Warn(FormatText(
      Tr(TR_NOOP("StartOptions", "--%1 %2 ist größer als das Maximum %3 auf diesem Bildschirm; es gilt %3")),
      {option, std::to_string(value), std::to_string(max)}));
  return max;
}

// The wavelength and path difference (and playing) of the start, put back
// after every paint until the user first presses a key or a mouse button in
// the window: a window manager may have the new window drawn more than once,
// and every paint draws for path difference 0. Each is clamped to the Max of
// the layout that paint was made for, so that a window first laid out too
// small for them (a page that starts hidden or in a tiny frame) takes them
// once it has grown. From the first input on, paints are what they always are.
class StartStep : public TObject {
 public:
  StartStep(std::optional<int> wavelength, std::optional<int> pathDifference, bool play)
      : wavelength_(wavelength), pathDifference_(pathDifference), play_(play) {
    watch_ = std::make_unique<TUserInputWatch>(Form1, [this](const TUserInput& input) {
      if (IsUsersHand(input)) touched_ = true;
      return false;
    });
    for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2}) {
      box->OnPaint = [this, paint = box->OnPaint](TObject* sender) {
        paint(sender);
        Painted();
      };
    }
  }

  // Whether the first paint's values are in the window.
  bool Applied() const { return applied_; }

 private:
  // Both views' paints may come in one go: the move waits until they are done.
  void Painted() {
    if (touched_ || queued_) return;
    queued_ = true;
    later_.Queue([this] {
      queued_ = false;
      if (touched_) return;
      TForm1& f = *Form1;
      // Said once, for the layout of the first paint.
      const bool say = !applied_;
      if (wavelength_) {
        const int max = f.ScrollBar2->Max();
        const int lambda = say ? Clamped("wavelength", *wavelength_, max) : std::min(*wavelength_, max);
        if (lambda >= 20 && f.ScrollBar2->Position() != lambda) {
          // As the first paint would have drawn it: no confirmation to say.
          Silently(f.ScrollBar2->OnChange, [&] { f.ScrollBar2->SetPosition(lambda); });
          f.ScrollBar2Change(f.ScrollBar2);
        }
      }
      if (pathDifference_) {
        const int max = f.ScrollBar1->Max();
        f.ScrollBar1->SetPosition(say ? Clamped("path-difference", *pathDifference_, max)
                                      : std::min(*pathDifference_, max));
      }
      applied_ = true;
      // Once: a play that has ended does not start again on a repaint.
      if (play_) f.ViewMenu->Play();
      play_ = false;
    });
  }

  std::optional<int> wavelength_;
  std::optional<int> pathDifference_;
  bool play_;
  bool touched_ = false;
  bool queued_ = false;
  bool applied_ = false;
  std::unique_ptr<TUserInputWatch> watch_;
  TCallQueue later_;
};
}  // namespace

void ApplyStartOptions(const StartOptions& o) {
  TForm1& f = *Form1;
  if (o.mode) {
    TRadioButton* button = *o.mode == StartMode::Grating      ? f.RadioButton1
                           : *o.mode == StartMode::SingleSlit ? f.RadioButton2
                                                              : f.RadioButton3;
    Silently(button->OnClick, [button] { button->SetChecked(true); });
  }
  // The fields' change handlers only clamp; they run as for a typed value.
  if (o.slits) f.SpinEdit1->SetValue(*o.slits);
  if (o.openPercent) f.SpinEdit2->SetValue(*o.openPercent);
  // Until the first paint, as far as the layout made now allows; the start
  // step puts in the values themselves once the window is laid out for the
  // space it is shown in.
  if (o.wavelength) {
    const int lambda = std::min(*o.wavelength, f.ScrollBar2->Max());
    Silently(f.ScrollBar2->OnChange, [&] { f.ScrollBar2->SetPosition(lambda); });
  }
  State.TheoryCurve = o.theory;
  if (!o.wavelength && !(o.pathDifference && *o.pathDifference > 0) && !o.play) return;

  f.Own(std::make_unique<StartStep>(o.wavelength, o.pathDifference, o.play));
}

bool StartOptionsApplied() {
  const StartStep* step = Form1 ? Form1->Component<StartStep>() : nullptr;
  return !step || step->Applied();
}
