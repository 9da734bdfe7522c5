// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the mode with the radio buttons, by mouse and by accelerator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/label.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Switches from one mode to another by mouse or Alt key and checks the controls, the model and the
// focus afterwards, then chooses the selected mode again and expects nothing to happen. Rows of
// kSwitches and kSelected drive the two parameterised tests, and Radio maps a mode number to its
// button. In both tests the starting mode comes first, then field texts or scroll position, and
// the probes last, because a mode switch rewrites fields, resets the path difference and runs the
// handlers being counted.
enum class Via { Click, Accelerator };

struct ModeSwitch {
  const char* name;
  int from;  // mode selected first, by a click: 1 ideal, 2 single, 3 multiple
  int to;
  Via via;
  bool fromValueField;  // the accelerator typed while SpinEdit1 has the focus
  // Set without regard to the limits of the new mode. The single slit leaves them untouched, even
  // when empty, while the multiple slit turns an empty pair into 2 and 1.
  const char* text1;    // field texts before the switch
  const char* text2;
  const char* shown1;   // and after it
  const char* shown2;
  int slits;
  // For the multiple slit this is 200 div slits: 2 slits give 100, and 9 give 22, rounded down
  // from 22.2. The single slit has 50 and the ideal grating 1.
  int wavesPerSlit;
};
void PrintTo(const ModeSwitch& c, std::ostream* os) { *os << c.name; }

const ModeSwitch kSwitches[] = {
    {"IdealToSingleByClick", 1, 2, Via::Click, false, "7", "25", "7", "25", 1, 50},
    {"IdealToSingleByAltS", 1, 2, Via::Accelerator, false, "7", "25", "7", "25", 1, 50},
    {"SingleKeepsAnEmptyField", 1, 2, Via::Click, false, "", "", "", "", 1, 50},
    {"IdealToMultipleByClick", 1, 3, Via::Click, false, "1", "25", "2", "25", 2, 100},
    {"IdealToMultipleByAltV", 1, 3, Via::Accelerator, false, "1", "25", "2", "25", 2, 100},
    {"MultipleToIdealByClick", 3, 1, Via::Click, false, "1", "40", "1", "40", 1, 1},
    {"MultipleToIdealByAltI", 3, 1, Via::Accelerator, false, "5", "40", "5", "40", 5, 1},
    {"SingleToMultipleByClick", 2, 3, Via::Click, false, "", "", "2", "1", 2, 100},
    {"SingleToIdealByAltI", 2, 1, Via::Accelerator, false, "8", "", "8", "", 8, 1},
    // The field loses the focus to the radio button first: its pending value
    // is applied, then the new mode.
    {"AltSWhileTypingInSpinEdit1", 1, 2, Via::Accelerator, true, "9", "25", "9", "25", 1, 50},
    {"AltVWhileTypingInSpinEdit1", 1, 3, Via::Accelerator, true, "9", "25", "9", "25", 9, 22},
    {"ClickSingleWhileTypingInSpinEdit1", 1, 2, Via::Click, true, "9", "25", "9", "25", 1, 50},
    {"ClickMultipleWhileTypingInSpinEdit1", 1, 3, Via::Click, true, "", "25", "2", "25", 2, 100},
};

// Any number other than 1 or 2 ends up at RadioButton3, so callers must pass 1 to 3.
TRadioButton* Radio(int mode) {
  return mode == 1 ? Form1->RadioButton1 : mode == 2 ? Form1->RadioButton2 : Form1->RadioButton3;
}

class ModeSwitchTest : public ::testing::TestWithParam<ModeSwitch> {};

