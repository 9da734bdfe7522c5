// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's components for the opt-in features, through their Qt backend:
// the popup menu's items, the text formatting, and components that outlive
// or are outlived by their window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/announcement.hpp"
#include "platform/call_queue.hpp"
#include "platform/form.hpp"
#include "platform/popup_menu.hpp"
#include "platform/qt/announcement.hpp"
#include "platform/qt/popup_menu.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/texts.hpp"
#include "platform/qt/widgets.hpp"
#include "tests/platform/platform_fixture.hpp"

namespace {

TEST(PopupMenu, ItemsInOrderWithLinesWithoutText) {
  TForm form;
  TPopupMenu menu(&form);
  menu.Add("Bild kopieren");
  menu.Add("-");
  menu.Add("Theoriekurve");
  ASSERT_EQ(menu.Count(), 3);
  EXPECT_FALSE(menu.Items(0)->IsLine());
  EXPECT_TRUE(menu.Items(1)->IsLine());
  const QList<QAction*> actions = QtMenu(&menu)->actions();
  // Has to stop the test on a wrong size, since the checks below index the list.
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Bild kopieren");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_TRUE(actions[1]->text().isEmpty()) << "Qt would draw it beside the line";
}

// A checkable item is toggled before its click event runs, which sees the
// new state; the sender is the item.
TEST(PopupMenu, ACheckableItemTogglesBeforeItsClick) {
  TForm form;
  TPopupMenu menu(&form);
  TMenuItem* item = menu.Add("Theoriekurve");
  item->SetAutoCheck(true);
  std::vector<bool> seen;
  item->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, item);
    seen.push_back(item->Checked());
  };
  item->Click();
  item->Click();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The second click left the item unchecked, so this is a real change of state and still must not
  // add a third entry to seen.
  item->SetChecked(true);
  EXPECT_EQ(seen.size(), 2u) << "setting the state is no click";
}

TEST(PopupMenu, OnPopupRunsBeforeTheMenuShows) {
  TForm form;
  TPopupMenu menu(&form);
  TMenuItem* play = menu.Add("Abspielen");
  menu.OnPopup = [&](TObject*) { play->SetCaption("Anhalten"); };
  // Popup returns while the menu is still open, so the test can read the new caption from the Qt
  // action and then has to close the menu itself.
  menu.Popup(10, 10);
  EXPECT_EQ(QtMenu(&menu)->actions().at(0)->text(), "Anhalten");
  QtMenu(&menu)->close();
}

// The chosen item, as the screen shows it, reads at 4.5 : 1 or more: its
// background pixel against its text's colour. The menu opens with its first
// item chosen, and only that one.
double Luminance(QColor c) {
  auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(c.redF()) + 0.7152 * f(c.greenF()) + 0.0722 * f(c.blueF());
}

TEST(PopupMenu, TheChosenItemReadsAtFourAndAHalfToOne) {
  TForm form;
  TPopupMenu menu(&form);
  menu.Add("Bild kopieren");
  menu.Add("Theoriekurve");
  menu.Popup(10, 10);
  QMenu* m = QtMenu(&menu);
  QAction* first = m->actions().at(0);
  const QImage shot = m->grab().toImage();
  const QRect item = m->actionGeometry(first);
  const QColor back = shot.pixelColor(item.left() + 3, item.top() + 2);
  const QRect second = m->actionGeometry(m->actions().at(1));
  EXPECT_EQ(shot.pixelColor(second.left() + 3, second.top() + 2), QColor(Qt::white));
  const QColor text = m->palette().color(QPalette::HighlightedText);
  const double a = Luminance(back), b = Luminance(text);
  const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  EXPECT_EQ(back, QColor(0x2a, 0x7a, 0xb0));
  EXPECT_GE(ratio, 4.5) << back.name().toStdString() << " under " << text.name().toStdString();
  m->close();
}

// The window may go before the components on it, or after them.
TEST(KitComponents, GoWithTheirWindowInEitherOrder) {
  {
    auto form = std::make_unique<TForm>();
    auto menu = std::make_unique<TPopupMenu>(form.get());
    auto note = std::make_unique<TAnnouncement>(form.get());
    // From here both components have lost their window. Say and Popup must then do nothing
    // harmful; there is no expectation to check, the test passes by getting through the calls and
    // the destructors.
    form.reset();
    note->Say("nothing to say it on");
    menu->Popup(0, 0);
  }
  {
    TForm form;
    auto menu = std::make_unique<TPopupMenu>(&form);
    auto note = std::make_unique<TAnnouncement>(&form);
    menu.reset();
    note.reset();
    // The Qt menu must be gone with its component and not linger as a child of the window until
    // that is destroyed.
    EXPECT_TRUE(QtWidget(form)->findChildren<QMenu*>().isEmpty());
  }
}

