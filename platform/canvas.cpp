#include "platform/canvas.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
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

  // Vertical and horizontal runs (the chart's columns, the ticks) set exactly
  // the pixels of the loop below, without stepping through it pixel by pixel.
  if (x == x1 || y == y1) {
    // The pixels from the first point up to, not including, the last one.
    const bool vertical = x == x1;
    const int from = vertical ? y : x;
    const int to = vertical ? y1 : x1;
    int lo = from < to ? from : to + 1;
    int hi = from < to ? to - 1 : from;
    lo = std::max(lo, 0);
    hi = std::min(hi, (vertical ? h : w) - 1);
    if (vertical && static_cast<unsigned>(x) < static_cast<unsigned>(w)) {
      for (int row = lo; row <= hi; ++row) reinterpret_cast<QRgb*>(bits + row * stride)[x] = colour;
    } else if (!vertical && static_cast<unsigned>(y) < static_cast<unsigned>(h) && lo <= hi) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
      std::fill(line + lo, line + hi + 1, colour);
    }
    Changed(box);
    return;
  }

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
  uchar* bits = image_->bits();  // detaches once
  const qsizetype stride = image_->bytesPerLine();
  auto pixels = [&](int py) { return reinterpret_cast<QRgb*>(bits + py * stride); };
  if ((pixels(y)[x] | 0xFF000000u) == stop) return;
  // Without a single border pixel the region is the whole picture (a new
  // background is filled that way); a new picture mostly has the fill colour
  // already, and then it is only read.
  // (Word-wide accumulators, so that the compiler reads the row in vectors.)
  bool anyBorder = false;
  std::uint32_t unlikeFill = 0;
  for (int py = 0; py < h && !anyBorder; ++py) {
    const QRgb* line = pixels(py);
    std::uint32_t hits = 0;
    for (int px = 0; px < w; ++px) {
      hits |= static_cast<std::uint32_t>((line[px] | 0xFF000000u) == stop);
      unlikeFill |= line[px] ^ fill;
    }
    anyBorder = hits != 0;
  }
  const bool allFilled = unlikeFill == 0;
  if (!anyBorder) {
    if (!allFilled) {
      for (int py = 0; py < h; ++py) std::fill(pixels(py), pixels(py) + w, fill);
    }
    Changed(QRect(0, 0, w, h));
    return;
  }
  // Filled pixels are marked, since the fill colour may be the colour they had.
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  auto marks = [&](int py) { return seen.data() + static_cast<std::size_t>(py) * w; };
  std::vector<TPoint> todo{{x, y}};
  QRect box;
  while (!todo.empty()) {
    const TPoint p = todo.back();
    todo.pop_back();
    QRgb* line = pixels(p.y);
    char* done = marks(p.y);
    auto fillable = [&](int px) { return !done[px] && (line[px] | 0xFF000000u) != stop; };
    if (!fillable(p.x)) continue;
    // Fill the whole run of this row, then look above and below it, with one
    // seed per run of fillable pixels there.
    int left = p.x;
    while (left > 0 && fillable(left - 1)) --left;
    int right = p.x;
    while (right + 1 < w && fillable(right + 1)) ++right;
    std::fill(done + left, done + right + 1, 1);
    std::fill(line + left, line + right + 1, fill);
    for (const int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const QRgb* next = pixels(ny);
      const char* nextDone = marks(ny);
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool f = !nextDone[px] && (next[px] | 0xFF000000u) != stop;
        if (f && !inRun) todo.push_back({px, ny});
        inRun = f;
      }
    }
    box |= QRect(left, p.y, right - left + 1, 1);
  }
  Changed(box);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clWhite;
  return FromRgb(image_->pixel(x, y));
}
