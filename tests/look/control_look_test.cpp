// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's controls against Qt's: each control type at the widths the
// window's layout gives and more, in each state it shows, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QCursor>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "look_fixture.hpp"
#include "platform/button.hpp"
#include "platform/form.hpp"
#include "platform/label.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"

namespace {

// Puts real controls on a shown form into a given size, text, focus or position, lets pending
// events run, and compares the window's pixels with what the look:: functions draw for the same
// values. The fixture holds the form and a spare button that takes the focus away; Make adds a
// control, Rendered cuts the renderer's picture of it, QtPixels cuts the window's, and Difference
// gives the verdict as a text that is empty when they agree. The renderer is mostly told the state
// through arguments, so each test has to bring the control into exactly that state before it takes
// the two pictures. One test leaves pixels aside and compares the slider thumb's rectangle with
// the style's.
TFont WindowFont(int height) {
  TFont f;
  f.Name = "MS Sans Serif";
  f.Height = height;
  return f;
}

// A shown window in the program's font, with a button that holds the focus
// when the control under test should not.
class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The field's cursor stays on instead of blinking.
    flashTime = QApplication::cursorFlashTime();
    // The flash time belongs to the whole application, which is why SetUp keeps the old value and
    // TearDown puts it back for the tests that follow in this process.
    QApplication::setCursorFlashTime(0);
    form = std::make_unique<TForm>();
    // Away from the pointer, which would make a control look hovered.
    form->SetBounds(100, 100, 2000, 200);
    form->SetFont(WindowFont(-11));
    elsewhere = new TButton(form.get());
    // Kept clear of the pixels under test: the widest slider reaches x = 1947, but no lower than y
    // = 45, while this button begins at y = 150.
    elsewhere->SetBounds(1900, 150, 50, 25);
    QtWidget(*form)->show();
    QtWidget(*form)->activateWindow();
    // A widget's hasFocus() is true only in the active window, so the focused cases need this
    // wait. When an assertion fails in SetUp, GoogleTest skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(*form)));
    elsewhere->SetFocus();
    // For a top-level widget geometry() is in screen coordinates, as the pointer's position is, so
    // the two can be compared directly.
    ASSERT_FALSE(QtWidget(*form)->geometry().contains(QCursor::pos()));
  }
  void TearDown() override { QApplication::setCursorFlashTime(flashTime); }

  // The renderer's picture of a control at its bounds in the window.
  // A control made after the window is shown stays hidden until shown.
  template <class Control>
  Control* Make() {
    auto* control = new Control(form.get());
    QtWidget(*control)->show();
    return control;
  }

  // The draw function works in window coordinates: it gets the control's rectangle as it lies in
  // the window, and only that part is copied out afterwards. It may therefore also draw a
  // neighbour, such as the frame behind a radio button, at the neighbour's own place; whatever
  // falls outside the control's bounds is cut off.
  template <class Draw>
  QImage Rendered(const TControl* control, Draw draw) {
    // The window's picture down to the control's corner, enough for it.
    const QRect g = QtWidget(*control)->geometry();
    // QRect::right() and bottom() name the last pixel inside, not the one after it: a control at x
    // = 8 with width 340 has right() = 347 and needs a picture 348 wide.
    WindowPixels window(g.right() + 1, g.bottom() + 1);
    draw(window.Pixels(), TRect{g.x(), g.y(), g.width(), g.height()});
    return window.image.copy(g);
  }

  std::unique_ptr<TForm> form;
  TButton* elsewhere = nullptr;
  int flashTime = 0;
};

