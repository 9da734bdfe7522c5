#include "platform/canvas.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/bitmap.hpp"

namespace {
QRgb ToRgb(TColor c) { return 0xFF000000u | (c & 0xFFFFFFu); }
TColor FromRgb(QRgb c) { return c & 0xFFFFFFu; }
}  // namespace

int TFont::Size() const {
  const int h = Height < 0 ? -Height : Height;
  return (h * 72 + 48) / 96;
}

void TFont::SetSize(int points) { Height = -((points * 96 + 36) / 72); }

QFont ToQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
  return f;
}

TCanvas::TCanvas(QImage* image, std::function<void(const QRect&)> changed)
    : image_(image), changed_(std::move(changed)) {}

void TCanvas::Changed(const QRect& r) {
  if (changed_ && !r.isEmpty()) changed_(r);
}

void TCanvas::MoveTo(int x, int y) { pen_ = {x, y}; }

void TCanvas::LineTo(int x1, int y1) {
  int x = pen_.x;
  int y = pen_.y;
  pen_ = {x1, y1};
  const int w = image_->width();
  const int h = image_->height();
  // A line that misses the picture sets nothing; skipping it is exact.
  if ((x < 0 && x1 < 0) || (y < 0 && y1 < 0) || (x >= w && x1 >= w) || (y >= h && y1 >= h)) return;
  if (x == x1 && y == y1) return;

  const QRgb colour = ToRgb(Pen.Color);
  uchar* bits = image_->bits();  // detaches once
  const qsizetype stride = image_->bytesPerLine();
  const QRect box = QRect(QPoint(std::min(x, x1), std::min(y, y1)),
                          QPoint(std::max(x, x1), std::max(y, y1)))
                        .intersected(image_->rect());

  // Bresenham over all octants; it stops before plotting the end point.
  const long long dx = std::llabs(static_cast<long long>(x1) - x);
  const long long dy = -std::llabs(static_cast<long long>(y1) - y);
  const int sx = x < x1 ? 1 : -1;
  const int sy = y < y1 ? 1 : -1;
  long long err = dx + dy;
  while (x != x1 || y != y1) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(w) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(h)) {
      reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    }
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  Changed(box);
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  const QRect cell(x, y, metrics.horizontalAdvance(s), metrics.height());
  {
    QPainter painter(image_);
    if (Brush.Style == bsSolid) painter.fillRect(cell, QColor::fromRgb(ToRgb(Brush.Color)));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ToRgb(Font.Color)));
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
  }
  pen_ = {x + cell.width(), y};
  // Glyphs may reach a pixel or two beyond their cell.
  Changed(cell.adjusted(-2, -2, 2, 2).intersected(image_->rect()));
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const QImage& src = picture.Image();
  const QRect target = QRect(x, y, src.width(), src.height()).intersected(image_->rect());
  if (target.isEmpty()) return;
  uchar* dst = image_->bits();
  const qsizetype dstStride = image_->bytesPerLine();
  const std::size_t rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(row - y)) + (target.left() - x);
    std::memcpy(dst + row * dstStride + target.left() * sizeof(QRgb), from, rowBytes);
  }
  Changed(target);
}

void TCanvas::FloodFill(int x, int y, TColor border, TFillStyle) {
  const int w = image_->width();
  const int h = image_->height();
  if (Brush.Style != bsSolid || x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb fill = ToRgb(Brush.Color);
  const QRgb stop = ToRgb(border);
  auto at = [&](int px, int py) -> QRgb& {
    return reinterpret_cast<QRgb*>(image_->scanLine(py))[px];
  };
  if ((at(x, y) | 0xFF000000u) == stop) return;
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  std::vector<TPoint> todo{{x, y}};
  QRect box;
  while (!todo.empty()) {
    TPoint p = todo.back();
    todo.pop_back();
    auto fillable = [&](int px, int py) {
      return !seen[static_cast<std::size_t>(py) * w + px] && (at(px, py) | 0xFF000000u) != stop;
    };
    if (!fillable(p.x, p.y)) continue;
    // Fill the whole run of this row, then look above and below it.
    int left = p.x;
    while (left > 0 && fillable(left - 1, p.y)) --left;
    int right = p.x;
    while (right + 1 < w && fillable(right + 1, p.y)) ++right;
    for (int px = left; px <= right; ++px) {
      seen[static_cast<std::size_t>(p.y) * w + px] = 1;
      at(px, p.y) = fill;
      if (p.y > 0 && fillable(px, p.y - 1)) todo.push_back({px, p.y - 1});
      if (p.y + 1 < h && fillable(px, p.y + 1)) todo.push_back({px, p.y + 1});
    }
    box |= QRect(left, p.y, right - left + 1, 1);
  }
  Changed(box);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clWhite;
  return FromRgb(image_->pixel(x, y));
}
