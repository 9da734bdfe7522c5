// SPDX-License-Identifier: GPL-3.0-or-later
// The page's PNG files against Qt's reading and writing of them: every
// picture decodes to its own pixels, and is at most 1.5 times the size of
// the PNG that Qt (the desktop's --export) writes of the same pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/web/png.hpp"

namespace {

// Words owns the memory and Pixels only points into it. Moving a TPicture keeps that pointer
// valid, but a copy's Pixels would still point at the source's Words.
struct TPicture {
  std::vector<std::uint32_t> Words;
  TPixels Pixels;
};

enum class Kind { Views, Noise, Transparent, Gradient, White };

struct TCase {
  const char* Name;
  Kind What;
  int Width, Height;
};

// Drops points outside the picture, so the drawing code can compute strokes without clipping them
// itself.
void Set(TPicture& p, int x, int y, std::uint32_t c) {
  if (x >= 0 && y >= 0 && x < p.Pixels.Width && y < p.Pixels.Height) p.Pixels.Row(y)[x] = c;
}

// Pictures like the window's: grey face, two white views with frames, the
// chart's columns under a curve, a fan of phasor-like strokes.
void DrawViews(TPicture& p) {
  const int w = p.Pixels.Width, h = p.Pixels.Height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Set(p, x, y, 0xFFEFEFEFu);
  const int split = w * 2 / 3;
  for (int y = 10; y < h - 120; ++y) {
    for (int x = 10; x < w - 10; ++x) {
      const bool frame = y == 10 || y == h - 121 || x == 10 || x == w - 11 || x == split;
      Set(p, x, y, frame ? 0xFF000000u : 0xFFFFFFFFu);
    }
  }
  const int base = h - 160;
  for (int x = 20; x < split - 10; ++x) {
    const double t = (x - 20) / 40.0;
    // Both cosine factors lie in 0..1, so top stays between 40 and base. At height 776 base is
    // 616, and at x = 20 both factors are 1, giving top = 616 - 576 = 40.
    const int top = base - static_cast<int>((base - 40) * (0.5 + 0.5 * std::cos(t)) * (0.5 + 0.5 * std::cos(t / 7)));
    for (int y = top; y <= base; ++y) Set(p, x, y, y == top ? 0xFFFF0000u : 0xFF0000FFu);
  }
  const int cx = (split + w) / 2, cy = (h - 120) / 2;
  // 24 strokes 0.26 rad apart end at 5.98 rad, just short of a full turn.
  for (int k = 0; k < 24; ++k) {
    const double a = k * 0.26;
    for (int r = 0; r < 150; ++r) Set(p, cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a)), 0xFF000000u);
  }
  // Slanted grey marks: y % 3 shifts each row by up to two pixels. The grey peaks at 0x40 + 4 *
  // 0x11 = 0x84, so no channel carries into the next.
  for (int x = 20; x < w - 20; x += 7)
    for (int y = h - 100; y < h - 75; ++y) Set(p, x + (y % 3), y, 0xFF404040u + static_cast<std::uint32_t>(y % 5) * 0x111111u);
}

TPicture Make(const TCase& c) {
  TPicture p;
  // Words gets its final size before data() is taken below; resizing it later would leave Pixels
  // dangling.
  p.Words.assign(static_cast<std::size_t>(c.Width) * c.Height, 0xFFFFFFFFu);
  p.Pixels = {p.Words.data(), c.Width, c.Height, c.Width, c.What == Kind::Transparent};
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(26);
  for (int y = 0; y < c.Height; ++y) {
    for (int x = 0; x < c.Width; ++x) {
      std::uint32_t v = 0xFFFFFFFFu;
      switch (c.What) {
        case Kind::Noise: v = 0xFF000000u | (random() & 0xFFFFFFu); break;
        // Alpha is 0 on every third diagonal, otherwise x * 40 modulo 256, so x = 7 gives 24.
        // Fully transparent pixels keep a random colour, which must survive encoding too.
        case Kind::Transparent: v = ((x + y) % 3 == 0 ? 0u : (x * 40u) & 0xFFu) << 24 | (random() & 0xFFFFFFu); break;
        case Kind::Gradient: v = 0xFF000000u | ((x * 7u) & 0xFFu) << 16 | ((y * 50u) & 0xFFu) << 8 | ((x / 256u) & 0xFFu); break;
        case Kind::Views:
        case Kind::White: break;
      }
      Set(p, x, y, v);
    }
  }
  if (c.What == Kind::Views) DrawViews(p);
  return p;
}

class PngTest : public ::testing::TestWithParam<TCase> {};

TEST_P(PngTest, DecodesToItsPixelsAndIsNearlyAsSmallAsQts) {
  const TPicture p = Make(GetParam());
  const std::vector<std::uint8_t> png = EncodePng(p.Pixels);
  const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
  ASSERT_FALSE(read.isNull()) << "Qt cannot read the PNG";
  ASSERT_EQ(read.width(), p.Pixels.Width);
  ASSERT_EQ(read.height(), p.Pixels.Height);
  EXPECT_EQ(read.hasAlphaChannel(), p.Pixels.Alpha);
  // Qt's reader may choose another pixel format. Unpremultiplied ARGB32 gives words comparable
  // with Words and keeps the colour under zero alpha.
  const QImage argb = read.convertToFormat(QImage::Format_ARGB32);
  int wrong = 0;
  for (int y = 0; y < p.Pixels.Height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    for (int x = 0; x < p.Pixels.Width; ++x) {
      const std::uint32_t want = p.Pixels.Row(y)[x];
      // The counter rises only on a mismatch: all are counted, but just the first five are
      // printed.
      if (row[x] != want && wrong++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << row[x] << " instead of " << want;
    }
  }
  EXPECT_EQ(wrong, 0);

  // Wraps Words without copying, so p must outlive it. RGB32 for opaque pictures keeps an alpha
  // channel out of Qt's file, which makes the sizes comparable.
  const QImage same(reinterpret_cast<const uchar*>(p.Words.data()), p.Pixels.Width, p.Pixels.Height,
                    p.Pixels.Width * 4, p.Pixels.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QBuffer qts;
  qts.open(QIODevice::WriteOnly);
  ASSERT_TRUE(same.save(&qts, "PNG"));
  EXPECT_LE(static_cast<double>(png.size()), 1.5 * static_cast<double>(qts.size()))
      << png.size() << " bytes, Qt's " << qts.size();
}

// Even at three bytes a pixel, a LongRows row takes 36000 bytes, more than the 32768 deflate can
// look back.
INSTANTIATE_TEST_SUITE_P(Pictures, PngTest,
                         ::testing::Values(TCase{"Window", Kind::Views, 1032, 776}, TCase{"LargeWindow", Kind::Views, 1928, 1088},
                                           TCase{"Noise", Kind::Noise, 300, 200},
                                           TCase{"Transparent", Kind::Transparent, 64, 48},
                                           // Rows longer than deflate's window.
                                           TCase{"LongRows", Kind::Gradient, 12000, 3},
                                           TCase{"OnePixel", Kind::White, 1, 1}, TCase{"White", Kind::White, 1928, 1088}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
