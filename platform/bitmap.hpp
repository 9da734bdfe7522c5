// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBitmap: an off-screen picture, white when new, with its canvas.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/canvas_recording.hpp"

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps what is drawn; new pixels are white.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas* Canvas() { return &canvas_; }
  // The picture's pixels, opaque, valid until it is resized.
  TPixels Pixels() const;

  // From now on the canvas also keeps what is drawn as strokes (a picture
  // drawn once, such as a view's background), for the vector pictures that
  // copy it; null until then.
  void KeepRecording();
  const TCanvasRecording* Recording() const { return recording_.get(); }

 private:
  void Resize(int w, int h);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  TCanvas canvas_;
  std::unique_ptr<TCanvasRecording> recording_;
};
