// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's settings in the window: parsed, then applied before the
// first redraw exactly as a user would have set the controls.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <string>

#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "command_line.hpp"
#include "window/start_options.hpp"
#include "window/view_menu.hpp"
#include "../support/wait_for.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Command lines are parsed into StartOptions and checked field by field, then applied to a form
// that is not yet shown. ApplyStart compares the resulting window with a second one whose controls
// are set by hand, using copies of pictures, numbers and texts taken while each form exists. The
// tests reach the window through the shared Form1 and State, so the first form's scope ends before
// the second begins. The path difference only arrives after Show, while events are processed,
// which is why the tests wait for it.
StartOptions Parsed(const QStringList& args) {
  // The first entry takes the place of the program's name, which is not read as an option.
  const CommandLine c = ParseCommandLine(QStringList{"interferenz"} + args);
  // An exit code would mean that the program ends instead of starting, and the text then says why.
  // This is an EXPECT because ASSERT can't be used in a function that returns a value.
  EXPECT_FALSE(c.exitCode.has_value()) << c.text.toStdString();
  return c.options;
}

TEST(CommandLine, ReadsEverySetting) {
  const StartOptions o = Parsed({"--mode", "multi", "--slits", "3", "--open=40", "--wavelength", "90",
                                 "--path-difference", "250", "--theory", "--play", "--lang", "en"});
  EXPECT_EQ(o.mode, StartMode::MultipleSlit);
  EXPECT_EQ(o.slits, 3);
  EXPECT_EQ(o.openPercent, 40);
  EXPECT_EQ(o.wavelength, 90);
  EXPECT_EQ(o.pathDifference, 250);
  EXPECT_TRUE(o.theory);
  EXPECT_TRUE(o.play);
  EXPECT_EQ(o.language, "en");
  EXPECT_TRUE(o.exportFile.empty());
}

TEST(CommandLine, NothingGivenIsNothingSet) {
  const StartOptions o = Parsed({});
  // Each optional counts as true when it holds a value, even 0, so this checks that nothing was
  // set and not that the numbers are zero.
  EXPECT_FALSE(o.mode || o.slits || o.openPercent || o.wavelength || o.pathDifference);
  EXPECT_FALSE(o.theory || o.play);
  EXPECT_EQ(o.language, "de");
  EXPECT_EQ(o.screen.Width, 1024);
  EXPECT_EQ(o.screen.Height, 768);
}

TEST(CommandLine, TheRangesEndsAreAllowed) {
  // The result is not needed: Parsed itself fails the test if a mode is refused.
  for (const char* mode : {"grating", "single", "multi"}) Parsed({"--mode", mode});
  const StartOptions low = Parsed({"--slits", "1", "--open", "1", "--wavelength", "20", "--path-difference", "0"});
  EXPECT_EQ(low.slits, 1);
  EXPECT_EQ(low.pathDifference, 0);
  const StartOptions high = Parsed({"--slits", "100", "--open", "99", "--wavelength", "100000"});
  EXPECT_EQ(high.openPercent, 99);
  EXPECT_EQ(high.wavelength, 100000) << "the screen clamps it, later";
  const StartOptions e = Parsed({"--export", "a.png", "--screen", "640x480", "--theory"});
  EXPECT_EQ(e.exportFile, "a.png");
  EXPECT_EQ(e.screen.Width, 640);
  EXPECT_EQ(e.screen.Height, 480);
  EXPECT_EQ(Parsed({"-platform", "offscreen", "-style", "fusion"}).exportFile, "") << "Qt's own options pass";
}

// ---------------------------------------------------------------------------

struct ApplyCase {
  const char* name;
  QStringList args;
  // What a user does in a window started plainly, for the same views.
  int mode;  // radio button 1..3
  // Without a value the control is left alone. These are the values after clamping, so the
  // "clamped" row has 484 here for --wavelength 5000.
  std::optional<int> slits, percent, lambda;
  // The position the slider ends at, not the one asked for: on the 1024 wide screen its Max is
  // (1024 + 8) / 2 - 32 = 484, so 5000 becomes 484.
  int pathDifference;
};
// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

// Holds copies, so the views of the first form can still be compared once that form is gone.
struct Views {
  QImage chart;
  QImage phasors;
  int n, m, lambda;
  std::string label1, label5, label6, field1, field2;
};

// The values are matched to the members of Views by position alone. The three ints would swap
// without a compile error, so keep both orders the same.
Views Now() {
  return {ComposedOf(*Form1->PaintBox1), Snapshot(*Form1->PaintBox2), State.SlitCount, State.WavesPerSlit,
          State.WavelengthPx, Form1->Label1->Caption(), Form1->Label5->Caption(), Form1->Label6->Caption(),
          Form1->SpinEdit1->Text(), Form1->SpinEdit2->Text()};
}