TEST_P(ModeSwitchTest, ShowsTheModesControlsAndRedraws) {
  const ModeSwitch& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  // The ideal grating is selected from the start, and clicking it again would run no handler.
  if (c.from != 1) ClickMode(c.from);
  ASSERT_TRUE(Radio(c.from)->Checked());
  // Taken after the starting mode is in place, because the single slit must leave Label4 exactly
  // as that mode had it.
  const int label4TopBefore = f.Label4->Top();
  const std::string label4Before = f.Label4->Caption();
  // Has to follow the click on the starting mode. In MultipleToIdealByClick the multiple slit
  // would otherwise raise the 1 to 2 before the switch under test.
  f.SpinEdit1->SetText(c.text1);
  f.SpinEdit2->SetText(c.text2);
  // Away from 0, so that the reset to 0 by the switch can be seen.
  f.ScrollBar1->SetPosition(120);

  EventProbe click1(f.RadioButton1->OnClick);
  EventProbe click2(f.RadioButton2->OnClick);
  EventProbe click3(f.RadioButton3->OnClick);
  EventProbe exit1(f.SpinEdit1->OnExit);
  if (c.fromValueField) {
    // Clicking into the field gives it the focus, so that leaving it runs OnExit, which is counted
    // below. The other rows never enter it and expect no run.
    ClickInto(f.SpinEdit1);
    ASSERT_TRUE(QtWidget(*f.SpinEdit1)->hasFocus());
  }
  if (c.via == Via::Click) {
    ClickMode(c.to);
  } else {
    const Qt::Key key = c.to == 1 ? Qt::Key_I : c.to == 2 ? Qt::Key_S : Qt::Key_V;
    PressKey(key, Qt::AltModifier);
  }

  for (int m = 1; m <= 3; ++m) EXPECT_EQ(Radio(m)->Checked(), m == c.to) << m;
  EXPECT_EQ(click1.Runs(), c.to == 1 ? 1 : 0);
  EXPECT_EQ(click2.Runs(), c.to == 2 ? 1 : 0);
  EXPECT_EQ(click3.Runs(), c.to == 3 ? 1 : 0);
  // One run shows that the accelerator or click really took the focus out of the field, and did
  // not bounce it back and out again.
  EXPECT_EQ(exit1.Runs(), c.fromValueField ? 1 : 0);

  const bool single = c.to == 2;
  EXPECT_EQ(f.SpinEdit1->Visible(), !single);
  EXPECT_EQ(f.Label3->Visible(), !single);
  EXPECT_EQ(f.SpinEdit2->Visible(), c.to == 3);
  EXPECT_EQ(f.Label4->Visible(), !single);
  const char* label1[] = {"Wegdifferenz zwischen Nachbarspalten", "Wegdifferenz zwischen den Randstrahlen",
                          "Wegdifferenz zwischen den Mitten von Nachbarspalten"};
  EXPECT_EQ(f.Label1->Caption(), label1[c.to - 1]);
  switch (c.to) {
    case 1:
      EXPECT_EQ(f.Label4->Caption(), "(Elementarwellen)");
      // With SpinEdit2 hidden, the label moves up into its space: on a 1024 x 768 screen from 696
      // to 680.
      EXPECT_EQ(f.Label4->Top(), f.SpinEdit2->Top() - 12);
      break;
    case 2:  // hidden, and left where it was
      EXPECT_EQ(f.Label4->Caption(), label4Before);
      EXPECT_EQ(f.Label4->Top(), label4TopBefore);
      break;
    case 3:
      EXPECT_EQ(f.Label4->Caption(), "offener Anteil in %");
      EXPECT_EQ(f.Label4->Top(), f.SpinEdit2->Top() + 4);
      break;
  }
  EXPECT_EQ(f.SpinEdit1->Text(), c.shown1);
  EXPECT_EQ(f.SpinEdit2->Text(), c.shown2);
  EXPECT_EQ(State.SlitCount, c.slits);
  EXPECT_EQ(State.WavesPerSlit, c.wavesPerSlit);
  EXPECT_EQ(State.PathDiff, 0);
  // The focus ends on the scroll bar and not on the chosen radio button, which is what lets the
  // arrow key below change the path difference instead of the mode.
  EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  EXPECT_EQ(f.ActiveControl(), static_cast<TWinControl*>(f.ScrollBar1));
  ExpectConsistentViews(c.name, Since::FullRedraw);

  // The arrow keys move the path difference at once.
  PressKey(Qt::Key_Right);
  EXPECT_EQ(State.PathDiff, 1);
  ExpectConsistentViews("one step after the switch");
}

INSTANTIATE_TEST_SUITE_P(Switches, ModeSwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

struct SelectedCase {
  const char* name;
  int mode;
  Via via;
};
void PrintTo(const SelectedCase& c, std::ostream* os) { *os << c.name; }

class SelectedMode : public ::testing::TestWithParam<SelectedCase> {};

// A handler run would show in two ways: in the probes and in the scroll position, which a real
// switch puts back to 0. The position of 50 and the pictures must therefore survive.
TEST_P(SelectedMode, RunsNoHandlerWhenChosenAgain) {
  const SelectedCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  if (c.mode != 1) ClickMode(c.mode);
  f.ScrollBar1->SetPosition(50);
  const QImage chart = Snapshot(*f.PaintBox1);
  const QImage phasors = Snapshot(*f.PaintBox2);

  // Attached after the click that selects the starting mode, which does run a handler for modes 2
  // and 3.
  EventProbe click1(f.RadioButton1->OnClick);
  EventProbe click2(f.RadioButton2->OnClick);
  EventProbe click3(f.RadioButton3->OnClick);
  if (c.via == Via::Click) {
    ClickMode(c.mode);
  } else {
    PressKey(c.mode == 1 ? Qt::Key_I : c.mode == 2 ? Qt::Key_S : Qt::Key_V, Qt::AltModifier);
  }
  EXPECT_EQ(click1.Runs() + click2.Runs() + click3.Runs(), 0);
  EXPECT_TRUE(Radio(c.mode)->Checked());
  EXPECT_EQ(f.ScrollBar1->Position(), 50);
  EXPECT_EQ(State.PathDiff, 50);
  EXPECT_TRUE(Snapshot(*f.PaintBox1) == chart);
  EXPECT_TRUE(Snapshot(*f.PaintBox2) == phasors);
  ExpectConsistentViews(c.name);
}

const SelectedCase kSelected[] = {
    {"IdealByClick", 1, Via::Click},
    {"SingleByClick", 2, Via::Click},
    {"MultipleByClick", 3, Via::Click},
    {"IdealByAltI", 1, Via::Accelerator},
    {"MultipleByAltV", 3, Via::Accelerator},
};

INSTANTIATE_TEST_SUITE_P(Modes, SelectedMode, ::testing::ValuesIn(kSelected),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