// The list is built on the first call and then shared by reference. Besides the plain captions it
// holds letters outside ASCII and pairs such as "AV", "To" and "fi", which a font may kern or
// join, so that a width is not simply a sum of single letters.
const std::vector<std::string>& Captions() {
  static const std::vector<std::string> captions = {
      "Wegdifferenz zwischen Nachbarspalten", "Wegdifferenz zwischen den Randstrahlen",
      "Wegdifferenz zwischen den Mitten von Nachbarspalten", "Einheit der Wegdiffferenz", "Anzahl der Spalte",
      "offener Anteil in %", "(Elementarwellen)", "Path difference between neighbouring slits",
      "Path difference between the edge rays", "Path difference between the centres of neighbouring slits",
      "Unit of the path difference", "Number of slits", "open fraction in %", "(elementary waves)", "0", "7", "20",
      "120", "288", "1000", "1892", "Größe Übergänge äöüß ÄÖÜ", "AV To Wa fi ff", "é ± ° µ ½ «»"};
  return captions;
}

TEST_F(LookTest, LabelsAreSizedAndDrawnAsOnTheDesktop) {
  auto* label = Make<TLabel>();
  // The label is moved but never given a size: its width and height follow from the caption, and
  // LabelSize has to arrive at the same numbers. Rendered takes the widget's real geometry, so a
  // wrong LabelSize fails the two size checks and leaves the pixel check to judge the drawing
  // alone.
  QtWidget(*label)->move(7, 20);
  for (const std::string& caption : Captions()) {
    label->SetCaption(caption);
    QApplication::processEvents();
    const TPoint size = look::LabelSize(caption);
    EXPECT_EQ(size.x, QtWidget(*label)->width()) << caption;
    EXPECT_EQ(size.y, QtWidget(*label)->height()) << caption;
    const QImage got = Rendered(label, [&](const TPixels& p, TRect r) { look::DrawLabel(p, r, caption); });
    EXPECT_EQ(Difference(got, QtPixels(form.get(), label)), "") << caption;
  }
}

// Every slider width the layout gives between a 640 x 480 and a 3840 x 2160
// screen is half the window's outer width plus 16; here the two ends, a few
// between, and both parities.
const std::vector<int> kSliderWidths = {340, 341, 356, 400, 528, 529, 532, 656, 677, 976, 977, 1296, 1297, 1456, 1936, 1940};

// For the narrowest slider, 340 wide, max is 292, which gives 0 to 7, 20, 120, 146, 98 and then
// 292 down to 285. All entries lie within the range only if max is at least 120; repeated entries
// would merely repeat a comparison.
std::vector<int> PositionsFor(int max) {
  std::vector<int> p = {0, 1, 2, 3, 4, 5, 6, 7, 20, 120, max / 2, max / 3 + 1};
  for (int i = 0; i <= 7; ++i) p.push_back(max - i);
  return p;
}

// Every width from the narrowest window to one on a 3840 px screen, with the
// thumb at either end and between, the dotted frame (which follows the width
// in steps of three) on the one between.
TEST_F(LookTest, SlidersAtAllLayoutWidths) {
  auto* bar = Make<TScrollBar>();
  bar->SetFocus();
  for (int width = 340; width <= 1940; ++width) {
    bar->SetBounds(8, 0, width, 16);
    // The range grows with the width, so the distance the thumb can travel and the number of
    // positions change together: width 340 has the range 0 to 292 and is tested at 0, 146 and 292.
    bar->SetMax(width - 48);
    for (int position : {0, (width - 48) / 2, width - 48}) {
      const bool focused = position != 0 && position != width - 48;
      // The focus moves only when it is not where it is wanted. Within a width it goes off, on and
      // off again, so the next width starts in the right state without another change.
      if (focused != QtWidget(*bar)->hasFocus()) {
        if (focused) {
          bar->SetFocus();
        } else {
          elsewhere->SetFocus();
        }
      }
      bar->SetPosition(position);
      QApplication::processEvents();
      const QImage got = Rendered(bar, [&](const TPixels& p, TRect r) {
        look::DrawSlider(p, r, 0, width - 48, position, focused);
      });
      const std::string d = Difference(got, QtPixels(form.get(), bar));
      // The assertion ends the whole test at the first difference. With 1601 widths at three
      // positions each, one fault in the drawing could otherwise be reported thousands of times.
      ASSERT_EQ(d, "") << "width " << width << " position " << position;
    }
  }
}

