// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas's text, through Qt's font rendering; the rest of the canvas is
// the kit's own pixel code (platform/canvas.cpp).
#include <QFontMetrics>
#include <QPainter>

#include "platform/canvas.hpp"
#include "platform/qt/fonts.hpp"
#include "platform/qt/images.hpp"

QFont ToQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPixelSize(font.PixelHeight());
  return f;
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  const TRect cell{x, y, metrics.horizontalAdvance(s), metrics.height()};
  const TPixels pixels = pixels_();
  QImage image = ImageOver(pixels);
  if (!image.isNull()) {
    QPainter painter(&image);
    if (Brush.Style == bsSolid) painter.fillRect(ToQRect(cell), QColor::fromRgb(0xFF000000u | Brush.Color));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(0xFF000000u | Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
  }
  RecordText(text, cell, metrics.ascent());
  pen_ = {x + cell.Width, y};
  // Glyphs may reach a pixel or two beyond their cell.
  Changed(cell.Grown(2).Intersected({0, 0, pixels.Width, pixels.Height}));
}
