// SPDX-License-Identifier: GPL-3.0-or-later
// The views (TPaintBox): a picture and a layer over it, drawn by the program
// and shown in a <canvas> of the page once the event at hand is handled.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/form.hpp"
#include "platform/paint_box.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

namespace web_controls {
std::vector<TPaintBox*> ViewsToFlush;

// Fits a paint box's pictures to its size: what was drawn stays, new pixels
// are white (the layer's transparent).
void FitPicture(TControlWidget& w) {
  const int width = std::max(0, w.bounds.Width), height = std::max(0, w.bounds.Height);
  if (width == w.pictureWidth && height == w.pictureHeight) return;
  const auto refit = [&](std::vector<std::uint32_t>& words, std::uint32_t fill) {
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, fill);
    for (int y = 0; y < std::min(height, w.pictureHeight); ++y) {
      for (int x = 0; x < std::min(width, w.pictureWidth); ++x) {
        next[static_cast<std::size_t>(y) * width + x] = words[static_cast<std::size_t>(y) * w.pictureWidth + x];
      }
    }
    words = std::move(next);
  };
  refit(w.picture, 0xFFFFFFFFu);
  if (!w.overlay.empty()) refit(w.overlay, 0);
  w.pictureWidth = width;
  w.pictureHeight = height;
  w.changed = {0, 0, width, height};
}

void QueueFlush(TPaintBox* box) {
  if (std::find(ViewsToFlush.begin(), ViewsToFlush.end(), box) == ViewsToFlush.end()) ViewsToFlush.push_back(box);
  ifz_queue_flush();
}

// The layer over the picture as the screen shows it: a pixel of the layer
// that is opaque covers the picture's, a transparent one leaves it.
std::uint32_t Composed(std::uint32_t under, std::uint32_t over) {
  const std::uint32_t a = over >> 24;
  if (a == 0) return under;
  if (a == 255) return over;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t u = (under >> shift) & 255, o = (over >> shift) & 255;
    out |= ((o * a + u * (255 - a) + 127) / 255) << shift;
  }
  return out;
}
}  // namespace web_controls

namespace {
// The pixels the page is handed in tiles of this size [px], each only where
// its pixels changed: what the views' drawing touched is often far more
// than what changed (a background drawn again, a column over white), and
// handing pixels to a canvas costs by the pixel in some browsers.
constexpr int kTile = 64;
// Each hand-over has a cost of its own too (about a millisecond in WebKit):
// two rectangles go as one where that adds at most this many unchanged
// pixels [px].
constexpr long kJoinArea = 64L * 1024;

long Area(const TRect& r) { return r.Empty() ? 0 : static_cast<long>(r.Width) * r.Height; }
// The pixels in neither a nor b that a rectangle round both holds.
long Added(const TRect& a, const TRect& b) { return Area(a.United(b)) - Area(a) - Area(b) + Area(a.Intersected(b)); }

// r into the rectangles to hand over: joined with the one it adds the
// fewest unchanged pixels to, where that is few enough, else on its own.
void Gather(std::vector<TRect>& rects, const TRect& r) {
  std::size_t best = rects.size();
  long least = kJoinArea + 1;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const long added = Added(rects[i], r);
    if (added < least) {
      least = added;
      best = i;
    }
  }
  if (best < rects.size()) rects[best] = rects[best].United(r); else rects.push_back(r);
}

