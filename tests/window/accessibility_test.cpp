// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: a name for every control it can
// see, roles and descriptions that say what the controls and views are, the
// labels beside the controls, and the sliders' values with their unit.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>

#include "platform/qt/accessibility.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString Text(QWidget* w, QAccessible::Text t) { return Accessible(w)->text(t); }

// The program's TApplication installs our interfaces; the tests' main makes
// a bare QApplication, so every suite here installs them itself.
template <class Base>
class WithAccessibility : public Base {
 public:
  static void SetUpTestSuite() { InstallAccessibility(); }

 protected:
  FormUnderTest form;
};

struct Expected {
  const char* control;
  QWidget* (*widget)();
  const char* name;  // UTF-8
  QAccessible::Role role;
  TLabel* (*label)();    // the label beside the control, if any
  const char* mentions;  // something the description must tell
};
void PrintTo(const Expected& e, std::ostream* os) { *os << e.control; }

const Expected kControls[] = {
    {"Form1", []() -> QWidget* { return QtWidget(*Form1); }, "Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001",
     QAccessible::Window, nullptr, "Zeigerbild"},
    {"PaintBox1", []() -> QWidget* { return QtWidget(*Form1->PaintBox1); }, "Intensitätsverlauf", QAccessible::Chart, nullptr,
     "Spalte für Spalte"},
    {"PaintBox2", []() -> QWidget* { return QtWidget(*Form1->PaintBox2); }, "Zeigerbild", QAccessible::Graphic, nullptr,
     "Resultierende in Rot"},
    {"ScrollBar1", []() -> QWidget* { return QtWidget(*Form1->ScrollBar1); }, "Wegdifferenz", QAccessible::Slider,
     [] { return Form1->Label1; }, "Pixel"},
    {"ScrollBar2", []() -> QWidget* { return QtWidget(*Form1->ScrollBar2); }, "Wellenlänge", QAccessible::Slider,
     [] { return Form1->Label2; }, "Pixel"},
    {"SpinEdit1", []() -> QWidget* { return QtWidget(*Form1->SpinEdit1); }, "Anzahl der Spalte", QAccessible::SpinBox,
     [] { return Form1->Label3; }, "1 bis 100"},
    // Its label only in the multiple-slit mode: see OpenFractionLabel below.
    {"SpinEdit2", []() -> QWidget* { return QtWidget(*Form1->SpinEdit2); }, "Offener Anteil in Prozent",
     QAccessible::SpinBox, nullptr, "1 bis 99"},
    {"RadioGroup1", []() -> QWidget* { return QtWidget(*Form1->RadioGroup1); }, "Anordnung", QAccessible::Grouping, nullptr,
     "Einzelspalt"},
    {"RadioButton1", []() -> QWidget* { return QtWidget(*Form1->RadioButton1); }, "Ideales Gitter", QAccessible::RadioButton,
     nullptr, "Elementarwelle"},
    {"RadioButton2", []() -> QWidget* { return QtWidget(*Form1->RadioButton2); }, "Einzelspalt", QAccessible::RadioButton,
     nullptr, "50 Elementarwellen"},
    {"RadioButton3", []() -> QWidget* { return QtWidget(*Form1->RadioButton3); }, "Vielfachspalt", QAccessible::RadioButton,
     nullptr, "offener Anteil"},
    {"Button1", []() -> QWidget* { return QtWidget(*Form1->Button1); }, "Ende", QAccessible::Button, nullptr, "Esc"},
    {"SpinEdit1Up", []() -> QWidget* { return UpButtonOf(*Form1->SpinEdit1); }, "Anzahl der Spalte erhöhen",
     QAccessible::Button, nullptr, ""},
    {"SpinEdit2Down", []() -> QWidget* { return DownButtonOf(*Form1->SpinEdit2); }, "Offenen Anteil verringern",
     QAccessible::Button, nullptr, ""},
};

class ControlDescription : public WithAccessibility<::testing::TestWithParam<Expected>> {};

