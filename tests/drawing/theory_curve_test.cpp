// SPDX-License-Identifier: GPL-3.0-or-later
// The theory curve: a layer of its own over the chart, on pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <string>

#include "../support/form_fixture.hpp"
#include "drawing/theory_curve.hpp"
#include "model/round_px.hpp"
#include "model/theory.hpp"
#include "pixels.hpp"
#include "platform/paint_box.hpp"
#include "platform/qt/popup_menu.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "settings.hpp"
#include "window/view_menu.hpp"
#include "platform/qt/widgets.hpp"

namespace {

const QImage& Layer() { return OverlayOf(*Form1->PaintBox1); }
bool Opaque(int x, int y) { return qAlpha(Layer().pixel(x, y)) != 0; }

// What the user does: the menu's entry.
void ChooseTheoryCurve() {
  QMenu* menu = QtMenu(Form1->ViewMenu->Menu());
  for (QAction* a : menu->actions()) {
    if (a->text() == "Theoriekurve") {
      a->trigger();
      return;
    }
  }
  FAIL() << "no entry \"Theoriekurve\"";
}

// The layer's pixels of one colour follow relative(d) within a pixel in
// every column d + 16 (d = 0 .. Max): the exact row has one (or the mode's
// curve over it), and none lies outside the rows of the neighbouring
// columns' values widened by one.
template <class Relative>
::testing::AssertionResult Follows(TColor colour, Relative relative, bool dashed) {
  const int max = Form1->ScrollBar1->Max();
  auto exact = [&](int d) {
    return static_cast<double>(State.ChartBaseline - State.ChartScale * relative(std::clamp(d, 0, max)));
  };
  for (int d = 0; d <= max; ++d) {
    const int x = d + 16;
    const double lo = std::min({exact(d - 1), exact(d), exact(d + 1)}) - 1.0;
    const double hi = std::max({exact(d - 1), exact(d), exact(d + 1)}) + 1.0;
    bool nearExact = false;
    for (int y = 0; y < Layer().height(); ++y) {
      if (!Opaque(x, y)) continue;
      // The mode's curve lies over the envelope where the two meet.
      if ((Layer().pixel(x, y) & 0xFFFFFF) != colour) {
        if (colour == kEnvelopeColour && std::abs(y - exact(d)) <= 1.0) nearExact = true;
        continue;
      }
      if (y < lo || y > hi) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") away from the curve, rows "
                                             << lo << " .. " << hi;
      }
      if (std::abs(y - exact(d)) <= 1.0) nearExact = true;
    }
    if (!nearExact && !(dashed && (d / 4) % 2 == 1)) {
      return ::testing::AssertionFailure() << "column " << x << " has no pixel within one of row " << exact(d);
    }
  }
  return ::testing::AssertionSuccess();
}

class TheoryCurve : public ::testing::TestWithParam<Settings> {
 protected:
  FormUnderTest form_;
};

