// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel helpers for the drawing tests: colours of images, their differences,
// text cells and reference pictures drawn stroke by stroke.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/canvas.hpp"
#include "platform/qt/images.hpp"
#include "platform/types.hpp"

inline TColor ColourAt(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFFu;
}

inline bool IsWhite(const QImage& image, int x, int y) { return ColourAt(image, x, y) == clWhite; }

// A copy that owns its pixels, so later drawing on the original leaves it alone.
inline QImage Snapshot(const QImage& image) { return image.copy(); }

// Every pixel where a and b (of the same size) differ, row by row.
inline std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> out;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if ((ra[x] & 0xFFFFFFu) != (rb[x] & 0xFFFFFFu)) out.push_back({x, y});
    }
  }
  return out;
}

// The first few differences between actual and expected, for a failure message.
inline std::string DescribeDifferences(const QImage& actual, const QImage& expected,
                                       std::size_t limit = 12) {
  if (actual.size() != expected.size()) return "sizes differ";
  const std::vector<QPoint> d = Differences(actual, expected);
  std::ostringstream s;
  s << d.size() << " pixels differ";
  for (std::size_t i = 0; i < d.size() && i < limit; ++i) {
    s << (i == 0 ? ": " : ", ") << "(" << d[i].x() << "," << d[i].y() << ") is " << std::hex
      << ColourAt(actual, d[i].x(), d[i].y()) << " not " << ColourAt(expected, d[i].x(), d[i].y())
      << std::dec;
  }
  return s.str();
}

struct Stroke {
  int x0, y0, x1, y1;
  TColor colour;
};

// base with the strokes drawn over it in order, each as MoveTo/LineTo on our canvas.
inline QImage WithStrokes(const QImage& base, std::initializer_list<Stroke> strokes) {
  QImage image = base.copy();
  TCanvas canvas = CanvasOver(&image);
  for (const Stroke& s : strokes) {
    canvas.Pen.Color = s.colour;
    canvas.MoveTo(s.x0, s.y0);
    canvas.LineTo(s.x1, s.y1);
  }
  return image;
}

// The cell that TextOut fills for text at (x, y) in the canvas's current font.
inline QRect TextCell(const TCanvas& canvas, int x, int y, const std::string& text) {
  return QRect(x, y, canvas.TextWidth(text), canvas.TextHeight(text));
}

inline int CountNonWhite(const QImage& image, const QRect& area) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += IsWhite(image, x, y) ? 0 : 1;
  return n;
}
