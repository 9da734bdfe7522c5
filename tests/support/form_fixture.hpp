// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window on Qt's offscreen platform, laid out for a given screen
// and shown, so that its first paint has run RedrawAll.
#include <QApplication>
#include <QTest>

#include "drawing/backgrounds.hpp"
#include "model/experiment_state.hpp"
#include "platform/screen.hpp"
#include "window/unit1.hpp"
#include "platform/qt/widgets.hpp"

class FormUnderTest {
 public:
  explicit FormUnderTest(int screenWidth = 1024, int screenHeight = 768, bool show = true) {
    State = ExperimentState{};
    TScreen::OverrideSize(screenWidth, screenHeight);
    Form1 = new TForm1();
    Form1->DoCreate();
    if (show) Show();
  }
  ~FormUnderTest() {
    delete Form1;
    Form1 = nullptr;
    ReleaseBackgrounds();
    State = ExperimentState{};
    TScreen::OverrideSize(0, 0);
  }
  FormUnderTest(const FormUnderTest&) = delete;
  FormUnderTest& operator=(const FormUnderTest&) = delete;

  void Show() {
    QtWidget(*Form1)->show();
    QtWidget(*Form1)->activateWindow();
    (void)QTest::qWaitForWindowExposed(QtWidget(*Form1));
    (void)QTest::qWaitForWindowActive(QtWidget(*Form1));
    QApplication::processEvents();
  }

  // What the window system does when both views must be drawn anew.
  static void ExposeAll() { Form1->Exposed(AreasOf(QRegion(QtWidget(*Form1)->rect()))); }
};
