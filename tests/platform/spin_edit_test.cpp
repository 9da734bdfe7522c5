// SPDX-License-Identifier: GPL-3.0-or-later
// TSpinEdit: reading, writing, clamping and its events, driven by real key and
// mouse events on a focused field of a shown window.
#include "platform/spin_edit.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QToolButton>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

using Texts = std::vector<std::string>;

// One text and the number Value should read from it; a value of 3 marks the texts that fall back
// to MinValue.
struct ReadCase {
  const char* text;
  int value;
};
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << '"' << c.text << '"'; }

class SpinEditRead : public ::testing::TestWithParam<ReadCase> {};

// The field has no parent and is not shown, so this covers parsing alone. Reading does not clamp:
// 500 reads as 500 and -5 as -5 although the range is 3..50.
TEST_P(SpinEditRead, ValueIsTheDecimalWholeNumberOrMinValue) {
  TSpinEdit field(nullptr);
  field.MinValue = 3;  // neither 0 nor 1, so that a fallback shows
  field.MaxValue = 50;
  field.SetText(GetParam().text);
  EXPECT_EQ(field.Value(), GetParam().value);
  EXPECT_EQ(field.Text(), GetParam().text) << "reading changed the text";
}

// Leading zeros and one sign are accepted, as is the full range of int. One step past it,
// 2147483648 or -2147483649, gives MinValue rather than wrapping or stopping at the limit. Spaces,
// exponents, hex, fractions and digits outside ASCII fall back too.
INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinEditRead,
                         ::testing::Values(ReadCase{"7", 7}, ReadCase{"007", 7}, ReadCase{"+7", 7}, ReadCase{"-5", -5},
                                           ReadCase{"0", 0}, ReadCase{"500", 500}, ReadCase{"2147483647", INT_MAX},
                                           ReadCase{"-2147483648", INT_MIN}, ReadCase{"", 3}, ReadCase{"abc", 3},
                                           ReadCase{"1e3", 3}, ReadCase{" 7", 3}, ReadCase{"7 ", 3},
                                           ReadCase{"0x10", 3}, ReadCase{"99999999999", 3}, ReadCase{"2147483648", 3},
                                           ReadCase{"-2147483649", 3}, ReadCase{"-", 3}, ReadCase{"+", 3},
                                           ReadCase{"--5", 3}, ReadCase{"+-5", 3}, ReadCase{"7.0", 3},
                                           ReadCase{"7,5", 3}, ReadCase{"\u0663", 3} /* Arabic-Indic three */,
                                           ReadCase{"\uFF17", 3} /* fullwidth 7 */));

struct WriteCase {
  int min, max;
  const char* before;
  // Wider than int, so that a case can write 1'000'000'000'000 or LLONG_MIN and show that clamping
  // happens before any narrowing.
  long long write;
  const char* after;
  int changes;
};
std::ostream& operator<<(std::ostream& out, const WriteCase& c) {
  return out << c.min << ".." << c.max << " \"" << c.before << "\" := " << c.write;
}

class SpinEditWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SpinEditWrite, ClampsSetsTheTextAndFiresOnChangeInsideTheWrite) {
  const WriteCase k = GetParam();
  TSpinEdit field(nullptr);
  field.MinValue = k.min;
  field.MaxValue = k.max;
  // The starting text is set before the handler is attached, so whatever that write fires is not
  // counted.
  field.SetText(k.before);
  Texts seen;
  field.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &field);
    seen.push_back(field.Text());
  };
  field.SetValue(k.write);
  // No event processing in between: the handler has run already, or never.
  EXPECT_EQ(field.Text(), k.after);
  EXPECT_EQ(static_cast<int>(seen.size()), k.changes);
  if (!seen.empty()) {
    // The handler must already find the clamped text in place, which means the text is set first
    // and the event fired afterwards.
    EXPECT_EQ(seen.back(), k.after);
  }
}

