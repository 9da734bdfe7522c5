// SPDX-License-Identifier: GPL-3.0-or-later
// TPaintBox: what is drawn reaches the screen; paint events come only from the
// window system, for the boxes it touches, in the order the boxes were made.
#include "platform/paint_box.hpp"

#include <gtest/gtest.h>

#include <QExposeEvent>
#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Two paint boxes side by side, box 1 made first, each recording its paint events.
class PaintBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    box1 = new TPaintBox(form.Window());
    box1->SetBounds(8, 8, 120, 100);
    box2 = new TPaintBox(form.Window());
    box2->SetBounds(140, 8, 110, 100);
    box1->OnPaint = [this](TObject* sender) { Record(sender); };
    box2->OnPaint = [this](TObject* sender) { Record(sender); };
  }
  void Record(TObject* sender) { painted.push_back(sender == box1 ? "box1" : sender == box2 ? "box2" : "?"); }

  // What the window shows where box is, from the window system's buffer.
  QImage OnScreen(TPaintBox* box) const {
    QWindow* w = QtWidget(*form.Window())->windowHandle();
    return w->screen()
        ->grabWindow(w->winId(), QtWidget(*box)->x(), QtWidget(*box)->y(), QtWidget(*box)->width(), QtWidget(*box)->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  ShownForm form{300, 200};
  TPaintBox* box1 = nullptr;
  TPaintBox* box2 = nullptr;
  std::vector<std::string> painted;
};

using Names = std::vector<std::string>;

TEST_F(PaintBoxes, FirstShowPaintsBothInCreationOrder) {
  form.Show();
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(Names(painted.begin(), painted.begin() + std::min<std::size_t>(2, painted.size())),
            (Names{"box1", "box2"}));
}

TEST_F(PaintBoxes, TheCanvasHasTheBoxSizeAndStartsWhite) {
  form.Show();
  EXPECT_EQ(box1->Canvas()->Width(), 120);
  EXPECT_EQ(box1->Canvas()->Height(), 100);
  EXPECT_EQ(PixelsOf(BufferOf(*box1), clWhite).size(), 120u * 100u);
}

TEST_F(PaintBoxes, DrawingShowsOnScreenWithoutAPaintEvent) {
  form.Show();
  painted.clear();
  TCanvas& c = *box2->Canvas();
  c.Pen.Color = clBlack;
  c.MoveTo(3, 4);
  c.LineTo(100, 90);
  c.Pen.Color = clRed;
  c.MoveTo(0, 99);
  c.LineTo(109, 0);
  c.TextOut(10, 10, "Zeigerbild");
  Settle();
  EXPECT_TRUE(painted.empty()) << "OnPaint fired for our own drawing";
  const QImage shown = OnScreen(box2);
  ASSERT_EQ(shown.size(), BufferOf(*box2).size());
  EXPECT_EQ(PixelsOf(shown, clBlack), PixelsOf(BufferOf(*box2), clBlack));
  EXPECT_EQ(PixelsOf(shown, clRed), PixelsOf(BufferOf(*box2), clRed));
  EXPECT_TRUE(shown == BufferOf(*box2).convertToFormat(QImage::Format_RGB32));
  EXPECT_GT(PixelsOf(BufferOf(*box2), clRed).size(), 100u);

  // A second drawing into the same region updates it again.
  c.Pen.Color = clWhite;
  c.MoveTo(0, 99);
  c.LineTo(109, 0);
  Settle();
  EXPECT_TRUE(OnScreen(box2) == BufferOf(*box2).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(painted.empty());
}

// Hundreds of columns of unlike heights in one event, as a jump of the path
// difference draws them, then erased again down to a few: the many changed
// areas are merged on their way to the screen, and none is lost.
TEST(PaintBoxColumns, ManyChangesInOneEventAllReachTheScreen) {
  ShownForm form{700, 460};
  auto* box = new TPaintBox(form.Window());
  box->SetBounds(8, 8, 640, 420);
  form.Show();
  TCanvas& c = *box->Canvas();
  const auto column = [&](int x) {
    c.MoveTo(x + 16, 400 - (x * 37) % 390);
    c.LineTo(x + 16, 400);
  };
  const auto shown = [&] {
    QWindow* w = QtWidget(*form.Window())->windowHandle();
    return w->screen()
        ->grabWindow(w->winId(), QtWidget(*box)->x(), QtWidget(*box)->y(), QtWidget(*box)->width(), QtWidget(*box)->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  c.Pen.Color = clBlack;
  for (int x = 0; x < 600; ++x) column(x);
  c.MoveTo(5, 5);
  c.LineTo(630, 300);
  Settle();
  EXPECT_TRUE(shown() == BufferOf(*box).convertToFormat(QImage::Format_RGB32)) << "after drawing";
  c.Pen.Color = clWhite;
  for (int x = 599; x >= 20; --x) column(x);
  Settle();
  EXPECT_TRUE(shown() == BufferOf(*box).convertToFormat(QImage::Format_RGB32)) << "after erasing";
  // Far apart, one after the other, as the strokes of a phasor picture go:
  // more areas than go to the screen unmerged.
  c.Pen.Color = clBlack;
  for (int i = 0; i < 150; ++i) {
    column(30 + 2 * i);
    c.MoveTo(620 - 2 * i, 10);
    c.LineTo(630 - 2 * i, 20 + i);
  }
  Settle();
  EXPECT_TRUE(shown() == BufferOf(*box).convertToFormat(QImage::Format_RGB32)) << "after far-apart strokes";
  EXPECT_GT(PixelsOf(BufferOf(*box), clBlack).size(), 1000u);
}

// The overlay: drawn over the buffer on the screen, never into it, and gone
// without a trace when cleared.
TEST_F(PaintBoxes, TheOverlayShowsOverTheBufferAndLeavesItAlone) {
  form.Show();
  painted.clear();
  TCanvas& c = *box1->Canvas();
  c.MoveTo(0, 50);
  c.LineTo(120, 50);
  const QImage buffer = BufferOf(*box1).copy();
  ASSERT_FALSE(box1->HasOverlay());
  TCanvas& layer = *box1->OverlayCanvas();
  layer.Pen.Color = 0x0000FF;
  layer.MoveTo(60, 0);
  layer.LineTo(60, 100);
  Settle();
  EXPECT_TRUE(painted.empty()) << "OnPaint fired for the overlay";
  EXPECT_TRUE(BufferOf(*box1) == buffer) << "the overlay went into the buffer";
  const QImage shown = OnScreen(box1);
  EXPECT_TRUE(shown == ComposedOf(*box1).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(PixelsOf(shown, 0x0000FF).size(), 100u);
  EXPECT_EQ(PixelsOf(shown, clBlack).size(), 119u) << "the buffer's line, but where the overlay crosses it";
  box1->ClearOverlay();
  Settle();
  EXPECT_FALSE(box1->HasOverlay());
  EXPECT_TRUE(OnScreen(box1) == buffer.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(ComposedOf(*box1) == buffer);
}

struct ExposeCase {
  const char* name;
  QRect region;  // window coordinates; empty: the whole window
  Names expected;
};
std::ostream& operator<<(std::ostream& out, const ExposeCase& c) { return out << c.name; }

const ExposeCase kExposeCases[] = {
    {"both", QRect(0, 0, 300, 200), {"box1", "box2"}},
    {"box2_only", QRect(200, 50, 10, 10), {"box2"}},
    {"box1_corner_pixel", QRect(127, 107, 1, 1), {"box1"}},
    {"gap_between", QRect(129, 0, 10, 200), {}},
    {"below_both", QRect(0, 108, 300, 92), {}},
    {"spanning_the_gap", QRect(120, 50, 30, 5), {"box1", "box2"}},
};

class ExposedRegion : public PaintBoxes, public ::testing::WithParamInterface<ExposeCase> {};

TEST_P(ExposedRegion, FiresOnPaintOfTheTouchedBoxes) {
  form.Show();
  painted.clear();
  form.Window()->Exposed(AreasOf(QRegion(GetParam().region)));
  EXPECT_EQ(painted, GetParam().expected);
}

TEST_P(ExposedRegion, ARealExposeEventReachesOnPaint) {
  form.Show();
  painted.clear();
  QExposeEvent ev{QRegion(GetParam().region)};
  QCoreApplication::sendEvent(QtWidget(*form.Window())->windowHandle(), &ev);
  EXPECT_EQ(painted, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PaintBox, ExposedRegion, ::testing::ValuesIn(kExposeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintBoxes, AnExposeEventWithoutRegionPaintsBoth) {
  form.Show();
  painted.clear();
  QExposeEvent ev{QRegion()};
  QCoreApplication::sendEvent(QtWidget(*form.Window())->windowHandle(), &ev);
  EXPECT_EQ(painted, (Names{"box1", "box2"}));
}

TEST_F(PaintBoxes, AHiddenBoxGetsNoPaintEvent) {
  form.Show();
  box1->SetVisible(false);
  painted.clear();
  form.Window()->Exposed(AreasOf(QRegion(QtWidget(*form.Window())->rect())));
  EXPECT_EQ(painted, (Names{"box2"}));
}

}  // namespace
