// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' rules (platform/control_rules.hpp) against what Qt's own
// widgets do on the desktop, over tables of cases: a slider's keys, wheel,
// parts and drag, and a field's selection when the focus arrives.
#include "platform/control_rules.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QAbstractButton>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/button.hpp"
#include "platform/focus_rules.hpp"
#include "platform/key_codes.hpp"
#include "platform/qt/key_codes.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform_fixture.hpp"
#include "../support/wait_for.hpp"

namespace {
using control_rules::TSliderPart;

// Qt's own horizontal scroll bar with the steps the program's slider has.
std::unique_ptr<QScrollBar> QtSlider(int min, int max, int position, int width = 200, int height = 16) {
  auto bar = std::make_unique<QScrollBar>(Qt::Horizontal);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->resize(width, height);
  bar->setValue(position);
  return bar;
}

struct KeyCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  int min, max, position;
};

std::string Describe(const KeyCase& c) {
  std::ostringstream out;
  out << "key 0x" << std::hex << c.key << std::dec << " modifiers 0x" << std::hex << c.modifiers.toInt() << std::dec
      << " on " << c.min << ".." << c.max << " at " << c.position;
  return out.str();
}

const std::vector<int> kSliderKeys = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
const std::vector<std::pair<int, int>> kRanges = {{0, 50}, {0, 484}, {3, 3}, {-5, 7}, {400, 800}};

// Qt's scroll bar steps a horizontal bar forward with Left and back with
// Right; the classic desktop (and the program's slider with its own key
// handling) the other way round. Every other key is Qt's.
TEST(SliderKeyRule, GivesWhatQtsScrollBarGivesForPlainKeys) {
  int cases = 0;
  for (const int key : kSliderKeys) {
    for (const auto& [min, max] : kRanges) {
      for (const int position : {min, (min + max) / 2, max}) {
        const KeyCase c{key, Qt::NoModifier, min, max, position};
        auto qt = QtSlider(min, max, position);
        const bool sideways = key == Qt::Key_Left || key == Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, sideways ? (key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left) : key,
                        Qt::NoModifier);
        QApplication::sendEvent(qt.get(), &press);
        const auto rule = control_rules::SliderKey(min, max, position, KeyCodeOf(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier)), 0);
        ASSERT_TRUE(rule.has_value()) << Describe(c);
        EXPECT_EQ(*rule, qt->value()) << Describe(c);
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, 120);
}

// The program's slider on the desktop takes the same keys, with Alt or Ctrl
// the arrows only as the window's (accelerators).
TEST(SliderKeyRule, IsWhatTheDesktopsSliderDoesWithModifiers) {
  ShownForm form;
  auto* bar = new TScrollBar(form.Window());
  bar->SetBounds(10, 10, 200, 16);
  bar->SetMax(50);
  form.Show();
  bar->SetFocus();
  for (const int key : kSliderKeys) {
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                             Qt::KeyboardModifiers(Qt::AltModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier)}) {
      const KeyCase c{key, mods, 0, 50, 25};
      bar->SetPosition(25);
      QKeyEvent press(QEvent::KeyPress, key, mods);
      QApplication::sendEvent(QtWidget(*bar), &press);
      const auto rule = control_rules::SliderKey(0, 50, 25, KeyCodeOf(press), ShiftStateOf(mods));
      EXPECT_EQ(rule.has_value(), press.isAccepted()) << Describe(c);
      EXPECT_EQ(rule.value_or(25), bar->Position()) << Describe(c);
    }
  }
}

