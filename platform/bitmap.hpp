#pragma once
// TBitmap: an off-screen picture, white when new, with its canvas.
#include <QImage>

#include "platform/canvas.hpp"

// A w x h picture [px] with every pixel white.
QImage WhiteImage(int w, int h);

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Resizing keeps what is drawn; new pixels are white.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas* Canvas() { return &canvas_; }
  const QImage& Image() const { return image_; }

 private:
  void Resize(int w, int h);

  QImage image_;
  TCanvas canvas_;
};