// Whether OnChange fires depends on the text and not on the number. Writing 150 over "100" clamps
// to the text already there and fires nothing, while 50 over "050" leaves the number alone but
// rewrites the text and fires once.
INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinEditWrite,
                         ::testing::Values(WriteCase{1, 100, "12", 50, "50", 1},    //
                                           WriteCase{1, 100, "12", 0, "1", 1},      //
                                           WriteCase{1, 100, "12", -7, "1", 1},     //
                                           WriteCase{1, 100, "12", 101, "100", 1},  //
                                           WriteCase{1, 100, "12", 1'000'000'000'000LL, "100", 1},
                                           WriteCase{1, 100, "12", LLONG_MIN, "1", 1},
                                           WriteCase{1, 100, "50", 50, "50", 0},      // same text
                                           WriteCase{1, 100, "100", 150, "100", 0},   // clamped to the same
                                           WriteCase{1, 100, "1", -3, "1", 0},        //
                                           WriteCase{1, 100, "050", 50, "50", 1},     // same value, other text
                                           WriteCase{1, 100, "abc", 1, "1", 1},       //
                                           WriteCase{1, 100, "", 1, "1", 1},          //
                                           WriteCase{0, 0, "12", 12345, "12345", 1},  // equal bounds: no clamping
                                           WriteCase{0, 0, "12", -3, "-3", 1},        //
                                           WriteCase{5, 5, "12", 7, "7", 1}));

// A field with a range of 1..100 in a shown window, with a scroll bar and a
// Cancel button beside it; the field has the focus.
class FocusedField : public ::testing::Test {
 protected:
  // The order matters: the text is set while no handler is attached, and the window is shown
  // before the field takes the focus. The Cancel button counts its clicks, so tests can tell
  // whether a key such as Escape went on to the window. Without the focus the ASSERT fails the
  // setup and the test body is skipped.
  void SetUp() override {
    field = new TSpinEdit(form.Window());
    field->SetBounds(10, 10, 45, 26);
    field->MinValue = 1;
    field->MaxValue = 100;
    field->SetText("12");
    other = new TScrollBar(form.Window());
    other->SetBounds(10, 50, 200, 16);
    cancel = new TButton(form.Window());
    cancel->SetBounds(10, 80, 93, 25);
    cancel->SetCaption("&Ende");
    cancel->Cancel = true;
    cancel->OnClick = [this](TObject*) { ++cancelClicks; };
    form.Show();
    field->SetFocus();
    Settle();
    ASSERT_TRUE(QtWidget(*field)->hasFocus());
  }

  // Records every char OnKeyPress sees, passing it through unchanged.
  void RecordKeyPress() {
    // key is a reference, so a handler may rewrite or discard the char; this one leaves it as it
    // is.
    field->OnKeyPress = [this](TObject*, char& key) { pressed.push_back(key); };
  }
  // Stores the text as the handler sees it, one entry for each event. Tests that prepare a text of
  // their own call this afterwards, so that preparing it leaves no entry.
  void RecordChange() {
    field->OnChange = [this](TObject*) { changed.push_back(field->Text()); };
  }

  ShownForm form;
  TSpinEdit* field = nullptr;
  TScrollBar* other = nullptr;
  TButton* cancel = nullptr;
  int cancelClicks = 0;
  std::string pressed;
  Texts changed;
};

struct TypedCase {
  const char* before;
  const char* typed;
  const char* after;
  // The text at each run of the handler, nested runs included, in the order in which they start.
  Texts seen;
};
std::ostream& operator<<(std::ostream& out, const TypedCase& c) { return out << c.before << "+" << c.typed; }

class ClampWhileTyping : public FocusedField, public ::testing::WithParamInterface<TypedCase> {};

// Typing "150" into an empty field gives 1, 15 and 150. At 150 the handler writes 100, which runs
// it again inside that write and logs "100"; this value is in range, so the nesting ends there.
TEST_P(ClampWhileTyping, AHandlerThatWritesTheValueRunsNested) {
  const TypedCase k = GetParam();
  field->SetText(k.before);
  Texts seen;
  // What the window's own change handlers do.
  field->OnChange = [&](TObject*) {
    seen.push_back(field->Text());
    // Value is read again for the second test, so after a write of 1 the field is already in range
    // and no further write follows.
    if (field->Value() < 1) field->SetValue(1);
    if (field->Value() > 100) field->SetValue(100);
  };
  QTest::keyClicks(QtWidget(*field), k.typed);
  EXPECT_EQ(field->Text(), k.after);
  EXPECT_EQ(seen, k.seen);
}

