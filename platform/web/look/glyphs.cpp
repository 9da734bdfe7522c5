// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/look/glyphs.hpp"

#include <algorithm>

#include "platform/web/look/coverage.hpp"

namespace look {
namespace {

// Binary search, so Chars must be ascending. A character the face lacks gives -1, which callers
// test before they index the per-character tables.
int IndexOf(const TFaceData& face, char32_t c) {
  const char32_t* end = face.Chars + face.CharCount;
  const char32_t* at = std::lower_bound(face.Chars, end, c);
  return at != end && *at == c ? static_cast<int>(at - face.Chars) : -1;
}

// Searched by First, then Second, the order the table must be sorted in; a pair it doesn't hold
// adds no move.
int Kerning(const TFaceData& face, char32_t a, char32_t b) {
  const TKerningData* end = face.Kerning + face.KerningCount;
  const TKerningData* at = std::lower_bound(face.Kerning, end, std::pair{a, b}, [](const TKerningData& k, auto key) {
    return k.First != key.first ? k.First < key.first : k.Second < key.second;
  });
  return at != end && at->First == a && at->Second == b ? at->Adjust64 : 0;
}

void Cover(const TPixels& pixels, const TRect& clip, int x, int y, std::uint32_t colour, std::uint32_t coverage) {
  if (coverage == 0 || x < clip.Left || y < clip.Top || x >= clip.Right() || y >= clip.Bottom()) return;
  std::uint32_t& p = pixels.Row(y)[x];
  p = Covered(p, 0xFF000000u | colour, coverage);
}

}  // namespace

const TFaceData& FaceOf(int pixelHeight) { return pixelHeight == 13 ? kFace13 : kFace11; }

std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The sequence's length from its lead byte: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte matches no case and gives 0, a broken sequence.
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    bool good = n > 0 && i + n <= s.size();
    for (int k = 1; good && k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      good = (t >> 6) == 2;
      c = (c << 6) | (t & 0x3F);
    }
    out += good ? c : U'\uFFFD';
    // After a broken sequence only one byte is skipped, so a good character behind it survives:
    // the bytes C3 41 give U+FFFD, then "A".
    i += good ? n : 1;
  }
  return out;
}

TCaption CaptionOf(std::string_view utf8) {
  const std::u32string all = CodePoints(utf8);
  TCaption caption;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A "&" at the very end marks nothing and stays as text. Only the first mark sets Underlined:
    // "A&&B&C" becomes "A&BC" with index 3.
    if (all[i] == U'&' && i + 1 < all.size()) {
      ++i;
      if (all[i] != U'&' && caption.Underlined < 0) caption.Underlined = static_cast<int>(caption.Text.size());
    }
    caption.Text += all[i];
  }
  return caption;
}

std::vector<int> PenPositions(const TFaceData& face, std::u32string_view text, int underlined) {
  // One entry more than there are characters, so that back() is the end of the line, and 0 for an
  // empty text.
  std::vector<int> at(text.size() + 1, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int index = IndexOf(face, text[i]);
    int move = index < 0 ? 0 : face.Advance64[index];
    const int next = static_cast<int>(i) + 1;
    // Skips the kerning on both sides of the underlined character; with -1 neither test excludes a
    // pair.
    if (next < static_cast<int>(text.size()) && next != underlined && next - 1 != underlined) {
      move += Kerning(face, text[i], text[i + 1]);
    }
    at[i + 1] = at[i] + move;
  }
  return at;
}

int Advance64(const TFaceData& face, std::u32string_view text, int underlined) {
  if (text.empty()) return 0;
  const int last = IndexOf(face, text.back());
  return PenPositions(face, text, underlined).back() + (last < 0 ? 0 : face.Overhang64[last]);
}

void DrawText(const TPixels& pixels, const TRect& clip0, const TFaceData& face, int x64, int baseline,
              std::u32string_view text, std::uint32_t colour, int underlined) {
  // Cover tests against this rectangle alone, so cutting it to the picture keeps every write
  // inside the pixels.
  const TRect clip = clip0.Intersected({0, 0, pixels.Width, pixels.Height});
  const std::vector<int> at = PenPositions(face, text, underlined);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int index = IndexOf(face, text[i]);
    if (index < 0) continue;
    // Qt puts a glyph a 1/64 px to the right before it picks the pixel and
    // the quarter of its pen.
    const int pen = x64 + at[i] + 1;
    const int px = pen >> 6;
    // Four glyphs per character, one for each quarter pixel: pen 100 is pixel 1 with 36/64 left
    // over, so the third glyph.
    const TGlyphData& g = face.Glyphs[index * 4 + ((pen & 63) >> 4)];
    const std::uint8_t* c = face.Coverage + g.Offset;
    for (int y = 0; y < g.Height; ++y) {
      for (int x = 0; x < g.Width; ++x) Cover(pixels, clip, px + g.Left + x, baseline + g.Top + y, colour, c[y * g.Width + x]);
    }
  }
  // The range test also keeps at[underlined + 1] within the positions.
  if (underlined >= 0 && underlined < static_cast<int>(text.size())) {
    const int from = (x64 + at[underlined]) >> 6;
    const int to = (x64 + at[underlined + 1]) >> 6;
    const int row = baseline + std::max(face.UnderlinePos, 1);
    for (int t = 0; t < std::max(face.LineWidth, 1); ++t) {
      for (int x = from; x < to; ++x) Cover(pixels, clip, x, row + t, colour, 255);
    }
  }
}

}  // namespace look
