// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/look/control_look.hpp"

#include <algorithm>

#include "platform/control_rules.hpp"
#include "platform/web/look/glyphs.hpp"
#include "platform/web/look/look_data.hpp"

namespace look {
namespace {

// Pixels are copied as they are, without blending. The clip must already lie inside the window,
// since rows are written without another check; the source pointer skips whatever the clip cuts
// off at the top and left.
void Put(const TPixels& window, const TRect& clip, const TPictureData& picture, int left, int top) {
  const TRect area = TRect{left, top, picture.Width, picture.Height}.Intersected(clip);
  for (int y = area.Top; y < area.Bottom(); ++y) {
    const std::uint32_t* from = picture.Pixels + (y - top) * picture.Width + (area.Left - left);
    std::copy(from, from + area.Width, window.Row(y) + area.Left);
  }
}

TRect ClipOf(const TPixels& window, const TRect& bounds) { return bounds.Intersected({0, 0, window.Width, window.Height}); }

// The left and right slices as they are, the middle column between them.
void PutThreeSlice(const TPixels& window, const TRect& bounds, const TThreeSliceData& s) {
  const TRect clip = ClipOf(window, bounds);
  // The sides are drawn after the middle, so in a box narrower than both together this loop does
  // nothing and the right slice covers part of the left.
  for (int x = s.Left.Width; x < bounds.Width - s.Right.Width; ++x) Put(window, clip, s.Middle, bounds.Left + x, bounds.Top);
  Put(window, clip, s.Left, bounds.Left, bounds.Top);
  Put(window, clip, s.Right, bounds.Right() - s.Right.Width, bounds.Top);
}

// Where the text of a line sits in a box of the given height, centred as Qt
// centres a line: its baseline [px].
int CentredBaseline(const TFaceData& face, int top, int height) {
  // Worked in 64ths so that rounding happens once. With top 10, height 20, ascent 640 and descent
  // 192 this is 640 + 224 + 640 = 1504, which rounds to pixel 24.
  const int baseline64 = top * 64 + (height * 64 - face.Ascent64 - face.Descent64) / 2 + face.Ascent64;
  return (baseline64 + 32) >> 6;
}

// How far QLineEdit scrolls its text to the left [px] when it paints, from
// where it was: not at all while the text fits, else so that the cursor is
// on the line and the line as full as it can be.
int FieldScroll(int previous, int cursorX, int widthUsed, int lineWidth) {
  if (widthUsed <= lineWidth) return 0;
  // Puts the cursor on the last visible pixel: at 60 in a line of 50 the scroll becomes 11,
  // leaving it at 49.
  if (cursorX - previous >= lineWidth) return cursorX - lineWidth + 1;
  if (cursorX - previous < 0 && previous < widthUsed) return cursorX;
  if (widthUsed - previous < lineWidth) return widthUsed - lineWidth + 1;
  return std::max(0, previous);
}

}  // namespace

std::uint32_t WindowColour() { return kWindowColour; }

void FillWindow(const TPixels& window) {
  for (int y = 0; y < window.Height; ++y) std::fill(window.Row(y), window.Row(y) + window.Width, kWindowColour);
}

TPoint LabelSize(const std::string& caption) {
  // Both measures are rounded up, so a fraction of a pixel still gets a whole one.
  const TFaceData& face = kFace11;
  const int width64 = Advance64(face, CodePoints(caption));
  return {(width64 + 63) >> 6, (face.Ascent64 + face.Descent64 + 63) >> 6};
}

void DrawLabel(const TPixels& window, const TRect& bounds, const std::string& caption) {
  const TFaceData& face = kFace11;
  DrawText(window, bounds, face, bounds.Left * 64, CentredBaseline(face, bounds.Top, bounds.Height), CodePoints(caption),
           kTextColour);
}

TRect SliderThumb(int width, int min, int max, int position) {
  // Where the pointer finds it too (control_rules).
  return control_rules::SliderLayout(width, kSliders[0].Bar.Middle.Height, min, max, position).thumb;
}

void DrawSlider(const TPixels& window, const TRect& bounds, int min, int max, int position, bool focused,
                int windowTop) {
  const int top = windowTop < 0 ? bounds.Top : windowTop;
  // Takes the last variant whose top is not below the slider's, which needs kSliderTops in
  // ascending order; a slider above them all keeps variant 0. A negative windowTop means the
  // bounds' own top decides.
  int variant = 0;
  while (variant + 1 < kSliderVariantCount && kSliderTops[variant + 1] <= top) ++variant;
  const TSliderData& look = kSliders[variant];
  PutThreeSlice(window, bounds, look.Bar);
  const TRect clip = ClipOf(window, bounds);
  const TRect thumb = SliderThumb(bounds.Width, min, max, position);
  const int fromStart = thumb.Left - kSliderButtonWidth;
  const int fromEnd = bounds.Width - kSliderButtonWidth - thumb.Right();
  // Close to an end, one picture chosen by the thumb's distance in pixels replaces that whole end.
  // The left is tested first, so it wins when the thumb is near both.
  if (fromStart < kSliderEndCount) {
    Put(window, clip, look.LeftEnds[fromStart], bounds.Left, bounds.Top);
  } else if (fromEnd < kSliderEndCount) {
    const TPictureData& end = look.RightEnds[fromEnd];
    Put(window, clip, end, bounds.Right() - end.Width, bounds.Top);
  } else {
    // This picture starts one pixel left of the thumb's rectangle.
    Put(window, clip, look.Thumb, bounds.Left + thumb.Left - 1, bounds.Top);
  }
  if (!focused) return;
  // Qt's dotted line around (1, 1)..(w-2, h-2): one pixel in three along the
  // way round, from the top left corner rightwards.
  const int w = bounds.Width - 3, h = bounds.Height - 3;
  auto dot = [&](int x, int y) {
    x += bounds.Left, y += bounds.Top;
    if (x >= clip.Left && y >= clip.Top && x < clip.Right() && y < clip.Bottom()) window.Row(y)[x] = kTextColour;
  };
  // One running distance s covers all four sides, so the spacing carries on round corners: with w
  // = 100, the dot at (101, 1) is followed by (101, 4).
  for (int s = 1; s <= 2 * (w + h); s += 3) {
    if (s <= w) {
      dot(1 + s, 1);
    } else if (s <= w + h) {
      dot(1 + w, 1 + s - w);
    } else if (s <= 2 * w + h) {
      dot(1 + w - (s - w - h), 1 + h);
    } else {
      dot(1, 1 + h - (s - 2 * w - h));
    }
  }
}

void DrawSpinEdit(const TPixels& window, const TRect& bounds, const std::string& text, bool focused, int cursor,
                  bool cursorOn, int* scrollState, int selectionStart, int selectionEnd) {
  PutThreeSlice(window, bounds, kSpinEdit[focused ? 1 : 0]);
  const TFaceData& face = kFace13;
  const std::u32string chars = CodePoints(text);
  // Qt's line: inside the 1 px frame, less the spin buttons' 15 px margin,
  // 2 px in from either side; the line of text centred in its height.
  const TRect contents{bounds.Left + 1, bounds.Top + 1, bounds.Width - 2 - 15, bounds.Height - 2};
  const int lineLeft = contents.Left + 2, lineWidth = contents.Width - 4;
  const int top = contents.Top + (contents.Height - face.Height + 1) / 2;
  const std::vector<int> at = PenPositions(face, chars);
  const std::size_t index = cursor < 0 ? chars.size() : std::min<std::size_t>(cursor, chars.size());
  const int cursorX = (at[index] + 32) >> 6;
  const int widthUsed = ((Advance64(face, chars) + 32) >> 6) + 1;
  const int scroll = FieldScroll(scrollState ? *scrollState : 0, cursorX, widthUsed, lineWidth);
  if (scrollState) *scrollState = scroll;
  const TRect clip = ClipOf(window, contents);
  const std::size_t from = std::min<std::size_t>(std::max(0, selectionStart), chars.size());
  const std::size_t to = std::min<std::size_t>(std::max(0, selectionEnd), chars.size());
  // As Qt paints a selection: the highlight over the whole pixels the
  // selected characters' advances touch, a line high, and the text in its
  // colour inside it. (Exact for a whole text selected; where a part is,
  // Qt's glyph edges at the selection's ends can differ by a shade.)
  const int left = lineLeft - scroll + (at[from] >> 6), right = lineLeft - scroll + ((at[to] + 63) >> 6);
  const TRect selected = TRect{left, top, from < to ? right - left : 0, face.Height}.Intersected(clip);
  for (int pass = 0; pass < (selected.Empty() ? 1 : 2); ++pass) {
    if (pass == 1) {
      for (int y = selected.Top; y < selected.Bottom(); ++y) {
        std::fill(window.Row(y) + selected.Left, window.Row(y) + selected.Right(), kHighlightColour);
      }
    }
    DrawText(window, pass ? selected : clip, face, (lineLeft - scroll) * 64, top + face.Ascent, chars,
             pass ? kHighlightedTextColour : kTextColour);
  }
  if (!focused || !cursorOn) return;
  // Qt inverts what is under the cursor (black on the field, the
  // highlight's inverse in a selection).
  const int x = lineLeft - scroll + cursorX;
  for (int y = bounds.Top + kSpinEditCursorTop; y < bounds.Top + kSpinEditCursorTop + kSpinEditCursorHeight; ++y) {
    if (x >= clip.Left && x < clip.Right() && y >= clip.Top && y < clip.Bottom()) {
      window.Row(y)[x] = 0xFF000000u | (~window.Row(y)[x] & 0xFFFFFFu);
    }
  }
}

void DrawButton(const TPixels& window, const TRect& bounds, const std::string& caption, bool focused) {
  PutThreeSlice(window, bounds, kButton[focused ? 1 : 0]);
  const TFaceData& face = kFace11;
  const TCaption c = CaptionOf(caption);
  // A caption wider than the button gives a negative offset, so it overhangs both sides about
  // equally and is clipped.
  const int x64 = bounds.Left * 64 + ((bounds.Width * 64 - Advance64(face, c.Text, c.Underlined)) >> 1);
  DrawText(window, ClipOf(window, bounds), face, x64, CentredBaseline(face, bounds.Top, bounds.Height), c.Text, kTextColour,
           c.Underlined);
}

void DrawRadioGroup(const TPixels& window, const TRect& bounds) { PutThreeSlice(window, bounds, kRadioGroup); }

void DrawRadioButton(const TPixels& window, const TRect& bounds, const std::string& caption, bool checked,
                     bool focused) {
  const TRect clip = ClipOf(window, bounds);
  const TPictureData& circle = (focused ? kRadioFocusedIndicator : kRadioIndicator)[checked ? 1 : 0];
  Put(window, clip, circle, bounds.Left + kRadioIndicatorLeft, bounds.Top + kRadioIndicatorTop);
  const TFaceData& face = kFace11;
  const TCaption c = CaptionOf(caption);
  // The circle is 13 px wide; the caption 3 px beside it.
  const int left = bounds.Left + 13 + 3;
  DrawText(window, clip, face, left * 64, CentredBaseline(face, bounds.Top, bounds.Height), c.Text, kTextColour,
           c.Underlined);
  if (!focused) return;
  // The frame 3 px round the caption's box, within the button, over it.
  const int width = ((Advance64(face, c.Text, c.Underlined) + 63) >> 6) + 6;
  // Cut to the button first and to the window separately: table rows and columns are counted from
  // this frame, so a window edge hides part of it without shifting the pattern.
  const TRect frame =
      TRect{left - 3, bounds.Top + (bounds.Height - face.Height) / 2 - 3, width, kFocusFrameHeight}.Intersected(bounds);
  const TRect area = frame.Intersected(clip);
  for (int y = area.Top; y < area.Bottom(); ++y) {
    // Each row of the frame has five column kinds, each with three 256-byte tables, one per colour
    // channel.
    const std::uint8_t* row = kFocusFrameTables + (y - frame.Top) * 5 * 768;
    for (int x = area.Left; x < area.Right(); ++x) {
      const int i = x - frame.Left;
      // Two columns at either edge are special and the rest share column 2: in a frame 20 wide, 18
      // and 19 map to 3 and 4.
      const int column = i < 2 ? i : i >= frame.Width - 2 ? 4 - (frame.Width - 1 - i) : 2;
      const std::uint8_t* t = row + column * 768;
      std::uint32_t& p = window.Row(y)[x];
      // The new colour is looked up from the pixel already there, so the circle and caption must
      // be drawn before the frame.
      p = 0xFF000000u | static_cast<std::uint32_t>(t[(p >> 16) & 0xFF]) << 16 |
          static_cast<std::uint32_t>(t[256 + ((p >> 8) & 0xFF)]) << 8 | t[512 + (p & 0xFF)];
    }
  }
}

}  // namespace look
