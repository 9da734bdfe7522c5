// SPDX-License-Identifier: GPL-3.0-or-later
// The two sliders and repaints: the chart grows and shrinks column by column
// with ScrollBar1, ScrollBar2 and every repaint redraw everything for path
// difference 0.
#include <gtest/gtest.h>

#include <QApplication>
#include <QExposeEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "../support/wait_for.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Every change event of ScrollBar1 must leave consistent views behind.
class ScrollBar1Watch {
 public:
  // The probe's second argument, a callback for before the handler, is left empty; the third runs
  // after it, so the position and caption noted are those the handler left. The callback holds
  // this, so a watch must stay where it was built. Declare it after the form, so that it is
  // destroyed first.
  ScrollBar1Watch()
      : probe_(Form1->ScrollBar1->OnChange, {}, [this] {
          positions_.push_back(Form1->ScrollBar1->Position());
          labels_.push_back(Form1->Label5->Caption());
          if (checkViews_) {
            EXPECT_TRUE(ChartShowsColumnsUpTo(State.PathDiff));
          }
        }) {}
  // Off unless asked for, as it compares the chart after each event and not just at the end; call
  // it before the first input.
  void CheckViewsInEveryEvent() { checkViews_ = true; }
  int Runs() const { return probe_.Runs(); }
  const std::vector<int>& Positions() const { return positions_; }
  const std::vector<std::string>& Labels() const { return labels_; }

 private:
  EventProbe probe_;
  std::vector<int> positions_;
  std::vector<std::string> labels_;
  bool checkViews_ = false;
};

TEST(ScrollBar1, DragTo250AndBackTo100) {
  FormUnderTest form;
  ScrollBar1Watch watch;
  watch.CheckViewsInEveryEvent();
  // One drag: a few quick moves of the mouse, far apart, up to 250.
  DragThumb(Form1->ScrollBar1, {3, 40, 130, 250});
  EXPECT_EQ(Form1->ScrollBar1->Position(), 250);
  EXPECT_EQ(State.PathDiff, 250);
  EXPECT_EQ(Form1->Label5->Caption(), "250");
  // One change event per mouse move, Label5 following each (the pixels of
  // the way there need not hit every position exactly).
  ASSERT_EQ(watch.Positions().size(), 4u);
  // All four targets lie further right than the one before, so the noted positions must not fall.
  EXPECT_TRUE(std::is_sorted(watch.Positions().begin(), watch.Positions().end()));
  for (std::size_t i = 0; i < watch.Positions().size(); ++i) {
    EXPECT_EQ(watch.Labels()[i], std::to_string(watch.Positions()[i]));
  }
  ExpectConsistentViews("dragged to 250");

  DragThumb(Form1->ScrollBar1, {180, 100});
  EXPECT_EQ(Form1->ScrollBar1->Position(), 100);
  EXPECT_EQ(Form1->Label5->Caption(), "100");
  // Four moves out and two back, to 180 and 100, make six runs in all.
  EXPECT_EQ(watch.Runs(), 6);
  ExpectConsistentViews("dragged back to 100");
}

TEST(ScrollBar1, DragStraightBackToZeroKeepsTheAxis) {
  FormUnderTest form;
  // Both targets belong to one drag, so the chart grows to 300 and is erased down to 0 without the
  // button being released between.
  DragThumb(Form1->ScrollBar1, {300, 0});
  EXPECT_EQ(Form1->ScrollBar1->Position(), 0);
  EXPECT_EQ(Form1->Label5->Caption(), "0");
  ExpectConsistentViews("dragged to 300 and back to 0");
}

