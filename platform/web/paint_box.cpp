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
void Flush(TPaintBox& box) {
  TControlWidget& w = *box.Widget();
  TRect area = w.changed.Intersected({0, 0, w.pictureWidth, w.pictureHeight});
  w.changed = {};
  if (area.Empty()) return;
  const std::size_t n = static_cast<std::size_t>(w.pictureWidth) * w.pictureHeight;
  // A new size is shown whole, every pixel written below: no filling first.
  if (w.shownSize != n) {
    w.shown.reset(new std::uint32_t[n]);
    w.shownSize = n;
    area = {0, 0, w.pictureWidth, w.pictureHeight};
  }
  // Opaque, in the byte order of the canvas's ImageData, so that the page
  // hands the changed rectangle straight from this memory to the canvas.
  const auto rgba = [](std::uint32_t v) {
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
  };
  for (int y = area.Top; y < area.Bottom(); ++y) {
    for (int x = area.Left; x < area.Right(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w.pictureWidth + x;
      w.shown[i] = rgba(w.overlay.empty() ? w.picture[i] : Composed(w.picture[i], w.overlay[i]));
    }
  }
  ifz_view_show_rgba(w.id, w.shown.get(), w.pictureWidth, w.pictureHeight, area.Left, area.Top, area.Width,
                     area.Height);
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