// "10" with "00" typed after it passes through 100, which is still allowed, then 1000, which is
// brought back to 100. Each digit is judged as it comes, not at the end of the typing.
INSTANTIATE_TEST_SUITE_P(SpinEdit, ClampWhileTyping,
                         ::testing::Values(TypedCase{"", "150", "100", {"1", "15", "150", "100"}},
                                           TypedCase{"", "0", "1", {"0", "1"}}, TypedCase{"", "99", "99", {"9", "99"}},
                                           TypedCase{"10", "00", "100", {"100", "1000", "100"}}));

// Typed zeros stay in the text, and each digit fires its own event: "0" and "00" are two changes
// although both read as 0.
TEST_F(FocusedField, TypedDigitsMakeTheValue) {
  field->SetText("");
  RecordChange();
  QTest::keyClicks(QtWidget(*field), "007");
  EXPECT_EQ(field->Text(), "007");
  EXPECT_EQ(field->Value(), 7);
  EXPECT_EQ(changed, (Texts{"0", "00", "007"}));
}

// A key as QTest sends it: a character, or a key without one.
struct Key {
  const char* name;
  char ascii;  // 0: use key
  Qt::Key key;
  // Keys held with this one, such as Shift; KeypadModifier marks a key from the number pad.
  Qt::KeyboardModifiers mods;
};
std::ostream& operator<<(std::ostream& out, const Key& k) { return out << k.name; }

// Chooses the QTest call by ascii. When that is set, key is ignored, so the character entries of
// the tables fill it with Key_unknown.
void Click(QWidget* w, const Key& k) {
  if (k.ascii) {
    QTest::keyClick(w, k.ascii, k.mods);
  } else {
    QTest::keyClick(w, k.key, k.mods);
  }
}

class RejectedKey : public FocusedField, public ::testing::WithParamInterface<Key> {};

TEST_P(RejectedKey, NeverReachesOnKeyPressAndChangesNothing) {
  RecordKeyPress();
  RecordChange();
  Click(QtWidget(*field), GetParam());
  // An empty string shows that the field filters the key before it calls the handler, unlike a key
  // which the handler sees and then discards.
  EXPECT_EQ(pressed, "");
  EXPECT_EQ(field->Text(), "12");
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(cancelClicks, 0);
}

// The letters e and x are refused although they occur in written numbers, in line with Value not
// reading "1e3" or "0x10". Both Enter keys are refused as well and must not click the Cancel
// button either.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, RejectedKey,
    ::testing::Values(Key{"a", 'a', Qt::Key_unknown, {}}, Key{"Z", 'Z', Qt::Key_unknown, {}},
                      Key{"e", 'e', Qt::Key_unknown, {}}, Key{"x", 'x', Qt::Key_unknown, {}},
                      Key{"star", '*', Qt::Key_unknown, {}}, Key{"space", ' ', Qt::Key_unknown, {}},
                      Key{"slash", '/', Qt::Key_unknown, {}}, Key{"equals", '=', Qt::Key_unknown, {}},
                      Key{"comma", ',', Qt::Key_unknown, {}},  // not the C locale's separator
                      Key{"Return", 0, Qt::Key_Return, {}}, Key{"KeypadEnter", 0, Qt::Key_Enter, Qt::KeypadModifier}),
    [](const auto& info) { return std::string(info.param.name); });

struct PassedKey {
  Key key;
  // The char OnKeyPress receives. Backspace arrives as 8 and Escape as 27, although their table
  // entries carry no ascii character.
  char seen;
  const char* passed;     // the text when the handler lets the char through
  const char* discarded;  // the text when the handler sets it to 0
};
std::ostream& operator<<(std::ostream& out, const PassedKey& k) { return out << k.key.name; }