TEST_F(LookTest, SliderThumbIsWhereTheStylePutsIt) {
  auto* bar = Make<TScrollBar>();
  bar->SetBounds(5, 5, 340, 16);
  QStyleOptionSlider option;
  for (int width : {60, 100, 340, 341, 977, 1940}) {
    for (int max : {1, 20, 288, width - 48, width - 40, 5000}) {
      // The positions are not filtered for small ranges: max = 1 gives 0, 1, 2, 0, 0, 0 and 1, so
      // position 2 lies past the end. The renderer has to agree with the style there as well.
      for (int position : {0, 1, 2, max / 3, max / 2, max - 1, max}) {
        // initFrom also copies the widget's own rectangle, so the rectangle of the width under
        // test must be set after it. The bar itself stays 340 wide throughout and lends only its
        // style and general state; range and position come from the option.
        option.initFrom(QtWidget(*bar));
        option.rect = QRect(0, 0, width, 16);
        option.orientation = Qt::Horizontal;
        option.minimum = 0;
        option.maximum = max;
        option.pageStep = 1;
        option.singleStep = 1;
        option.sliderPosition = option.sliderValue = position;
        const QRect r = QtWidget(*bar)->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, QtWidget(*bar));
        const TRect t = look::SliderThumb(width, 0, max, position);
        EXPECT_EQ((TRect{r.x(), r.y(), r.width(), r.height()}), t) << width << " " << max << " " << position;
      }
    }
  }
}

TEST_F(LookTest, SlidersAtTheirWidthsAndPositions) {
  auto* bar = Make<TScrollBar>();
  for (int width : kSliderWidths) {
    bar->SetBounds(8, 30, width, 16);
    bar->SetMax(width - 48);
    for (bool focused : {false, true}) {
      if (focused) {
        bar->SetFocus();
      } else {
        elsewhere->SetFocus();
      }
      // The renderer is told the focus by the loop variable, not by the widget. If the focus had
      // not moved, both pictures would show different states, so this stops the test before it
      // blames the drawing.
      ASSERT_EQ(QtWidget(*bar)->hasFocus(), focused);
      for (int position : PositionsFor(bar->Max())) {
        bar->SetPosition(position);
        QApplication::processEvents();
        const QImage got = Rendered(bar, [&](const TPixels& p, TRect r) {
          look::DrawSlider(p, r, 0, bar->Max(), position, focused);
        });
        const std::string d = Difference(got, QtPixels(form.get(), bar));
        EXPECT_EQ(d, "") << "width " << width << " position " << position << (focused ? " focused" : "");
        // One differing picture ends the test, as 16 widths with two focus states and 20 positions
        // make 640 comparisons.
        if (!d.empty()) return;
      }
    }
  }
}

// Qt draws a slider a shade differently from certain distances to the top of
// the window on; these tops are on either side of each step.
TEST_F(LookTest, SlidersFarDownTheWindow) {
  // The window has to reach below the lowest slider, which begins at 3100 and ends at 3115. The
  // bar is never given the focus here, so it is drawn unfocused throughout.
  form->SetBounds(100, 100, 1000, 3300);
  auto* bar = Make<TScrollBar>();
  for (int top : {1027, 1028, 1029, 1500, 2059, 3062, 3063, 3100}) {
    bar->SetBounds(8, top, 977, 16);
    bar->SetMax(977 - 48);
    for (int position : {0, 3, 400, 929}) {
      bar->SetPosition(position);
      QApplication::processEvents();
      const QImage got = Rendered(bar, [&](const TPixels& p, TRect r) { look::DrawSlider(p, r, 0, bar->Max(), position, false); });
      EXPECT_EQ(Difference(got, QtPixels(form.get(), bar)), "") << "top " << top << " position " << position;
      // The same in a picture of the slider alone, told where it stands.
      WindowPixels alone(977, 16);
      // This picture is only 16 rows high, so a row in it no longer tells the distance from the
      // window's top; the last argument supplies that. It is compared with the renderer's own cut
      // from the large picture, which the check before has already held against Qt.
      look::DrawSlider(alone.Pixels(), {0, 0, 977, 16}, 0, bar->Max(), position, false, top);
      EXPECT_EQ(Difference(alone.image, got), "") << "alone, top " << top << " position " << position;
    }
  }
}