void Flush(TPaintBox& box) {
  TControlWidget& w = *box.Widget();
  TRect area = w.changed.Intersected({0, 0, w.pictureWidth, w.pictureHeight});
  w.changed = {};
  if (area.Empty()) return;
  const int width = w.pictureWidth;
  // A new size is shown whole, every pixel written below: no filling first.
  const bool whole = w.shownWidth != width || w.shownHeight != w.pictureHeight;
  if (whole) {
    w.shown.reset(new std::uint32_t[static_cast<std::size_t>(width) * w.pictureHeight]);
    w.shownWidth = width;
    w.shownHeight = w.pictureHeight;
    area = {0, 0, width, w.pictureHeight};
  }
  const bool layer = !w.overlay.empty();
  const int tiles = (area.Width + kTile - 1) / kTile;
  std::vector<TRect> changed(static_cast<std::size_t>(tiles));
  std::vector<TRect> runs;
  for (int band = area.Top; band < area.Bottom(); band += kTile) {
    const int bandEnd = std::min(band + kTile, area.Bottom());
    std::fill(changed.begin(), changed.end(), TRect{});
    for (int y = band; y < bandEnd; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * width;
      const std::uint32_t* picture = w.picture.data() + row;
      const std::uint32_t* over = layer ? w.overlay.data() + row : nullptr;
      std::uint32_t* shown = w.shown.get() + row;
      for (int t = 0; t < tiles; ++t) {
        const int from = area.Left + t * kTile, to = std::min(from + kTile, area.Right());
        if (whole) {
          for (int x = from; x < to; ++x) shown[x] = Rgba(over ? Composed(picture[x], over[x]) : picture[x]);
          continue;
        }
        int first = -1, last = -1;
        for (int x = from; x < to; ++x) {
          const std::uint32_t v = Rgba(over ? Composed(picture[x], over[x]) : picture[x]);
          if (v == shown[x]) continue;
          shown[x] = v;
          if (first < 0) first = x;
          last = x;
        }
        if (first >= 0) changed[static_cast<std::size_t>(t)] = changed[static_cast<std::size_t>(t)].United({first, y, last - first + 1, 1});
      }
    }
    if (whole) continue;
    // Neighbouring changed tiles of the band go as one rectangle.
    for (int t = 0; t < tiles;) {
      TRect run = changed[static_cast<std::size_t>(t++)];
      if (run.Empty()) continue;
      while (t < tiles && !changed[static_cast<std::size_t>(t)].Empty()) run = run.United(changed[static_cast<std::size_t>(t++)]);
      Gather(runs, run);
    }
  }
  if (whole) {
    ifz_view_show_rgba(w.id, w.shown.get(), width, w.pictureHeight, 0, 0, width, w.pictureHeight);
    return;
  }
  // A rectangle gathered later may have grown into reach of one before.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < runs.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < runs.size() && !joined; ++j) {
        if (Added(runs[i], runs[j]) > kJoinArea) continue;
        runs[i] = runs[i].United(runs[j]);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  for (const TRect& r : runs) ifz_view_show_rgba(w.id, w.shown.get(), width, w.pictureHeight, r.Left, r.Top, r.Width, r.Height);
}

void Changed(TPaintBox* box, const TRect& r) {
  TControlWidget& w = *box->Widget();
  w.changed = w.changed.United(r);
  QueueFlush(box);
}
}  // namespace

// --- TPaintBox

TPaintBox::TPaintBox(TForm* form) : TControl(form, NewWidget(kPaintBox)) {}

TCanvas* TPaintBox::Canvas() {
  TControlWidget& w = *Widget();
  if (!w.canvas) {
    w.canvas = std::make_unique<TCanvas>([&w] { return w.PixelsOf(w.picture, false); },
                                         [this](const TRect& r) { Changed(this, r); });
    w.canvas->Font = w.font;
  }
  return w.canvas.get();
}

void TPaintBox::SetFont(const TFont& font) {
  TControl::SetFont(font);
  if (Widget()->canvas) Widget()->canvas->Font = font;
}

TCanvas* TPaintBox::OverlayCanvas() {
  TControlWidget& w = *Widget();
  if (!w.overlayCanvas) {
    w.overlay.assign(static_cast<std::size_t>(w.pictureWidth) * w.pictureHeight, 0);
    w.overlayCanvas = std::make_unique<TCanvas>([&w] { return w.PixelsOf(w.overlay, true); },
                                                [this](const TRect& r) { Changed(this, r); });
    w.overlayCanvas->Font = w.font;
  }
  return w.overlayCanvas.get();
}

void TPaintBox::ClearOverlay() {
  TControlWidget& w = *Widget();
  if (!w.overlayCanvas) return;
  w.overlayCanvas.reset();
  w.overlay.clear();
  Changed(this, {0, 0, w.pictureWidth, w.pictureHeight});
}

bool TPaintBox::HasOverlay() const { return Widget()->overlayCanvas != nullptr; }

extern "C" {
// What the views drew goes to the page once the event is handled.
EMSCRIPTEN_KEEPALIVE void interferenz_flush_views() {
  const std::vector<TPaintBox*> boxes = std::move(ViewsToFlush);
  ViewsToFlush.clear();
  for (TPaintBox* b : boxes) Flush(*b);
  if (ControlsChanged && TheForm) {
    ControlsChanged = false;
    DrawLook(*TheForm);
  }
}
}