class PassedKeyPress : public FocusedField, public ::testing::WithParamInterface<PassedKey> {};

// The filter looks at the char and not at the resulting text: "12+" and "12-" can be typed,
// although Value does not read them as numbers.
TEST_P(PassedKeyPress, ReachesOnKeyPressAndEntersUnlessDiscarded) {
  const PassedKey k = GetParam();
  RecordKeyPress();
  Click(QtWidget(*field), k.key);
  EXPECT_EQ(pressed, std::string(1, k.seen));
  EXPECT_EQ(field->Text(), k.passed);
  EXPECT_EQ(cancelClicks, 0);
}

TEST_P(PassedKeyPress, AHandlerSettingKeyToZeroDiscardsIt) {
  const PassedKey k = GetParam();
  int calls = 0;
  field->OnKeyPress = [&](TObject*, char& key) {
    ++calls;
    // Zero tells the field to drop the key. This holds for Backspace too: the "2" it would have
    // deleted stays, and no change event fires.
    key = 0;
  };
  RecordChange();
  Click(QtWidget(*field), k.key);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(field->Text(), k.discarded);
  EXPECT_TRUE(changed.empty());
}

// The expected texts rely on the caret standing behind "12" after the setup: 5 gives "125", and
// Backspace leaves "1". Escape passes through the handler but edits nothing.
INSTANTIATE_TEST_SUITE_P(SpinEdit, PassedKeyPress,
                         ::testing::Values(PassedKey{{"plus", '+', Qt::Key_unknown, {}}, '+', "12+", "12"},
                                           PassedKey{{"minus", '-', Qt::Key_unknown, {}}, '-', "12-", "12"},
                                           PassedKey{{"point", '.', Qt::Key_unknown, {}}, '.', "12.", "12"},
                                           PassedKey{{"digit5", '5', Qt::Key_unknown, {}}, '5', "125", "12"},
                                           PassedKey{{"digit0", '0', Qt::Key_unknown, {}}, '0', "120", "12"},
                                           PassedKey{{"Backspace", 0, Qt::Key_Backspace, {}}, 8, "1", "12"},
                                           PassedKey{{"Escape", 0, Qt::Key_Escape, {}}, 27, "12", "12"}),
                         [](const auto& info) { return std::string(info.param.key.name); });

TEST_F(FocusedField, AHandlerCanReplaceTheChar) {
  // The field enters the char the handler leaves in key and not the one typed, so a plus typed
  // behind "12" gives "127".
  field->OnKeyPress = [](TObject*, char& key) {
    if (key == '+') key = '7';
  };
  QTest::keyClick(QtWidget(*field), '+');
  EXPECT_EQ(field->Text(), "127");
}

// Home and Delete turn "12" into "2" without a call to the handler, since neither has a char;
// Backspace, which has one, does call it. The 9 typed at the end is thus the single entry in
// pressed.
TEST_F(FocusedField, KeysWithoutACharEditWithoutOnKeyPress) {
  RecordKeyPress();
  QTest::keyClick(QtWidget(*field), Qt::Key_Home);
  QTest::keyClick(QtWidget(*field), Qt::Key_Delete);
  EXPECT_EQ(field->Text(), "2");
  QTest::keyClick(QtWidget(*field), Qt::Key_End);
  QTest::keyClick(QtWidget(*field), '9');
  EXPECT_EQ(field->Text(), "29");
  EXPECT_EQ(pressed, "9");
}

// A default locale with the separator that must get through to OnKeyPress and the one that must be
// filtered out.
struct SeparatorCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  char accepted;
  char rejected;
};
std::ostream& operator<<(std::ostream& out, const SeparatorCase& c) { return out << c.name; }

class DecimalSeparator : public FocusedField, public ::testing::WithParamInterface<SeparatorCase> {
 protected:
  // The default locale belongs to the whole process, so leaving it changed would alter what later
  // tests may type.
  void TearDown() override { QLocale::setDefault(saved_); }
  // A default-constructed QLocale takes the current default. This member is built with the
  // fixture, before the test body changes that default, and so holds the locale to restore.
  QLocale saved_;
};

