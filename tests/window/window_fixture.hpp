// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the real window like a user and for checking what its
// views show between two events.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "platform/types.hpp"

class TScrollBar;
class TSpinEdit;
class TPaintBox;

// Wraps a control's event so that a test can count its runs and look at the
// state inside them; the original handler still runs and is put back when the
// probe goes.
class EventProbe {
 public:
  // before and after run around the original handler, inside the event.
  explicit EventProbe(TNotifyEvent& event, std::function<void()> before = {},
                      std::function<void()> after = {});
  ~EventProbe();
  EventProbe(const EventProbe&) = delete;
  EventProbe& operator=(const EventProbe&) = delete;

  int Runs() const { return runs_; }
  int Depth() const { return depth_; }     // runs in progress right now
  int MaxDepth() const { return maxDepth_; }
  void Reset() { runs_ = maxDepth_ = 0; }

 private:
  TNotifyEvent& event_;
  TNotifyEvent original_;
  int runs_ = 0;
  int depth_ = 0;
  int maxDepth_ = 0;
};

// Whether a full redraw was the last thing to draw the chart, so that no
// column has been erased since.
enum class Since { AnyMoves, FullRedraw };

// The chart in PaintBox1 shows its background, the ticks for WavelengthPx and
// exactly the columns 0..d; after slider moves, tick pixels under erased
// columns may be white.
::testing::AssertionResult ChartShowsColumnsUpTo(int d, Since since = Since::AnyMoves);
// PaintBox2 shows PhasorBackground with the picture for d alone (the caption
// cell aside, which erasing may have whitened). Draws a reference on the box
// and puts the box back as it was.
::testing::AssertionResult PhasorPictureShows(int d);

// What must hold between two events once the window has been drawn: the
// readouts follow the sliders and both views show PathDiff.
void ExpectConsistentViews(const std::string& where, Since since = Since::AnyMoves);

// A deep copy of a paint box's pixels.
QImage Snapshot(const TPaintBox& box);

// Mouse on a slider: press on the thumb, move to each of positions in turn
// (one mouse move each), release.
void DragThumb(TScrollBar* bar, const std::vector<int>& positions);
// A left click into the trough beside the thumb (forward: right of it) or on
// an arrow button at the slider's end.
void ClickTrough(TScrollBar* bar, bool forward);
void ClickArrow(TScrollBar* bar, bool forward);

// A click into a value field, away from its spin buttons, as a user gives it
// the focus.
void ClickInto(TSpinEdit* field);
// End, then backspace until the field is empty.
void ClearByBackspace(TSpinEdit* field);

// Key press and release at the widget that has the keyboard focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(const QString& text);

// Selects a mode with a mouse click on its radio button (1..3).
void ClickMode(int mode);