// A notification says nothing a reader has just said as the description of
// the control the focus came to; anything else it says, and that too once
// something was said since, or the description changed after the focus came.
struct RepeatCase {
  const char* what;
  std::function<void(TScrollBar& a, TScrollBar& b, TAnnouncement& note)> before;
  const char* text;
  bool said;
};

TEST(Announcement, RepeatsNoDescriptionSaidWithTheFocus) {
  const std::vector<RepeatCase> cases = {
      {"the focused control's description, as the focus came", [](auto& a, auto&, auto&) { a.SetFocus(); }, "A0",
       false},
      {"another text", [](auto& a, auto&, auto&) { a.SetFocus(); }, "A1", true},
      {"described anew as the focus came (a redraw after a field's exit)",
       [](auto& a, auto&, auto&) {
         a.SetFocus();
         a.SetAccessibleDescription("A1");
       },
       "A1", false},
      {"described anew later, while it has the focus",
       [](auto& a, auto&, auto&) {
         a.SetFocus();
         Settle();
         a.SetAccessibleDescription("A1");
       },
       "A1", true},
      {"something said since",
       [](auto& a, auto&, auto& note) {
         a.SetFocus();
         Settle();
         note.Say("X");
       },
       "A0", true},
      {"the same said twice",
       [](auto& a, auto&, auto& note) {
         a.SetFocus();
         Settle();
         note.Say("A0");
       },
       "A0", true},
      {"the focus gone on to another control",
       [](auto& a, auto& b, auto&) {
         a.SetFocus();
         Settle();
         b.SetFocus();
       },
       "A0", true},
  };
  for (const RepeatCase& c : cases) {
    ShownForm form;
    auto* a = new TScrollBar(form.Window());
    auto* b = new TScrollBar(form.Window());
    a->SetBounds(0, 0, 200, 16);
    b->SetBounds(0, 30, 200, 16);
    a->SetAccessibleDescription("A0");
    b->SetAccessibleDescription("B0");
    TAnnouncement note(form.Window());
    form.Show();
    b->SetFocus();
    Settle();
    c.before(*a, *b, note);
    Settle();
    // Not findChild: the widget has no meta object of its own.
    TAnnouncementWidget* widget = nullptr;
    for (QWidget* w : QtWidget(*form.Window())->findChildren<QWidget*>()) {
      if (auto* n = dynamic_cast<TAnnouncementWidget*>(w)) widget = n;
    }
    ASSERT_NE(widget, nullptr);
    widget->setAccessibleName(QString());
    note.Say(c.text);
    EXPECT_EQ(widget->accessibleName() == QString::fromLatin1(c.text), c.said) << c.what;
  }
}

TEST(CallQueue, RunsAfterTheCurrentEventAndNotOnceGone) {
  int runs = 0;
  {
    TCallQueue queue;
    queue.Queue([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    // Still pending when the queue is destroyed at the end of the block. The call must be dropped
    // with it, so the processEvents below leaves runs at 1.
    queue.Queue([&] { ++runs; });
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

struct FormatCase {
  const char* text;
  std::vector<std::string> args;
  const char* formatted;
};

// A mark may repeat or come out of order, as in "%2 vor %1" with a and b giving "b vor a". A mark
// without an argument stays as written, and so does a percent sign with no digit after it.
TEST(FormatText, ReplacesEveryMarkByItsArgument) {
  const FormatCase cases[] = {
      {"--%1 %2 ist größer als das Maximum %3; es gilt %3", {"slits", "500", "484"},
       "--slits 500 ist größer als das Maximum 484; es gilt 484"},
      {"Offener Anteil: %1 %.", {"25"}, "Offener Anteil: 25 %."},
      {"%2 vor %1", {"a", "b"}, "b vor a"},
      {"%1 bleibt %1, %3 ohne Argument", {"x"}, "x bleibt x, %3 ohne Argument"},
      {"100%", {"x"}, "100%"},
  };
  for (const FormatCase& c : cases) {
    std::string got;
    // The arguments are passed as a braced list, whose length is fixed in the source, so each
    // count needs its own call. The default branch reads three arguments; a case with none or more
    // than three needs a branch of its own.
    switch (c.args.size()) {
      case 1: got = FormatText(c.text, {c.args[0]}); break;
      case 2: got = FormatText(c.text, {c.args[0], c.args[1]}); break;
      default: got = FormatText(c.text, {c.args[0], c.args[1], c.args[2]}); break;
    }
    EXPECT_EQ(got, c.formatted) << c.text;
  }
}

}  // namespace
