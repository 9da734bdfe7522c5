// SPDX-License-Identifier: GPL-3.0-or-later
// TScrollBar: clamped writes, change events only on real changes and inside
// the write, keys and clicks that move by one.
#include "platform/scroll_bar.hpp"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// A 200 x 16 slider from 0 to 50 in a shown window, with the focus.
class Slider : public ::testing::Test {
 protected:
  // The range becomes 0..50 and the window is shown before the bar asks for the focus. If the
  // focus does not arrive, the ASSERT fails the setup and GoogleTest skips the test body, so the
  // key tests do not run against a bar without the focus.
  void SetUp() override {
    bar = new TScrollBar(form.Window());
    bar->SetBounds(10, 10, 200, 16);
    bar->SetMax(50);
    form.Show();
    bar->SetFocus();
    ASSERT_TRUE(QtWidget(*bar)->hasFocus());
  }
  // Starts at position, then records the position each change event sees.
  void StartAt(int position) {
    // The position is written before the handler is attached, so seen holds just the changes that
    // follow. The ASSERT leaves this helper alone, not the test that called it. position has to
    // lie within the bar's range, or clamping makes the check fail.
    bar->SetPosition(position);
    ASSERT_EQ(bar->Position(), position);
    bar->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, bar);
      seen.push_back(bar->Position());
    };
  }

  ShownForm form;
  TScrollBar* bar = nullptr;
  std::vector<int> seen;
};

using Positions = std::vector<int>;

TEST(ScrollBarDefaults, HorizontalFromZeroWithStepsOfOne) {
  TScrollBar bar(nullptr);
  EXPECT_EQ(QtWidget(bar)->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(QtWidget(bar)->singleStep(), 1);
  EXPECT_EQ(QtWidget(bar)->pageStep(), 1);
  EXPECT_TRUE(bar.TabStop());
}

// seen lists the positions the change events should report; an empty list means that the write
// fires nothing.
struct WriteCase {
  int before, write, after;
  Positions seen;
};
std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.before << " := " << c.write; }

class PositionWrite : public Slider, public ::testing::WithParamInterface<WriteCase> {};

// seen is compared straight after the write, with no event processing between, so an event that
// was merely queued would be missing from it.
TEST_P(PositionWrite, ClampsAndFiresOnlyOnARealChangeInsideTheWrite) {
  StartAt(GetParam().before);
  bar->SetPosition(GetParam().write);
  EXPECT_EQ(bar->Position(), GetParam().after);
  EXPECT_EQ(seen, GetParam().seen);
}

// Clamping comes before the comparison with the old position: 80 written at 10 becomes 50 and
// fires once, while 80 written at 50 also becomes 50 and fires nothing.
INSTANTIATE_TEST_SUITE_P(ScrollBar, PositionWrite,
                         ::testing::Values(WriteCase{0, 25, 25, {25}}, WriteCase{25, 25, 25, {}},
                                           WriteCase{0, -5, 0, {}}, WriteCase{10, -5, 0, {0}},
                                           WriteCase{10, 80, 50, {50}}, WriteCase{50, 80, 50, {}},
                                           WriteCase{50, 49, 49, {49}}));

TEST_F(Slider, ANestedWriteFromOnChangeRunsBeforeTheOuterWriteReturns) {
  // As the wavelength slider pushes itself back to 20.
  std::vector<int> order;
  // Each run logs the position on entry and its negative on exit. Writing 5 logs 5, then writes
  // 20; the nested run logs 20 and -20; the outer run resumes, reads the position again and logs
  // -20. A deferred event would give 5, -20, 20, -20 instead.
  bar->OnChange = [&](TObject*) {
    order.push_back(bar->Position());
    if (bar->Position() < 20) bar->SetPosition(20);
    order.push_back(-bar->Position());
  };
  bar->SetPosition(5);
  EXPECT_EQ(bar->Position(), 20);
  EXPECT_EQ(order, (std::vector<int>{5, 20, -20, -20}));
}

