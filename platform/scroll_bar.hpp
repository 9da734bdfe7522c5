#pragma once
// TScrollBar: a horizontal slider from Min to Max that reports every change.
#include <QScrollBar>
#include <string>

#include "platform/control.hpp"

class TScrollBar : public TControlOf<QScrollBar>, public TWinControl {
 public:
  explicit TScrollBar(QWidget* parent);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  // A position beyond the new Max moves to Max and fires OnChange.
  void SetMax(int v) { setMaximum(v); }
  int Position() const { return value(); }
  // Clamps into Min..Max; fires OnChange inside the write when it moves.
  void SetPosition(int v) { setValue(v); }
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

  // What a screen reader says after the position, e.g. "Pixel"; none when empty.
  std::string AccessibleUnit;
  // The least position a screen reader is told of, where the window pushes
  // lower ones back at once.
  int AccessibleMinimum = 0;

  TNotifyEvent OnChange;
  QWidget* AsWidget() override { return this; }
  TObject* Sender() override { return this; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // With the keyboard focus, a frame just inside the edge, which the style
  // does not draw for a scroll bar.
  void paintEvent(QPaintEvent* event) override;
  // A new position repaints where the thumb was and where it is, not the
  // whole bar: the style paints the rest of it the same for every position,
  // and it paints a long bar's edges with the help of other threads.
  void sliderChange(SliderChange change) override;

 private:
  QRect ThumbRect() const;
  QRect paintedThumb_;
};