// The arrow keys move the focus and the selection between radio buttons;
// the window then shows the keyboard's focus.
TEST_F(LookTest, RadioButtonsFocusedByTheKeyboard) {
  auto* group = Make<TRadioGroup>();
  group->SetBounds(40, 60, 300, 73);
  const TRect frame{40, 60, 300, 73};
  const std::vector<std::string> captions = {"&Ideales Gitter", "Einzel&spalt", "&Vielfachspalt"};
  std::vector<TRadioButton*> buttons;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    buttons.push_back(Make<TRadioButton>());
    // The tops are 68, 90 and 112, so the last button ends at 131, still inside the frame that
    // runs from 60 to 132.
    buttons[i]->SetBounds(52, 68 + 22 * static_cast<int>(i), 81, 20);
    buttons[i]->SetCaption(captions[i]);
  }
  buttons[0]->SetChecked(true);
  buttons[0]->SetFocus();
  for (int step = 0; step < 4; ++step) {
    // The key goes to whichever button has the focus at that moment. Which button is checked and
    // focused afterwards is read back from the widgets, so the test judges the pictures and
    // assumes nothing about where the key led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_TRUE(QtWidget(*form)->testAttribute(Qt::WA_KeyboardFocusChange));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      TRadioButton* b = buttons[i];
      const QImage got = Rendered(b, [&](const TPixels& p, TRect r) {
        // The frame comes first because the button lies on it: the part of the frame behind the
        // button belongs to the window's picture, and drawing it second would cover the button.
        look::DrawRadioGroup(p, frame);
        look::DrawRadioButton(p, r, captions[i], b->Checked(), QtWidget(*b)->hasFocus());
      });
      EXPECT_EQ(Difference(got, QtPixels(form.get(), b)), "") << captions[i] << (QtWidget(*b)->hasFocus() ? " focused" : "");
    }
  }
}

// The other controls show no such steps.
TEST_F(LookTest, OtherControlsFarDownTheWindow) {
  form->SetBounds(100, 100, 1000, 3300);
  auto* button = Make<TButton>();
  auto* field = Make<TSpinEdit>();
  field->SetFont(WindowFont(-13));
  // Made before the radio button, because Qt stacks later children above earlier ones and the
  // drawing below puts the button over the frame.
  auto* group = Make<TRadioGroup>();
  auto* radio = Make<TRadioButton>();
  radio->SetChecked(true);
  button->SetCaption("&Ende");
  radio->SetCaption("&Ideales Gitter");
  field->SetText("25");
  for (int top : {1027, 1028, 1500, 2059, 3062, 3063, 3100}) {
    button->SetBounds(10, top, 93, 25);
    field->SetBounds(120, top, 45, 26);
    group->SetBounds(200, top, 105, 73);
    radio->SetBounds(212, top + 8, 81, 20);
    QApplication::processEvents();
    EXPECT_EQ(Difference(Rendered(button, [&](const TPixels& p, TRect r) { look::DrawButton(p, r, "&Ende", false); }),
                         QtPixels(form.get(), button)),
              "")
        << "button at " << top;
    EXPECT_EQ(Difference(Rendered(field, [&](const TPixels& p, TRect r) { look::DrawSpinEdit(p, r, "25", false); }),
                         QtPixels(form.get(), field)),
              "")
        << "field at " << top;
    const TRect frame{200, top, 105, 73};
    EXPECT_EQ(Difference(Rendered(radio,
                                  [&](const TPixels& p, TRect r) {
                                    look::DrawRadioGroup(p, frame);
                                    look::DrawRadioButton(p, r, "&Ideales Gitter", true);
                                  }),
                         QtPixels(form.get(), radio)),
              "")
        << "radio button at " << top;
    EXPECT_EQ(Difference(Rendered(group,
                                  [&](const TPixels& p, TRect r) {
                                    look::DrawRadioGroup(p, r);
                                    // The cut at the frame's bounds contains the radio button too,
                                    // so it has to be drawn at its place in the window: for top
                                    // 1027 at (212, 1035).
                                    look::DrawRadioButton(p, {212, top + 8, 81, 20}, "&Ideales Gitter", true);
                                  }),
                         QtPixels(form.get(), group)),
              "")
        << "frame at " << top;
  }
  // The keyboard's focus frame, too.
  QtWidget(*form)->setAttribute(Qt::WA_KeyboardFocusChange);
  // No key is pressed in this test, so the window attribute that a key would have set is set by
  // hand before the focus arrives.
  QtWidget(*radio)->setFocus(Qt::TabFocusReason);
  for (int top : {1027, 1028, 1500, 2059, 3062, 3063, 3100}) {
    group->SetBounds(200, top, 105, 73);
    radio->SetBounds(212, top + 8, 81, 20);
    QApplication::processEvents();
    const TRect frame{200, top, 105, 73};
    EXPECT_EQ(Difference(Rendered(radio,
                                  [&](const TPixels& p, TRect r) {
                                    look::DrawRadioGroup(p, frame);
                                    look::DrawRadioButton(p, r, "&Ideales Gitter", true, true);
                                  }),
                         QtPixels(form.get(), radio)),
              "")
        << "focused radio button at " << top;
  }
}