class ApplyStart : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyStart, ShowsWhatTheUserWouldHaveSet) {
  const ApplyCase& c = GetParam();
  Views byOptions;
  {
    // false leaves the form unshown, so the options are in place before anything is drawn.
    FormUnderTest form(1024, 768, false);
    ApplyStartOptions(Parsed(c.args));
    form.Show();
    // The first drawing is for path difference 0 and the wanted value follows through the event
    // loop. Where 0 is expected the wait ends at once.
    ASSERT_TRUE(WaitFor([&] { return State.PathDiff == c.pathDifference; })) << "path difference " << State.PathDiff;
    QApplication::processEvents();
    ExpectConsistentViews("started with options");
    byOptions = Now();
  }
  FormUnderTest form;
  // A plainly started window is already in mode 1.
  if (c.mode != 1) ClickMode(c.mode);
  if (c.slits) Form1->SpinEdit1->SetValue(*c.slits);
  if (c.percent) Form1->SpinEdit2->SetValue(*c.percent);
  if (c.lambda) Form1->ScrollBar2->SetPosition(*c.lambda);
  // A full redraw puts the path difference back to 0, so ScrollBar1 has to be moved after it; the
  // other way round the position would be lost.
  RedrawAll();
  Form1->ScrollBar1->SetPosition(c.pathDifference);
  const Views byHand = Now();
  EXPECT_EQ(byOptions.n, byHand.n);
  EXPECT_EQ(byOptions.m, byHand.m);
  EXPECT_EQ(byOptions.lambda, byHand.lambda);
  EXPECT_EQ(byOptions.label1, byHand.label1);
  EXPECT_EQ(byOptions.label5, byHand.label5);
  EXPECT_EQ(byOptions.label6, byHand.label6);
  EXPECT_EQ(byOptions.field1, byHand.field1);
  EXPECT_EQ(byOptions.field2, byHand.field2);
  // Compared with == inside EXPECT_TRUE, so a failure names the paint box instead of dumping a
  // QImage.
  EXPECT_TRUE(byOptions.chart == byHand.chart) << "PaintBox1 differs";
  EXPECT_TRUE(byOptions.phasors == byHand.phasors) << "PaintBox2 differs";
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Window, ApplyStart,
    ::testing::Values(ApplyCase{"none", {}, 1, {}, {}, {}, 0},
                      ApplyCase{"grating_slits", {"--slits", "9"}, 1, 9, {}, {}, 0},
                      ApplyCase{"single", {"--mode", "single", "--path-difference", "300"}, 2, {}, {}, {}, 300},
                      ApplyCase{"multi", {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "123"},
                                3, 3, 40, {}, 123},
                      ApplyCase{"multi_one_slit", {"--mode", "multi", "--slits", "1"}, 3, 1, {}, {}, 0},
                      ApplyCase{"wavelength", {"--wavelength", "77", "--path-difference", "484"}, 1, {}, {}, 77, 484},
                      ApplyCase{"clamped", {"--wavelength", "5000", "--path-difference", "5000"}, 1, {}, {}, 484, 484}),
    [](const auto& info) { return std::string(info.param.name); });

// A window manager may have the new window drawn more than once: until the
// user's first input the start's path difference comes back after each
// repaint; from then on a repaint starts from 0, as always.
TEST(ApplyStart, PathDifferenceHoldsUntilTheFirstInput) {
  FormUnderTest form(1024, 768, false);
  ApplyStartOptions(Parsed({"--path-difference", "300"}));
  form.Show();
  ASSERT_TRUE(WaitFor([&] { return State.PathDiff == 300; })) << "path difference " << State.PathDiff;
  FormUnderTest::ExposeAll();
  // Checked before any events are processed: the repaint itself leaves 0, and only the wait below
  // lets 300 come back.
  EXPECT_EQ(State.PathDiff, 0) << "a repaint draws for 0 first";
  ASSERT_TRUE(WaitFor([&] { return State.PathDiff == 300; })) << "path difference " << State.PathDiff;
  ExpectConsistentViews("after a repaint before any input");

  // Shift moves no slider, yet it counts as the user's input and ends the restoring.
  PressKey(Qt::Key_Shift, Qt::ShiftModifier);
  FormUnderTest::ExposeAll();
  // State.PathDiff is expected to stay 0, so there is no change to wait for; the 50 ms give an
  // unwanted restore time to show itself.
  QTest::qWait(50);
  EXPECT_EQ(State.PathDiff, 0);
  ExpectConsistentViews("after a repaint after a key");
}

TEST(ApplyStart, TheoryAndPlay) {
  FormUnderTest form(1024, 768, false);
  ApplyStartOptions(Parsed({"--theory", "--play", "--path-difference", "400"}));
  form.Show();
  EXPECT_TRUE(State.TheoryCurve);
  EXPECT_TRUE(Form1->PaintBox1->HasOverlay());
  // Both waits are needed: before playing has begun, the second one alone would be satisfied at
  // once. Playing goes on from 400 and stops by itself at Max, 484 on this screen.
  ASSERT_TRUE(WaitFor([&] { return Form1->ViewMenu->Playing(); })) << "did not start playing";
  ASSERT_TRUE(WaitFor([&] { return !Form1->ViewMenu->Playing(); })) << "still playing, at " << State.PathDiff;
  EXPECT_EQ(State.PathDiff, Form1->ScrollBar1->Max());
  ExpectConsistentViews("played from 400");
}
}  // namespace
