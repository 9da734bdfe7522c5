// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint_box.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <memory>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"

namespace {
qint64 Area(const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); }

// Each area goes to the screen in a paint pass of its own, which costs about
// as much as copying this many pixels more; two areas become one while their
// bounding box holds no more than that beyond what was drawn in them.
constexpr qint64 kPixelsPerArea = 16384;

// At most this many areas for one event.
constexpr std::size_t kMaxPending = 64;

class PaintBoxWidget : public QWidget, public TKitWidget {
 public:
  explicit PaintBoxWidget(QWidget* parent);

  TCanvas* Canvas() {
    FitBuffer();
    return &canvas_;
  }
  void SetFont(const TFont& font) { canvas_.Font = font; }
  TCanvas* OverlayCanvas();
  void ClearOverlay();
  const QImage& Buffer() const { return buffer_; }
  const QImage& Overlay() const { return overlay_; }
  QImage Composed() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Changed(const QRect& r);
  // Adds r to the areas waiting for the screen, merged into a neighbour
  // where that sends few pixels more.
  void AddPending(const QRect& r);
  // Qt tells a hidden widget of its new size only when it is shown; the buffer
  // follows the size at once.
  void FitBuffer();

  QImage buffer_;
  TCanvas canvas_;
  QImage overlay_;
  std::unique_ptr<TCanvas> overlayCanvas_;
  // An area waiting for the screen: its bounding box, and how many pixels
  // the rectangles merged into it have (overlaps counted twice).
  struct Pending {
    QRect box;
    qint64 drawn;
    // The pixels of the bounding box of both beyond what was drawn in them.
    qint64 Waste(const Pending& other) const { return Area(box | other.box) - drawn - other.drawn; }
  };
  std::vector<Pending> pending_;
  bool flushPosted_ = false;
};

PaintBoxWidget::PaintBoxWidget(QWidget* parent)
    : QWidget(parent),
      buffer_(WhiteImage(0, 0)),
      canvas_([this] { return PixelsOf(buffer_); }, [this](const TRect& r) { Changed(ToQRect(r)); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QPoint at = mapToGlobal(pos);
    auto* box = static_cast<TPaintBox*>(Control());
    if (box && box->OnContextPopup) box->OnContextPopup(box, {at.x(), at.y()});
  });
}

void PaintBoxWidget::AddPending(const QRect& r) {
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

void PaintBoxWidget::Changed(const QRect& r) {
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

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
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

TCanvas* PaintBoxWidget::OverlayCanvas() {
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

void PaintBoxWidget::ClearOverlay() {
  if (overlay_.isNull()) return;
  overlayCanvas_.reset();
  overlay_ = QImage();
  update();
}

QImage PaintBoxWidget::Composed() const {
  QImage out = buffer_.copy();
  if (!overlay_.isNull()) QPainter(&out).drawImage(0, 0, overlay_);
  return out;
}

void PaintBoxWidget::resizeEvent(QResizeEvent*) { FitBuffer(); }

void PaintBoxWidget::FitBuffer() {
  if (buffer_.size() == size()) return;
  QImage next = WhiteImage(width(), height());
  if (!buffer_.isNull()) QPainter(&next).drawImage(0, 0, buffer_);
  buffer_ = std::move(next);
}

PaintBoxWidget* WidgetOf(const TPaintBox& box) { return QtWidgetAs<PaintBoxWidget>(box); }
}  // namespace

TPaintBox::TPaintBox(TForm* form)
    : TControl(form, std::make_unique<TControlWidget>(new PaintBoxWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

TCanvas* TPaintBox::Canvas() { return WidgetOf(*this)->Canvas(); }
void TPaintBox::SetFont(const TFont& font) { WidgetOf(*this)->SetFont(font); }
TCanvas* TPaintBox::OverlayCanvas() { return WidgetOf(*this)->OverlayCanvas(); }
void TPaintBox::ClearOverlay() { WidgetOf(*this)->ClearOverlay(); }
bool TPaintBox::HasOverlay() const { return !WidgetOf(*this)->Overlay().isNull(); }

const QImage& BufferOf(const TPaintBox& box) { return WidgetOf(box)->Buffer(); }
const QImage& OverlayOf(const TPaintBox& box) { return WidgetOf(box)->Overlay(); }
QImage ComposedOf(const TPaintBox& box) { return WidgetOf(box)->Composed(); }