// Keys and clicks, each one event that moves the slider by the step given.
enum class Input { Key, TroughClick, ArrowClick };
struct StepCase {
  const char* name;
  Input input;
  // Qt::Key_unknown in the click rows, where it is not read.
  Qt::Key key;
  bool forward;  // for clicks
  // Max belongs to the form, which does not exist yet when the table is filled; the test replaces
  // the marker once it has the bar.
  int start;     // -1: at Max
  int expected;  // -1: Max
  int changes;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// The page keys and a click in the trough move by 1, just like the arrows: 100 goes to 101 or 99.
// End and Home cover any distance in one event, so 0 to Max is a single change. At either end, a
// key that cannot move the slider must raise no event.
const StepCase kSteps[] = {
    {"RightKey", Input::Key, Qt::Key_Right, true, 100, 101, 1},
    {"DownKey", Input::Key, Qt::Key_Down, true, 100, 101, 1},
    {"LeftKey", Input::Key, Qt::Key_Left, false, 100, 99, 1},
    {"UpKey", Input::Key, Qt::Key_Up, false, 100, 99, 1},
    {"PageDownKey", Input::Key, Qt::Key_PageDown, true, 100, 101, 1},
    {"PageUpKey", Input::Key, Qt::Key_PageUp, false, 100, 99, 1},
    {"EndKey", Input::Key, Qt::Key_End, true, 0, -1, 1},
    {"EndKeyFromTheMiddle", Input::Key, Qt::Key_End, true, 200, -1, 1},
    {"HomeKeyFromTheEnd", Input::Key, Qt::Key_Home, false, -1, 0, 1},
    {"HomeKey", Input::Key, Qt::Key_Home, false, 250, 0, 1},
    {"LeftKeyAtZero", Input::Key, Qt::Key_Left, false, 0, 0, 0},
    {"RightKeyAtMax", Input::Key, Qt::Key_Right, true, -1, -1, 0},
    {"EndKeyAtMax", Input::Key, Qt::Key_End, true, -1, -1, 0},
    {"TroughRightOfThumb", Input::TroughClick, Qt::Key_unknown, true, 100, 101, 1},
    {"TroughLeftOfThumb", Input::TroughClick, Qt::Key_unknown, false, 100, 99, 1},
    {"RightArrowButton", Input::ArrowClick, Qt::Key_unknown, true, 100, 101, 1},
    {"LeftArrowButton", Input::ArrowClick, Qt::Key_unknown, false, 100, 99, 1},
    {"RightArrowButtonFromZero", Input::ArrowClick, Qt::Key_unknown, true, 0, 1, 1},
};

class ScrollBar1Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScrollBar1Steps, OneEventDrawsEveryColumnBetween) {
  const StepCase& c = GetParam();
  FormUnderTest form;
  TScrollBar* bar = Form1->ScrollBar1;
  const int max = bar->Max();
  // Set before the watch exists, so the changes counted come from the input alone.
  bar->SetPosition(c.start < 0 ? max : c.start);
  ExpectConsistentViews("start");
  // Keys go to the focused widget; without the focus a key row would reach another control.
  ASSERT_TRUE(QtWidget(*bar)->hasFocus());

  ScrollBar1Watch watch;
  switch (c.input) {
    case Input::Key: PressKey(c.key); break;
    case Input::TroughClick: ClickTrough(bar, c.forward); break;
    case Input::ArrowClick: ClickArrow(bar, c.forward); break;
  }
  const int expected = c.expected < 0 ? max : c.expected;
  EXPECT_EQ(bar->Position(), expected);
  EXPECT_EQ(State.PathDiff, expected);
  EXPECT_EQ(watch.Runs(), c.changes);
  // Clicks in the trough or on an arrow must leave the focus here as well.
  EXPECT_TRUE(QtWidget(*bar)->hasFocus());
  ExpectConsistentViews(c.name);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ScrollBar1Steps, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole range and back in every mode: erasing redraws the very strokes in
// white, however many phasors the chain has.
class EveryMode : public ::testing::TestWithParam<int> {};

TEST_P(EveryMode, EndThenStepsBackThenHome) {
  FormUnderTest form;
  if (GetParam() != 1) ClickMode(GetParam());
  TScrollBar* bar = Form1->ScrollBar1;
  ScrollBar1Watch watch;
  PressKey(Qt::Key_End);
  EXPECT_EQ(bar->Position(), bar->Max());
  // Columns have only been added since the last full redraw, so Since::FullRedraw is asked for
  // here; after the steps back, which erase, it is left out.
  ExpectConsistentViews("End", Since::FullRedraw);
  for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Left);
  EXPECT_EQ(bar->Position(), bar->Max() - 3);
  ExpectConsistentViews("three steps back");
  PressKey(Qt::Key_Home);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(Form1->Label5->Caption(), "0");
  // End, three steps and Home make 1 + 3 + 1 = 5 runs, however far each one moves.
  EXPECT_EQ(watch.Runs(), 5);
  ExpectConsistentViews("Home");
}

