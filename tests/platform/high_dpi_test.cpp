// SPDX-License-Identifier: GPL-3.0-or-later
// A paint box on a screen with a scale factor (QT_SCALE_FACTOR, set by the
// test's registration): each pixel of the picture covers whole screen pixels
// of one colour, the picture is not smoothed, and small updates leave no seams
// of stale pixels where their edges fall between screen pixels.
#include "platform/paint_box.hpp"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

double WantedScale() {
  const char* s = std::getenv("QT_SCALE_FACTOR");
  return s ? std::atof(s) : 1.0;
}

class ScaledPaintBox : public ::testing::Test {
 protected:
  void SetUp() override {
    box = new TPaintBox(form.Window());
    box->SetBounds(7, 5, 61, 47);
    form.Show();
  }

  // The window's buffer as the window system gets it, in screen pixels.
  QImage OnScreen() const {
    QBackingStore* store = QtWidget(*form.Window())->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image) {
      ADD_FAILURE() << "the window's buffer is not an image";
      return {};
    }
    return image->convertToFormat(QImage::Format_RGB32);
  }

  // The box's screen pixels, those that lie wholly inside it.
  QRect ScreenRect(double dpr) const {
    const int x0 = static_cast<int>(std::ceil(QtWidget(*box)->x() * dpr));
    const int y0 = static_cast<int>(std::ceil(QtWidget(*box)->y() * dpr));
    const int x1 = static_cast<int>(std::floor((QtWidget(*box)->x() + QtWidget(*box)->width()) * dpr));
    const int y1 = static_cast<int>(std::floor((QtWidget(*box)->y() + QtWidget(*box)->height()) * dpr));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
  }

  // What the screen shows of the box is what a repaint of the whole box
  // shows (no seams of stale pixels from small updates), and on a whole
  // scale factor every picture pixel is a block of its colour.
  void ExpectScreenShowsBuffer(const std::string& when) {
    const QImage shown = OnScreen();
    const double dpr = QtWidget(*form.Window())->devicePixelRatioF();
    ASSERT_EQ(shown.width(), std::lround(QtWidget(*form.Window())->width() * dpr)) << when;
    const QRect area = ScreenRect(dpr);
    QtWidget(*box)->repaint();
    const QImage whole = OnScreen();
    EXPECT_TRUE(shown.copy(area) == whole.copy(area)) << when << ": small updates differ from a whole repaint";

    if (dpr != std::floor(dpr)) return;
    const int k = static_cast<int>(dpr);
    const QImage picture = BufferOf(*box).convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    std::string first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const int px = x / k - QtWidget(*box)->x();
        const int py = y / k - QtWidget(*box)->y();
        if (shown.pixel(x, y) != picture.pixel(px, py) && wrong++ == 0) {
          first = "screen (" + std::to_string(x) + ", " + std::to_string(y) + ") for picture (" + std::to_string(px) +
                  ", " + std::to_string(py) + ")";
        }
      }
    }
    EXPECT_EQ(wrong, 0) << when << ": " << wrong << " screen pixels differ, first at " << first;
  }

  ShownForm form{90, 70};
  TPaintBox* box = nullptr;
};

TEST_F(ScaledPaintBox, TheScreenHasTheScaleFactor) {
  EXPECT_DOUBLE_EQ(QtWidget(*form.Window())->devicePixelRatioF(), WantedScale());
  // The layout stays in the program's own pixels.
  EXPECT_EQ(QtWidget(*box)->width(), 61);
  EXPECT_EQ(box->Canvas()->Width(), 61);
  EXPECT_EQ(BufferOf(*box).size(), QSize(61, 47));
}

TEST_F(ScaledPaintBox, OnePixelLinesStayCrispBlocks) {
  TCanvas& c = *box->Canvas();
  c.Pen.Color = clBlack;
  c.MoveTo(0, 0);
  c.LineTo(60, 46);
  c.Pen.Color = clRed;
  c.MoveTo(0, 30);
  c.LineTo(61, 30);
  Settle();
  ExpectScreenShowsBuffer("after two lines");
  // Only the picture's own colours appear: nothing is smoothed in between.
  const QImage screen = OnScreen();
  const QRect inside(QPoint(std::lround(8 * WantedScale()), std::lround(6 * WantedScale())),
                     QPoint(std::lround(66 * WantedScale()), std::lround(50 * WantedScale())));
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb p = screen.pixel(x, y) & 0xFFFFFFu;
      ASSERT_TRUE(p == clWhite || p == clBlack || p == clRed) << "smoothed colour at screen (" << x << ", " << y << ")";
    }
  }
}

TEST_F(ScaledPaintBox, SmallUpdatesLeaveNoSeams) {
  TCanvas& c = *box->Canvas();
  // Single pixels and short strokes, each in an event of its own, so that
  // every one reaches the screen as an update of a few pixels.
  for (int i = 0; i < 40; ++i) {
    c.Pen.Color = (i % 3 == 0) ? clRed : clBlack;
    const int x = (i * 7) % 61;
    const int y = (i * 11) % 47;
    c.MoveTo(x, y);
    c.LineTo(x + 1 + i % 4, y);
    Settle();
  }
  ExpectScreenShowsBuffer("after 40 small strokes");
  // Wiping them again one by one.
  c.Pen.Color = clWhite;
  for (int y = 0; y < 47; y += 3) {
    c.MoveTo(0, y);
    c.LineTo(61, y);
    Settle();
  }
  ExpectScreenShowsBuffer("after wiping every third row");
}

}  // namespace