TEST_P(TheoryCurve, FollowsTheClosedFormAndLeavesTheChartAlone) {
  Apply(GetParam());
  const QImage never = Snapshot(BufferOf(*Form1->PaintBox1));
  ChooseTheoryCurve();
  ASSERT_TRUE(State.TheoryCurve);
  ASSERT_TRUE(Form1->PaintBox1->HasOverlay());
  EXPECT_TRUE(Follows(kTheoryColour, [](int d) { return TheoryIntensity(State, d); }, false));
  const bool envelope = GetParam().mode == Mode::MultipleSlit;
  if (envelope) {
    EXPECT_TRUE(Follows(kEnvelopeColour, [](int d) { return SlitEnvelope(State, d); }, true));
  }
  // Nothing but the two colours, and the envelope only where it belongs.
  for (int y = 0; y < Layer().height(); ++y) {
    for (int x = 0; x < Layer().width(); ++x) {
      if (!Opaque(x, y)) continue;
      const TColor c = Layer().pixel(x, y) & 0xFFFFFF;
      ASSERT_TRUE(c == kTheoryColour || (envelope && c == kEnvelopeColour)) << x << ", " << y;
      ASSERT_EQ(qAlpha(Layer().pixel(x, y)), 255);
    }
  }
  // The chart's own pixels are those of a window that never had the curve.
  EXPECT_EQ(Differences(BufferOf(*Form1->PaintBox1), never).size(), 0u);
  // What the view shows is the chart with the curve over it.
  const QImage shown = ComposedOf(*Form1->PaintBox1);
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb want = Opaque(x, y) ? Layer().pixel(x, y) : never.pixel(x, y);
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << x << ", " << y;
    }
  }

  ChooseTheoryCurve();  // off again
  EXPECT_FALSE(State.TheoryCurve);
  EXPECT_FALSE(Form1->PaintBox1->HasOverlay());
  EXPECT_EQ(Differences(ComposedOf(*Form1->PaintBox1), never).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Drawing, TheoryCurve,
                         ::testing::Values(Settings{Mode::IdealGrating, 4, 25, 120}, Settings{Mode::IdealGrating, 1, 25, 120},
                                           Settings{Mode::IdealGrating, 100, 25, 20},
                                           Settings{Mode::SingleSlit, 4, 25, 120}, Settings{Mode::SingleSlit, 4, 25, 484},
                                           Settings{Mode::MultipleSlit, 4, 25, 120},
                                           Settings{Mode::MultipleSlit, 2, 50, 60},
                                           Settings{Mode::MultipleSlit, 100, 99, 120}),
                         [](const auto& info) {
                           const Settings& s = info.param;
                           return std::string(ModeName(s.mode)) + "_" + std::to_string(s.slits) + "_" +
                                  std::to_string(s.percent) + "_" + std::to_string(s.lambda);
                         });

// The curve follows every redraw: a mode, a field, the wavelength, a repaint;
// and moving the path difference leaves it as it is.
void ClickMultipleSlit() {
  QTest::mouseClick(QtWidget(*Form1->RadioButton3), Qt::LeftButton, Qt::NoModifier, QPoint(7, QtWidget(*Form1->RadioButton3)->height() / 2));
  ASSERT_TRUE(Form1->RadioButton3->Checked());
}

TEST(TheoryCurveRedraw, FollowsModeWavelengthAndRepaint) {
  QImage switchedOff;
  {
    FormUnderTest form;
    ChooseTheoryCurve();
    const QImage grating = Snapshot(Layer());
    ClickMultipleSlit();
    EXPECT_NE(Differences(Layer(), grating).size(), 0u) << "the layer is that of the grating still";
    EXPECT_TRUE(Follows(kTheoryColour, [](int d) { return TheoryIntensity(State, d); }, false));
    EXPECT_TRUE(Follows(kEnvelopeColour, [](int d) { return SlitEnvelope(State, d); }, true));

    Form1->ScrollBar2->SetPosition(77);
    ASSERT_EQ(State.WavelengthPx, 77);
    EXPECT_TRUE(Follows(kTheoryColour, [](int d) { return TheoryIntensity(State, d); }, false));
    const QImage at77 = Snapshot(Layer());

    Form1->ScrollBar1->SetPosition(250);
    EXPECT_EQ(Differences(Layer(), at77).size(), 0u) << "the path difference moves the columns only";
    FormUnderTest::ExposeAll();
    ASSERT_EQ(State.PathDiff, 0);
    ASSERT_TRUE(Form1->PaintBox1->HasOverlay());
    EXPECT_EQ(Differences(Layer(), at77).size(), 0u);

    Form1->ScrollBar1->SetPosition(180);
    ChooseTheoryCurve();  // off after all this
    switchedOff = Snapshot(ComposedOf(*Form1->PaintBox1));
  }
  // A window that never showed the curve, with the same settings and moves.
  FormUnderTest form;
  ClickMultipleSlit();
  Form1->ScrollBar2->SetPosition(77);
  Form1->ScrollBar1->SetPosition(250);
  FormUnderTest::ExposeAll();
  Form1->ScrollBar1->SetPosition(180);
  EXPECT_EQ(Differences(ComposedOf(*Form1->PaintBox1), switchedOff).size(), 0u)
      << DescribeDifferences(switchedOff, ComposedOf(*Form1->PaintBox1));
}

TEST(TheoryCurveRedraw, OffByDefault) {
  FormUnderTest form;
  EXPECT_FALSE(State.TheoryCurve);
  EXPECT_FALSE(Form1->PaintBox1->HasOverlay());
  EXPECT_FALSE(Form1->PaintBox2->HasOverlay());
}
}  // namespace