TEST_P(DecimalSeparator, OnlyTheLocalesSeparatorReachesOnKeyPress) {
  // The field exists already, since SetUp has created it. It therefore has to follow a default
  // locale that changes later and cannot rely on a separator read once at creation.
  QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
  RecordKeyPress();
  QTest::keyClick(QtWidget(*field), GetParam().rejected);
  EXPECT_EQ(pressed, "");
  EXPECT_EQ(field->Text(), "12");
  QTest::keyClick(QtWidget(*field), GetParam().accepted);
  EXPECT_EQ(pressed, std::string(1, GetParam().accepted));
}

INSTANTIATE_TEST_SUITE_P(SpinEdit, DecimalSeparator,
                         ::testing::Values(SeparatorCase{"C", QLocale::C, QLocale::AnyTerritory, '.', ','},
                                           SeparatorCase{"German", QLocale::German, QLocale::Germany, ',', '.'}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyUpCase {
  Key key;
  // The key code OnKeyUp should report, which belongs to the key and not to the character: typing
  // 'a' reports 'A'.
  std::uint16_t code;
  TShiftState shift;
};
std::ostream& operator<<(std::ostream& out, const KeyUpCase& c) { return out << c.key.name; }

class KeyUp : public FocusedField, public ::testing::WithParamInterface<KeyUpCase> {};

TEST_P(KeyUp, OnKeyUpGetsTheKeyCodeAndModifiers) {
  std::vector<std::pair<std::uint16_t, TShiftState>> released;
  // Each release is stored as a pair of code and modifiers, so that both the order of releases and
  // the state at each of them can be checked.
  field->OnKeyUp = [&](TObject*, std::uint16_t& key, TShiftState shift) { released.push_back({key, shift}); };
  RecordKeyPress();
  Click(QtWidget(*field), GetParam().key);
  // A held modifier key is released after the key itself, and reported too.
  const std::size_t modifiers = GetParam().shift == ssShift || GetParam().shift == ssCtrl ? 1 : 0;
  ASSERT_EQ(released.size(), 1u + modifiers);
  EXPECT_EQ(released[0].first, GetParam().code);
  // The modifier is still held when the main key goes up, so Shift+Return reports 13 with ssShift
  // first and the Shift key itself after it.
  EXPECT_EQ(released[0].second, GetParam().shift);
  if (modifiers) {
    // 16 is the code of the Shift key and 17 that of Ctrl.
    EXPECT_EQ(released[1].first, GetParam().shift == ssShift ? 16 : 17);
  }
  // Enter is filtered out on the way down, yet its release is reported. A handler that wants to
  // react to Enter therefore has to use OnKeyUp.
  if (GetParam().code == 13) {
    EXPECT_EQ(pressed, "") << "Enter reached OnKeyPress";
    EXPECT_EQ(field->Text(), "12");
  }
  EXPECT_EQ(cancelClicks, 0);
}

// The letter a is refused as input, but its release is reported all the same; the filter on typed
// characters does not cover OnKeyUp.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, KeyUp,
    ::testing::Values(KeyUpCase{{"Return", 0, Qt::Key_Return, {}}, 13, 0},
                      KeyUpCase{{"KeypadEnter", 0, Qt::Key_Enter, Qt::KeypadModifier}, 13, 0},
                      KeyUpCase{{"ShiftReturn", 0, Qt::Key_Return, Qt::ShiftModifier}, 13, ssShift},
                      KeyUpCase{{"CtrlReturn", 0, Qt::Key_Return, Qt::ControlModifier}, 13, ssCtrl},
                      KeyUpCase{{"Escape", 0, Qt::Key_Escape, {}}, 27, 0},
                      KeyUpCase{{"Backspace", 0, Qt::Key_Backspace, {}}, 8, 0},
                      KeyUpCase{{"digit5", '5', Qt::Key_unknown, {}}, '5', 0},
                      KeyUpCase{{"letter_a", 'a', Qt::Key_unknown, {}}, 'A', 0}),
    [](const auto& info) { return std::string(info.param.key.name); });

struct StepCase {
  const char* name;
  const char* before;
  int delta;  // +1: up, -1: down
  const char* after;
  int changes;
};
std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.name; }

