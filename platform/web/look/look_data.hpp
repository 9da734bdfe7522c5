// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the desktop's look that the control renderer puts together:
// pictures of the controls' frames and the glyphs of the captions' faces, as
// Qt's Fusion style and its font rendering made them. tools/look_data writes
// the definitions from Qt at build time.
#include <cstdint>

namespace look {

// Pixels row after row, each 0xFFRRGGBB.
struct TPictureData {
  int Width = 0;
  int Height = 0;
  const std::uint32_t* Pixels = nullptr;
};

// A control whose width is free: columns drawn as they are at the left and
// the right, and the middle column repeated between them.
struct TThreeSliceData {
  TPictureData Left, Middle, Right;
};

// One glyph at one of the four quarter-pixel positions: its coverage (0..255)
// row after row, Left columns from the pen's pixel and Top rows from the
// baseline (negative: above it).
struct TGlyphData {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::uint8_t Width = 0;
  std::uint8_t Height = 0;
  std::uint32_t Offset = 0;  // into TFaceData::Coverage
};

// The pen's extra move between two characters [1/64 px].
struct TKerningData {
  char32_t First = 0;
  char32_t Second = 0;
  std::int32_t Adjust64 = 0;
};

struct TFaceData {
  int PixelSize = 0;
  int Ascent64 = 0;   // [1/64 px], as the layout of a line uses it
  int Descent64 = 0;  // [1/64 px]
  int Ascent = 0;     // [px], as QFontMetrics rounds it
  int Height = 0;     // [px], QFontMetrics's height
  int UnderlinePos = 0;  // [px] below the baseline
  int LineWidth = 0;     // [px]
  int MinLeftBearing = 0;   // [px], QFontMetrics's
  int MinRightBearing = 0;  // [px]
  int CharCount = 0;
  const char32_t* Chars = nullptr;          // ascending
  const std::int32_t* Advance64 = nullptr;  // per character [1/64 px]
  // How far a line ending in the character reaches beyond the pen [1/64 px].
  const std::int32_t* Overhang64 = nullptr;
  const TGlyphData* Glyphs = nullptr;       // four per character
  const std::uint8_t* Coverage = nullptr;
  int KerningCount = 0;
  const TKerningData* Kerning = nullptr;  // ascending by (First, Second)
};

extern const TFaceData kFace11;  // the window's font: Liberation Sans, 11 px
extern const TFaceData kFace13;  // the value fields' font, 13 px

// The window's colours.
extern const std::uint32_t kWindowColour;
extern const std::uint32_t kTextColour;
// A selection's background and text.
extern const std::uint32_t kHighlightColour;
extern const std::uint32_t kHighlightedTextColour;

// The slider (TScrollBar), 16 px high: the arrow buttons' width and the
// thumb's length as the style computes them; the bar without its thumb as
// three slices; the thumb with the columns its edges reach beside it; and the
// ends of the bar with the thumb at the first few positions from either end
// (Ends[i]: thumb i px from the end), where it reaches over the buttons.
inline constexpr int kSliderEndCount = 5;
struct TSliderData {
  TThreeSliceData Bar;
  TPictureData Thumb;  // from one column before the thumb to one after it
  TPictureData LeftEnds[kSliderEndCount];   // from column 0
  TPictureData RightEnds[kSliderEndCount];  // to the last column
};
extern const int kSliderButtonWidth;
extern const int kSliderThumbMinLength;
// Qt draws a slider a shade differently from certain distances to the top of
// the picture on: variant i from kSliderTops[i] [px] on (ascending, from 0).
extern const int kSliderVariantCount;
extern const TSliderData* const kSliders;
extern const int* const kSliderTops;

// The push button (TButton), without and with the keyboard focus.
extern const TThreeSliceData kButton[2];
// The value field (TSpinEdit) with its spin buttons, without and with the
// focus (the text cursor not included), and where the cursor goes.
extern const TThreeSliceData kSpinEdit[2];
extern const int kSpinEditCursorTop;
extern const int kSpinEditCursorHeight;
// The frame of the radio buttons (TRadioGroup).
extern const TThreeSliceData kRadioGroup;
// A radio button's circle on the frame's face, unchecked and checked, and
// where it stands in the button.
extern const TPictureData kRadioIndicator[2];
extern const int kRadioIndicatorLeft;
extern const int kRadioIndicatorTop;
// The same with the keyboard's focus, and the style's focus frame round the
// caption then: kFocusFrameHeight rows, each with five tables (the frame's
// two left columns, any column between, its two right columns) of what it
// makes of each value below it, 256 per channel (red, green, blue).
extern const TPictureData kRadioFocusedIndicator[2];
extern const int kFocusFrameHeight;
extern const std::uint8_t* const kFocusFrameTables;

}  // namespace look
