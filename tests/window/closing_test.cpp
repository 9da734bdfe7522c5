// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program from the keyboard: Esc presses "&Ende" except inside a
// value field, and so do its accelerator and the space key on the button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Sends one key to a chosen control, or a mouse click to Button1, and looks at whether the window
// is still visible. A row of kCases names the control that holds the focus, the key and the
// expected outcome. The parameterised test records texts and pictures before the key, because the
// rows that must not close are checked against them afterwards. The rows that close are judged by
// visibility and by the handler count alone.
enum class Focus { ScrollBar1, ScrollBar2, SpinEdit1, SpinEdit2, RadioButton1, Button1 };
struct CloseCase {
  const char* name;
  Focus focus;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool closes;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCases[] = {
    {"EscOnScrollBar1", Focus::ScrollBar1, Qt::Key_Escape, Qt::NoModifier, true},
    {"ShiftEscOnScrollBar1", Focus::ScrollBar1, Qt::Key_Escape, Qt::ShiftModifier, false},
    {"CtrlEscOnScrollBar1", Focus::ScrollBar1, Qt::Key_Escape, Qt::ControlModifier, false},
    {"AltEOnScrollBar1", Focus::ScrollBar1, Qt::Key_E, Qt::AltModifier, true},
    {"EscOnScrollBar2", Focus::ScrollBar2, Qt::Key_Escape, Qt::NoModifier, true},
    {"EscOnTheSelectedRadioButton", Focus::RadioButton1, Qt::Key_Escape, Qt::NoModifier, true},
    {"EscOnButton1", Focus::Button1, Qt::Key_Escape, Qt::NoModifier, true},
    {"SpaceOnButton1", Focus::Button1, Qt::Key_Space, Qt::NoModifier, true},
    {"EscInSpinEdit1", Focus::SpinEdit1, Qt::Key_Escape, Qt::NoModifier, false},
    {"EscInSpinEdit2", Focus::SpinEdit2, Qt::Key_Escape, Qt::NoModifier, false},
    {"AltEInSpinEdit1", Focus::SpinEdit1, Qt::Key_E, Qt::AltModifier, true},
};

class Closing : public ::testing::TestWithParam<CloseCase> {};

TEST_P(Closing, EndsOnlyWhereTheKeyReachesTheButton) {
  const CloseCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  ClickMode(3);  // both fields shown
  // Set after ClickMode, since a mode switch puts the path difference back to 0. A value other
  // than 0 lets the later check on PathDiff notice a key that moved or reset it.
  f.ScrollBar1->SetPosition(60);
  switch (c.focus) {
    // Nothing to do: the mode switch has already left the focus on ScrollBar1.
    case Focus::ScrollBar1: break;
    case Focus::ScrollBar2: f.ScrollBar2->SetFocus(); break;
    case Focus::SpinEdit1: ClickInto(f.SpinEdit1); break;
    case Focus::SpinEdit2: ClickInto(f.SpinEdit2); break;
    case Focus::RadioButton1:
      f.RadioButton1->SetFocus();
      break;
    case Focus::Button1: f.Button1->SetFocus(); break;
  }
  // Without this a closing row could pass on a window that was gone before the key.
  ASSERT_TRUE(QtWidget(f)->isVisible());
  const std::string text1 = f.SpinEdit1->Text();
  const std::string text2 = f.SpinEdit2->Text();
  const QImage chart = Snapshot(*f.PaintBox1);
  const QImage phasors = Snapshot(*f.PaintBox2);
  // Attached last, so that it counts only clicks caused by the key.
  EventProbe clicks(f.Button1->OnClick);

  PressKey(c.key, c.modifiers);

  EXPECT_EQ(!QtWidget(f)->isVisible(), c.closes);
  // Closing has to go through Button1's own handler, and just once; a window hidden some other way
  // fails here.
  EXPECT_EQ(clicks.Runs(), c.closes ? 1 : 0);
  if (!c.closes) {
    // The key changed nothing at all.
    EXPECT_EQ(f.SpinEdit1->Text(), text1);
    EXPECT_EQ(f.SpinEdit2->Text(), text2);
    EXPECT_EQ(State.PathDiff, 60);
    EXPECT_TRUE(Snapshot(*f.PaintBox1) == chart);
    EXPECT_TRUE(Snapshot(*f.PaintBox2) == phasors);
    ExpectConsistentViews(c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, Closing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Closing, TheEndButtonClickedByMouse) {
  FormUnderTest form;
  QTest::mouseClick(QtWidget(*Form1->Button1), Qt::LeftButton);
  EXPECT_FALSE(QtWidget(*Form1)->isVisible());
}

}  // namespace