const std::vector<std::string> kFieldTexts = {"", "1", "4", "25", "99", "100", "0123456789", "7777"};

TEST_F(LookTest, ValueFieldsWithTheirTextAndFocus) {
  auto* field = Make<TSpinEdit>();
  field->SetFont(WindowFont(-13));
  int scroll = 0;  // the field's, carried from one picture to the next as Qt does
  // 45 is the window's; the others show that any width is drawn.
  for (int width : {45, 30, 36, 44, 46, 50, 60, 61, 80, 99, 100, 120, 160}) {
    field->SetBounds(20, 40, width, 26);
    for (bool focused : {false, true}) {
      for (const std::string& text : kFieldTexts) {
        field->SetText(text);
        if (focused) {
          // Once the field has the focus, this call moves nothing, so a text set meanwhile stays
          // unselected. The test of selected texts differs in just this: it takes the focus away
          // before every text.
          QtWidget(*field)->setFocus(Qt::TabFocusReason);
        } else {
          elsewhere->SetFocus();
        }
        QApplication::processEvents();
        // The renderer gets -1 in place of a cursor position, and the pictures are compared with
        // the cursor behind the last character, which is position 2 for "25".
        ASSERT_EQ(QtWidget(*field)->cursorPosition(), QtWidget(*field)->text().size());
        const QImage got = Rendered(field, [&](const TPixels& p, TRect r) { look::DrawSpinEdit(p, r, text, focused, -1, true, &scroll);
        });
        const std::string d = Difference(got, QtPixels(form.get(), field));
        EXPECT_EQ(d, "") << "width " << width << " text '" << text << "'" << (focused ? " focused" : "");
        // Each picture starts from the scroll offset the one before it left behind, so the order
        // of the loops is part of the test, and after a difference the following pictures would
        // start from a doubtful offset.
        if (!d.empty()) return;
      }
    }
  }
}

// Tab into a field selects its text (control_rules): drawn on the highlight.
TEST_F(LookTest, ValueFieldsWithTheirTextSelected) {
  auto* field = Make<TSpinEdit>();
  field->SetFont(WindowFont(-13));
  int scroll = 0;  // the field's, carried from one picture to the next as Qt does
  for (int width : {45, 30, 36, 60, 100, 160}) {
    field->SetBounds(20, 40, width, 26);
    for (const std::string& text : kFieldTexts) {
      // The focus must leave first, since only its arrival selects, and the text must be set
      // before it returns, since the selection covers the text that is there at that moment.
      elsewhere->SetFocus();
      field->SetText(text);
      QtWidget(*field)->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      ASSERT_EQ(QtWidget(*field)->selectedText().toStdString(), text);
      const int n = static_cast<int>(QtWidget(*field)->text().size());
      const QImage got = Rendered(field, [&](const TPixels& p, TRect r) {
        // The last two arguments are the selected range, here the whole text: 0 and 3 for "100".
        look::DrawSpinEdit(p, r, text, true, -1, true, &scroll, 0, n);
      });
      const std::string d = Difference(got, QtPixels(form.get(), field));
      EXPECT_EQ(d, "") << "width " << width << " text '" << text << "' selected";
      if (!d.empty()) return;
    }
  }
}

