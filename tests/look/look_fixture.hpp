// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer's pictures beside Qt's: a window picture for the renderer to
// draw into, Qt's pixels of a control as the window shows it, and a readable
// account of where two pictures differ.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/control.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include <sstream>
#include <string>

#include "platform/types.hpp"
#include "platform/web/look/control_look.hpp"

// A picture in the window's colour with the kit's view of its pixels.
struct WindowPixels {
  explicit WindowPixels(int width, int height) : image(width, height, QImage::Format_RGB32) {
    look::FillWindow(Pixels());
  }
  TPixels Pixels() {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / 4, false};
  }
  QImage image;
};

// What the window shows of a control: the window's picture cut at its bounds.
// The picture starts at the window's top, as the window's own does: Qt draws
// some shades by the distance from there.
inline QImage QtPixels(const TForm* form, const TControl* control) {
  const QRect g = QtWidget(*control)->geometry();
  return QtWidget(*form)->grab(QRect(g.x(), 0, g.width(), g.bottom() + 1))
      .toImage()
      .convertToFormat(QImage::Format_RGB32)
      .copy(0, g.y(), g.width(), g.height());
}

// "" when both are the same; else how many pixels differ, the first few, and
// a map of the differing ones ('#').
inline std::string Difference(const QImage& got, const QImage& expected) {
  if (got.size() != expected.size()) {
    std::ostringstream out;
    out << "sizes " << got.width() << "x" << got.height() << " and " << expected.width() << "x" << expected.height();
    return out.str();
  }
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < got.height(); ++y) {
    for (int x = 0; x < got.width(); ++x) {
      if ((got.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF)) continue;
      if (++count <= 5) {
        first << " (" << x << "," << y << ") " << std::hex << (got.pixel(x, y) & 0xFFFFFF) << " not "
              << (expected.pixel(x, y) & 0xFFFFFF) << std::dec;
      }
    }
  }
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " pixels differ:" << first.str() << "\n";
  if (got.width() <= 400 && got.height() <= 80) {
    for (int y = 0; y < got.height(); ++y) {
      for (int x = 0; x < got.width(); ++x) out << ((got.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF) ? '.' : '#');
      out << "\n";
    }
  }
  return out.str();
}
