#include "platform/paint_box.hpp"

#include <QPainter>
#include <QPaintEvent>

#include "platform/bitmap.hpp"
#include "platform/qt/images.hpp"

TPaintBox::TPaintBox(QWidget* parent)
    : TControlOf<QWidget>(parent),
      buffer_(WhiteImage(0, 0)),
      canvas_([this] { return PixelsOf(buffer_); }, [this](const TRect& r) { Changed(ToQRect(r)); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QPoint at = mapToGlobal(pos);
    if (OnContextPopup) OnContextPopup(this, {at.x(), at.y()});
  });
}

void TPaintBox::FirePaint() {
  if (OnPaint) OnPaint(this);
}

namespace {
qint64 Area(const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); }

// Each area goes to the screen in a paint pass of its own, which costs about
// as much as copying this many pixels more; two areas become one while their
// bounding box holds no more than that beyond what was drawn in them.
constexpr qint64 kPixelsPerArea = 16384;

// At most this many areas for one event.
constexpr std::size_t kMaxPending = 64;
}  // namespace

qint64 TPaintBox::Pending::Waste(const Pending& other) const {
  return Area(box | other.box) - drawn - other.drawn;
}

void TPaintBox::AddPending(const QRect& r) {
  const Pending next{r, Area(r)};
  if (!pending_.empty() && pending_.back().Waste(next) <= kPixelsPerArea) {
    pending_.back().box |= r;
    pending_.back().drawn += next.drawn;
    return;
  }
  pending_.push_back(next);
  if (pending_.size() <= kMaxPending) return;
  // Too many: merge the neighbours that waste the fewest pixels, until half
  // the limit is left.
  while (pending_.size() > kMaxPending / 2) {
    std::size_t best = 0;
    for (std::size_t i = 1; i + 1 < pending_.size(); ++i) {
      if (pending_[i].Waste(pending_[i + 1]) < pending_[best].Waste(pending_[best + 1])) best = i;
    }
    pending_[best].box |= pending_[best + 1].box;
    pending_[best].drawn += pending_[best + 1].drawn;
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}

void TPaintBox::Changed(const QRect& r) {
  // Many strokes per event: collect what they changed and send it to the
  // screen once, when the event has been handled.
  AddPending(r);
  if (flushPosted_) return;
  flushPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        flushPosted_ = false;
        const std::vector<Pending> areas = std::move(pending_);
        pending_.clear();
        // One paint pass per area: Qt copies a single rectangle to the
        // window as a block, and a pass over a region of many rectangles
        // took several times as long.
        for (const Pending& p : areas) repaint(p.box);
      },
      Qt::QueuedConnection);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // On a screen with a scale factor each pixel of the picture becomes a block
  // of screen pixels; smoothing would blur the one-pixel lines.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Only what is to be repainted: the changed columns and strokes of an
  // event are a small part of the view.
  for (const QRect& r : event->region()) {
    painter.drawImage(r.topLeft(), buffer_, r);
    if (!overlay_.isNull()) painter.drawImage(r.topLeft(), overlay_, r);
  }
}

TCanvas* TPaintBox::OverlayCanvas() {
  FitBuffer();
  if (overlay_.size() != buffer_.size()) {
    overlay_ = QImage(buffer_.size(), QImage::Format_ARGB32);
    overlay_.fill(Qt::transparent);
    overlayCanvas_ = std::make_unique<TCanvas>([this] { return PixelsOf(overlay_); },
                                               [this](const TRect& r) { Changed(ToQRect(r)); });
    overlayCanvas_->Font = canvas_.Font;
    update();
  }
  return overlayCanvas_.get();
}

void TPaintBox::ClearOverlay() {
  if (overlay_.isNull()) return;
  overlayCanvas_.reset();
  overlay_ = QImage();
  update();
}

QImage TPaintBox::Composed() const {
  QImage out = buffer_.copy();
  if (!overlay_.isNull()) QPainter(&out).drawImage(0, 0, overlay_);
  return out;
}

void TPaintBox::resizeEvent(QResizeEvent*) { FitBuffer(); }

void TPaintBox::FitBuffer() {
  if (buffer_.size() == size()) return;
  QImage next = WhiteImage(width(), height());
  if (!buffer_.isNull()) QPainter(&next).drawImage(0, 0, buffer_);
  buffer_ = std::move(next);
}
