// Window-sized pictures in memory of their own: the same pictures as
// ordinary ones, on large pages, given back when the last copy goes.
#include "platform/picture_memory.hpp"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"

namespace {

struct Case {
  int w, h;
  bool ownMemory;
};
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.w << "x" << c.h; }

class PictureMemory : public ::testing::TestWithParam<Case> {};

bool AllOf(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] != colour) return false;
    }
  }
  return true;
}

TEST_P(PictureMemory, GivesAnOrdinaryRgb32PictureOfTheSize) {
  const Case c = GetParam();
  const QImage image = WhiteImage(c.w, c.h);
  EXPECT_EQ(image.size(), QSize(c.w, c.h));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.bytesPerLine(), c.w * 4);
  EXPECT_EQ(InPictureMemory(image), c.ownMemory);
  EXPECT_TRUE(AllOf(image, 0xFFFFFFFFu));
}

// Just below and at one megabyte, the chart of a 1024 x 768 screen, the
// chart of a 3840 x 2160 screen.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureMemory,
                         ::testing::Values(Case{511, 512, false}, Case{512, 512, true}, Case{516, 636, true},
                                           Case{1924, 2028, true}, Case{1, 1, false}));

TEST(PictureMemory, CopiesShareUntilOneIsDrawnOn) {
  QImage original = WhiteImage(800, 700);
  ASSERT_TRUE(InPictureMemory(original));
  QImage copy = original;
  EXPECT_EQ(copy.constBits(), original.constBits());
  copy.setPixel(10, 20, 0xFF000000u);
  EXPECT_NE(copy.constBits(), original.constBits());
  EXPECT_EQ(copy.pixel(10, 20), 0xFF000000u);
  EXPECT_TRUE(AllOf(original, 0xFFFFFFFFu));
  {
    QPainter painter(&original);
    painter.fillRect(QRect(0, 0, 800, 1), Qt::red);
  }
  EXPECT_TRUE(InPictureMemory(original));  // drawn on in place
  EXPECT_EQ(original.pixel(799, 0), 0xFFFF0000u);
  EXPECT_EQ(copy.pixel(799, 0), 0xFFFFFFFFu);
}

long AddressSpaceKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
  }
  return -1;
}

TEST(PictureMemory, IsGivenBackWithTheLastCopy) {
  const long before = AddressSpaceKiB();
  ASSERT_GT(before, 0);
  for (int i = 0; i < 200; ++i) {
    QImage image = WhiteImage(1924, 2028);  // 16 MB each, 3.2 GB if kept
    QImage copy = image;
    image = QImage();
    ASSERT_TRUE(InPictureMemory(copy));
  }
  EXPECT_LT(AddressSpaceKiB() - before, 64 * 1024);
}

// What the kernel's transparent huge pages are set to: always, madvise or never.
std::string LargePageMode() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(file, text);
  for (const char* mode : {"always", "madvise", "never"}) {
    if (text.find(std::string("[") + mode + "]") != std::string::npos) return mode;
  }
  return "";
}

// AnonHugePages of the mapping that holds address [KiB], -1 if not found.
long LargePagesKiBAt(const void* address) {
  std::ifstream maps("/proc/self/smaps");
  const auto a = reinterpret_cast<std::uintptr_t>(address);
  std::string line;
  bool inside = false;
  while (std::getline(maps, line)) {
    std::uintptr_t begin = 0, end = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &begin, &end) == 2 && line.find(':') > line.find(' ')) {
      inside = begin <= a && a < end;
    } else if (inside && line.rfind("AnonHugePages:", 0) == 0) {
      return std::stol(line.substr(14));
    }
  }
  return -1;
}

TEST(PictureMemory, LiesOnLargePagesWhereTheKernelOffersThem) {
  const std::string mode = LargePageMode();
  if (mode != "always" && mode != "madvise") GTEST_SKIP() << "no transparent huge pages here";
  // The four pictures of a 1024 x 768 window: both views and their backgrounds.
  std::vector<QImage> pictures;
  for (int i = 0; i < 4; ++i) pictures.push_back(WhiteImage(516, 636));
  long kib = 0;
  for (const QImage& p : pictures) kib = std::max(kib, LargePagesKiBAt(p.constBits()));
  // Laid one after the other, they fill at least two large pages whole.
  EXPECT_GE(kib, 2 * 2048);
}

TEST(PictureMemory, PicturesOneAfterTheOtherDoNotOverlap) {
  std::vector<QImage> pictures;
  for (int i = 0; i < 12; ++i) pictures.push_back(WhiteImage(516 + i, 636));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    QPainter(&pictures[i]).fillRect(pictures[i].rect(), QColor::fromRgb(0xFF000000u | static_cast<QRgb>(i)));
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_TRUE(AllOf(pictures[i], 0xFF000000u | static_cast<QRgb>(i))) << i;
  }
  // Giving back every other one leaves the rest untouched.
  for (std::size_t i = 0; i < pictures.size(); i += 2) pictures[i] = QImage();
  for (std::size_t i = 1; i < pictures.size(); i += 2) {
    EXPECT_TRUE(AllOf(pictures[i], 0xFF000000u | static_cast<QRgb>(i))) << i;
  }
}

TEST(PictureMemory, ABitmapKeepsItsDrawingWhenItGrows) {
  TBitmap b;
  b.SetWidth(516);
  b.SetHeight(636);
  b.Canvas()->MoveTo(0, 635);
  b.Canvas()->LineTo(516, 635);
  b.SetWidth(1924);
  b.SetHeight(2028);
  ASSERT_TRUE(InPictureMemory(b.Image()));
  EXPECT_EQ(b.Image().pixel(0, 635), 0xFF000000u);
  EXPECT_EQ(b.Image().pixel(515, 635), 0xFF000000u);
  EXPECT_EQ(b.Image().pixel(516, 635), 0xFFFFFFFFu);
  EXPECT_EQ(b.Image().pixel(1923, 2027), 0xFFFFFFFFu);
}

}  // namespace
