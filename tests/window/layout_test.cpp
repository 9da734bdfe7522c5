// SPDX-License-Identifier: GPL-3.0-or-later
// The window laid out from the screen size, and the design values of its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Builds the window for several screen sizes and compares the controls' places, ranges and
// pictures with a table, then checks the values that do not depend on the screen. A row of
// kLayouts passes its screen size to FormUnderTest, and the helpers compare the controls reached
// through Form1 with the rest of the row. The DesignValues tests cover captions, limits, flags and
// tab order, once after the first paint and once before it. That difference matters, because the
// first redraw changes captions, places and visibility.
struct Box {
  int left, top, width, height;
};
struct At {
  int left, top;
};

// One screen size and the geometry expected for it, in the coordinates of the window's client area
// except for the window box itself. The rows agree on fixed distances from W div 2 and from H, so
// a changed distance in the layout must be carried into each row.
struct Layout {
  const char* name;
  int screenWidth, screenHeight;
  // The outer bounds, 8 larger than the laid-out screen in both directions and starting at -4, so
  // that the surplus is split evenly: 1024 x 768 gives 1032 x 776 at (-4, -4).
  Box window;
  // In the rows the first view is W div 2 wide and the second 30 narrower, with a gap of 8 between
  // them; both are H - 140 high. For 1024 x 768 that is 516 and 486 wide, the second starting at 8
  // + 516 + 8 = 532, and 776 - 140 = 636 high.
  Box paintBox1, paintBox2;
  Box scrollBar1;
  // Smaller than the first view's width by 32, not equal to the bar's own width: 516 - 32 = 484,
  // while the bar is 516 + 16 = 532 wide.
  int scrollBar1Max;
  Box scrollBar2;
  int scrollBar2Max;
  // Each label sits 16 above its scroll bar, so these follow the bars' tops: 668 - 16 = 652 and
  // 708 - 16 = 692.
  int label1Top, label2Top;
  // Just right of the scroll bars, 2 beyond their right edge and 2 below their top: 8 + 532 + 2 =
  // 542 and 668 + 2 = 670.
  At label5, label6;
  At radioGroup1;
  int radioLeft;
  // Spaced 22 apart, the first level with ScrollBar1's top.
  int radioTops[3];
  At spinEdit1, label3, spinEdit2;
  // Only the left edge is in the table, because the top of Label4 depends on the mode and not just
  // on the screen.
  int label4Left;
  At button1;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

// Worked out by hand from the screen sizes; W = width + 8, H = height + 8.
const Layout kLayouts[] = {
    {"Screen1024x768", 1024, 768,
     {-4, -4, 1032, 776},
     {8, 8, 516, 636}, {532, 8, 486, 636},
     {8, 668, 532, 16}, 484,
     {8, 708, 532, 16}, 484,
     652, 692,
     {542, 670}, {542, 710},
     {568, 660},
     580, {668, 690, 712},
     {688, 664}, {740, 668}, {688, 692},
     740,
     {688, 720}},
    {"Screen640x480", 640, 480,
     {-4, -4, 648, 488},
     {8, 8, 324, 348}, {340, 8, 294, 348},
     {8, 380, 340, 16}, 292,
     {8, 420, 340, 16}, 292,
     364, 404,
     {350, 382}, {350, 422},
     {376, 372},
     388, {380, 402, 424},
     {496, 376}, {548, 380}, {496, 404},
     548,
     {496, 432}},
    // An odd width: W div 2 rounds down.
    {"Screen1365x768", 1365, 768,
     {-4, -4, 1373, 776},
     {8, 8, 686, 636}, {702, 8, 656, 636},
     {8, 668, 702, 16}, 654,
     {8, 708, 702, 16}, 654,
     652, 692,
     {712, 670}, {712, 710},
     {738, 660},
     750, {668, 690, 712},
     {858, 664}, {910, 668}, {858, 692},
     910,
     {858, 720}},
    // Screens the formulas do not fit: a tiny one (or 1024 x 768 at scale
    // factor 3, 341 x 256 logical) is laid out as 640 x 480, one too low for
    // the views as 480 high.
    {"Screen16x16", 16, 16,
     {-4, -4, 648, 488},
     {8, 8, 324, 348}, {340, 8, 294, 348},
     {8, 380, 340, 16}, 292,
     {8, 420, 340, 16}, 292,
     364, 404,
     {350, 382}, {350, 422},
     {376, 372},
     388, {380, 402, 424},
     {496, 376}, {548, 380}, {496, 404},
     548,
     {496, 432}},
    {"Screen341x256", 341, 256,
     {-4, -4, 648, 488},
     {8, 8, 324, 348}, {340, 8, 294, 348},
     {8, 380, 340, 16}, 292,
     {8, 420, 340, 16}, 292,
     364, 404,
     {350, 382}, {350, 422},
     {376, 372},
     388, {380, 402, 424},
     {496, 376}, {548, 380}, {496, 404},
     548,
     {496, 432}},
    {"Screen1024x100", 1024, 100,
     {-4, -4, 1032, 488},
     {8, 8, 516, 348}, {532, 8, 486, 348},
     {8, 380, 532, 16}, 484,
     {8, 420, 532, 16}, 484,
     364, 404,
     {542, 382}, {542, 422},
     {568, 372},
     580, {380, 402, 424},
     {688, 376}, {740, 380}, {688, 404},
     740,
     {688, 432}},
};

// Compares place and size of anything that has the four getters. The trace adds the control's name
// to a failure, which would otherwise point at the same lines for all controls.
template <class C>
void ExpectBox(const C* c, const Box& b, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(c->Left(), b.left);
  EXPECT_EQ(c->Top(), b.top);
  EXPECT_EQ(c->Width(), b.width);
  EXPECT_EQ(c->Height(), b.height);
}

// For controls whose size is not part of the row: labels are checked by place only, and the fixed
// sizes of the others separately.
template <class C>
void ExpectAt(const C* c, const At& a, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(c->Left(), a.left);
  EXPECT_EQ(c->Top(), a.top);
}

template <class C>
void ExpectSize(const C* c, int width, int height, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(c->Width(), width);
  EXPECT_EQ(c->Height(), height);
}

class LayoutTest : public ::testing::TestWithParam<Layout> {};

// Lays the window out for one screen and checks the result after the first paint, since Label4's
// place and the two pictures are only final then.
TEST_P(LayoutTest, ControlsFollowTheScreenSize) {
  const Layout& l = GetParam();
  FormUnderTest form(l.screenWidth, l.screenHeight);
  TForm1& f = *Form1;

  // Compared as a whole rectangle, position included; the frame check that follows can use the
  // size alone.
  const QRect outer = ToQRect(f.OuterBounds());
  EXPECT_EQ(outer, QRect(l.window.left, l.window.top, l.window.width, l.window.height));
  // The frame the platform puts around the client area is part of the outer
  // size. (The offscreen platform pushes a window's frame back onto the
  // screen, so its position is not looked at here.)
  EXPECT_EQ(QtWidget(f)->frameGeometry().size(), outer.size());

  ExpectBox(f.PaintBox1, l.paintBox1, "PaintBox1");
  ExpectBox(f.PaintBox2, l.paintBox2, "PaintBox2");
  ExpectBox(f.ScrollBar1, l.scrollBar1, "ScrollBar1");
  EXPECT_EQ(f.ScrollBar1->Max(), l.scrollBar1Max);
  ExpectBox(f.ScrollBar2, l.scrollBar2, "ScrollBar2");
  EXPECT_EQ(f.ScrollBar2->Max(), l.scrollBar2Max);
  // The start position is the same on all screens; it fits even the smallest maximum in the table,
  // 292.
  EXPECT_EQ(f.ScrollBar2->Position(), 120);
  EXPECT_EQ(f.ScrollBar1->Position(), 0);

  EXPECT_EQ(f.Label1->Left(), 8);
  EXPECT_EQ(f.Label1->Top(), l.label1Top);
  EXPECT_EQ(f.Label2->Left(), 8);
  EXPECT_EQ(f.Label2->Top(), l.label2Top);
  ExpectAt(f.Label5, l.label5, "Label5");
  ExpectAt(f.Label6, l.label6, "Label6");
  ExpectAt(f.RadioGroup1, l.radioGroup1, "RadioGroup1");
  TRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(radios[i]->Left(), l.radioLeft);
    EXPECT_EQ(radios[i]->Top(), l.radioTops[i]);
  }
  ExpectAt(f.SpinEdit1, l.spinEdit1, "SpinEdit1");
  ExpectAt(f.Label3, l.label3, "Label3");
  ExpectAt(f.SpinEdit2, l.spinEdit2, "SpinEdit2");
  // For 1024 x 768 the top checked next is 692 - 12 = 680. The multiple slit would put the label
  // at 692 + 4 = 696 instead.
  EXPECT_EQ(f.Label4->Left(), l.label4Left);
  // The first redraw puts Label4 under Label3 for the ideal grating.
  EXPECT_EQ(f.Label4->Top(), l.spinEdit2.top - 12);
  ExpectAt(f.Button1, l.button1, "Button1");