TEST_P(ControlDescription, NameRoleDescriptionAndLabel) {
  const Expected& e = GetParam();
  QAccessibleInterface* a = Accessible(e.widget());
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->isValid());
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(), e.name);
  EXPECT_EQ(a->role(), e.role);
  const QString description = a->text(QAccessible::Description);
  if (*e.mentions) {
    EXPECT_TRUE(description.contains(QString::fromUtf8(e.mentions))) << description.toStdString();
  }
  if (e.label) {
    QAccessibleInterface* label = Accessible(QtWidget(*e.label()));
    const auto labels = a->relations(QAccessible::Label);
    EXPECT_EQ(labels.size(), 1);
    EXPECT_TRUE(!labels.isEmpty() && labels.first().first == label) << "not labelled by its label";
  }
}

INSTANTIATE_TEST_SUITE_P(Window, ControlDescription, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.control); });

class AccessibleWindow : public WithAccessibility<::testing::Test> {};

// Walks the whole tree below the window as a screen reader does, in each
// mode, since the modes hide and show the value fields.
TEST_F(AccessibleWindow, EveryVisibleControlInTheTreeHasAName) {
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ClickMode(mode);
    QSet<QObject*> reached;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr);
        auto* w = qobject_cast<QWidget*>(child->object());
        ASSERT_NE(w, nullptr);
        const std::string where = std::string(w->metaObject()->className()) + " under " +
                                  node->text(QAccessible::Name).toStdString();
        EXPECT_EQ(child->parent(), node) << where;
        EXPECT_EQ(child->state().invisible, !w->isVisible()) << where;
        if (w->isVisible()) {
          EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty()) << where;
        }
        reached.insert(w);
        walk(child);
      }
    };
    walk(Accessible(QtWidget(*Form1)));
    const QList<QWidget*> all = QtWidget(*Form1)->findChildren<QWidget*>();
    EXPECT_EQ(reached, QSet<QObject*>(all.begin(), all.end()));
  }
}

// Label4 stands beside the open fraction only in the multiple-slit mode; in
// the others the field is hidden and the label says "(Elementarwellen)" or
// nothing, and names no field.
TEST_F(AccessibleWindow, OpenFractionIsLabelledOnlyWhereItsLabelStandsBesideIt) {
  for (int mode : {3, 1, 2, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ClickMode(mode);
    const auto labels = Accessible(QtWidget(*Form1->SpinEdit2))->relations(QAccessible::Label);
    const auto named = Accessible(QtWidget(*Form1->Label4))->relations(QAccessible::Labelled);
    if (mode == 3) {
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.first().first, Accessible(QtWidget(*Form1->Label4)));
      ASSERT_EQ(named.size(), 1);
      EXPECT_EQ(named.first().first, Accessible(QtWidget(*Form1->SpinEdit2)));
      // One name for the reader: the label says the field's, in words.
      EXPECT_EQ(Text(QtWidget(*Form1->Label4), QAccessible::Name), Text(QtWidget(*Form1->SpinEdit2), QAccessible::Name));
    } else {
      EXPECT_TRUE(labels.isEmpty());
      EXPECT_TRUE(named.isEmpty());
      EXPECT_EQ(Text(QtWidget(*Form1->Label4), QAccessible::Name).toStdString(), Form1->Label4->Caption());
    }
  }
}

struct FieldCase {
  const char* name;
  TSpinEdit* (*field)();
  int min, max;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

const FieldCase kFields[] = {
    {"SlitCount", [] { return Form1->SpinEdit1; }, 1, 100},
    {"OpenFraction", [] { return Form1->SpinEdit2; }, 1, 99},
};

class FieldAsSpinBox : public WithAccessibility<::testing::TestWithParam<FieldCase>> {};

// A reader hears a value field as a spin box: its number with its range,
// text it can read, and edits that change the field as typing would not
// (no key filter), applied when the field is left.
TEST_P(FieldAsSpinBox, HasValueRangeAndText) {
  const FieldCase& c = GetParam();
  ClickMode(3);
  TSpinEdit* field = c.field();
  QAccessibleInterface* a = Accessible(QtWidget(*field));
  QAccessibleValueInterface* value = a->valueInterface();
  QAccessibleTextInterface* text = a->textInterface();
  QAccessibleEditableTextInterface* edit = a->editableTextInterface();
  ASSERT_TRUE(value && text && edit);
  EXPECT_EQ(value->currentValue().toInt(), field->Value());
  EXPECT_EQ(value->minimumValue().toInt(), c.min);
  EXPECT_EQ(value->maximumValue().toInt(), c.max);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);
  EXPECT_EQ(text->text(0, text->characterCount()), QtWidget(*field)->text());
  EXPECT_EQ(a->text(QAccessible::Value), QtWidget(*field)->text());

