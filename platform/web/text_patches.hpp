// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on a canvas in the browser, pixel for pixel as the desktop draws it.
// The browser's own font rendering differs from Qt's in every grey pixel, so
// each text that the views draw is drawn by the Qt backend when the page is
// built and kept here glyph by glyph, as the coverage Qt blends into the
// picture (text_patch_tool.cpp writes the table). Glyphs that overlap blend
// one after the other, as Qt's raster engine blends them.
#include <cstdint>
#include <string>

#include "platform/canvas.hpp"
#include "platform/types.hpp"

// One glyph's coverage (0: none, 255: full) over a rectangle given from the
// top-left of the text's cell [px].
struct TGlyphLayer {
  int Left;
  int Top;
  int Width;
  int Height;
  const std::uint8_t* Coverage;  // Width x Height, row after row
};

// A text in one font at one pixel height.
struct TTextPatch {
  const char* FontName;
  int PixelHeight;  // [px], as TFont::PixelHeight
  const char* Text;  // UTF-8
  int Advance;       // the cell's width [px], TextWidth
  int Height;        // the cell's height [px], TextHeight
  int LayerCount;
  const TGlyphLayer* Layers;  // in the order Qt draws them
};

// The generated table.
extern const TTextPatch kTextPatches[];
extern const int kTextPatchCount;

// The patch of text in font, or null when the table does not have it.
const TTextPatch* FindTextPatch(const TFont& font, const std::string& text);

// Draws patch with the top-left of its cell at (x, y) into the opaque pixels:
// the cell filled with the brush colour when the brush is solid, then each
// glyph blended in colour as Qt blends a glyph into an RGB32 image. Returns
// the rectangle that may have changed (clipped to the picture).
TRect DrawTextPatch(const TPixels& pixels, int x, int y, const TTextPatch& patch, const TBrush& brush,
                    TColor colour);

// How many texts were asked for that the table does not have (each is
// drawn as an empty cell and written to the console once), for the tests.
int MissingTextPatches();
