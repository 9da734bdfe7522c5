// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_rules.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/key_codes.hpp"
#include "platform/whole_number.hpp"

namespace control_rules {
namespace {
// Where the thumb starts within a span of pixels for value (QStyle's rounding).
int PixelFromValue(int min, int max, int value, int span) {
  // SliderLayout passes a span of 0 when min equals max, so this return also keeps the divisions
  // below from a zero range.
  if (span <= 0 || value < min || max < min) return 0;
  if (value > max) return span;
  const unsigned range = static_cast<unsigned>(max - min);
  const unsigned p = static_cast<unsigned>(value - min);
  // Beyond this range 2 * p * span could overflow 32 bits on a span of 4096 pixels, so doubles
  // take over and the result is truncated.
  if (range > static_cast<unsigned>(INT_MAX) / 4096) {
    return static_cast<int>(static_cast<double>(p) / (static_cast<double>(range) / span));
  }
  // Adding range before dividing by twice the range rounds to nearest: 51 of 0..200 on a span of
  // 100 is 25.5 and gives 10400 / 400 = 26.
  if (range > static_cast<unsigned>(span)) return static_cast<int>((2 * p * span + range) / (2 * range));
  const unsigned div = span / range, mod = span % range;
  return static_cast<int>(p * div + (2 * p * mod + range) / (2 * range));
}

// The value for a pixel within the span, the other way round.
int ValueFromPixel(int min, int max, int pixel, int span) {
  if (span <= 0 || pixel <= 0) return min;
  if (pixel >= span) return max;
  const unsigned range = static_cast<unsigned>(max - min);
  const unsigned p = static_cast<unsigned>(pixel), s = static_cast<unsigned>(span);
  // Rounds to nearest as well: for 0..3 on a span of 10, value 2 starts at pixel 7, and pixel 7
  // gives 52 / 20 = 2 again.
  if (s > range) return min + static_cast<int>((2 * p * range + s) / (2 * s));
  const unsigned div = range / s, mod = range % s;
  return min + static_cast<int>(p * div + (2 * p * mod + s) / (2 * s));
}
}  // namespace

TSliderLayout SliderLayout(int width, int height, int min, int max, int position) {
  const int arrow = kSliderArrowWidth;
  const int maxLength = width - 2 * arrow;
  int length = maxLength;
  if (max != min) {
    const long long range = static_cast<long long>(max) - min;
    // The thumb takes one share of the track per possible value: 0..9 on 200 pixels gives 20,
    // unless the minimum length is larger.
    length = static_cast<int>(maxLength / (range + 1));  // a page of one step
    if (length < kSliderThumbMinLength || range > INT_MAX / 2) length = kSliderThumbMinLength;
    // On a short track the minimum length could exceed the track; the cap keeps the thumb's travel
    // from going negative.
    length = std::min(length, maxLength);
  }
  const int start = arrow + PixelFromValue(min, max, position, maxLength - length);
  return {{0, 0, arrow, height}, {arrow, 0, maxLength, height}, {start, 0, length, height},
          {arrow + maxLength, 0, arrow, height}};
}

TSliderPart SliderPartAt(const TSliderLayout& l, int x) {
  auto within = [x](const TRect& r) { return r.Width > 0 && x >= r.Left && x < r.Right(); };
  if (within(l.back)) return TSliderPart::Back;
  if (within(l.forward)) return TSliderPart::Forward;
  // The thumb lies inside the track, so it must be tested first; past the track test, x can only
  // be beside the thumb.
  if (within(l.thumb)) return TSliderPart::Thumb;
  if (!within(l.track)) return TSliderPart::None;
  return x < l.thumb.Left ? TSliderPart::TrackBack : TSliderPart::TrackForward;
}

int SliderPartStep(TSliderPart part) {
  switch (part) {
    case TSliderPart::Back:
    case TSliderPart::TrackBack:
      return -1;
    case TSliderPart::Forward:
    case TSliderPart::TrackForward:
      return 1;
    default:
      return 0;
  }
}

int SliderDragPosition(const TSliderLayout& l, int min, int max, int thumbLeft) {
  // Takes off the offset that SliderLayout added and uses the same travel, so a drag lands on the
  // value drawn there; pixels beyond either end give min or max.
  return ValueFromPixel(min, max, thumbLeft - l.track.Left, l.track.Width - l.thumb.Width);
}

std::optional<int> SliderKey(int min, int max, int position, std::uint16_t key, TShiftState shift) {
  // Alt or Ctrl disables the arrow keys only; the paging, Home and End keys work with them too.
  const bool plain = !(shift & (ssAlt | ssCtrl));
  // Works in long long so that a step from INT_MAX cannot overflow; at an end the unchanged
  // position is returned, so the key still counts as handled.
  auto at = [&](long long p) { return static_cast<int>(std::clamp<long long>(p, min, max)); };
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      if (!plain) return std::nullopt;
      return at(position - 1LL);
    case VK_DOWN:
    case VK_RIGHT:
      if (!plain) return std::nullopt;
      return at(position + 1LL);
    case VK_PRIOR:
      return at(position - 1LL);
    case VK_NEXT:
      return at(position + 1LL);
    case VK_HOME:
      return min;
    case VK_END:
      return max;
    default:
      return std::nullopt;
  }
}