// A turn of the wheel: its angles (eighths of a degree) and the modifiers.
struct Turn {
  int x, y;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
struct WheelCase {
  const char* name;
  int min, max, position;
  std::vector<Turn> turns;
};

TEST(SliderWheelRule, GivesWhatQtsScrollBarGivesTurnByTurn) {
  const std::vector<WheelCase> cases = {
      {"two notches down, one up", 0, 484, 100, {{0, -120}, {0, -120}, {0, 120}}},
      {"up at the start", 0, 484, 0, {{0, 120}, {0, -120}}},
      {"down at the end", 0, 484, 484, {{0, -120}, {0, 120}}},
      {"thirds of a notch", 0, 50, 10, {{0, -40}, {0, -40}, {0, -40}, {0, 40}}},
      {"tenths of a notch", 0, 50, 10, {{0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, 12}}},
      {"a wheel turned sideways", 0, 50, 10, {{-120, 0}, {120, 0}, {120, 0}}},
      {"a touchpad's diagonal", 0, 50, 10, {{10, -120}, {-120, 10}}},
      {"with Shift and Ctrl", 0, 50, 10,
       {{0, -120, Qt::ShiftModifier}, {0, -60, Qt::ControlModifier}, {0, 240, Qt::ControlModifier}}},
      {"fast turns", 0, 50, 10, {{0, -360}, {0, -480}, {0, 720}}},
      // A touchpad's two-finger scroll as the page gets it: Chromium's 120 px
      // in wheel events of 3 to 7 px, an eighth of a degree each, and
      // Firefox's 4 px at a time, three eighths each; then back.
      {"a touchpad's pixels in Chromium", 0, 50, 10,
       {{0, -3}, {0, -3}, {0, -4}, {0, -3}, {0, -7}, {0, -6}, {0, -7}, {0, -7}, {0, -6}, {0, -7}, {0, -7}, {0, -6},
        {0, -7}, {0, -7}, {0, -6}, {0, -7}, {0, -7}, {0, -6}, {0, -7}, {0, -7}, {0, 5}, {0, 7}, {0, 7}, {0, 7}}},
      {"a touchpad's pixels in Firefox", 0, 50, 48,
       {{0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12},
        {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, -12}, {0, 12}}},
  };
  for (const WheelCase& c : cases) {
    auto qt = QtSlider(c.min, c.max, c.position);
    control_rules::TWheelRest rest;
    int position = c.position;
    for (std::size_t i = 0; i < c.turns.size(); ++i) {
      const Turn& t = c.turns[i];
      QWheelEvent wheel(QPointF(100, 8), QPointF(100, 8), QPoint(), QPoint(t.x, t.y), Qt::NoButton, t.modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(qt.get(), &wheel);
      const auto next = control_rules::SliderWheel(rest, c.min, c.max, position, t.x, t.y, ShiftStateOf(t.modifiers));
      if (next) position = *next;
      EXPECT_EQ(position, qt->value()) << c.name << ", turn " << i + 1;
      EXPECT_EQ(next.has_value(), wheel.isAccepted()) << c.name << ", turn " << i + 1;
    }
  }
}

// The style's description of a scroll bar as it stands.
QStyleOptionSlider OptionOf(const QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  return option;
}

QRect QtPart(const QScrollBar& bar, QStyle::SubControl part) {
  const QStyleOptionSlider option = OptionOf(bar);
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

TSliderPart PartOf(QStyle::SubControl c) {
  switch (c) {
    case QStyle::SC_ScrollBarSubLine: return TSliderPart::Back;
    case QStyle::SC_ScrollBarAddLine: return TSliderPart::Forward;
    case QStyle::SC_ScrollBarSubPage: return TSliderPart::TrackBack;
    case QStyle::SC_ScrollBarAddPage: return TSliderPart::TrackForward;
    case QStyle::SC_ScrollBarSlider: return TSliderPart::Thumb;
    default: return TSliderPart::None;
  }
}

QRect Q(const TRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

struct GeometryCase {
  int width, min, max;
};
const std::vector<GeometryCase> kGeometry = {{200, 0, 50}, {400, 0, 484}, {515, 0, 484}, {200, 0, 3},
                                             {96, 0, 100}, {60, 5, 5},    {300, -20, 20}};

// The style's parts of the program's slider, and the part Qt's hit test
// finds at every column, for positions across the range.
TEST(SliderGeometryRule, IsTheDesktopStylesColumnByColumn) {
  ShownForm form(700, 100);
  auto* bar = new TScrollBar(form.Window());
  form.Show();
  QScrollBar* qt = QtWidget(*bar);
  for (const GeometryCase& g : kGeometry) {
    bar->SetBounds(0, 0, g.width, 16);
    QtWidget(*bar)->setMinimum(g.min);
    bar->SetMax(g.max);
    for (int position = g.min; position <= g.max; position += std::max(1, (g.max - g.min) / 13)) {
      bar->SetPosition(position);
      const auto l = control_rules::SliderLayout(g.width, 16, g.min, g.max, position);
      const std::string where = std::to_string(g.width) + " px, " + std::to_string(g.min) + ".." +
                                std::to_string(g.max) + " at " + std::to_string(position);
      ASSERT_EQ(Q(l.thumb), QtPart(*qt, QStyle::SC_ScrollBarSlider)) << where;
      ASSERT_EQ(Q(l.back), QtPart(*qt, QStyle::SC_ScrollBarSubLine)) << where;
      ASSERT_EQ(Q(l.forward), QtPart(*qt, QStyle::SC_ScrollBarAddLine)) << where;
      ASSERT_EQ(Q(l.track), QtPart(*qt, QStyle::SC_ScrollBarGroove)) << where;
      const QStyleOptionSlider option = OptionOf(*qt);
      for (int x = -2; x < g.width + 2; ++x) {
        const QStyle::SubControl hit =
            qt->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, QPoint(x, 8), qt);
        ASSERT_EQ(control_rules::SliderPartAt(l, x), PartOf(hit)) << where << ", column " << x;
      }
      // A drag of the thumb's left edge to every column of the track.
      const int span = l.track.Width - l.thumb.Width;
      for (int left = l.track.Left - 3; left <= l.track.Left + span + 3; ++left) {
        ASSERT_EQ(control_rules::SliderDragPosition(l, g.min, g.max, left),
                  QStyle::sliderValueFromPosition(g.min, g.max, left - l.track.Left, span))
            << where << ", thumb dragged to " << left;
      }
    }
  }
}

// The path difference's slider of the 1024 x 768 window (528 px from 0 to
// 480 at x = 8): from 100 a click on the thumb's drawn left border (x = 120
// of the window) is a click into the track before it, which steps to 99.
TEST(SliderGeometryRule, AClickOnTheThumbsDrawnLeftBorderStepsBack) {
  const auto l = control_rules::SliderLayout(528, 16, 0, 480, 100);
  EXPECT_EQ(8 + l.thumb.Left - 1, 120);  // the column the thumb's picture starts at
  EXPECT_EQ(control_rules::SliderPartAt(l, 112), TSliderPart::TrackBack);
  EXPECT_EQ(control_rules::SliderPartStep(TSliderPart::TrackBack), -1);
  EXPECT_EQ(control_rules::SliderPartAt(l, 113), TSliderPart::Thumb);
  EXPECT_EQ(control_rules::SliderPartAt(l, 113 + 25), TSliderPart::Thumb);
  EXPECT_EQ(control_rules::SliderPartAt(l, 113 + 26), TSliderPart::TrackForward);
}

// The same columns clicked on the desktop's slider of that size: each click
// steps as the rule's part says.
TEST(SliderGeometryRule, ClicksOnTheDesktopsSliderStepAsThePartsSay) {
  ShownForm form(700, 100);
  auto* bar = new TScrollBar(form.Window());
  bar->SetBounds(8, 10, 528, 16);
  bar->SetMax(480);
  form.Show();
  for (const int from : {0, 100, 480}) {
    const auto l = control_rules::SliderLayout(528, 16, 0, 480, from);
    for (const int x : {0, 13, 14, l.thumb.Left - 2, l.thumb.Left - 1, l.thumb.Left, l.thumb.Right() - 1, l.thumb.Right(),
                        l.thumb.Right() + 1, 513, 514, 527}) {
      bar->SetPosition(from);
      QTest::mouseClick(QtWidget(*bar), Qt::LeftButton, Qt::NoModifier, QPoint(x, 8));
      const int wanted = std::clamp(from + control_rules::SliderPartStep(control_rules::SliderPartAt(l, x)), 0, 480);
      EXPECT_EQ(bar->Position(), wanted) << "from " << from << ", a click on column " << x;
    }
  }
}

// Tab, Shift+Tab and an accelerator select the field's text; a click and
// the program's own moves do not, as Qt's line edit does it.
TEST(FieldArrivalRule, SelectsAllWhereQtsLineEditDoes) {
  ShownForm form;
  form.Show();
  const std::vector<std::pair<Qt::FocusReason, control_rules::TArrival>> cases = {
      {Qt::TabFocusReason, control_rules::TArrival::Tab},
      {Qt::BacktabFocusReason, control_rules::TArrival::BackTab},
      {Qt::ShortcutFocusReason, control_rules::TArrival::Accelerator},
      {Qt::MouseFocusReason, control_rules::TArrival::Pointer},
      {Qt::OtherFocusReason, control_rules::TArrival::Program},
  };
  for (const auto& [reason, arrival] : cases) {
    auto* other = new QLineEdit(QtWidget(*form.Window()));
    auto* edit = new QLineEdit(QStringLiteral("46"), QtWidget(*form.Window()));
    other->show();
    edit->show();
    other->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return other->hasFocus(); }));
    edit->deselect();
    edit->setFocus(reason);
    ASSERT_TRUE(WaitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(edit->selectedText() == QStringLiteral("46"), control_rules::FieldSelectsAllOnArrival(arrival))
        << "focus reason " << reason;
    delete edit;
    delete other;
  }
}

TEST(FieldKeyRule, TakesTheLanguagesDecimalSeparator) {
  for (const auto& [language, locale] : {std::pair<const char*, QLocale>{"de", QLocale(QLocale::German, QLocale::Germany)},
                                        {"en", QLocale(QLocale::English, QLocale::UnitedKingdom)}}) {
    const char32_t separator = locale.decimalPoint().toUcs4().value(0);
    EXPECT_EQ(control_rules::DecimalSeparator(language), separator) << language;
    EXPECT_TRUE(control_rules::FieldTakesChar(separator, language)) << language;
    EXPECT_FALSE(control_rules::FieldTakesChar(separator == U',' ? U'.' : U',', language)) << language;
  }
  for (const char32_t ch : {U'0', U'9', U'+', U'-', char32_t(8), char32_t(27)}) EXPECT_TRUE(control_rules::FieldTakesChar(ch, "de"));
  for (const char32_t ch : {U'a', U' ', U'\r', U'e'}) EXPECT_FALSE(control_rules::FieldTakesChar(ch, "de"));
}

// The desktop's field under every key of the slider's table: it steps as
// the rule says, and the rule's step of 0 leaves the value.
TEST(FieldKeyRule, StepsTheDesktopsFieldAsItSays) {
  ShownForm form;
  auto* field = new TSpinEdit(form.Window());
  field->MinValue = 1;
  field->MaxValue = 49;
  field->SetBounds(10, 10, 45, 26);
  form.Show();
  field->SetFocus();
  for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Home, Qt::Key_End}) {
    field->SetValue(25);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QtWidget(*field), &press);
    EXPECT_EQ(field->Value(), 25 + control_rules::FieldKeyStep(KeyCodeOf(press))) << "key 0x" << std::hex << key;
  }
  EXPECT_EQ(control_rules::FieldKeyStep(VK_UP), 1);
  EXPECT_EQ(control_rules::FieldKeyStep(VK_DOWN), -1);
}

