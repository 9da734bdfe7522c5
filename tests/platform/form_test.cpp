// SPDX-License-Identifier: GPL-3.0-or-later
// TForm: the active control and exit events, Esc for the Cancel button,
// accelerators and the Tab order, on a window laid out like the main one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <map>
#include <string>
#include <vector>

#include "platform/button.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

using Log = std::vector<std::string>;

// Turns the form's scroll offset into a QPoint, so that it can be compared with EXPECT_EQ and
// subtracted from a widget position.
QPoint Scrolled(const TForm* form) {
  const TPoint p = form->Scrolled();
  return {p.x, p.y};
}

// The main window's kinds of controls, made in its order with its tab orders;
// every exit and click goes into log by the control's name.
class Window : public ::testing::Test {
 protected:
  // Controls are made in an order that differs from their tab orders: spin1 comes first but has 1,
  // scrollA comes second and has 0. A Tab sequence that followed creation would therefore fail the
  // TabOrder cases. The group box doesn't go through Add, so it has no name and can't show up in
  // Active or Focused.
  void SetUp() override {
    TForm* w = form.Window();
    spin1 = Add("spin1", new TSpinEdit(w), 300, 10, 45, 26, 1);
    scrollA = Add("scrollA", new TScrollBar(w), 10, 10, 200, 16, 0);
    scrollB = Add("scrollB", new TScrollBar(w), 10, 40, 200, 16, 3);
    // Takes scrollB out of the Tab sequence although it has tab order 3. It can still get the
    // focus through SetFocus or an accelerator, which several cases rely on.
    scrollB->SetTabStop(false);
    button = Add("button", new TButton(w), 300, 100, 93, 25, 2);
    button->SetCaption("&Ende");
    button->Cancel = true;
    button->OnClick = [this](TObject*) { log.push_back("click button"); };
    auto* group = new TRadioGroup(w);
    group->SetBounds(200, 60, 90, 73);
    const char* captions[] = {"&Ideales Gitter", "Einzel&spalt", "&Vielfachspalt"};
    // Tops are 64, 86 and 108, tab orders 5, 6 and 7. The ampersands make I, S and V the
    // accelerators, so in the second caption it is the s in the middle that counts.
    for (int i = 0; i < 3; ++i) {
      radio[i] = Add("radio" + std::to_string(i + 1), new TRadioButton(w), 210, 64 + 22 * i, 81, 20, 5 + i);
      radio[i]->SetCaption(captions[i]);
    }
    // The accelerator case for "i" needs this one selected beforehand: it expects the focus to
    // move but no click.
    radio[0]->SetChecked(true);
    spin2 = Add("spin2", new TSpinEdit(w), 300, 40, 45, 26, 8);
    for (TSpinEdit* s : {spin1, spin2}) {
      s->MinValue = 1;
      s->MaxValue = 100;
      s->SetText("4");
    }
    // Has to come after the last Add, since each control gets its TabOrder there and not in its
    // constructor.
    form.Window()->ApplyTabOrder();
    // Set only now, so that selecting the first button above can't put a click into the log.
    for (int i = 0; i < 3; ++i) {
      radio[i]->OnClick = [this, i](TObject*) { log.push_back("click radio" + std::to_string(i + 1)); };
    }
    form.Show();
  }

  // Returns the control with its own type, so the members can be assigned directly, while byName
  // holds it as a TWinControl. The exit handler keeps its own copy of the name, because it runs
  // long after this call has returned.
  template <class C>
  C* Add(const std::string& name, C* control, int l, int t, int w, int h, int tabOrder) {
    control->SetBounds(l, t, w, h);
    control->TabOrder = tabOrder;
    control->OnExit = [this, name](TObject*) { log.push_back("exit " + name); };
    byName[name] = control;
    return control;
  }

  // Gives the named control the focus and forgets the log so far.
  TWinControl* FocusOn(const std::string& name) {
    // A name that Add never registered throws here, so a typo in a case's name fails the test
    // instead of testing nothing.
    TWinControl* c = byName.at(name);
    c->SetFocus();
    EXPECT_TRUE(QtWidget(*c)->hasFocus()) << name;
    // Moving the focus here may itself log the exit of the control that had it before; without
    // clearing, that entry would show up in every expected log.
    log.clear();
    return c;
  }