// GoogleTest wants distinct names of letters, digits and underscores; a value other than 1 or 2
// gets the last name.
std::string ModeName(const ::testing::TestParamInfo<int>& info) {
  return info.param == 1 ? "IdealGrating" : info.param == 2 ? "SingleSlit" : "MultipleSlit";
}
INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Values(1, 2, 3), ModeName);

// The window system asks for (part of) the window to be drawn anew.
enum class Exposure { Whole, PaintBox1Only, PaintBox2Only, ControlsOnly, ExposeEvent };
struct RepaintCase {
  const char* name;
  Exposure exposure;
  int paintRuns;  // ScrollBar2Change runs, one per paint box to be drawn
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

// Each paint box that is touched costs one run, even if only a part of it is exposed. An area over
// the controls alone costs none and must leave the slider where it is.
const RepaintCase kRepaints[] = {
    {"WholeWindow", Exposure::Whole, 2},
    {"PartOfTheChart", Exposure::PaintBox1Only, 1},
    {"PartOfThePhasorPicture", Exposure::PaintBox2Only, 1},
    {"ControlsOnly", Exposure::ControlsOnly, 0},
    {"ExposeEventOfTheWindow", Exposure::ExposeEvent, 2},
};

class Repaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(Repaint, SetsThePathDifferenceBackToZero) {
  const RepaintCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  // The focus away from ScrollBar1 (a click on the selected mode runs
  // nothing), then the slider moved to 200.
  ClickMode(1);
  ASSERT_TRUE(QtWidget(*f.RadioButton1)->hasFocus());
  // 200 must fall to 0 when a paint box is drawn and survive when none is, so the two outcomes can
  // be told apart.
  f.ScrollBar1->SetPosition(200);
  ExpectConsistentViews("moved to 200");