TEST_F(LookTest, ButtonsWithTheirCaptionAndFocus) {
  auto* button = Make<TButton>();
  // 93 is the window's; the others are as wide as their captions or wider.
  for (int width : {93, 50, 60, 75, 92, 94, 100, 101, 120, 150, 200, 257}) {
    button->SetBounds(30, 50, width, 25);
    // The renderer gets the caption with its "&", as the button does, and has to deal with the
    // mark itself. In "Ä&nderung" the mark follows a letter that takes two bytes in UTF-8, so it
    // stands at byte 2 though only one character precedes it; "Ende" has no mark at all.
    for (const char* caption : {"&Ende", "&Quit", "Ende", "&End", "Ä&nderung"}) {
      button->SetCaption(caption);
      for (bool focused : {false, true}) {
        if (focused) {
          QtWidget(*button)->setFocus(Qt::TabFocusReason);
        } else {
          elsewhere->SetFocus();
        }
        QApplication::processEvents();
        const QImage got = Rendered(button, [&](const TPixels& p, TRect r) { look::DrawButton(p, r, caption, focused); });
        const std::string d = Difference(got, QtPixels(form.get(), button));
        EXPECT_EQ(d, "") << "width " << width << " " << caption << (focused ? " focused" : "");
        if (!d.empty()) return;
      }
    }
  }
}

TEST_F(LookTest, RadioFramesAndButtonsOnThem) {
  auto* group = Make<TRadioGroup>();
  auto* on = Make<TRadioButton>();
  auto* off = Make<TRadioButton>();
  on->SetChecked(true);
  // The frame is compared on its own before the radio buttons are placed on it, as they would then
  // show up in the group's picture.
  for (int width : {105, 60, 80, 100, 104, 106, 130, 131, 150, 200, 250, 300}) {
    group->SetBounds(40, 60, width, 73);
    QApplication::processEvents();
    const QImage frame = Rendered(group, [&](const TPixels& p, TRect r) { look::DrawRadioGroup(p, r); });
    EXPECT_EQ(Difference(frame, QtPixels(form.get(), group)), "") << "frame width " << width;
  }
  // Wide enough for every button that follows: the widest, 200 from x = 52, ends at 251, and the
  // frame ends at 339.
  group->SetBounds(40, 60, 300, 73);
  for (int width : {81, 73, 60, 100, 140, 200}) {
    for (const char* caption :
         {"&Ideales Gitter", "Einzel&spalt", "&Vielfachspalt", "&Ideal grating", "&Single slit", "&Multiple slit"}) {
      for (TRadioButton* button : {on, off}) {
        // The rows 68 to 87 and 90 to 109 do not overlap, so both buttons can be shown and
        // compared after a single round of events.
        button->SetBounds(52, button == on ? 68 : 90, width, 20);
        button->SetCaption(caption);
      }
      QApplication::processEvents();
      for (TRadioButton* button : {on, off}) {
        const QImage got = Rendered(button, [&](const TPixels& p, TRect r) {
          const QRect g = QtWidget(*group)->geometry();
          look::DrawRadioGroup(p, {g.x(), g.y(), g.width(), g.height()});
          look::DrawRadioButton(p, r, caption, button == on);
        });
        EXPECT_EQ(Difference(got, QtPixels(form.get(), button)), "")
            << "width " << width << " " << caption << (button == on ? " checked" : "");
      }
    }
  }
}

}  // namespace