  // The form's own idea of the active control, while Focused asks Qt for the widget with the
  // keyboard focus. Tests check both, as the two could drift apart. A control not in byName, or no
  // active one, gives "none".
  std::string Active() const {
    for (const auto& [name, c] : byName) {
      if (c == form.Window()->ActiveControl()) return name;
    }
    return "none";
  }
  std::string Focused() const {
    for (const auto& [name, c] : byName) {
      if (QtWidget(*c) == QApplication::focusWidget()) return name;
    }
    return "none";
  }

  ShownForm form{420, 200};
  // Plain pointers, never deleted here: a control made with a window is destroyed along with it.
  TSpinEdit* spin1 = nullptr;
  TSpinEdit* spin2 = nullptr;
  TScrollBar* scrollA = nullptr;
  TScrollBar* scrollB = nullptr;
  TButton* button = nullptr;
  TRadioButton* radio[3] = {};
  std::map<std::string, TWinControl*> byName;
  Log log;
};

TEST_F(Window, SetFocusOnTheActiveControlDoesNothing) {
  for (const char* name : {"scrollA", "spin1", "radio1", "button"}) {
    TWinControl* c = FocusOn(name);
    c->SetFocus();
    // Asks for the same thing by the form's route as well; neither call may log an exit, as the
    // control never loses the focus.
    form.Window()->FocusControl(c);
    EXPECT_TRUE(log.empty()) << name;
    EXPECT_EQ(Active(), name);
  }
}

struct MoveCase {
  const char* from;
  const char* to;
};
// Lets GoogleTest print a case as "spin1->scrollA" in its messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.from << "->" << c.to; }

class FocusMove : public Window, public ::testing::WithParamInterface<MoveCase> {};

