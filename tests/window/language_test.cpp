// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: German unless English is asked for, the window's
// captions, the chart's axis captions and Qt's own texts following it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "model/experiment_state.hpp"
#include "platform/bitmap.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/popup_menu.hpp"
#include "platform/qt/popup_menu.hpp"
#include "platform/radio_button.hpp"
#include "platform/texts.hpp"
#include "window/view_menu.hpp"
#include "window_fixture.hpp"
#include "platform/qt/images.hpp"

namespace {

// Takes every translation out again, so that each test starts from the
// program's own German texts and German number formats.
void RemoveTranslations() {
  InstallLanguage("de");
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

struct Captions {
  std::string title, label1, label2, mode3, button;
};

Captions CaptionsOf() {
  return {Form1->Caption(), Form1->Label1->Caption(), Form1->Label2->Caption(), Form1->RadioButton3->Caption(),
          Form1->Button1->Caption()};
}

// The columns of the chart background's right half that hold ink in rows
// [top, bottom): the axis caption, right of the vertical axis.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
  int first = image.width(), last = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = image.width() / 2; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

class Language : public ::testing::Test {
 protected:
  void TearDown() override { RemoveTranslations(); }
};

TEST_F(Language, GermanIsTheProgramsOwnAndQtsTextsFollowIt) {
  std::unique_ptr<FormUnderTest> plain = std::make_unique<FormUnderTest>();
  const Captions own = CaptionsOf();
  const QImage ownChart = ImageOf(*State.ChartBackground).copy();
  plain.reset();

  ASSERT_TRUE(InstallLanguage("de"));
  FormUnderTest german;
  const Captions c = CaptionsOf();
  EXPECT_EQ(c.title, own.title);
  EXPECT_EQ(c.title, "Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001");
  EXPECT_EQ(c.label1, "Wegdifferenz zwischen Nachbarspalten");
  EXPECT_EQ(c.label2, "Einheit der Wegdiffferenz");
  EXPECT_EQ(c.mode3, "&Vielfachspalt");
  EXPECT_EQ(c.button, "&Ende");
  EXPECT_EQ(ImageOf(*State.ChartBackground), ownChart) << "the German chart changed";
  // Qt's own texts, such as the fields' context menus, in German.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All").toStdString(), "Alles auswählen");
}

TEST_F(Language, EnglishCaptionsAndAxisCaptions) {
  std::unique_ptr<FormUnderTest> plain = std::make_unique<FormUnderTest>();
  const QImage germanChart = ImageOf(*State.ChartBackground).copy();
  const int baseline = State.ChartBaseline;
  plain.reset();

  ASSERT_TRUE(InstallLanguage("en"));
  FormUnderTest english;
  const Captions c = CaptionsOf();
  EXPECT_EQ(c.title, "Interference at grating and slit by Zorvalde, 26. 12. 2001");
  EXPECT_EQ(c.label1, "Path difference between neighbouring slits");
  EXPECT_EQ(c.label2, "Unit of the path difference");
  EXPECT_EQ(c.mode3, "&Multiple slit");
  EXPECT_EQ(c.button, "&Quit");
  ClickMode(3);
  EXPECT_EQ(Form1->Label1->Caption(), "Path difference between centres of neighbouring slits");

  const QImage& chart = ImageOf(*State.ChartBackground);
  ASSERT_EQ(chart.size(), germanChart.size());
  EXPECT_NE(chart, germanChart);
  // The axis caption ends where the German one ends, inside the chart.
  const auto germanAxis = InkColumns(germanChart, baseline + 16, baseline + 30);
  const auto englishAxis = InkColumns(chart, baseline + 16, baseline + 30);
  EXPECT_NEAR(englishAxis.second, germanAxis.second, 1);
  EXPECT_LT(englishAxis.first, germanAxis.first);  // "Path difference" is the longer word
  EXPECT_LT(englishAxis.second, chart.width() - 1);
}

// The views' menu follows the language too, the play entry in both states.
TEST_F(Language, TheViewsMenuInEnglish) {
  ASSERT_TRUE(InstallLanguage("en"));
  FormUnderTest english;
  TPopupMenu* menu = Form1->ViewMenu->Menu();
  std::vector<std::string> entries;
  for (int i = 0; i < menu->Count(); ++i) entries.push_back(menu->Items(i)->IsLine() ? "--" : menu->Items(i)->Caption());
  EXPECT_EQ(entries, (std::vector<std::string>{"Copy picture", "Save picture \u2026", "--", "Theory curve", "--", "Play", "--",
                                               "Save picture as SVG \u2026", "Copy values", "Save values \u2026"}));
  Form1->ViewMenu->Play();
  Form1->ViewMenu->Popup(0, 0);
  EXPECT_EQ(menu->Items(5)->Caption(), "Stop");
  Form1->ViewMenu->Stop();
  QtMenu(menu)->close();
}

// Numbers as the language writes them, whatever the system's locale.
TEST_F(Language, NumbersFollowTheLanguage) {
  EXPECT_EQ(DecimalText(2.0833, 2), "2,08");
  ASSERT_TRUE(InstallLanguage("en"));
  EXPECT_EQ(DecimalText(2.0833, 2), "2.08");
  ASSERT_TRUE(InstallLanguage("de"));
  EXPECT_EQ(DecimalText(2.0833, 2), "2,08");
}

TEST_F(Language, OtherLanguagesAreRefused) {
  EXPECT_FALSE(InstallLanguage("fr"));
  EXPECT_FALSE(InstallLanguage(""));
  EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
}

}  // namespace