// An empty result means the turn was not used; the unchanged position means it was taken but only
// added to rest.
std::optional<int> SliderWheel(TWheelRest& rest, int min, int max, int position, int angleX, int angleY,
                               TShiftState shift) {
  const bool horizontal = std::abs(angleX) > std::abs(angleY);
  // A vertical wheel moves a horizontal slider only without a sideways turn
  // at the same time (touchpads).
  if (!horizontal && angleX != 0) return std::nullopt;
  // Down and right move forward; steps in 120ths, a page of one step, three
  // lines a notch.
  const int turn = -(horizontal ? angleX : angleY);
  const int page = 1, lines = 3;
  int steps = 0;
  if (shift & (ssCtrl | ssShift)) {
    // With Ctrl or Shift a turn of less than a full notch (120) truncates to no step, and nothing
    // is saved up.
    steps = std::clamp(turn * page / 120, -page, page);
    rest.steps = 0;
  } else {
    if ((rest.steps < 0 && turn > 0) || (rest.steps > 0 && turn < 0)) rest.steps = 0;  // turned the other way
    // Counts in 120ths of a step: a turn of 30 adds 90 and moves nothing, a second one makes 180,
    // which is one step with 60 left over.
    rest.steps += lines * turn;
    steps = std::clamp(rest.steps / 120, -page, page);
    // Removes all whole steps, including those the clamp cut off, so a full notch (360) moves one
    // step and leaves nothing to move the slider later.
    rest.steps -= rest.steps / 120 * 120;
    if (steps == 0) {
      // Less than a step: the slider keeps it for the next turn, unless it
      // is at the end the turn goes to.
      if ((rest.steps > 0 && position < max) || (rest.steps < 0 && position > min)) return position;
      rest.steps = 0;
      return std::nullopt;
    }
  }
  const int next = static_cast<int>(std::clamp<long long>(static_cast<long long>(position) + steps, min, max));
  if (next == position) {
    rest.steps = 0;
    return std::nullopt;
  }
  return next;
}

// Up raises a field's value, whereas in SliderKey it moves the slider back.
int FieldKeyStep(std::uint16_t key) { return key == VK_UP ? 1 : key == VK_DOWN ? -1 : 0; }

TButtonKey ButtonKeyDown(std::uint16_t key, bool repeated) {
  return key == VK_SPACE && !repeated ? TButtonKey::Press : TButtonKey::Window;
}

TButtonKey ButtonKeyUp(std::uint16_t key, bool repeated, bool down) {
  // Needs down, so a space released here after being pressed elsewhere does not click.
  return key == VK_SPACE && !repeated && down ? TButtonKey::Click : TButtonKey::Window;
}

bool FieldSelectsAllOnArrival(TArrival how) {
  return how == TArrival::Tab || how == TArrival::BackTab || how == TArrival::Accelerator;
}

char32_t DecimalSeparator(std::string_view language) { return language == "en" ? U'.' : U','; }

bool FieldTakesChar(char32_t ch, std::string_view language) {
  return SpinEditAcceptsChar(ch, DecimalSeparator(language));
}

std::optional<long long> FieldValueOnExit(int value, int min, int max) {
  // For 0..10, a value of 12 is returned as 12, while 7 returns nothing, as there is nothing to
  // correct.
  if (value < min || value > max) return value;  // SetValue clamps it
  return std::nullopt;
}

}  // namespace control_rules
