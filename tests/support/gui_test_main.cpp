// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for tests that need widgets: one QApplication for the run.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/application.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  InitialisePlatformLook();
  return RUN_ALL_TESTS();
}
