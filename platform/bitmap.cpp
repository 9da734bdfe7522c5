#include "platform/bitmap.hpp"

#include <QPainter>
#include <algorithm>


TBitmap::TBitmap() : image_(WhiteImage(0, 0)), canvas_(&image_) {}

void TBitmap::SetWidth(int w) { Resize(w, height_); }
void TBitmap::SetHeight(int h) { Resize(width_, h); }

void TBitmap::Resize(int w, int h) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  QImage next = WhiteImage(width_, height_);
  if (!image_.isNull() && image_.width() > 0 && image_.height() > 0) {
    QPainter(&next).drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

QImage WhiteImage(int w, int h) {
  QImage image(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  image.fill(0xFFFFFFFFu);
  return image;
}
