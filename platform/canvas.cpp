// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/canvas_recording.hpp"

namespace {
using Word = std::uint32_t;
Word ToRgb(TColor c) { return 0xFF000000u | (c & 0xFFFFFFu); }
TColor FromRgb(Word c) { return c & 0xFFFFFFu; }
TRect Whole(const TPixels& p) { return {0, 0, p.Width, p.Height}; }
}  // namespace

int TFont::Size() const {
  const int h = Height < 0 ? -Height : Height;
  return (h * 72 + 48) / 96;
}

void TFont::SetSize(int points) { Height = -((points * 96 + 36) / 72); }

int TFont::PixelHeight() const { return Height < 0 ? -Height : (Height > 0 ? Height : 11); }

TCanvas::TCanvas(std::function<TPixels()> pixels, std::function<void(const TRect&)> changed)
    : pixels_(std::move(pixels)), changed_(std::move(changed)) {}

void TCanvas::Changed(const TRect& r) {
  if (changed_ && !r.Empty()) changed_(r);
}

void TCanvas::MoveTo(int x, int y) { pen_ = {x, y}; }

void TCanvas::SetRecording(TCanvasRecording* recording) {
  recording_ = recording;
  if (!recording_) return;
  const TPixels p = pixels_();
  recording_->Width = p.Width;
  recording_->Height = p.Height;
}

void TCanvas::CopyTo(TBitmap& picture) const {
  const TPixels src = pixels_();
  picture.SetWidth(src.Width);
  picture.SetHeight(src.Height);
  const TPixels dst = picture.Pixels();
  for (int row = 0; row < src.Height; ++row) {
    const std::uint32_t* from = src.Row(row);
    std::uint32_t* to = dst.Row(row);
    for (int x = 0; x < src.Width; ++x) to[x] = from[x] | 0xFF000000u;
  }
}

void TCanvas::RecordText(const std::string& text, const TRect& cell, int ascent) {
  if (!recording_) return;
  if (Brush.Style == bsSolid) recording_->AddFill(cell, Brush.Color);
  TCanvasOp op;
  op.kind = TCanvasOp::Text;
  op.x0 = cell.Left;
  op.y0 = cell.Top;
  op.x1 = cell.Width;
  op.y1 = cell.Height;
  op.colour = Font.Color;
  op.text = text;
  op.pixelHeight = Font.PixelHeight();
  op.ascent = ascent;
  recording_->Ops.push_back(std::move(op));
}

void TCanvasRecording::AddFill(TRect r, TColor colour) {
  r = r.Intersected({0, 0, Width, Height});
  if (r.Empty()) return;
  TCanvasOp op;
  op.kind = TCanvasOp::Fill;
  op.x0 = r.Left;
  op.y0 = r.Top;
  op.x1 = r.Right();
  op.y1 = r.Bottom();
  op.colour = colour;
  Ops.push_back(std::move(op));
}

void TCanvasRecording::Append(const TCanvasRecording& other, int dx, int dy) {
  for (TCanvasOp op : other.Ops) {
    op.x0 += dx;
    op.y0 += dy;
    if (op.kind != TCanvasOp::Text) {
      op.x1 += dx;
      op.y1 += dy;
    }
    Ops.push_back(std::move(op));
  }
}

