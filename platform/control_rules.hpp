// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controls do with a key, the wheel, a press and the focus, decided
// once for every backend: a backend turns its platform's events into these
// calls and shows what they give. Where Qt's own widget does the work on the
// desktop, the rule gives what it gives (tests/platform/control_rules_test.cpp
// runs both over a table).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.hpp"

namespace control_rules {

// --- The slider (TScrollBar), one step of 1 for the arrows, the keys, the
// track and the wheel.

// The arrow buttons' width and the thumb's least length [px], as the
// desktop's style has them.
inline constexpr int kSliderArrowWidth = 14;
inline constexpr int kSliderThumbMinLength = 26;

// How a held press repeats: the first repeat after delay, then one every
// interval [ms]; the desktop's (Qt's scroll bar, and its tool buttons that
// are the field's spin buttons).
struct TPressRepeat {
  int delay, interval;
};
inline constexpr TPressRepeat kSliderPressRepeat{500, 50};
inline constexpr TPressRepeat kSpinButtonRepeat{300, 100};

// Where a horizontal slider's parts are [px from its left edge]; the track
// holds the thumb, and the thumb's picture reaches one column beyond it on
// either side.
struct TSliderLayout {
  TRect back, track, thumb, forward;
};
TSliderLayout SliderLayout(int width, int height, int min, int max, int position);

enum class TSliderPart { None, Back, Forward, TrackBack, TrackForward, Thumb };
// The part a press at x [px from the slider's left edge] hits.
TSliderPart SliderPartAt(const TSliderLayout& layout, int x);
// The step a press on part takes (-1, 0 or 1).
int SliderPartStep(TSliderPart part);
// Where a drag puts the slider when it has moved the thumb's left edge to
// thumbLeft [px from the slider's left edge].
int SliderDragPosition(const TSliderLayout& layout, int min, int max, int thumbLeft);

// A key on a focused slider: its new position (the same one for a key that
// does nothing at an end), or none for a key the slider leaves to the window.
// Up and Left step back, Down and Right forward (not with Alt or Ctrl, which
// are the window's), the Page keys by one, Home and End to the ends.
std::optional<int> SliderKey(int min, int max, int position, std::uint16_t key, TShiftState shift);

// The wheel over a slider: what is left of a notch's steps until the next turn.
struct TWheelRest {
  int steps = 0;  // [1/120 step]
};
// angleX, angleY: the wheel's turn in eighths of a degree (a notch is 120;
// up and right positive). The slider's position after the turn (the same for
// less than a step, which the rest keeps); none where the slider leaves the
// turn alone (at the end it turns to, or sideways on a touchpad), so that
// the window may scroll.
std::optional<int> SliderWheel(TWheelRest& rest, int min, int max, int position, int angleX, int angleY,
                               TShiftState shift);

// --- The value field (TSpinEdit)

// What a key steps a focused field by: Up +1, Down -1, as its spin buttons
// do; 0 for any other key (Alt and its accelerators are the window's first).
int FieldKeyStep(std::uint16_t key);

// How the focus came to a control.
enum class TArrival { Tab, BackTab, Accelerator, Pointer, Program };
// Whether a field selects all its text when the focus arrives (so that
// typing replaces it): by the keyboard's Tab, Shift+Tab or an accelerator.
bool FieldSelectsAllOnArrival(TArrival how);
// The decimal separator of the interface's language ("de", "en").
char32_t DecimalSeparator(std::string_view language);
// Whether the field lets a typed character through to OnKeyPress; see
// SpinEditAcceptsChar (platform/whole_number.hpp).
bool FieldTakesChar(char32_t ch, std::string_view language);
// The value a field leaving with value takes, when it is out of min..max.
std::optional<long long> FieldValueOnExit(int value, int min, int max);

// --- The push button (TButton)

// What a key does on a focused button, as Qt's buttons have it. Space
// presses it, with or without modifiers, and its release clicks it, so that
// a held Space clicks once, on release: the keyboard's repeats of a held
// key are not the button's, nor is a release where no press went before (the
// focus came while the key was held, or left and came back).
enum class TButtonKey {
  Window,  // not the button's: it goes on to the window (accelerators, Esc, Enter)
  Press,   // the button is down from now on
  Click,   // released while down: the button is up and clicks
};
// repeated: a repeat of a held key; down: the button is down.
TButtonKey ButtonKeyDown(std::uint16_t key, bool repeated);
TButtonKey ButtonKeyUp(std::uint16_t key, bool repeated, bool down);

}  // namespace control_rules
