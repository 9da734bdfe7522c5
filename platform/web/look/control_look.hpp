// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the window as the desktop shows them (Qt's Fusion style with
// the program's settings), drawn into a picture of the whole window: each
// control at its bounds [px], over what the picture holds there, clipped to
// the bounds and the picture. Heights are those of the window's controls
// (slider 16, value field 26, button 25, radio button 20, frame 73); widths
// are free. The picture's pixels are 0xFFRRGGBB.
#include <string>

#include "platform/types.hpp"

namespace look {

// The window's background colour, 0xFFRRGGBB.
std::uint32_t WindowColour();
// Fills the picture with the window's background.
void FillWindow(const TPixels& window);

// A label's size once its caption is set (TLabel::SetCaption sizes it).
TPoint LabelSize(const std::string& caption);
// A label's caption (UTF-8, no accelerator) in the window's 11 px font.
void DrawLabel(const TPixels& window, const TRect& bounds, const std::string& caption);

// The slider's thumb: where it is for a position between min and max.
TRect SliderThumb(int width, int min, int max, int position);
// A slider from min to max at position; focused adds the dotted frame. Its
// shades follow its distance from the window's top: windowTop [px] when the
// picture is not the window's (a canvas of the slider alone, say), else
// bounds.Top.
void DrawSlider(const TPixels& window, const TRect& bounds, int min, int max, int position, bool focused,
                int windowTop = -1);

// A value field with its text (13 px) and spin buttons. The cursor stands
// before the character at cursor (-1: at the end, where setting or typing the
// text leaves it). A text wider than the field scrolls as Qt scrolls it, which
// depends on the scroll of the field's last picture: scroll holds it (0 for a
// new field) and is updated; none is as after a scroll of 0. Focused: the
// frame in the highlight colour and, while cursorOn (it blinks), the cursor.
// The characters from selectionStart up to selectionEnd are selected (none
// where they are equal): on the highlight colour, in its text colour.
void DrawSpinEdit(const TPixels& window, const TRect& bounds, const std::string& text, bool focused,
                  int cursor = -1, bool cursorOn = true, int* scroll = nullptr, int selectionStart = 0,
                  int selectionEnd = 0);

// A push button; caption with "&" before the accelerator. Focused: the focus
// that the keyboard gave (the style marks no other).
void DrawButton(const TPixels& window, const TRect& bounds, const std::string& caption, bool focused);

// The frame of the radio buttons.
void DrawRadioGroup(const TPixels& window, const TRect& bounds);
// A radio button on the frame's face; caption with "&" before the accelerator.
// Focused: the focus the keyboard gave (the arrow keys give it), which the
// style marks with its focus frame round the caption.
void DrawRadioButton(const TPixels& window, const TRect& bounds, const std::string& caption, bool checked,
                     bool focused = false);

}  // namespace look
