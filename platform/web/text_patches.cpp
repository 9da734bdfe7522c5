// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/text_patches.hpp"

#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "platform/web/look/coverage.hpp"

namespace {
using Word = std::uint32_t;

// Pairs of font-with-height key and text that FindTextPatch did not find. The set both limits the
// console message to one per pair and gives MissingTextPatches its count.
std::set<std::pair<std::string, std::string>>& Missing() {
  static std::set<std::pair<std::string, std::string>> missing;
  return missing;
}
}  // namespace

const TTextPatch* FindTextPatch(const TFont& font, const std::string& text) {
  const int height = font.PixelHeight();
  for (int i = 0; i < kTextPatchCount; ++i) {
    const TTextPatch& p = kTextPatches[i];
    // The match is exact: the same text at another pixel height is a miss, with no scaling from a
    // near size.
    if (p.PixelHeight == height && font.Name == p.FontName && text == p.Text) return &p;
  }
  const std::string key = font.Name + " " + std::to_string(height);
  // The insert reports true only for a new pair, so a text redrawn often is logged once.
  if (Missing().insert({key, text}).second) {
    std::fprintf(stderr, "interferenz: no text patch for \"%s\" in %s px\n", text.c_str(), key.c_str());
  }
  return nullptr;
}

int MissingTextPatches() { return static_cast<int>(Missing().size()); }

TRect DrawTextPatch(const TPixels& pixels, int x, int y, const TTextPatch& patch, const TBrush& brush,
                    TColor colour) {
  const TRect whole{0, 0, pixels.Width, pixels.Height};
  const TRect cell{x, y, patch.Advance, patch.Height};
  if (!pixels.Bits) return {};
  // With another brush style the cell keeps its pixels and the glyphs blend over them.
  if (brush.Style == bsSolid) {
    const TRect fill = cell.Intersected(whole);
    const Word b = 0xFF000000u | (brush.Color & 0xFFFFFFu);
    for (int row = fill.Top; row < fill.Bottom(); ++row) {
      Word* line = pixels.Row(row);
      for (int col = fill.Left; col < fill.Right(); ++col) line[col] = b;
    }
  }
  const Word src = 0xFF000000u | (colour & 0xFFFFFFu);
  for (int i = 0; i < patch.LayerCount; ++i) {
    const TGlyphLayer& g = patch.Layers[i];
    const TRect area = TRect{x + g.Left, y + g.Top, g.Width, g.Height}.Intersected(whole);
    for (int row = area.Top; row < area.Bottom(); ++row) {
      Word* line = pixels.Row(row);
      // Shifted back so that the canvas column indexes the coverage directly, even when clipping
      // cuts off the glyph's left side. With x = 10, Left = 2, Width = 5 and the glyph's second
      // row, the offset is 5 - 12, so column 12 reads Coverage[5].
      const std::uint8_t* cover = g.Coverage + (row - y - g.Top) * g.Width - (x + g.Left);
      for (int col = area.Left; col < area.Right(); ++col) line[col] = look::Covered(line[col], src, cover[col]);
    }
  }
  // Glyphs may reach a pixel or two beyond their cell, as on the desktop.
  return cell.Grown(2).Intersected(whole);
}
