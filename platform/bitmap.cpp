// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.hpp"

#include <algorithm>

namespace {
// Keeps the picture as one row-major block of 32-bit pixels that is replaced whole on every
// resize. The canvas asks for the pixels through a callback at each operation, so it follows the
// block when it moves. A recording, once made, has its size kept equal to the picture's.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
}  // namespace

TBitmap::TBitmap() : canvas_([this] { return Pixels(); }) {}

void TBitmap::KeepRecording() {
  if (!recording_) recording_ = std::make_unique<TCanvasRecording>();
  canvas_.SetRecording(recording_.get());
}

void TBitmap::SetWidth(int w) { Resize(w, height_); }
void TBitmap::SetHeight(int h) { Resize(width_, h); }

TPixels TBitmap::Pixels() const {
  // The canvas draws into them; the picture is const only to its readers.
  auto* bits = const_cast<std::uint32_t*>(pixels_.data());
  return {bits, width_, height_, width_, false};
}

void TBitmap::Resize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::vector<std::uint32_t> next(static_cast<std::size_t>(w) * h, kWhite);
  // Growing from 2 to 3 pixels wide copies two per row and leaves the third white.
  const int keepW = std::min(w, width_);
  for (int y = 0; y < std::min(h, height_); ++y) {
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepW,
                next.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  pixels_ = std::move(next);
  width_ = w;
  height_ = h;
  if (recording_) {
    recording_->Width = w;
    recording_->Height = h;
  }
}