// A move repaints only part of the bar; what the screen shows afterwards must
// be what painting the whole bar gives.
struct RepaintCase {
  const char* name;
  Positions positions;
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

class MovedBar : public Slider, public ::testing::WithParamInterface<RepaintCase> {
 protected:
  // Reads the bar's rectangle back from the screen. x() and y() are relative to the bar's parent
  // widget, so the rectangle is right as long as that parent starts at the window's own origin.
  // The conversion to RGB32 gives both images of the comparison one pixel format.
  QImage OnScreen() const {
    QWindow* w = QtWidget(*form.Window())->windowHandle();
    return w->screen()
        ->grabWindow(w->winId(), QtWidget(*bar)->x(), QtWidget(*bar)->y(), QtWidget(*bar)->width(), QtWidget(*bar)->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
};

TEST_P(MovedBar, ScreenShowsWhatAWholePaintGives) {
  // The window's first painting is let through before the first move, so that it does not stand in
  // for the repaint under test.
  Settle();
  for (int p : GetParam().positions) {
    bar->SetPosition(p);
    Settle();
    // grab() renders the whole widget afresh, while OnScreen reads what the repaint after the move
    // left in the window. Settle has to come first, or the screen could still show the old
    // position.
    const QImage whole = QtWidget(*bar)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = OnScreen();
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_TRUE(shown == whole) << "after the move to " << p;
  }
}

// Each position is compared, not just the last, and the bar is not reset between them. Pixels left
// behind by one step therefore show up at that step, and single steps, long jumps and both ends
// are covered in either direction.
INSTANTIATE_TEST_SUITE_P(
    ScrollBar, MovedBar,
    ::testing::Values(RepaintCase{"OneStep", {1}}, RepaintCase{"StepByStep", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      RepaintCase{"ToTheEndAndBack", {50, 49, 0}}, RepaintCase{"BackStepByStep", {30, 29, 28, 27}},
                      RepaintCase{"Jumps", {12, 40, 3, 50, 1}}),
    [](const ::testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

struct MaxCase {
  int before, max, after;
  Positions seen;
};
std::ostream& operator<<(std::ostream& out, const MaxCase& c) { return out << c.before << " max " << c.max; }

class MaxWrite : public Slider, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(MaxWrite, APositionBeyondTheNewMaxMovesToItWithOneEvent) {
  StartAt(GetParam().before);
  std::vector<int> maxSeen;
  // This handler replaces the one StartAt attached; it also notes Max, to show that the new
  // maximum is already in place when the position's event fires.
  bar->OnChange = [&](TObject*) {
    seen.push_back(bar->Position());
    maxSeen.push_back(bar->Max());
  };
  bar->SetMax(GetParam().max);
  EXPECT_EQ(bar->Max(), GetParam().max);
  EXPECT_EQ(bar->Position(), GetParam().after);
  EXPECT_EQ(seen, GetParam().seen);
  // With no event maxSeen is empty and the loop checks nothing; the comparison of seen above
  // covers those cases.
  for (int m : maxSeen) EXPECT_EQ(m, GetParam().max);
}

// Lowering the maximum from 50 to 30 at position 40 moves the position to 30 with one event.
// Raising it to 60 at 30 leaves the position alone, and a maximum of 0 leaves 0 as the one
// possible position.
INSTANTIATE_TEST_SUITE_P(ScrollBar, MaxWrite,
                         ::testing::Values(MaxCase{40, 30, 30, {30}}, MaxCase{30, 30, 30, {}}, MaxCase{30, 60, 30, {}},
                                           MaxCase{50, 0, 0, {0}}));

struct KeyCase {
  const char* name;
  Qt::Key key;
  int before, after;
};
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class KeyMove : public Slider, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMove, MovesByOneOrToAnEnd) {
  const KeyCase k = GetParam();
  StartAt(k.before);
  QTest::keyClick(QtWidget(*bar), k.key);
  EXPECT_EQ(bar->Position(), k.after);
  // The expected events follow from the two positions: none if the key changes nothing, else a
  // single one. End from 10 thus reports 50 once and not each position on the way.
  EXPECT_EQ(seen, k.before == k.after ? Positions{} : Positions{k.after});
}

// Up lowers the position and Down raises it, as Left and Right do. The page keys move by one as
// well, because the page step is 1.
INSTANTIATE_TEST_SUITE_P(
    ScrollBar, KeyMove,
    ::testing::Values(KeyCase{"Left", Qt::Key_Left, 10, 9}, KeyCase{"Right", Qt::Key_Right, 10, 11},
                      KeyCase{"Up", Qt::Key_Up, 10, 9}, KeyCase{"Down", Qt::Key_Down, 10, 11},
                      KeyCase{"PageUp", Qt::Key_PageUp, 10, 9}, KeyCase{"PageDown", Qt::Key_PageDown, 10, 11},
                      KeyCase{"Home", Qt::Key_Home, 10, 0}, KeyCase{"End", Qt::Key_End, 10, 50},
                      KeyCase{"Left_at_min", Qt::Key_Left, 0, 0}, KeyCase{"Up_at_min", Qt::Key_Up, 0, 0},
                      KeyCase{"PageUp_at_min", Qt::Key_PageUp, 0, 0}, KeyCase{"Right_at_max", Qt::Key_Right, 50, 50},
                      KeyCase{"PageDown_at_max", Qt::Key_PageDown, 50, 50}, KeyCase{"Home_at_min", Qt::Key_Home, 0, 0},
                      KeyCase{"End_at_max", Qt::Key_End, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  int x;  // in the 200 pixel wide bar
  int after;
};
std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.name; }

class ClickMove : public Slider, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickMove, AClickMovesByOne) {
  // 25 is half of 0..50, which keeps the thumb clear of the clicks at 40 and 160, so that these
  // land in the trough on either side of it. The y of 8 is half the bar's height.
  StartAt(25);  // the thumb in the middle
  QTest::mouseClick(QtWidget(*bar), Qt::LeftButton, {}, QPoint(GetParam().x, 8));
  EXPECT_EQ(bar->Position(), GetParam().after);
  EXPECT_EQ(seen, Positions{GetParam().after});
}

// A click in the trough has to step like one on an arrow: at x 20 the result is 24, not a jump to
// the place clicked.
INSTANTIATE_TEST_SUITE_P(ScrollBar, ClickMove,
                         ::testing::Values(ClickCase{"left_arrow", 4, 24}, ClickCase{"right_arrow", 195, 26},
                                           ClickCase{"trough_left", 40, 24}, ClickCase{"trough_right", 160, 26},
                                           ClickCase{"trough_near_left_end", 20, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
