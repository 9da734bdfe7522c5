// SPDX-License-Identifier: GPL-3.0-or-later
// The icon the program gives its windows is the picture of its file.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "platform/qt/application.hpp"

namespace {

TEST(ProgramIcon, IsThePictureOfItsFile) {
  const QImage file(ICON_PNG);
  ASSERT_EQ(file.size(), QSize(32, 32));
  const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