  // Sizes no layout step touches.
  ExpectSize(f.SpinEdit1, 45, 26, "SpinEdit1");
  ExpectSize(f.SpinEdit2, 45, 26, "SpinEdit2");
  ExpectSize(f.Button1, 93, 25, "Button1");
  ExpectSize(f.RadioGroup1, 105, 73, "RadioGroup1");
  ExpectSize(f.RadioButton1, 81, 20, "RadioButton1");
  ExpectSize(f.RadioButton2, 73, 20, "RadioButton2");
  ExpectSize(f.RadioButton3, 81, 20, "RadioButton3");

  // The pictures are made after the layout, at the final view sizes.
  ASSERT_NE(State.ChartBackground, nullptr);
  // Both pointers are asserted, not just expected, because the lines below read through them.
  ASSERT_NE(State.PhasorBackground, nullptr);
  EXPECT_EQ(State.ChartBackground->Width(), l.paintBox1.width);
  EXPECT_EQ(State.ChartBackground->Height(), l.paintBox1.height);
  EXPECT_EQ(State.PhasorBackground->Width(), l.paintBox2.width);
  EXPECT_EQ(State.PhasorBackground->Height(), l.paintBox2.height);
  // Both values depend on the view's height alone. A view 636 high gives a baseline of 599 and a
  // scale of 579; the two differ by 20 at any height.
  EXPECT_EQ(State.ChartBaseline, l.paintBox1.height - 37);
  EXPECT_EQ(State.ChartScale, l.paintBox1.height - 57);

