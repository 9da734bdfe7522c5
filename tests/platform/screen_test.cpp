// SPDX-License-Identifier: GPL-3.0-or-later
// LayoutScreen: the screen the window's formulas are laid out for, at the
// edges of the floor (640 wide, 300 high) and past them.
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
  TSize screen, laidOut;
};
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.screen.Width << "x" << c.screen.Height;
}

class LayoutScreenTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutScreenTest, KeepsAScreenTheFormulasFitAndTakesAnotherAsAtLeast640x480) {
  const Case c = GetParam();
  const TSize s = LayoutScreen(c.screen);
  EXPECT_EQ(s.Width, c.laidOut.Width);
  EXPECT_EQ(s.Height, c.laidOut.Height);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutScreenTest,
                         ::testing::Values(Case{{1024, 768}, {1024, 768}}, Case{{640, 300}, {640, 300}},
                                           Case{{639, 768}, {640, 768}}, Case{{1920, 299}, {1920, 480}},
                                           Case{{320, 200}, {640, 480}}, Case{{639, 1200}, {640, 1200}}));

TEST(ClassicFrame, IsFourPixelsEachSideAndANineteenPixelCaption) {
  EXPECT_EQ(TClassicFrame::Width, 8);
  EXPECT_EQ(TClassicFrame::Height, 27);
}

// On a 1024 x 768 screen the window is 1032 x 776, its client area at (-4, -4).
TEST(ClassicFrame, HangsItsBordersOverTheScreensEdges) {
  const TSize outer = TClassicFrame::OuterSizeOn({1024, 768});
  EXPECT_EQ(outer.Width, 1032);
  EXPECT_EQ(outer.Height, 776);
  EXPECT_EQ(outer.Height - TClassicFrame::Height, 768 - TClassicFrame::Caption) << "client area's height";
}

}  // namespace