TEST(FieldExitRule, ClampsOnlyAValueOutOfRange) {
  EXPECT_EQ(control_rules::FieldValueOnExit(0, 1, 49), 0);
  EXPECT_EQ(control_rules::FieldValueOnExit(50, 1, 49), 50);
  EXPECT_FALSE(control_rules::FieldValueOnExit(1, 1, 49));
  EXPECT_FALSE(control_rules::FieldValueOnExit(49, 1, 49));
}

// A held spin button repeats as Qt's tool buttons do, which the page takes
// from the same figures.
TEST(PressRepeatRule, IsWhatQtsToolButtonsDo) {
  QToolButton plain;
  EXPECT_EQ(plain.autoRepeatDelay(), control_rules::kSpinButtonRepeat.delay);
  EXPECT_EQ(plain.autoRepeatInterval(), control_rules::kSpinButtonRepeat.interval);
  TSpinEdit field(nullptr);
  EXPECT_TRUE(UpButtonOf(field)->autoRepeat());
  EXPECT_EQ(UpButtonOf(field)->autoRepeatDelay(), control_rules::kSpinButtonRepeat.delay);
  EXPECT_EQ(UpButtonOf(field)->autoRepeatInterval(), control_rules::kSpinButtonRepeat.interval);
}

// Space on the desktop's button, pressed, held and released: after each key
// event the clicks so far, and whether the button took the event, are what
// the rule gives. A held key repeats as a browser repeats it (presses only)
// and as X does (a release and a press each time, both marked as repeats).
TEST(ButtonKeyRule, IsWhatTheDesktopsButtonDoes) {
  struct Key {
    bool press;
    bool repeated;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int key = Qt::Key_Space;
  };
  const Key press{true, false}, release{false, false}, pressAgain{true, true}, releaseAgain{false, true};
  const std::vector<std::pair<const char*, std::vector<Key>>> cases = {
      {"pressed and released", {press, release}},
      {"held, the browser's repeats", {press, pressAgain, pressAgain, pressAgain, pressAgain, release}},
      {"held, X's repeats", {press, releaseAgain, pressAgain, releaseAgain, pressAgain, release}},
      {"twice", {press, release, press, release}},
      {"released with no press before", {pressAgain, pressAgain, release}},
      {"Ctrl+Space", {{true, false, Qt::ControlModifier}, {false, false, Qt::ControlModifier}}},
      {"Shift+Space held", {{true, false, Qt::ShiftModifier}, {true, true, Qt::ShiftModifier}, {false, false, Qt::ShiftModifier}}},
      {"Enter", {{true, false, Qt::NoModifier, Qt::Key_Return}, {false, false, Qt::NoModifier, Qt::Key_Return}}},
      {"Enter held", {{true, false, Qt::NoModifier, Qt::Key_Return}, {true, true, Qt::NoModifier, Qt::Key_Return},
                      {false, false, Qt::NoModifier, Qt::Key_Return}}},
  };
  ShownForm form;
  auto* button = new TButton(form.Window());
  button->SetBounds(10, 10, 93, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form.Show();
  button->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return QtWidget(*button)->hasFocus(); }));
  for (const auto& [name, keys] : cases) {
    SCOPED_TRACE(name);
    clicks = 0;
    int ruleClicks = 0;
    bool down = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const Key& k = keys[i];
      QKeyEvent event(k.press ? QEvent::KeyPress : QEvent::KeyRelease, k.key, k.modifiers,
                      k.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"), k.repeated);
      event.setAccepted(true);
      QApplication::sendEvent(QtWidget(*button), &event);
      const std::uint16_t code = KeyCodeOf(event);
      const control_rules::TButtonKey rule =
          k.press ? control_rules::ButtonKeyDown(code, k.repeated)
                  : control_rules::ButtonKeyUp(code, k.repeated, down);
      if (rule == control_rules::TButtonKey::Press) down = true;
      if (rule == control_rules::TButtonKey::Click) ++ruleClicks;
      if (!k.press && !k.repeated) down = false;
      EXPECT_EQ(clicks, ruleClicks) << "after key event " << i;
      EXPECT_EQ(event.isAccepted(), rule != control_rules::TButtonKey::Window) << "key event " << i << " taken";
    }
    EXPECT_FALSE(QtWidget(*button)->property("down").toBool()) << "still down at the end";
  }
}