// A step reads Value, adds delta and writes the result, clamped to 1..100. "abc" reads as 1, goes
// to 0 and is clamped to 1, which is a new text and so one event. "500" goes to 499 and then 100,
// and "-5" to -4 and then 1. "100" goes to 101 and back to the same text, so nothing fires.
const StepCase kSteps[] = {
    {"up", "50", 1, "51", 1},
    {"down", "50", -1, "49", 1},
    {"up_to_max", "99", 1, "100", 1},
    {"up_at_max", "100", 1, "100", 0},
    {"down_at_min", "1", -1, "1", 0},
    {"up_from_empty", "", 1, "2", 1},
    {"down_from_text", "abc", -1, "1", 1},
    {"down_from_above", "500", -1, "100", 1},
    {"up_from_below", "-5", 1, "1", 1},
    {"up_from_zeros", "007", 1, "8", 1},
};

// The same table drives the arrow keys and the spin buttons, which holds the two ways of stepping
// to identical results.
class Step : public FocusedField, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Step, UpAndDownKeysWriteValuePlusMinusOne) {
  field->SetText(GetParam().before);
  RecordKeyPress();
  RecordChange();
  QTest::keyClick(QtWidget(*field), GetParam().delta > 0 ? Qt::Key_Up : Qt::Key_Down);
  EXPECT_EQ(field->Text(), GetParam().after);
  EXPECT_EQ(static_cast<int>(changed.size()), GetParam().changes);
  // The arrow keys have no char, so they step without calling OnKeyPress.
  EXPECT_EQ(pressed, "");
}

