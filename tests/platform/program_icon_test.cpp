// The program's icon and the pictures the style draws controls with come
// without Qt's image format plugins (embedded as pixels at build time), and
// they are the same pictures Qt reads with them. The first test must run first: it looks at what this process has
// loaded so far.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <fstream>
#include <string>

#include "platform/application.hpp"

namespace {

const QString kFrame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

bool ImageFormatPluginLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("/imageformats/") != std::string::npos) return true;
  }
  return false;
}

// The way Qt reads a picture when nobody names its format.
QImage ReadAsQtDoes(const QString& path) { return QImageReader(path).read(); }

QImage GroupBoxPicture() {
  QGroupBox box;
  box.resize(105, 73);
  return box.grab().toImage();
}

TEST(StylePictures, IconAndGroupBoxLoadNoImageFormatPlugin) {
  ASSERT_FALSE(ImageFormatPluginLoaded());
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
  EXPECT_FALSE(GroupBoxPicture().isNull());
  EXPECT_FALSE(ImageFormatPluginLoaded());
}

TEST(StylePictures, TheIconIsThePictureOfItsFile) {
  ASSERT_EQ(ReadAsQtDoes(ICON_PNG).size(), QSize(32, 32));
  const QImage expected = QIcon(ICON_PNG).pixmap(32, 32).toImage();
  const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(icon.format(), expected.format());
  EXPECT_EQ(icon, expected);
}

TEST(StylePictures, TheStyleGetsTheFramePictureQtWouldRead) {
  const QImage preloaded = QPixmap(kFrame).toImage();  // from the cache
  const QImage own = ReadAsQtDoes(kFrame);
  ASSERT_FALSE(own.isNull());
  EXPECT_EQ(preloaded.format(), QPixmap::fromImage(own).toImage().format());
  EXPECT_EQ(preloaded, QPixmap::fromImage(own).toImage());
}

TEST(StylePictures, AGroupBoxLooksTheSameWithoutThePreloadedPicture) {
  const QImage preloaded = GroupBoxPicture();
  QPixmapCache::clear();
  const QImage readByTheStyle = GroupBoxPicture();
  EXPECT_EQ(preloaded, readByTheStyle);
  PreloadStylePictures();
}

}  // namespace
