// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the platform tests: pixel sets of a picture, and a small
// shown window that has the keyboard focus on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/form.hpp"
#include "platform/types.hpp"
#include "platform/qt/widgets.hpp"

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of image whose colour is colour.
inline PixelSet PixelsOf(const QImage& image, TColor colour) {
  PixelSet s;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == colour) s.insert({x, y});
    }
  }
  return s;
}

// A readable map of the differences between two pixel sets of a w x h picture:
// '+' only in got, '-' only in expected, '#' in both.
inline std::string DiffMap(const PixelSet& got, const PixelSet& expected, int w, int h) {
  std::ostringstream out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool g = got.count({x, y}) > 0;
      const bool e = expected.count({x, y}) > 0;
      out << (g && e ? '#' : g ? '+' : e ? '-' : '.');
    }
    out << '\n';
  }
  return out.str();
}

// Lets queued calls, repaints and the flushes behind them run.
inline void Settle() {
  for (int i = 0; i < 4; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// A top-level TForm of the given client size, shown and active, deleted with
// the fixture. Controls are created with Window() as their parent.
class ShownForm {
 public:
  explicit ShownForm(int width = 400, int height = 300) : form_(new TForm()) { form_->SetBounds(0, 0, width, height); }
  ~ShownForm() { delete form_; }
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;

  TForm* Window() const { return form_; }

  // Shows the window and waits until it is exposed and holds the focus.
  void Show() {
    QtWidget(*form_)->show();
    QtWidget(*form_)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidget(*form_)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(*form_)));
    Settle();
  }

 private:
  TForm* form_;
};
