// SPDX-License-Identifier: GPL-3.0-or-later
// The two value fields: key filter, clamping while typing, spin buttons, and
// the value applied on Enter or when the field loses the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "model/float48.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

TSpinEdit* Field(int n) { return n == 1 ? Form1->SpinEdit1 : Form1->SpinEdit2; }

// SpinEdit2 is shown in the multiple slit only.
void ShowField(int n) {
  if (n == 2) ClickMode(3);
  ASSERT_TRUE(QtWidget(*Field(n))->isVisible());
}

// Typing, key by key, with the text expected after each key.
struct TypingCase {
  const char* name;
  int field;
  bool clearFirst;
  const char* keys;
  std::vector<const char*> texts;
};
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

const TypingCase kTyping[] = {
    {"DigitAppended", 1, false, "2", {"42"}},
    {"HundredFiftyClampsOnTheThirdDigit", 1, true, "150", {"1", "15", "100"}},
    {"ZeroIntoEmptyBecomesOne", 1, true, "0", {"1"}},
    {"LettersRejected", 1, false, "aZx", {"4", "4", "4"}},
    {"SignsAndSeparatorsDiscarded", 1, false, "+-.,", {"4", "4", "4", "4"}},
    {"SpaceDiscarded", 1, false, " ", {"4"}},
    {"HundredIntoSpinEdit2Clamps", 2, true, "100", {"1", "10", "99"}},
    {"LettersRejectedInSpinEdit2", 2, false, "q+", {"25", "25"}},
    {"DigitsThenLetters", 2, true, "7k3", {"7", "7", "73"}},
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeepsDigitsAndRange) {
  const TypingCase& c = GetParam();
  FormUnderTest form;
  ShowField(c.field);
  TSpinEdit* field = Field(c.field);
  ClickInto(field);
  ASSERT_TRUE(QtWidget(*field)->hasFocus());
  QTest::keyClick(QtWidget(*field), Qt::Key_End);
  if (c.clearFirst) {
    ClearByBackspace(field);
    ASSERT_EQ(field->Text(), "");
  }
  const int slits = State.SlitCount;
  const QImage chart = Snapshot(*Form1->PaintBox1);
  const QImage phasors = Snapshot(*Form1->PaintBox2);

  const QString keys = QString::fromUtf8(c.keys);
  ASSERT_EQ(static_cast<std::size_t>(keys.size()), c.texts.size());
  for (qsizetype i = 0; i < keys.size(); ++i) {
    TypeText(keys.mid(i, 1));
    EXPECT_EQ(field->Text(), c.texts[static_cast<std::size_t>(i)]) << "after key " << i + 1;
  }
  // Typing alone applies nothing.
  EXPECT_EQ(State.SlitCount, slits);
  EXPECT_TRUE(Snapshot(*Form1->PaintBox1) == chart);
  EXPECT_TRUE(Snapshot(*Form1->PaintBox2) == phasors);
  EXPECT_TRUE(QtWidget(*field)->hasFocus());
  ExpectConsistentViews(c.name, Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Keys, Typing, ::testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// Spin buttons and the Up and Down keys change the field only.
enum class Spin { UpButton, DownButton, UpKey, DownKey };
struct SpinCase {
  const char* name;
  int field;
  const char* start;
  Spin spin;
  int times;
  const char* expected;
  int changes;
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

const SpinCase kSpins[] = {
    {"UpFrom4", 1, "4", Spin::UpButton, 1, "5", 1},
    {"DownFrom4", 1, "4", Spin::DownButton, 1, "3", 1},
    {"UpAt100StaysAt100", 1, "100", Spin::UpButton, 1, "100", 0},
    {"DownAt1StaysAt1", 1, "1", Spin::DownButton, 1, "1", 0},
    {"UpFrom99StopsAt100", 1, "99", Spin::UpButton, 3, "100", 1},
    {"UpFromEmpty", 1, "", Spin::UpButton, 1, "2", 1},
    {"UpKeyFrom4", 1, "4", Spin::UpKey, 2, "6", 2},
    {"DownKeyAt1", 1, "1", Spin::DownKey, 1, "1", 0},
    {"SpinEdit2UpStopsAt99", 2, "97", Spin::UpButton, 4, "99", 2},
    {"SpinEdit2UpAt99", 2, "99", Spin::UpButton, 1, "99", 0},
    {"SpinEdit2DownAt1", 2, "1", Spin::DownButton, 2, "1", 0},
    {"SpinEdit2DownKey", 2, "25", Spin::DownKey, 1, "24", 1},
};

class Spinning : public ::testing::TestWithParam<SpinCase> {};

TEST_P(Spinning, ChangesTheFieldOnlyUntilEnter) {
  const SpinCase& c = GetParam();
  FormUnderTest form;
  ShowField(c.field);
  TSpinEdit* field = Field(c.field);
  field->SetText(c.start);
  const int slits = State.SlitCount;
  const Float48 open = State.OpenFraction;
  const QImage chart = Snapshot(*Form1->PaintBox1);
  const QImage phasors = Snapshot(*Form1->PaintBox2);

  EventProbe changes(field->OnChange);
  for (int i = 0; i < c.times; ++i) {
    switch (c.spin) {
      case Spin::UpButton: QTest::mouseClick(UpButtonOf(*field), Qt::LeftButton); break;
      case Spin::DownButton: QTest::mouseClick(DownButtonOf(*field), Qt::LeftButton); break;
      case Spin::UpKey:
      case Spin::DownKey:
        if (i == 0) ClickInto(field);
        PressKey(c.spin == Spin::UpKey ? Qt::Key_Up : Qt::Key_Down);
        break;
    }
  }
  EXPECT_EQ(field->Text(), c.expected);
  EXPECT_EQ(changes.Runs(), c.changes);
  EXPECT_TRUE(QtWidget(*field)->hasFocus());  // a spin button hands the focus to its field
  EXPECT_EQ(State.SlitCount, slits);
  EXPECT_EQ(State.OpenFraction, open);
  EXPECT_TRUE(Snapshot(*Form1->PaintBox1) == chart);
  EXPECT_TRUE(Snapshot(*Form1->PaintBox2) == phasors);

  // Enter applies the value.
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(QtWidget(*Form1->ScrollBar1)->hasFocus());
  if (c.field == 1) {
    EXPECT_EQ(State.SlitCount, std::stoi(c.expected));
  } else {
    EXPECT_EQ(State.OpenFraction, Float48(std::stoi(c.expected) * kOnePercent));
  }
  ExpectConsistentViews("after Enter", Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Buttons, Spinning, ::testing::ValuesIn(kSpins),
                         [](const auto& info) { return std::string(info.param.name); });

// A value typed into a field and then confirmed: by Enter, by leaving the
// field (Tab, a click on another control) or by a repaint.
enum class Confirm { Enter, KeypadEnter, ShiftEnter, CtrlEnter, Tab, ClickSelectedMode, Repaint };
struct ConfirmCase {
  const char* name;
  int field;
  const char* typed;  // after emptying the field; "" leaves it empty
  Confirm confirm;
  const char* shown;
  int slits;
  Extended openFraction;
  bool exitInsideRedraw;  // the exit handler runs nested in an outer RedrawAll
};
void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

const ConfirmCase kConfirms[] = {
    {"ThreeByEnter", 1, "3", Confirm::Enter, "3", 3, 0.0L, true},
    {"ThreeByKeypadEnter", 1, "3", Confirm::KeypadEnter, "3", 3, 0.0L, true},
    {"ThreeByShiftEnter", 1, "3", Confirm::ShiftEnter, "3", 3, 0.0L, true},
    {"ThreeByCtrlEnter", 1, "3", Confirm::CtrlEnter, "3", 3, 0.0L, true},
    {"ThreeByTab", 1, "3", Confirm::Tab, "3", 3, 0.0L, false},
    {"ThreeByClickOnTheSelectedMode", 1, "3", Confirm::ClickSelectedMode, "3", 3, 0.0L, false},
    {"ThreeByRepaint", 1, "3", Confirm::Repaint, "3", 3, 0.0L, true},
    {"EmptyByTab", 1, "", Confirm::Tab, "1", 1, 0.0L, false},
    {"EmptyByClickOnTheSelectedMode", 1, "", Confirm::ClickSelectedMode, "1", 1, 0.0L, false},
    {"EmptyByEnter", 1, "", Confirm::Enter, "1", 1, 0.0L, true},
    {"HundredByEnter", 1, "100", Confirm::Enter, "100", 100, 0.0L, true},
    {"FiftyPercentByEnter", 2, "50", Confirm::Enter, "50", 4, 0.5L, true},
    {"FiftyPercentByTab", 2, "50", Confirm::Tab, "50", 4, 0.5L, false},
    {"EmptyPercentByTab", 2, "", Confirm::Tab, "1", 4, Float48(1 * kOnePercent), false},
};

class Confirming : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirming, RedrawsWithTheNewValueAndFocusesScrollBar1) {
  const ConfirmCase& c = GetParam();
  FormUnderTest form;
  ShowField(c.field);
  TForm1& f = *Form1;
  const int mode = c.field == 1 ? 1 : 3;
  TSpinEdit* field = Field(c.field);
  f.ScrollBar1->SetPosition(90);
  ClickInto(field);
  ClearByBackspace(field);
  TypeText(c.typed);
  ASSERT_EQ(field->Text(), c.typed);

  // The exit handler spoils the wavelength after it has run; an outer
  // RedrawAll, going on after it, has to draw everything again.
  EventProbe exit(field->OnExit, {}, [&] { State.WavelengthPx = 77; });
  switch (c.confirm) {
    case Confirm::Enter: PressKey(Qt::Key_Return); break;
    case Confirm::KeypadEnter: PressKey(Qt::Key_Enter, Qt::KeypadModifier); break;
    case Confirm::ShiftEnter: PressKey(Qt::Key_Return, Qt::ShiftModifier); break;
    case Confirm::CtrlEnter: PressKey(Qt::Key_Return, Qt::ControlModifier); break;
    case Confirm::Tab: PressKey(Qt::Key_Tab); break;
    case Confirm::ClickSelectedMode: ClickMode(mode); break;
    case Confirm::Repaint: FormUnderTest::ExposeAll(); break;
  }
  EXPECT_EQ(exit.Runs(), 1);
  EXPECT_EQ(exit.MaxDepth(), 1);
  EXPECT_EQ(field->Text(), c.shown);
  EXPECT_EQ(State.SlitCount, c.slits);
  EXPECT_EQ(State.OpenFraction, Float48(c.openFraction));
  EXPECT_EQ(State.PathDiff, 0);
  EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  EXPECT_EQ(f.ActiveControl(), static_cast<TWinControl*>(f.ScrollBar1));
  if (c.exitInsideRedraw) {
    EXPECT_EQ(State.WavelengthPx, 120);
    ExpectConsistentViews(c.name, Since::FullRedraw);
  } else {
    // The exit handler's own RedrawAll was the last; put the wavelength back
    // as it drew with it, to look at its pictures.
    EXPECT_EQ(State.WavelengthPx, 77);
    State.WavelengthPx = 120;
    ExpectConsistentViews(c.name, Since::FullRedraw);
  }
  EXPECT_TRUE(QtWidget(f)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, Confirming, ::testing::ValuesIn(kConfirms),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter: the outer RedrawAll has applied the field before its focus step runs
// the exit handler, and that nested RedrawAll goes no deeper.
TEST(ValueField, EnterRunsTheExitHandlerInsideTheRedraw) {
  FormUnderTest form;
  TForm1& f = *Form1;
  ClickInto(f.SpinEdit1);
  ClearByBackspace(f.SpinEdit1);
  TypeText("3");
  int slitsSeenOnExit = 0;
  TWinControl* activeOnExit = nullptr;
  EventProbe exit(f.SpinEdit1->OnExit, [&] {
    slitsSeenOnExit = State.SlitCount;
    activeOnExit = f.ActiveControl();
  });
  PressKey(Qt::Key_Return);
  EXPECT_EQ(exit.Runs(), 1);
  EXPECT_EQ(slitsSeenOnExit, 3);
  EXPECT_EQ(activeOnExit, static_cast<TWinControl*>(f.ScrollBar1));
  EXPECT_EQ(State.SlitCount, 3);
  ExpectConsistentViews("after Enter", Since::FullRedraw);
}

}  // namespace

namespace {

// Pasted text skips the key filter: a number out of range is clamped at once,
// anything else stays until the field is read, which then shows "1".
struct PasteCase {
  const char* name;
  int field;
  const char* pasted;  // into the emptied field
  const char* shown;   // right after pasting
  const char* applied;  // after Enter
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const PasteCase kPastes[] = {
    {"Letters", 1, "x7", "x7", "1"},
    {"DecimalNumber", 1, "2.5", "2.5", "1"},
    {"TooLarge", 1, "250", "100", "100"},
    {"Negative", 1, "-3", "1", "1"},
    {"LettersInSpinEdit2", 2, "abc", "abc", "1"},
    {"TooLargeInSpinEdit2", 2, "150", "99", "99"},
};

class Pasting : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Pasting, TextIsNormalisedWhenTheFieldIsRead) {
  const PasteCase& c = GetParam();
  FormUnderTest form;
  ShowField(c.field);
  TSpinEdit* field = Field(c.field);
  ClickInto(field);
  ClearByBackspace(field);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
  PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->Text(), c.shown);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(field->Text(), c.applied);
  if (c.field == 1) {
    EXPECT_EQ(State.SlitCount, std::stoi(c.applied));
  } else {
    EXPECT_EQ(State.OpenFraction, Float48(std::stoi(c.applied) * kOnePercent));
  }
  ExpectConsistentViews(c.name, Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Texts, Pasting, ::testing::ValuesIn(kPastes),
                         [](const auto& info) { return std::string(info.param.name); });

// In the ideal grating SpinEdit2 is neither read nor written, so text that is
// no number stays in it.
TEST(ValueField, HiddenSpinEdit2KeepsItsTextInTheIdealGrating) {
  FormUnderTest form;
  Form1->SpinEdit2->SetText("zz");
  ClickInto(Form1->SpinEdit1);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Form1->SpinEdit2->Text(), "zz");
  ClickMode(3);
  EXPECT_EQ(Form1->SpinEdit2->Text(), "1");
  EXPECT_EQ(State.OpenFraction, Float48(1 * kOnePercent));
  ExpectConsistentViews("multiple slit", Since::FullRedraw);
}

}  // namespace
