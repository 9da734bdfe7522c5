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

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps what is drawn; new pixels are white.
  void SetWidth(int w);
  void SetHeight(int h);

  TCanvas* Canvas() { return &canvas_; }
  const QImage& Image() const { return image_; }

 private:
  void Resize(int w, int h);

  // Kept apart from the image: an image with one side 0 forgets the other.
  int width_ = 0;
  int height_ = 0;
  QImage image_;
  TCanvas canvas_;
};