// A window's controls as the program's are: sliders (one no tab stop), a
// field, three radio buttons (one hidden), a button.
class RulesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TForm* f = form.Window();
    a = new TScrollBar(f);
    b = new TScrollBar(f);
    field = new TSpinEdit(f);
    r1 = new TRadioButton(f);
    r2 = new TRadioButton(f);
    r3 = new TRadioButton(f);
    button = new TButton(f);
    int top = 10, order = 0;
    for (TWinControl* c : std::vector<TWinControl*>{a, b, field, r1, r2, r3, button}) {
      c->SetBounds(10, top, 150, 20);
      top += 30;
      c->TabOrder = order++;
    }
    b->SetTabStop(false);
    r3->SetVisible(false);
    r1->SetChecked(true);
    f->ApplyTabOrder();
    form.Show();
  }
  std::vector<TWinControl*> Chain() const { return {a, b, field, r1, r2, r3, button}; }
  TWinControl* Focused() const { return dynamic_cast<TWinControl*>(ControlOf(QApplication::focusWidget())); }

  ShownForm form{400, 300};
  TScrollBar *a = nullptr, *b = nullptr;
  TSpinEdit* field = nullptr;
  TRadioButton *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
  TButton* button = nullptr;
};

// Tab and Shift+Tab round the desktop's window, from every control, land
// where the rule's chain says.
TEST_F(RulesWindow, TabGoesWhereTheChainRuleSays) {
  for (const bool back : {false, true}) {
    for (TWinControl* from : {static_cast<TWinControl*>(a), static_cast<TWinControl*>(field),
                              static_cast<TWinControl*>(r1), static_cast<TWinControl*>(button)}) {
      from->SetFocus();
      ASSERT_TRUE(WaitFor([&] { return Focused() == from; }));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
      TWinControl* wanted = control_rules::NextTabStop(Chain(), from, back);
      ASSERT_TRUE(WaitFor([&] { return Focused() == wanted; }))
          << (back ? "Shift+Tab" : "Tab") << " from control " << from->TabOrder << " went to "
          << (Focused() ? Focused()->TabOrder : -1) << ", the rule says " << (wanted ? wanted->TabOrder : -1);
    }
  }
}

// A check clears the others, as Qt's exclusive radio buttons do.
TEST_F(RulesWindow, ACheckClearsWhatTheRuleSays) {
  for (TRadioButton* r : {r2, r3, r1, r3}) {
    std::vector<bool> wanted;
    for (TRadioButton* x : {r1, r2, r3}) wanted.push_back(x == r || (x->Checked() && !control_rules::CheckClears(r, x)));
    r->SetChecked(true);
    std::vector<bool> seen;
    for (TRadioButton* x : {r1, r2, r3}) seen.push_back(x->Checked());
    EXPECT_EQ(seen, wanted) << "radio " << r->TabOrder << " checked";
  }
}

}  // namespace