TEST_P(Step, SpinButtonsWriteValuePlusMinusOne) {
  field->SetText(GetParam().before);
  RecordChange();
  QToolButton* b = GetParam().delta > 0 ? UpButtonOf(*field) : DownButtonOf(*field);
  // Tells a hidden button apart from one that is shown but does not step.
  ASSERT_TRUE(b->isVisible());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(field->Text(), GetParam().after);
  EXPECT_EQ(static_cast<int>(changed.size()), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(SpinEdit, Step, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusedField, PressingASpinButtonGivesTheFieldTheFocus) {
  // By the mouse, and by the button's own click, which presses it too.
  for (const bool mouse : {true, false}) {
    for (QToolButton* b : {UpButtonOf(*field), DownButtonOf(*field)}) {
      // Each round starts with the focus on the scroll bar, or the press would have no focus to
      // move.
      other->SetFocus();
      ASSERT_TRUE(QtWidget(*other)->hasFocus());
      const std::string before = field->Text();
      Texts atExit;
      // This runs as the scroll bar loses the focus and notes the field's text at that moment.
      // Finding the old text there shows that the focus moves before the value steps.
      other->OnExit = [&](TObject*) { atExit.push_back(field->Text()); };
      if (mouse) {
        QTest::mouseClick(b, Qt::LeftButton);
      } else {
        b->click();
      }
      EXPECT_EQ(atExit, (Texts{before})) << "one exit, before the step";
      EXPECT_TRUE(QtWidget(*field)->hasFocus());
      EXPECT_EQ(form.Window()->ActiveControl(), static_cast<TWinControl*>(field));
      // The rounds build on one another: up takes 12 to 13 and down takes it back to 12, so the
      // mouse round and the click() round both start from 12.
      EXPECT_EQ(field->Text(), b == UpButtonOf(*field) ? "13" : "12");
      // The handler holds a reference to atExit, which ends with this round, so it must be
      // detached before a later exit could call it.
      other->OnExit = nullptr;
    }
  }
}

TEST_F(FocusedField, PastedTextIsNotFiltered) {
  RecordKeyPress();
  RecordChange();
  // The x would be refused if it were typed, so its arrival in the text shows that pasting goes
  // round the key filter. Ctrl+V, Shift+Insert and paste() each append the same two characters and
  // fire one change.
  QGuiApplication::clipboard()->setText("x9");
  QTest::keyClick(QtWidget(*field), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->Text(), "12x9");
  QTest::keyClick(QtWidget(*field), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(field->Text(), "12x9x9");
  QtWidget(*field)->paste();
  EXPECT_EQ(field->Text(), "12x9x9x9");
  EXPECT_EQ(pressed, "");
  EXPECT_EQ(changed, (Texts{"12x9", "12x9x9", "12x9x9x9"}));
  // The pasted text is no number, so Value falls back to MinValue, which is 1 here.
  EXPECT_EQ(field->Value(), 1);
}

// The field keeps Escape for itself. The second half is the control: it shows that the button does
// answer Escape, so the count of 0 is not due to a button that cannot be clicked this way.
TEST_F(FocusedField, EscapeDoesNotClickTheCancelButton) {
  QTest::keyClick(QtWidget(*field), Qt::Key_Escape);
  EXPECT_EQ(cancelClicks, 0);
  // The same button from the scroll bar: the window does click it.
  other->SetFocus();
  QTest::keyClick(QtWidget(*other), Qt::Key_Escape);
  EXPECT_EQ(cancelClicks, 1);
}

struct ExitCase {
  const char* text;
  const char* after;
};
std::ostream& operator<<(std::ostream& out, const ExitCase& c) { return out << '"' << c.text << '"'; }
// The ways the focus can leave the field. Each has to give the same order of OnExit and clamping.
enum class Mover { SetFocus, TabKey, MouseClick };
std::ostream& operator<<(std::ostream& out, Mover m) {
  return out << (m == Mover::SetFocus ? "SetFocus" : m == Mover::TabKey ? "Tab" : "click");
}
using ExitParam = std::tuple<ExitCase, Mover>;

class ExitClamp : public FocusedField, public ::testing::WithParamInterface<ExitParam> {};

TEST_P(ExitClamp, OnExitRunsFirstThenTheFieldClampsItsValue) {
  const auto [k, mover] = GetParam();
  field->SetText(k.text);  // OnChange is unset: nothing clamps on writing
  Texts atExit;
  // The handler must still see the text as it was left, and just once: for "500" it notes "500",
  // and the field holds "100" afterwards.
  field->OnExit = [&](TObject* sender) {
    EXPECT_EQ(sender, field);
    atExit.push_back(field->Text());
  };
  switch (mover) {
    case Mover::SetFocus:
      other->SetFocus();
      break;
    case Mover::TabKey:
      QTest::keyClick(QtWidget(*field), Qt::Key_Tab);
      break;
    case Mover::MouseClick:
      QTest::mouseClick(QtWidget(*other), Qt::LeftButton, {}, QPoint(100, 8));
      // The middle of the 200 by 16 scroll bar; the click itself gives it the focus.
      break;
  }
  // Without this check, a move that failed would look like a field that did not clamp.
  ASSERT_TRUE(QtWidget(*other)->hasFocus());
  EXPECT_EQ(atExit, (Texts{k.text}));
  EXPECT_EQ(field->Text(), k.after);
}

// The text is rewritten just where its value is out of range. "abc" and the empty text read as 1,
// and "007" as 7; all of these lie within 1..100, so the text stays as typed. The nine texts and
// three movers make 27 cases.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, ExitClamp,
    ::testing::Combine(::testing::Values(ExitCase{"500", "100"}, ExitCase{"101", "100"}, ExitCase{"0", "1"},
                                         ExitCase{"-3", "1"}, ExitCase{"50", "50"}, ExitCase{"100", "100"},
                                         ExitCase{"abc", "abc"}, ExitCase{"", ""}, ExitCase{"007", "007"}),
                       ::testing::Values(Mover::SetFocus, Mover::TabKey, Mover::MouseClick)));

}  // namespace