// The log is compared right after SetFocus with no event loop run, so an exit event that was
// merely queued would fail here. The log must also hold exactly one entry: the control gaining the
// focus adds none.
TEST_P(FocusMove, TheControlLosingTheFocusExitsBeforeSetFocusReturns) {
  FocusOn(GetParam().from);
  byName.at(GetParam().to)->SetFocus();
  // Nothing processed in between.
  EXPECT_EQ(log, (Log{std::string("exit ") + GetParam().from}));
  EXPECT_EQ(Active(), GetParam().to);
  EXPECT_EQ(Focused(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Form, FocusMove,
                         ::testing::Values(MoveCase{"spin1", "scrollA"}, MoveCase{"scrollA", "spin1"},
                                           MoveCase{"radio1", "button"}, MoveCase{"button", "spin2"},
                                           MoveCase{"spin2", "scrollB"}, MoveCase{"scrollB", "radio1"}));

TEST_F(Window, AnExitHandlerThatMovesTheFocusWins) {
  FocusOn("spin1");
  // Replaces the handler from Add, so it logs the exit itself. The inner SetFocus runs while
  // button->SetFocus() is still under way; the outer move must then give up, and spin1 must not
  // exit a second time.
  spin1->OnExit = [this](TObject*) {
    log.push_back("exit spin1");
    scrollA->SetFocus();
  };
  button->SetFocus();
  EXPECT_EQ(Active(), "scrollA");
  EXPECT_EQ(Focused(), "scrollA");
  EXPECT_FALSE(QtWidget(*button)->hasFocus());
  // The button never got the focus, so it has no exit event of its own.
  EXPECT_EQ(log, (Log{"exit spin1"}));
  // Runs whatever is still pending, to show that no delayed focus change hands the focus to the
  // button after all.
  Settle();
  EXPECT_EQ(Focused(), "scrollA");
}

// A focus accelerator pressed in a field whose exit moves the focus (the
// window's redraw does) still leads to its own control, after the exit.
TEST_F(Window, AFocusAcceleratorGoesOnAfterAnExitThatMovedTheFocus) {
  form.Window()->AddFocusAccelerator(U'w', scrollB);
  FocusOn("spin1");
  spin1->OnExit = [this](TObject*) {
    log.push_back("exit spin1");
    scrollA->SetFocus();
  };
  // Calls the form directly, as if the focused widget had left Alt+W unused. spin1 exits and its
  // handler puts the focus on scrollA; the accelerator then carries on to scrollB, which makes
  // scrollA exit too. Unlike the plain SetFocus in the test before, the first target isn't
  // dropped.
  EXPECT_TRUE(form.Window()->KeyNotTaken(0, U'w', ssAlt));
  EXPECT_EQ(log, (Log{"exit spin1", "exit scrollA"}));
  EXPECT_EQ(Active(), "scrollB");
  Settle();
  EXPECT_EQ(Focused(), "scrollB");
}

TEST_F(Window, AUserFocusChangeRunsTheExitEvent) {
  FocusOn("spin1");
  QTest::mouseClick(QtWidget(*spin2), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(log, (Log{"exit spin1"}));
  EXPECT_EQ(Active(), "spin2");
}

// One key press: focus names the control that receives it, log is the complete list of expected
// events. If ascii isn't 0 it is sent and key is ignored, which is why those cases carry
// Key_unknown. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique within its suite.
struct KeyCase {
  const char* name;
  const char* focus;
  char ascii;  // 0: key
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  Log log;
};
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class WindowKey : public Window, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKey, ReachesTheRightButton) {
  const KeyCase k = GetParam();
  FocusOn(k.focus);
  if (k.ascii) {
    QTest::keyClick(QApplication::focusWidget(), k.ascii, k.mods);
  } else {
    QTest::keyClick(QApplication::focusWidget(), k.key, k.mods);
  }
  // Compares the whole log, so an extra exit or a second click fails as surely as a missing one.
  EXPECT_EQ(log, k.log);
}

// No exit is expected before the click: Esc triggers the button without moving the focus. The
// value fields give no click, and neither does Esc with a modifier.
INSTANTIATE_TEST_SUITE_P(
    Escape, WindowKey,
    ::testing::Values(KeyCase{"from_scroll_bar", "scrollA", 0, Qt::Key_Escape, {}, {"click button"}},
                      KeyCase{"from_untabbed_scroll_bar", "scrollB", 0, Qt::Key_Escape, {}, {"click button"}},
                      KeyCase{"from_radio_button", "radio1", 0, Qt::Key_Escape, {}, {"click button"}},
                      KeyCase{"from_the_button", "button", 0, Qt::Key_Escape, {}, {"click button"}},
                      KeyCase{"not_from_value_field", "spin1", 0, Qt::Key_Escape, {}, {}},
                      KeyCase{"not_from_second_value_field", "spin2", 0, Qt::Key_Escape, {}, {}},
                      KeyCase{"not_with_shift", "scrollA", 0, Qt::Key_Escape, Qt::ShiftModifier, {}},
                      KeyCase{"not_with_ctrl", "scrollA", 0, Qt::Key_Escape, Qt::ControlModifier, {}},
                      KeyCase{"not_with_alt", "radio1", 0, Qt::Key_Escape, Qt::AltModifier, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The button's letter clicks it where the focus stands, so no exit is logged. A radio button's
// letter moves the focus first, hence the exit before the click, and a button already selected
// gives the exit alone. Outside a value field the bare letter is enough; inside one it takes Alt.
// Ctrl with the letter does nothing.
INSTANTIATE_TEST_SUITE_P(
    Accelerator, WindowKey,
    ::testing::Values(
        KeyCase{"alt_e_from_scroll_bar", "scrollA", 'e', Qt::Key_unknown, Qt::AltModifier, {"click button"}},
        KeyCase{"e_from_scroll_bar", "scrollA", 'e', Qt::Key_unknown, {}, {"click button"}},
        KeyCase{"shift_e_from_scroll_bar", "scrollA", 'E', Qt::Key_unknown, Qt::ShiftModifier, {"click button"}},
        KeyCase{"e_from_radio_button", "radio1", 'e', Qt::Key_unknown, {}, {"click button"}},
        KeyCase{"alt_e_from_value_field", "spin1", 'e', Qt::Key_unknown, Qt::AltModifier, {"click button"}},
        KeyCase{"s_from_scroll_bar", "scrollA", 's', Qt::Key_unknown, {}, {"exit scrollA", "click radio2"}},
        KeyCase{"alt_s_from_scroll_bar",
                "scrollA",
                's',
                Qt::Key_unknown,
                Qt::AltModifier,
                {"exit scrollA", "click radio2"}},
        KeyCase{
            "alt_s_from_value_field", "spin1", 's', Qt::Key_unknown, Qt::AltModifier, {"exit spin1", "click radio2"}},
        KeyCase{"v_from_button", "button", 'v', Qt::Key_unknown, {}, {"exit button", "click radio3"}},
        KeyCase{"i_selected_already", "scrollA", 'i', Qt::Key_unknown, {}, {"exit scrollA"}},
        KeyCase{"e_in_value_field", "spin1", 'e', Qt::Key_unknown, {}, {}},
        KeyCase{"s_in_value_field", "spin2", 's', Qt::Key_unknown, {}, {}},
        KeyCase{"ctrl_e", "scrollA", 'e', Qt::Key_unknown, Qt::ControlModifier, {}},
        KeyCase{"letter_without_accelerator", "scrollA", 'x', Qt::Key_unknown, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Space, WindowKey,
    ::testing::Values(KeyCase{"clicks_the_focused_button", "button", ' ', Qt::Key_unknown, {}, {"click button"}},
                      KeyCase{"nothing_on_a_scroll_bar", "scrollA", ' ', Qt::Key_unknown, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, AnAcceleratorSelectsItsRadioButtonAndGivesItTheFocus) {
  FocusOn("scrollA");
  QTest::keyClick(QtWidget(*scrollA), 's', Qt::AltModifier);
  EXPECT_TRUE(radio[1]->Checked());
  EXPECT_FALSE(radio[0]->Checked());
  EXPECT_FALSE(radio[2]->Checked());
  EXPECT_EQ(Active(), "radio2");
  EXPECT_EQ(Focused(), "radio2");
}

// Types exactly the accelerator letters of the button and the three radio buttons. None may act,
// and the field must refuse them as text too, so it still reads 4.
TEST_F(Window, ALetterTypedIntoAValueFieldLeavesEverything) {
  FocusOn("spin1");
  QTest::keyClicks(QtWidget(*spin1), "esvi");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(radio[0]->Checked());
  EXPECT_EQ(spin1->Text(), "4");
  EXPECT_EQ(Active(), "spin1");
}

struct TabCase {
  const char* name;
  int checked;  // index of the selected radio button
  Qt::KeyboardModifiers mods;
  // The control focused after each Tab, starting from scrollA. Each list ends with scrollA, so it
  // covers one full round.
  Log order;
};
std::ostream& operator<<(std::ostream& out, const TabCase& c) { return out << c.name; }

class TabOrder : public Window, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, VisitsTheTabStopsInTabOrder) {
  // Tab stops only at the selected radio button, so the selection is made before the round begins.
  // With index 1, going forward gives spin1 (1), button (2), radio2 (6), spin2 (8) and scrollA (0)
  // again; scrollB (3) is passed over.
  radio[GetParam().checked]->SetChecked(true);
  FocusOn("scrollA");
  Log visited;
  for (std::size_t i = 0; i < GetParam().order.size(); ++i) {
    // Looks up the focus widget anew each time, because every Tab must go to the control the
    // previous one reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, GetParam().mods);
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, GetParam().order);
  EXPECT_EQ(Active(), GetParam().order.back());
}

INSTANTIATE_TEST_SUITE_P(
    Form, TabOrder,
    ::testing::Values(TabCase{"forward", 0, {}, {"spin1", "button", "radio1", "spin2", "scrollA"}},
                      TabCase{"backward", 0, Qt::ShiftModifier, {"spin2", "radio1", "button", "spin1", "scrollA"}},
                      TabCase{"forward_second_mode", 1, {}, {"spin1", "button", "radio2", "spin2", "scrollA"}},
                      TabCase{"forward_third_mode", 2, {}, {"spin1", "button", "radio3", "spin2", "scrollA"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window smaller than its controls scrolls: a control that gets the focus
// is scrolled into view; grown large enough again, it shows everything from
// its origin and has no scroll bars.
TEST_F(Window, ScrollsAControlThatGetsTheFocusIntoView) {
  TForm* w = form.Window();
  EXPECT_EQ(Scrolled(w), QPoint());
  // The two TScrollBar controls are themselves QScrollBar children of the window, so a count of 2
  // means that the form has no bars of its own yet.
  EXPECT_TRUE(QtWidget(*w)->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly).size() == 2)
      << "only the two sliders while everything fits";
  // The button reaches to x = 393 and y = 125, beyond 250 by 90 both ways, so the form must scroll
  // in both directions to show it.
  w->SetBounds(0, 0, 250, 90);
  Settle();
  button->SetFocus();
  Settle();
  // What remains visible once both scroll bars have taken their strip at the right and bottom. It
  // holds for both checks below, as the window keeps its size until then.
  const QRect view(0, 0, QtWidget(*w)->width() - TForm::kScrollBarExtent, QtWidget(*w)->height() - TForm::kScrollBarExtent);
  EXPECT_TRUE(view.contains(QtWidget(*button)->geometry())) << QtWidget(*button)->x() << ", " << QtWidget(*button)->y();
  EXPECT_EQ(QtWidget(*button)->pos(), QPoint(300, 100) - Scrolled(w));
  EXPECT_GT(Scrolled(w).x(), 0);
  EXPECT_GT(Scrolled(w).y(), 0);
  // scrollA lies at (10, 10), so this tests scrolling back towards the origin.
  scrollA->SetFocus();
  Settle();
  EXPECT_TRUE(view.contains(QtWidget(*scrollA)->geometry())) << QtWidget(*scrollA)->x() << ", " << QtWidget(*scrollA)->y();
  // Larger than the extent of all the controls, 393 by 133, so the offset must return to zero.
  w->SetBounds(0, 0, 500, 400);
  Settle();
  EXPECT_EQ(Scrolled(w), QPoint());
  EXPECT_EQ(QtWidget(*button)->pos(), QPoint(300, 100));
  for (QScrollBar* bar : QtWidget(*w)->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Skips the two controls, which are bars of the same Qt class. The form's own bars may still
    // exist at this point, but must be hidden.
    if (bar != QtWidget(*scrollA) && bar != QtWidget(*scrollB)) {
      EXPECT_FALSE(bar->isVisible());
    }
  }
}

}  // namespace

// A scroll bar that counts how many of its kind went.
class CountedBar : public TScrollBar {
 public:
  explicit CountedBar(TForm* form, int& gone) : TScrollBar(form), gone_(gone) {}
  ~CountedBar() override { ++gone_; }

 private:
  // Refers to the test's counter, which therefore has to outlive the bar.
  int& gone_;
};

// A control kept by a window goes with it, its widget with it; one that goes
// before leaves the window's list, its active control and its accelerators.
TEST(WindowControls, AreKeptByTheirWindowUntilEitherGoes) {
  int barsGone = 0;
  // Made on the heap so that the test itself decides when the window goes.
  auto* form = new TForm();
  auto* field = new TSpinEdit(form);
  auto* bar = new CountedBar(form, barsGone);
  form->AddFocusAccelerator(U'a', field);
  EXPECT_EQ(form->Controls(), (std::vector<TControl*>{field, bar}));
  EXPECT_EQ(ControlOf(QtWidget(*field)), field);
  EXPECT_EQ(FormOf(QtWidget(*bar)), form);
  EXPECT_EQ(QtWidget(*bar)->parentWidget(), QtWidget(*form));
  form->FocusControl(field);
  ASSERT_EQ(form->ActiveControl(), field);

  // A QPointer turns null when its object is destroyed, so it can be checked after the delete
  // where a plain pointer would dangle.
  QPointer<QWidget> fieldWidget = QtWidget(*field);
  // Deletes a control its window still keeps. It must take itself off the window's list, or
  // deleting the form below would destroy it again.
  delete field;
  EXPECT_TRUE(fieldWidget.isNull());
  EXPECT_EQ(form->Controls(), (std::vector<TControl*>{bar}));
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_FALSE(form->KeyNotTaken(0, U'A', 0)) << "the accelerator went with its control";

  QPointer<QWidget> barWidget = QtWidget(*bar);
  QPointer<QWidget> window = QtWidget(*form);
  delete form;
  // Exactly 1: the bar was destroyed with the form, once, and through its own destructor.
  EXPECT_EQ(barsGone, 1);
  EXPECT_TRUE(barWidget.isNull());
  EXPECT_TRUE(window.isNull());

  // Made without a window, the control is its maker's.
  TScrollBar alone(nullptr);
  // Having no form and no parent widget, nothing else destroys it: it ends with this scope. Its
  // widget still leads back to it through ControlOf.
  EXPECT_EQ(alone.Form(), nullptr);
  EXPECT_EQ(QtWidget(alone)->parentWidget(), nullptr);
  EXPECT_EQ(ControlOf(QtWidget(alone)), &alone);
}
