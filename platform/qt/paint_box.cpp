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

void TPaintBox::Changed(const QRect& r) {
  // Many strokes per event: collect them and repaint their union once, when
  // the event has been handled.
  pending_ |= r;
  if (flushPosted_) return;
  flushPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        flushPosted_ = false;
        update(pending_);
        pending_ = QRect();
      },
      Qt::QueuedConnection);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // On a screen with a scale factor each pixel of the picture becomes a block
  // of screen pixels; smoothing would blur the one-pixel lines.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect r = event->rect();
  painter.drawImage(r.topLeft(), buffer_, r);
  if (!overlay_.isNull()) painter.drawImage(r.topLeft(), overlay_, r);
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
