// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: slider input that arrives before the first redraw must not reach
// the drawing, whose model parameters are still zero.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

enum class Early { Write10, RightKey, EndKey };
struct EarlyCase {
  const char* name;
  Early input;
};
void PrintTo(const EarlyCase& c, std::ostream* os) { *os << c.name; }

const EarlyCase kCases[] = {{"Write10", Early::Write10}, {"RightKey", Early::RightKey}, {"EndKey", Early::EndKey}};

class StartUp : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(StartUp, SliderInputBeforeTheFirstPaintDrawsNothing) {
  FormUnderTest form(1024, 768, false);
  TForm1& f = *Form1;
  ASSERT_NE(State.ChartBackground, nullptr);
  ASSERT_NE(State.PhasorBackground, nullptr);
  ASSERT_EQ(State.SlitCount, 0);
  ASSERT_EQ(State.WavesPerSlit, 0);
  ASSERT_EQ(State.WavelengthPx, 0);

  switch (GetParam().input) {
    case Early::Write10: f.ScrollBar1->SetPosition(10); break;
    case Early::RightKey: QTest::keyClick(QtWidget(*f.ScrollBar1), Qt::Key_Right); break;
    case Early::EndKey: QTest::keyClick(QtWidget(*f.ScrollBar1), Qt::Key_End); break;
  }
  ASSERT_GT(f.ScrollBar1->Position(), 0);
  // UpdatePlot was not reached: its first step, the phasor picture, would
  // have fixed the picture's geometry. (The views hold no pixels yet to look
  // at; they get their buffers when first shown.)
  EXPECT_EQ(State.ChainLength, 0);
  EXPECT_EQ(State.PhasorOriginX, 0);
  EXPECT_EQ(State.PhasorOriginY, 0);
  EXPECT_EQ(State.SlitCount, 0);
  EXPECT_EQ(State.WavelengthPx, 0);

  form.Show();
  EXPECT_EQ(f.ScrollBar1->Position(), 0);
  EXPECT_EQ(State.PathDiff, 0);
  EXPECT_EQ(f.Label5->Caption(), "0");
  EXPECT_EQ(f.Label6->Caption(), "120");
  EXPECT_EQ(State.SlitCount, 4);
  EXPECT_EQ(State.WavelengthPx, 120);
  EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  ExpectConsistentViews("first paint", Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StartUp, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
