// SPDX-License-Identifier: GPL-3.0-or-later
// What tests/qt_test_checks.cmake must find: a Qt Test wait in a GoogleTest test.
#include <gtest/gtest.h>

#include <QTest>

TEST(Fixture, WaitsTheQtTestWay) {
  bool shown = false;
  QTRY_VERIFY(shown);
}