void TCanvas::LineTo(int x1, int y1) {
  int x = pen_.x;
  int y = pen_.y;
  pen_ = {x1, y1};
  const TPixels p = pixels_();
  const int w = p.Width;
  const int h = p.Height;
  // A line that misses the picture sets nothing; skipping it is exact.
  if ((x < 0 && x1 < 0) || (y < 0 && y1 < 0) || (x >= w && x1 >= w) || (y >= h && y1 >= h)) return;
  if (x == x1 && y == y1) return;
  if (recording_) {
    TCanvasOp op;
    op.x0 = x;
    op.y0 = y;
    op.x1 = x1;
    op.y1 = y1;
    op.colour = Pen.Color;
    recording_->Ops.push_back(std::move(op));
  }

  const Word colour = ToRgb(Pen.Color);
  const TRect box = TRect::Spanning(std::min(x, x1), std::min(y, y1), std::max(x, x1), std::max(y, y1))
                        .Intersected(Whole(p));

  // Vertical and horizontal runs (the chart's columns, the ticks) set exactly
  // the pixels of the loop below, without stepping through it pixel by pixel.
  if (x == x1 || y == y1) {
    // The pixels from the first point up to, not including, the last one.
    const bool vertical = x == x1;
    const int from = vertical ? y : x;
    const int to = vertical ? y1 : x1;
    int lo = from < to ? from : to + 1;
    int hi = from < to ? to - 1 : from;
    lo = std::max(lo, 0);
    hi = std::min(hi, (vertical ? h : w) - 1);
    if (vertical && static_cast<unsigned>(x) < static_cast<unsigned>(w)) {
      for (int row = lo; row <= hi; ++row) p.Row(row)[x] = colour;
    } else if (!vertical && static_cast<unsigned>(y) < static_cast<unsigned>(h) && lo <= hi) {
      Word* line = p.Row(y);
      std::fill(line + lo, line + hi + 1, colour);
    }
    Changed(box);
    return;
  }

  // Bresenham over all octants; it stops before plotting the end point.
  const long long dx = std::llabs(static_cast<long long>(x1) - x);
  const long long dy = -std::llabs(static_cast<long long>(y1) - y);
  const int sx = x < x1 ? 1 : -1;
  const int sy = y < y1 ? 1 : -1;
  long long err = dx + dy;
  while (x != x1 || y != y1) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(w) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(h)) {
      p.Row(y)[x] = colour;
    }
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  Changed(box);
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const TPixels src = picture.Pixels();
  const TPixels dst = pixels_();
  const TRect target = TRect{x, y, src.Width, src.Height}.Intersected(Whole(dst));
  if (recording_) {
    // What is covered whole is gone; a picture without strokes kept is
    // recorded as nothing.
    if (target == Whole(dst)) recording_->Clear();
    if (const TCanvasRecording* strokes = picture.Recording()) recording_->Append(*strokes, x, y);
  }
  if (target.Empty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(target.Width) * sizeof(Word);
  for (int row = target.Top; row < target.Bottom(); ++row) {
    std::memcpy(dst.Row(row) + target.Left, src.Row(row - y) + (target.Left - x), rowBytes);
  }
  Changed(target);
}

void TCanvas::FloodFill(int x, int y, TColor border, TFillStyle) {
  const TPixels p = pixels_();
  const int w = p.Width;
  const int h = p.Height;
  if (Brush.Style != bsSolid || x < 0 || y < 0 || x >= w || y >= h) return;
  const Word fill = ToRgb(Brush.Color);
  const Word stop = ToRgb(border);
  auto pixels = [&](int py) { return p.Row(py); };
  if ((pixels(y)[x] | 0xFF000000u) == stop) return;
  // Without a single border pixel the region is the whole picture (a new
  // background is filled that way); a new picture mostly has the fill colour
  // already, and then it is only read.
  // (Word-wide accumulators, so that the compiler reads the row in vectors.)
  bool anyBorder = false;
  std::uint32_t unlikeFill = 0;
  for (int py = 0; py < h && !anyBorder; ++py) {
    const Word* line = pixels(py);
    std::uint32_t hits = 0;
    for (int px = 0; px < w; ++px) {
      hits |= static_cast<std::uint32_t>((line[px] | 0xFF000000u) == stop);
      unlikeFill |= line[px] ^ fill;
    }
    anyBorder = hits != 0;
  }
  const bool allFilled = unlikeFill == 0;
  if (!anyBorder) {
    if (recording_) recording_->AddFill(Whole(p), Brush.Color);
    if (!allFilled) {
      for (int py = 0; py < h; ++py) std::fill(pixels(py), pixels(py) + w, fill);
    }
    Changed(Whole(p));
    return;
  }
  // Filled pixels are marked, since the fill colour may be the colour they had.
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  auto marks = [&](int py) { return seen.data() + static_cast<std::size_t>(py) * w; };
  std::vector<TPoint> todo{{x, y}};
  TRect box;
  while (!todo.empty()) {
    const TPoint q = todo.back();
    todo.pop_back();
    Word* line = pixels(q.y);
    char* done = marks(q.y);
    auto fillable = [&](int px) { return !done[px] && (line[px] | 0xFF000000u) != stop; };
    if (!fillable(q.x)) continue;
    // Fill the whole run of this row, then look above and below it, with one
    // seed per run of fillable pixels there.
    int left = q.x;
    while (left > 0 && fillable(left - 1)) --left;
    int right = q.x;
    while (right + 1 < w && fillable(right + 1)) ++right;
    std::fill(done + left, done + right + 1, 1);
    std::fill(line + left, line + right + 1, fill);
    if (recording_) recording_->AddFill({left, q.y, right - left + 1, 1}, Brush.Color);
    for (const int ny : {q.y - 1, q.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const Word* next = pixels(ny);
      const char* nextDone = marks(ny);
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool f = !nextDone[px] && (next[px] | 0xFF000000u) != stop;
        if (f && !inRun) todo.push_back({px, ny});
        inRun = f;
      }
    }
    box = box.United({left, q.y, right - left + 1, 1});
  }
  Changed(box);
}

TColor TCanvas::Pixel(int x, int y) const {
  const TPixels p = pixels_();
  if (x < 0 || y < 0 || x >= p.Width || y >= p.Height) return clWhite;
  return FromRgb(p.Row(y)[x]);
}
