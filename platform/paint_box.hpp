#pragma once
// TPaintBox: a view that can be drawn on at any moment and keeps what was drawn.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/control.hpp"
#include "platform/qt/fonts.hpp"

class TPaintBox : public TControlOf<QWidget> {
 public:
  explicit TPaintBox(QWidget* parent);

  TCanvas* Canvas() {
    FitBuffer();
    return &canvas_;
  }
  const QImage& Buffer() const { return buffer_; }
  // The font the canvas starts from.
  void SetFont(const TFont& font) { canvas_.Font = font; }
  // A transparent layer drawn over the buffer on screen and in Composed(),
  // created on first use; the buffer itself is never touched by it.
  TCanvas* OverlayCanvas();
  // Removes the layer: the view shows its buffer alone again.
  void ClearOverlay();
  bool HasOverlay() const { return !overlay_.isNull(); }
  const QImage& Overlay() const { return overlay_; }
  // What the view shows: the buffer with the layer over it.
  QImage Composed() const;

  // What a screen reader calls this view: a picture, or a chart of values.
  TAccessibleRole AccessibleRole = TAccessibleRole::Picture;

  // Fires only when the window system needs the area drawn anew (first show,
  // uncovering, restoring), never for our own drawing.
  TNotifyEvent OnPaint;
  void FirePaint();

  // Fires when the user asks for a context menu on the view with the mouse;
  // at: the pointer [screen px].
  std::function<void(TObject* sender, TPoint at)> OnContextPopup;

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
    qint64 Waste(const Pending& other) const;
  };
  std::vector<Pending> pending_;
  bool flushPosted_ = false;
};