  ExpectConsistentViews("first paint", Since::FullRedraw);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Values after the first paint of the ideal grating, the mode selected at the start. Texts are the
// German ones, as no language is installed here.
TEST(DesignValues, CaptionsValuesAndFlags) {
  FormUnderTest form;
  TForm1& f = *Form1;
  EXPECT_EQ(f.Caption(), "Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001");
  EXPECT_EQ(f.Label1->Caption(), "Wegdifferenz zwischen Nachbarspalten");
  EXPECT_EQ(f.Label2->Caption(), "Einheit der Wegdiffferenz");
  EXPECT_EQ(f.Label3->Caption(), "Anzahl der Spalte");
  EXPECT_EQ(f.Label4->Caption(), "(Elementarwellen)");
  EXPECT_EQ(f.Label5->Caption(), "0");
  // Written by the first redraw from ScrollBar2's position of 120; before that the label reads 0.
  EXPECT_EQ(f.Label6->Caption(), "120");
  EXPECT_EQ(f.Button1->Caption(), "&Ende");
  // In the VCL this flag makes Esc press the button, which the closing tests depend on.
  EXPECT_TRUE(f.Button1->Cancel);
  // The letters after the ampersands, I, S and V, are the Alt keys the mode tests press; a new
  // caption must keep them or change those tests too.
  EXPECT_EQ(f.RadioButton1->Caption(), "&Ideales Gitter");
  EXPECT_EQ(f.RadioButton2->Caption(), "Einzel&spalt");
  EXPECT_EQ(f.RadioButton3->Caption(), "&Vielfachspalt");
  EXPECT_TRUE(f.RadioButton1->Checked());
  EXPECT_FALSE(f.RadioButton2->Checked());
  EXPECT_FALSE(f.RadioButton3->Checked());
  EXPECT_TRUE(QtWidget(*f.RadioGroup1)->title().isEmpty());

  EXPECT_EQ(f.SpinEdit1->Text(), "4");
  // The limits also decide what a bad text becomes: in the ideal grating an empty SpinEdit1 turns
  // into 1, its minimum.
  EXPECT_EQ(f.SpinEdit1->MinValue, 1);
  EXPECT_EQ(f.SpinEdit1->MaxValue, 100);
  EXPECT_EQ(f.SpinEdit2->Text(), "25");
  EXPECT_EQ(f.SpinEdit2->MinValue, 1);
  EXPECT_EQ(f.SpinEdit2->MaxValue, 99);
  // Qt returns -1 here for a font set in points, so these checks also hold the fonts to pixel
  // sizes, independent of the screen's resolution.
  EXPECT_EQ(QtWidget(*f.SpinEdit1)->font().pixelSize(), 13);
  EXPECT_EQ(QtWidget(*f.SpinEdit2)->font().pixelSize(), 13);
  EXPECT_EQ(QtWidget(f)->font().pixelSize(), 11);

  for (TScrollBar* bar : {f.ScrollBar1, f.ScrollBar2}) {
    EXPECT_EQ(QtWidget(*bar)->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(QtWidget(*bar)->singleStep(), 1);
    EXPECT_EQ(QtWidget(*bar)->pageStep(), 1);
  }

  // TabOrder and TabStop are separate: ScrollBar2 keeps its place 3 in the order although Tab does
  // not stop there.
  EXPECT_EQ(f.ScrollBar1->TabOrder, 0);
  EXPECT_EQ(f.SpinEdit1->TabOrder, 1);
  EXPECT_EQ(f.Button1->TabOrder, 2);
  EXPECT_EQ(f.ScrollBar2->TabOrder, 3);
  EXPECT_EQ(f.RadioButton1->TabOrder, 5);
  EXPECT_EQ(f.RadioButton2->TabOrder, 6);
  EXPECT_EQ(f.RadioButton3->TabOrder, 7);
  EXPECT_EQ(f.SpinEdit2->TabOrder, 8);
  EXPECT_TRUE(f.ScrollBar1->TabStop());
  EXPECT_FALSE(f.ScrollBar2->TabStop());
  // Only the selected radio button is a tab stop.
  EXPECT_TRUE(QtWidget(*f.RadioButton1)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(QtWidget(*f.RadioButton2)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(QtWidget(*f.RadioButton3)->focusPolicy() & Qt::TabFocus);

  // The window's frame cannot be dragged to another size.
  EXPECT_EQ(QtWidget(f)->minimumSize(), QtWidget(f)->maximumSize());

  // Every control belongs to the window directly; the radio buttons are not
  // children of the frame.
  const std::vector<QWidget*> controls = QtWidgets({f.SpinEdit1,    f.PaintBox1,    f.PaintBox2,    f.ScrollBar1,
                                          f.ScrollBar2,   f.Button1,      f.Label1,       f.Label2,
                                          f.Label3,       f.RadioGroup1,  f.RadioButton1, f.RadioButton2,
                                          f.RadioButton3, f.SpinEdit2,    f.Label4,       f.Label5,
                                          f.Label6});
  for (QWidget* c : controls) EXPECT_EQ(c->parentWidget(), QtWidget(f)) << c->metaObject()->className();

  // After the first redraw of the ideal grating: SpinEdit2 alone is hidden.
  EXPECT_TRUE(f.SpinEdit1->Visible());
  EXPECT_TRUE(f.Label3->Visible());
  EXPECT_FALSE(f.SpinEdit2->Visible());
  EXPECT_TRUE(f.Label4->Visible());
  // Leaves out SpinEdit2, which is hidden in this mode, and the controls whose visibility was
  // checked just above.
  for (QWidget* c : QtWidgets({f.PaintBox1, f.PaintBox2, f.ScrollBar1, f.ScrollBar2, f.Button1, f.RadioButton1,
                               f.RadioButton2, f.RadioButton3, f.Label1, f.Label2, f.Label5, f.Label6})) {
    EXPECT_TRUE(c->isVisible()) << c->metaObject()->className();
    EXPECT_TRUE(c->isEnabled()) << c->metaObject()->className();
  }
}

// The third argument keeps the window from being shown and painted. What is seen here are the
// starting values that the first redraw replaces, such as Label4's caption, which is the one for
// the multiple slit.
TEST(DesignValues, BeforeTheFirstPaint) {
  FormUnderTest form(1024, 768, false);
  EXPECT_EQ(Form1->Label6->Caption(), "0");
  EXPECT_EQ(Form1->Label5->Caption(), "0");
  EXPECT_EQ(Form1->Label4->Caption(), "offener Anteil in %");
  EXPECT_EQ(Form1->Label4->Top(), 392);  // design value until the first redraw places it
  EXPECT_TRUE(Form1->SpinEdit2->Visible());
  EXPECT_FALSE(QtWidget(*Form1)->isVisible());
}

// The tab stops in TabOrder: ScrollBar1, SpinEdit1, Button1, then (ScrollBar2
// not being one) the selected radio button; hidden SpinEdit2 is skipped.
TEST(DesignValues, TabKeyFollowsTabOrder) {
  FormUnderTest form;
  TForm1& f = *Form1;
  std::vector<QWidget*> chain;
  // Qt's focus chain is a ring through all widgets of the window, including inner parts of
  // controls. The parent check drops those parts and the cast drops labels, paint boxes and the
  // frame. The size limit ends a walk that keeps collecting controls without coming back to
  // ScrollBar1.
  for (QWidget* w = QtWidget(*f.ScrollBar1)->nextInFocusChain(); w != QtWidget(*f.ScrollBar1) && chain.size() < 200;
       w = w->nextInFocusChain()) {
    if (w->parentWidget() == QtWidget(f) && dynamic_cast<TWinControl*>(ControlOf(w))) chain.push_back(w);
  }
  // The chain holds controls that Tab passes over as well: ScrollBar2, the unselected radio
  // buttons and the hidden field. The key presses below show the skipping.
  const std::vector<QWidget*> expected = QtWidgets({f.SpinEdit1, f.Button1, f.ScrollBar2, f.RadioButton1,
                                                    f.RadioButton2, f.RadioButton3, f.SpinEdit2});
  EXPECT_EQ(chain, expected);

  ASSERT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  // Backwards from the first control wraps to the end of the ring, past hidden SpinEdit2 and the
  // two unselected radio buttons.
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(QtWidget(*f.RadioButton1)->hasFocus());
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(QtWidget(*f.Button1)->hasFocus());
  PressKey(Qt::Key_Tab);  // ScrollBar2 is no tab stop, so the radio button
  EXPECT_TRUE(QtWidget(*f.RadioButton1)->hasFocus());
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(QtWidget(*f.ScrollBar1)->hasFocus());
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(QtWidget(*f.SpinEdit1)->hasFocus());
  EXPECT_EQ(f.ActiveControl(), static_cast<TWinControl*>(f.SpinEdit1));
  EXPECT_TRUE(QtWidget(f)->isVisible());
}

}  // namespace
