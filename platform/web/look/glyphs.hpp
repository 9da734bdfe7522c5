// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text as Qt lays it out and covers it on the desktop: each character's
// advance and the kerning between two, in 1/64 px; each glyph's coverage at
// the quarter-pixel position of its pen; black or coloured over what is there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.hpp"
#include "platform/web/look/look_data.hpp"

namespace look {

// The face of a pixel height the data holds (11 or 13); the 11 px one else.
const TFaceData& FaceOf(int pixelHeight);

// UTF-8 as code points; a broken sequence gives U+FFFD.
std::u32string CodePoints(std::string_view utf8);

// A caption with its accelerator mark: "&" before the underlined character,
// "&&" for "&" itself.
struct TCaption {
  std::u32string Text;
  int Underlined = -1;  // index into Text; -1 for none
};
TCaption CaptionOf(std::string_view utf8);

// The pen's position [1/64 px] before each character of text and, last, after
// the text, from 0; a character the face lacks moves the pen by nothing. Qt
// shapes an underlined character apart from its neighbours: no kerning
// between them.
std::vector<int> PenPositions(const TFaceData& face, std::u32string_view text, int underlined = -1);
// The width of the text's line [1/64 px], as Qt measures it: to the pen after
// the last character and the ink that reaches beyond it.
int Advance64(const TFaceData& face, std::u32string_view text, int underlined = -1);

// Draws text with its pen starting at x64 [1/64 px] on the row baseline, over
// what pixels hold, clipped to clip; the character at underlined (if any) gets
// the accelerator's line.
void DrawText(const TPixels& pixels, const TRect& clip, const TFaceData& face, int x64, int baseline,
              std::u32string_view text, std::uint32_t colour, int underlined = -1);

}  // namespace look
