// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPaintBox: a view that can be drawn on at any moment and keeps what was
// drawn. Each pixel of the picture becomes a block of screen pixels on a
// screen with a scale factor, never smoothed.
#include <functional>

#include "platform/canvas.hpp"
#include "platform/control.hpp"

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TForm* form);

  // Draws into the view's picture, which has the control's size; what was
  // drawn goes to the screen once the event at hand is handled.
  TCanvas* Canvas();
  // The font the canvas starts from.
  void SetFont(const TFont& font);
  // A transparent layer drawn over the picture on screen and in the
  // window's picture, created on first use; the picture itself is never
  // touched by it.
  TCanvas* OverlayCanvas();
  // Removes the layer: the view shows its picture alone again.
  void ClearOverlay();
  bool HasOverlay() const;

  // What a screen reader calls this view: a picture, or a chart of values.
  TAccessibleRole AccessibleRole = TAccessibleRole::Picture;

  // Fires only when the window system needs the area drawn anew (first show,
  // uncovering, restoring), never for our own drawing.
  TNotifyEvent OnPaint;
  void FirePaint() {
    if (OnPaint) OnPaint(this);
  }

  // Fires when the user asks for a context menu on the view with the mouse
  // (or a long press); at: the pointer [screen px].
  std::function<void(TObject* sender, TPoint at)> OnContextPopup;
};