  std::vector<int> boxesAskedFirst;
  // These callbacks run before the handler, so the list holds the order in which the boxes were
  // asked, whatever the handlers do next.
  EventProbe paint1(f.PaintBox1->OnPaint, [&] { boxesAskedFirst.push_back(1); });
  EventProbe paint2(f.PaintBox2->OnPaint, [&] { boxesAskedFirst.push_back(2); });
  // geometry() gives the place within the parent, not within the box itself. The small rectangle
  // starts at the middle of the chart and must reach no other paint box.
  const QRect chartPart = QRect(QtWidget(*f.PaintBox1)->geometry().center(), QSize(40, 30));
  const QRect phasorPart = QRect(QtWidget(*f.PaintBox2)->geometry().topLeft() + QPoint(100, 100), QSize(40, 30));
  // The smallest rectangle around both controls; if it reached a paint box, the expected count of
  // 0 would fail.
  const QRect controls = QtWidget(*f.RadioGroup1)->geometry().united(QtWidget(*f.Button1)->geometry());
  switch (c.exposure) {
    case Exposure::Whole: FormUnderTest::ExposeAll(); break;
    case Exposure::PaintBox1Only: f.Exposed(AreasOf(QRegion(chartPart))); break;
    case Exposure::PaintBox2Only: f.Exposed(AreasOf(QRegion(phasorPart))); break;
    case Exposure::ControlsOnly: f.Exposed(AreasOf(QRegion(controls))); break;
    case Exposure::ExposeEvent: {
      QExposeEvent event{QRegion(QtWidget(f)->rect())};
      // sendEvent delivers before it returns, so the event can live on the stack and the runs are
      // complete when they are counted. It goes to the native window and not to the form's
      // Exposed, which covers the way through Qt as well.
      QCoreApplication::sendEvent(QtWidget(f)->windowHandle(), &event);
      break;
    }
  }
  EXPECT_EQ(paint1.Runs() + paint2.Runs(), c.paintRuns);
  if (c.paintRuns == 2) {
    // The chart must be asked before the phasor picture; with a single run there is no order to
    // check.
    EXPECT_EQ(boxesAskedFirst, (std::vector<int>{1, 2}));
  }
  if (c.paintRuns > 0) {
    EXPECT_EQ(f.ScrollBar1->Position(), 0);
    EXPECT_EQ(f.Label5->Caption(), "0");
    EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
    EXPECT_EQ(f.ActiveControl(), static_cast<TWinControl*>(f.ScrollBar1));
  } else {
    EXPECT_EQ(f.ScrollBar1->Position(), 200);
    EXPECT_TRUE(QtWidget(*f.RadioButton1)->hasFocus());
  }
  // With no paint, the picture still dates from the slider's move to 200, hence Since::AnyMoves
  // for that row.
  ExpectConsistentViews(c.name, c.paintRuns > 0 ? Since::FullRedraw : Since::AnyMoves);
}

INSTANTIATE_TEST_SUITE_P(Exposures, Repaint, ::testing::ValuesIn(kRepaints),
                         [](const auto& info) { return std::string(info.param.name); });

// A new layout (another client size granted, the page's viewport changed)
// draws the views anew from 0 and then builds the chart up again to the path
// difference it had, at most the new Max, also after more paints of the new
// size; a paint after the user's next input starts from 0. Each step: the screen the window is laid out for, and the
// path difference the slider then shows.
struct RelayoutStep {
  int screenWidth, screenHeight;  // 0: no new layout, an exposure of the whole window
  int expected;
  bool keyBefore = false;  // the user presses Shift first
};
struct RelayoutCase {
  const char* name;
  int start;  // the path difference moved to on 1024 x 768 (-1: End)
  std::vector<RelayoutStep> steps;
};
void PrintTo(const RelayoutCase& c, std::ostream* os) { *os << c.name; }

const RelayoutCase kRelayouts[] = {
    {"SameSizeKeeps", 200, {{1024, 768, 200}, {1024, 768, 200}}},
    {"LowerKeeps", 300, {{1024, 719, 300}, {1024, 768, 300}}},
    // Back to the first size before any input: the chart as it was.
    {"NarrowerClampsWiderRestores", -1, {{800, 600, 372}, {1024, 768, 484}}},
    {"RotatedAndBack", 450, {{768, 1024, 356}, {1024, 768, 450}}},
    // After a key the clamped value is what the student has.
    {"NarrowerThenAKeyKeepsTheClamp", -1, {{800, 600, 372}, {1024, 768, 372, true}}},
    // The window system may draw the new size more than once.
    {"ExposuresOfTheNewSizeKeep", 250, {{1280, 1024, 250}, {0, 0, 250}, {0, 0, 250}}},
    // After a key an exposure starts from 0; a new size right after it (a
    // window manager moves, then resizes) still has the chart back; after
    // another key, 0 is what the student has.
    {"ExposureAfterAKeyStartsFromZero", 250,
     {{1280, 1024, 250}, {0, 0, 0, true}, {1024, 768, 250}, {0, 0, 0, true}, {800, 600, 0, true}}},
    {"AtZeroStaysAtZero", 0, {{800, 600, 0}}},
};

class Relayout : public ::testing::TestWithParam<RelayoutCase> {};

TEST_P(Relayout, KeepsThePathDifference) {
  const RelayoutCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  if (c.start < 0) {
    PressKey(Qt::Key_End);
  } else {
    f.ScrollBar1->SetPosition(c.start);
  }
  ExpectConsistentViews("before");
  for (const RelayoutStep& step : c.steps) {
    const std::string where = std::to_string(step.screenWidth) + " x " + std::to_string(step.screenHeight);
    if (step.keyBefore) PressKey(Qt::Key_Shift, Qt::ShiftModifier);
    if (step.screenWidth > 0) {
      // What a backend does for a new size: OnResize, then every view's paint.
      TScreen::OverrideSize(step.screenWidth, step.screenHeight);
      f.OnResize(&f);
    }
    FormUnderTest::ExposeAll();
    EXPECT_EQ(f.ScrollBar1->Position(), 0) << where << ": the paint draws for 0 first";
    if (step.expected > 0) {
      EXPECT_TRUE(WaitFor([&] { return f.ScrollBar1->Position() == step.expected; })) << where;
    } else {
      QTest::qWait(50);
    }
    EXPECT_EQ(f.ScrollBar1->Position(), step.expected) << where;
    if (step.screenWidth > 0) {
      EXPECT_EQ(f.ScrollBar1->Max(), (step.screenWidth + 8) / 2 - 32) << where;
    }
    EXPECT_EQ(State.PathDiff, step.expected) << where;
    ExpectConsistentViews(c.name + (": " + where));
  }
}

INSTANTIATE_TEST_SUITE_P(NewLayouts, Relayout, ::testing::ValuesIn(kRelayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// ScrollBar2: the wavelength, never below 20.
struct WavelengthCase {
  const char* name;
  bool drag;  // by the mouse; otherwise written by the program
  int target;
  int expected;
  int runs;  // ScrollBar2Change runs, each with its RedrawAll
};
void PrintTo(const WavelengthCase& c, std::ostream* os) { *os << c.name; }

// Below 20 the handler writes 20 back, which runs it again inside itself: 5 and 19 take two runs,
// 20 and 21 take one. 10000 is cut to 484 before the handler sees it, so that also takes one run.
const WavelengthCase kWavelengths[] = {
    {"DragTo5", true, 5, 20, 2},
    {"DragTo0", true, 0, 20, 2},
    {"DragTo20", true, 20, 20, 1},
    {"DragTo300", true, 300, 300, 1},
    {"Write5", false, 5, 20, 2},
    {"Write19", false, 19, 20, 2},
    {"Write21", false, 21, 21, 1},
    {"WriteMax", false, 484, 484, 1},
    {"WriteBeyondMax", false, 10000, 484, 1},
};

class Wavelength : public ::testing::TestWithParam<WavelengthCase> {};

TEST_P(Wavelength, RedrawsWithTheClampedWavelength) {
  const WavelengthCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  // Away from 0, so that PathDiff 0 at the end shows the change of wavelength reset it.
  f.ScrollBar1->SetPosition(150);

  // Each run notes the readout it leaves and then spoils the wavelength; only
  // a RedrawAll of the enclosing run, after the nested one, can repair it.
  std::vector<std::string> label6AfterRun;
  // The callback names probe inside its own initialiser, which works because it is not called
  // before the first event. For a target of 5 the nested run, at depth 2, ends first and sets 77;
  // the outer run must then bring back 20. A single run stays at depth 1 and spoils nothing.
  EventProbe probe(f.ScrollBar2->OnChange, {}, [&] {
    label6AfterRun.push_back(f.Label6->Caption());
    if (probe.Depth() > 1) State.WavelengthPx = 77;
  });
  if (c.drag) {
    DragThumb(f.ScrollBar2, {c.target});
  } else {
    f.ScrollBar2->SetPosition(c.target);
  }
  EXPECT_EQ(f.ScrollBar2->Position(), c.expected);
  EXPECT_EQ(f.Label6->Caption(), std::to_string(c.expected));
  EXPECT_EQ(probe.Runs(), c.runs);
  // Each run, nested or not, must leave the clamped readout: for a target of 5 the list is 20 and
  // 20, with no 5 in it.
  EXPECT_EQ(label6AfterRun, std::vector<std::string>(c.runs, std::to_string(c.expected)));
  EXPECT_EQ(State.WavelengthPx, c.expected);
  EXPECT_EQ(State.PathDiff, 0);
  // Even a drag on ScrollBar2 must end with the focus on ScrollBar1.
  EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  ExpectConsistentViews(c.name, Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Moves, Wavelength, ::testing::ValuesIn(kWavelengths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