  value->setCurrentValue(c.max + 50);  // clamped, as the field clamps every write
  EXPECT_EQ(QtWidget(*field)->text(), QString::number(c.max));
  EXPECT_EQ(value->currentValue().toInt(), c.max);
  edit->replaceText(0, text->characterCount(), QStringLiteral("7"));
  EXPECT_EQ(QtWidget(*field)->text(), "7");
  EXPECT_EQ(text->characterCount(), 1);
  EXPECT_TRUE(text->characterRect(0).isValid());
  EXPECT_FALSE(text->characterRect(1).isValid());
  EXPECT_TRUE(a->state().editable);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldAsSpinBox, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode buttons stand in front of the frame, as the window's children; a
// reader learns from their label that the frame "Anordnung" is their group,
// and can press them.
TEST_F(AccessibleWindow, ModeButtonsAreOneGroupLabelledByTheirFrame) {
  QAccessibleInterface* group = Accessible(QtWidget(*Form1->RadioGroup1));
  TRadioButton* buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3};
  for (int pressed = 2; pressed >= 0; --pressed) {
    QAccessibleInterface* a = Accessible(QtWidget(*buttons[pressed]));
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("pressed " + std::to_string(pressed + 1) + ", button " + std::to_string(i + 1));
      QAccessibleInterface* b = Accessible(QtWidget(*buttons[i]));
      const auto labels = b->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.first().first, group);
      EXPECT_TRUE(b->state().checkable);
      EXPECT_EQ(b->state().checked, i == pressed);
    }
  }
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(State.WavesPerSlit, 1);  // the press ran the mode's handler
}

TEST_F(AccessibleWindow, MovingThePathDifferenceChangesItsValueText) {
  TScrollBar* bar = Form1->ScrollBar1;
  ASSERT_EQ(QApplication::focusWidget(), QtWidget(*bar));
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value), "0 Pixel");
  PressKey(Qt::Key_Right);
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value), "1 Pixel");
  DragThumb(bar, {120, 250});
  EXPECT_EQ(bar->Position(), 250);
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value), "250 Pixel");
  PressKey(Qt::Key_Home);
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value), "0 Pixel");
}

struct SliderCase {
  const char* name;
  TScrollBar* (*bar)();
  TLabel* (*readout)();  // the number the window shows beside the slider
  int minimum;           // the least position the window keeps
  int set;               // through the value interface, as a screen reader would
  int position;          // where the slider ends up
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

const SliderCase kSliders[] = {
    {"PathDifference", [] { return Form1->ScrollBar1; }, [] { return Form1->Label5; }, 0, 57, 57},
    {"PathDifferenceBeyondMax", [] { return Form1->ScrollBar1; }, [] { return Form1->Label5; }, 0, 10000, 484},
    {"Wavelength", [] { return Form1->ScrollBar2; }, [] { return Form1->Label6; }, 20, 75, 75},
    // The wavelength's change handler raises it to 20 at once.
    {"WavelengthBelowItsMinimum", [] { return Form1->ScrollBar2; }, [] { return Form1->Label6; }, 20, 5, 20},
};

class SliderValue : public WithAccessibility<::testing::TestWithParam<SliderCase>> {};

TEST_P(SliderValue, SaysTheNumberTheWindowShowsWithItsUnit) {
  const SliderCase& c = GetParam();
  TScrollBar* bar = c.bar();
  QAccessibleValueInterface* value = Accessible(QtWidget(*bar))->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value).toStdString(), c.readout()->Caption() + " Pixel");
  EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
  EXPECT_EQ(value->maximumValue().toInt(), bar->Max());
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);

  value->setCurrentValue(c.set);
  EXPECT_EQ(bar->Position(), c.position);
  EXPECT_EQ(value->currentValue().toInt(), c.position);
  EXPECT_EQ(c.readout()->Caption(), std::to_string(c.position));
  EXPECT_EQ(Text(QtWidget(*bar), QAccessible::Value).toStdString(), std::to_string(c.position) + " Pixel");
  ExpectConsistentViews("after the value interface moved the slider");
}

INSTANTIATE_TEST_SUITE_P(Sliders, SliderValue, ::testing::ValuesIn(kSliders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
