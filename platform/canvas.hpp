// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCanvas: pixel-exact drawing onto a retained picture. The strokes, copies
// and fills are the kit's own pixel code, the same on every backend; only
// text comes from the backend's font rendering.
#include <functional>
#include <string>

#include "platform/types.hpp"

class TBitmap;
class TCanvasRecording;

struct TPen {
  TColor Color = clBlack;
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum TFillStyle { fsBorder };

class TFont {
 public:
  std::string Name = "MS Sans Serif";
  TColor Color = clWindowText;
  // Character height [px] when negative, as the window system counts it.
  int Height = -11;

  // Size [points] at 96 pixels per inch.
  int Size() const;
  void SetSize(int points);
  // The character height [px] a font of this Height has (11 when Height is 0).
  int PixelHeight() const;
};

class TCanvas {
 public:
  // Draws into the pixels that pixels() gives at each operation (its owner
  // may move them between operations); changed() gets every rectangle whose
  // pixels may have changed.
  explicit TCanvas(std::function<TPixels()> pixels, std::function<void(const TRect&)> changed = {});

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int x, int y);
  // A one-pixel line from the pen position to (x, y) in the pen colour: the
  // first point included, the last one not; the pen ends at (x, y).
  void LineTo(int x, int y);
  TPoint PenPos() const { return pen_; }

  // Text with the top-left of its cell at (x, y); the cell is filled with the
  // brush colour when the brush is solid. The pen moves to the cell's right end.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;   // [px]
  int TextHeight(const std::string& text) const;  // [px]

  // Copies the whole picture with its top-left at (x, y).
  void Draw(int x, int y, const TBitmap& picture);

  // Fills with the brush colour from (x, y) over every 4-connected pixel that
  // is not of the border colour.
  void FloodFill(int x, int y, TColor border, TFillStyle style);

  // From now on every stroke, fill and text is also kept in recording (null:
  // none), which must outlive the canvas's use; copying a picture that keeps
  // a recording of its own adds that recording, and one that covers the whole
  // canvas replaces everything kept before.
  void SetRecording(TCanvasRecording* recording);
  TCanvasRecording* Recording() const { return recording_; }
  // Copies the picture's pixels into picture, which takes the canvas's size.
  void CopyTo(TBitmap& picture) const;

  TColor Pixel(int x, int y) const;  // clWhite outside the picture
  int Width() const { return pixels_().Width; }
  int Height() const { return pixels_().Height; }

 private:
  void Changed(const TRect& r);
  // The backends' TextOut: the text's cell [px] and baseline [px below its top].
  void RecordText(const std::string& text, const TRect& cell, int ascent);

  std::function<TPixels()> pixels_;
  std::function<void(const TRect&)> changed_;
  TPoint pen_;
  TCanvasRecording* recording_ = nullptr;
};
