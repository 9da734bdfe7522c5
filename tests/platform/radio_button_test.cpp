// SPDX-License-Identifier: GPL-3.0-or-later
// TRadioButton: one of a window's buttons selected, OnClick when one becomes
// selected, and a tab stop only while selected.
#include "platform/radio_button.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// The two ways a case selects its target: a real mouse click on the widget, or a write to Checked
// from code. Both must leave the same selection and fire the same OnClick.
enum class How { MouseClick, SetChecked };

struct SelectCase {
  const char* name;
  int target;  // 0..2
  How how;
  std::vector<int> clicks;  // OnClick senders, by index
};
std::ostream& operator<<(std::ostream& out, const SelectCase& c) { return out << c.name; }

// Three radio buttons of one window, the first one selected.
class RadioButtons : public ::testing::TestWithParam<SelectCase> {
 protected:
  // Button 0 is checked before the handlers are attached, so that selection cannot enter clicks
  // and each test starts with an empty list.
  void SetUp() override {
    const char* captions[] = {"&Ideales Gitter", "Einzel&spalt", "&Vielfachspalt"};
    for (int i = 0; i < 3; ++i) {
      buttons[i] = new TRadioButton(form.Window());
      // The tops are at 10, 32 and 54 and each button is 20 high, so no two overlap and a click
      // reaches just the button it aims at.
      buttons[i]->SetBounds(10, 10 + 22 * i, 100, 20);
      buttons[i]->SetCaption(captions[i]);
    }
    buttons[0]->SetChecked(true);
    for (int i = 0; i < 3; ++i) {
      // i is captured by value, so each handler keeps its own index after the loop ends.
      buttons[i]->OnClick = [this, i](TObject* sender) {
        EXPECT_EQ(sender, buttons[i]);
        clicks.push_back(i);
      };
    }
    form.Show();
  }

  void ExpectSelected(int index) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(buttons[i]->Checked(), i == index) << "button " << i;
      // The flag test yields a flags value, so it is cast to bool before the comparison with i ==
      // index. Focus by click is expected of all three buttons whatever the selection.
      EXPECT_EQ(static_cast<bool>(QtWidget(*buttons[i])->focusPolicy() & Qt::TabFocus), i == index) << "tab stop " << i;
      EXPECT_TRUE(QtWidget(*buttons[i])->focusPolicy() & Qt::ClickFocus) << "button " << i;
    }
  }

  ShownForm form;
  std::array<TRadioButton*, 3> buttons{};
  std::vector<int> clicks;
};

TEST_P(RadioButtons, SelectingOneClearsTheOthersAndClicksOnlyWhenItChanges) {
  const SelectCase k = GetParam();
  ExpectSelected(0);
  if (k.how == How::MouseClick) {
    // The point is in the button's own coordinates, near its left edge and halfway down its height
    // of 20.
    QTest::mouseClick(QtWidget(*buttons[k.target]), Qt::LeftButton, {}, QPoint(7, 10));
  } else {
    buttons[k.target]->SetChecked(true);
  }
  ExpectSelected(k.target);
  EXPECT_EQ(clicks, k.clicks);

  // Once more on the same button: nothing new.
  clicks.clear();
  // The repeat is a mouse click for SetChecked cases too, so it also covers a click on a button
  // that code has selected.
  QTest::mouseClick(QtWidget(*buttons[k.target]), Qt::LeftButton, {}, QPoint(7, 10));
  ExpectSelected(k.target);
  EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(RadioButton, RadioButtons,
                         ::testing::Values(SelectCase{"click_second", 1, How::MouseClick, {1}},
                                           SelectCase{"click_third", 2, How::MouseClick, {2}},
                                           SelectCase{"click_selected", 0, How::MouseClick, {}},
                                           SelectCase{"check_second", 1, How::SetChecked, {1}},
                                           SelectCase{"check_selected", 0, How::SetChecked, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
