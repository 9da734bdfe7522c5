/*
 * Draws Form1 into a new bitmap that the caller owns.
 */
#include "window/window_picture.hpp"

#include "platform/bitmap.hpp"
#include "platform/picture_file.hpp"
#include "window/unit1.hpp"

std::unique_ptr<TBitmap> WindowPicture() {
  auto picture = std::make_unique<TBitmap>();
  // Form1 must already exist here.
  GetFormImage(*Form1, *picture);
  return picture;
}
