// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.hpp"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <set>
#include <sstream>

#include "drawing/phasor_picture.hpp"
#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "platform/bitmap.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/unit1.hpp"
#include "platform/qt/widgets.hpp"

// The installed handler captures this, so the probe must stay at the same address for as long as
// the event can fire. The previous handler still runs, between the two optional hooks.
EventProbe::EventProbe(TNotifyEvent& event, std::function<void()> before, std::function<void()> after)
    : event_(event), original_(event) {
  event_ = [this, before = std::move(before), after = std::move(after)](TObject* sender) {
    ++runs_;
    ++depth_;
    // The depth exceeds 1 only if the handler sets off the same event again before returning: the
    // outer run counts 1, the nested one 2. The maximum keeps that after both have finished.
    maxDepth_ = std::max(maxDepth_, depth_);
    if (before) before();
    if (original_) original_(sender);
    if (after) after();
    --depth_;
  };
}

// Probes stacked on one event must go in reverse order of creation. If the older went first, the
// younger would put back a handler that points to a destroyed probe.
EventProbe::~EventProbe() { event_ = original_; }

namespace {
std::string Where(int x, int y) {
  std::ostringstream s;
  s << "(" << x << ", " << y << ")";
  return s.str();
}

// Collects the first few wrong pixels so that a failure says where.
class Mismatches {
 public:
  void Add(const std::string& what) {
    // Every mismatch is counted but only six are spelled out, so ten wrong pixels give the total
    // 10 and six lines.
    if (count_++ < 6) text_ += "\n  " + what;
  }
  ::testing::AssertionResult Result(const std::string& title) const {
    if (count_ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << title << ": " << count_ << " wrong pixels" << text_;
  }

 private:
  int count_ = 0;
  std::string text_;
};

// Ticks sit at half multiples of lambda, halved with integer division and shifted by 16. For
// lambda 25 and max 100 the columns are 28, 41, 53, 66, 78, 91 and 103. The first two go in
// whatever max is. With a positive max, lambda must be positive or the loop never reaches its end.
std::set<int> TickColumns(int lambda, int max) {
  std::set<int> ticks{lambda / 2 + 16, lambda + 16};
  for (long long k = 3; (k * lambda) / 2 < max; ++k) ticks.insert(static_cast<int>((k * lambda) / 2 + 16));
  return ticks;
}

// Puts saved back onto the box with strokes of the box's own canvas, one per
// run of equal pixels, leaving pen colour and position as they were.
void Restore(TPaintBox& box, const QImage& saved) {
  TCanvas& c = *box.Canvas();
  const TColor pen = c.Pen.Color;
  const TPoint pos = c.PenPos();
  for (int y = 0; y < saved.height(); ++y) {
    int x0 = 0;
    while (x0 < saved.width()) {
      const QRgb colour = saved.pixel(x0, y);
      int x1 = x0 + 1;
      while (x1 < saved.width() && saved.pixel(x1, y) == colour) ++x1;
      c.Pen.Color = colour & 0xFFFFFFu;
      c.MoveTo(x0, y);
      // x1 is one past the run, so pixels 3 to 5 are drawn as a line from 3 to 6, and the next run
      // starts at 6.
      c.LineTo(x1, y);
      x0 = x1;
    }
  }
  c.Pen.Color = pen;
  c.MoveTo(pos.x, pos.y);
}
}  // namespace

::testing::AssertionResult ChartShowsColumnsUpTo(int d, Since since) {
  const TCanvas& c = *Form1->PaintBox1->Canvas();
  const int b = State.ChartBaseline;
  const int s = State.ChartScale;
  const int w = c.Width();
  const int max = Form1->ScrollBar1->Max();
  const std::set<int> ticks = TickColumns(State.WavelengthPx, max);
  // A tick covers eight rows around the baseline, 196 to 203 for a baseline of 200. The second
  // part is the short horizontal mark at the height of the scale.
  auto onTick = [&](int px, int y) {
    return (ticks.count(px) && y >= b - 4 && y <= b + 3) || (y == b - s && px >= 12 && px <= 19);
  };
  Mismatches wrong;
  auto expect = [&](int px, int y, bool black, const char* what) {
    if (c.Pixel(px, y) != (black ? clBlack : clWhite)) {
      wrong.Add(Where(px, y) + " should be " + (black ? "black" : "white") + " (" + what + ")");
    }
  };
  for (int px = 6; px <= w - 5; ++px) expect(px, b, true, "horizontal axis");
  // Rows below the baseline hold ticks but no columns, so this result does not depend on d.
  for (int px = 17; px <= w - 14; ++px) {
    for (int y = b + 1; y <= b + 3; ++y) expect(px, y, ticks.count(px) > 0, "tick below the axis");
  }
  for (int x = 0; x <= max; ++x) {
    const int px = x + 16;
    const int h = RoundPx(Intensity(x));
    for (int y = 20; y < b; ++y) {
      // A column of height h fills the h rows directly above the baseline: with baseline 200 and h
      // 2, rows 198 and 199. On a tick column, rows 196 and 197 must then be black in any case,
      // while 198 and 199 depend on d and since.
      const bool inColumn = y >= b - h;
      // For column 0 only the pixels inside the column are checked; those above it are left open.
      if (x == 0) {
        if (inColumn) expect(px, y, true, "column 0");
      } else if (inColumn && x <= d) {
        expect(px, y, true, "column");
      } else if (inColumn && onTick(px, y) && since == Since::AnyMoves) {
        // A tick pixel under a column that was erased again turns white;
        // one under a column never drawn stays black.
      } else if (onTick(px, y)) {
        expect(px, y, true, "tick");
      } else {
        expect(px, y, false, inColumn ? "beyond the last column" : "above a column");
      }
    }
  }
  return wrong.Result("chart for columns 0.." + std::to_string(d) + ", lambda " +
                      std::to_string(State.WavelengthPx));
}

::testing::AssertionResult PhasorPictureShows(int d) {
  TPaintBox& box = *Form1->PaintBox2;
  // This has to be a copy taken first, because the reference is drawn into the same box.
  const QImage shown = Snapshot(box);
  ClearPhasors();
  // The reference comes from the program's own drawing code, so the check shows that the box
  // matches a fresh drawing for d, not that the drawing itself is right.
  DrawPhasors(d, true);
  const QImage reference = Snapshot(box);
  if (reference != shown) Restore(box, shown);

  TCanvas& bg = *State.PhasorBackground->Canvas();
  // The caption cell, with a little room for the glyphs' antialiased edges.
  const QRect caption = QRect(5, 0, bg.TextWidth("Zeigerbild"), bg.TextHeight("Zeigerbild")).adjusted(-2, 0, 2, 2);
  Mismatches wrong;
  if (shown.size() != reference.size()) return ::testing::AssertionFailure() << "PaintBox2 has the wrong size";
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (caption.contains(x, y)) continue;
      // Alpha is masked off, so only red, green and blue count here.
      const TColor is = shown.pixel(x, y) & 0xFFFFFFu;
      const TColor want = reference.pixel(x, y) & 0xFFFFFFu;
      if (is != want) {
        std::ostringstream m;
        m << Where(x, y) << " is " << std::hex << is << ", the picture has " << want;
        wrong.Add(m.str());
      }
    }
  }
  return wrong.Result("phasor picture for path difference " + std::to_string(d));
}

void ExpectConsistentViews(const std::string& where, Since since) {
  SCOPED_TRACE(where);
  TForm1& f = *Form1;
  // These are EXPECT checks, so a failure does not stop the later ones. The picture checks take
  // their wavelength and path difference from State, which is why it is compared with the controls
  // too.
  EXPECT_EQ(f.ScrollBar1->Position(), State.PathDiff);
  EXPECT_EQ(f.Label5->Caption(), std::to_string(State.PathDiff));
  EXPECT_GE(f.ScrollBar2->Position(), 20);
  EXPECT_EQ(f.Label6->Caption(), std::to_string(f.ScrollBar2->Position()));
  EXPECT_EQ(State.WavelengthPx, f.ScrollBar2->Position());
  EXPECT_TRUE(ChartShowsColumnsUpTo(State.PathDiff, since));
  EXPECT_TRUE(PhasorPictureShows(State.PathDiff));
}

// The deep copy keeps later strokes on the box from changing the image.
QImage Snapshot(const TPaintBox& box) { return BufferOf(box).copy(); }

namespace {
QStyleOptionSlider SliderOption(const TScrollBar* bar) {
  QStyleOptionSlider opt;
  opt.initFrom(QtWidget(*bar));
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = QtWidget(*bar)->orientation();
  opt.minimum = QtWidget(*bar)->minimum();
  opt.maximum = QtWidget(*bar)->maximum();
  opt.sliderPosition = QtWidget(*bar)->sliderPosition();
  opt.sliderValue = QtWidget(*bar)->value();
  opt.singleStep = QtWidget(*bar)->singleStep();
  opt.pageStep = QtWidget(*bar)->pageStep();
  opt.upsideDown = false;
  if (QtWidget(*bar)->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return opt;
}

// The rectangle is in widget coordinates and reflects the slider position at the time of the call,
// so it must be fetched again after the thumb moves.
QRect SubControl(const TScrollBar* bar, QStyle::SubControl part) {
  const QStyleOptionSlider opt = SliderOption(bar);
  return QtWidget(*bar)->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, QtWidget(*bar));
}
}  // namespace

void DragThumb(TScrollBar* bar, const std::vector<int>& positions) {
  const QRect thumb = SubControl(bar, QStyle::SC_ScrollBarSlider);
  const QRect groove = SubControl(bar, QStyle::SC_ScrollBarGroove);
  const QPoint grab = thumb.center();
  // Keeping the distance between pointer and thumb edge constant lets a pointer position be
  // computed from a thumb position.
  const int clickOffset = grab.x() - thumb.x();
  const int span = groove.width() - thumb.width();
  QTest::mousePress(QtWidget(*bar), Qt::LeftButton, Qt::NoModifier, grab);
  // If the bar has more values than span has pixels, some values are skipped and the thumb lands
  // on the next higher one it can reach. A value above the maximum ends at the right stop.
  for (int v : positions) {
    // The first pixel at which the style maps the thumb to v.
    int best = 0;
    while (best < span && QStyle::sliderValueFromPosition(QtWidget(*bar)->minimum(), QtWidget(*bar)->maximum(), best, span) < v) ++best;
    QTest::mouseMove(QtWidget(*bar), QPoint(groove.x() + best + clickOffset, grab.y()));
  }
  // The moves have shifted the thumb, so it is measured again and released at the same grip point.
  const QRect now = SubControl(bar, QStyle::SC_ScrollBarSlider);
  QTest::mouseRelease(QtWidget(*bar), Qt::LeftButton, Qt::NoModifier, QPoint(now.x() + clickOffset, grab.y()));
}

void ClickTrough(TScrollBar* bar, bool forward) {
  const QRect thumb = SubControl(bar, QStyle::SC_ScrollBarSlider);
  const QRect groove = SubControl(bar, QStyle::SC_ScrollBarGroove);
  // This aims midway between the thumb and the groove's end: thumb 40 to 60 in a groove 16 to 116
  // gives 88 forward and 28 back. A thumb already at that end leaves no trough to hit.
  const int x = forward ? (thumb.right() + groove.right()) / 2 : (groove.left() + thumb.left()) / 2;
  QTest::mouseClick(QtWidget(*bar), Qt::LeftButton, Qt::NoModifier, QPoint(x, thumb.center().y()));
}

void ClickArrow(TScrollBar* bar, bool forward) {
  const QRect arrow = SubControl(bar, forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
  QTest::mouseClick(QtWidget(*bar), Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// PressKey and TypeText send to whichever widget has the focus, so a click into the field belongs
// before them.
void ClickInto(TSpinEdit* field) {
  QTest::mouseClick(QtWidget(*field), Qt::LeftButton, Qt::NoModifier, QPoint(6, QtWidget(*field)->height() / 2));
}

void ClearByBackspace(TSpinEdit* field) {
  // Backspace deletes to the left, so the cursor must start at the end. The field then passes
  // through every shorter text, such as 120, 12, 1 and empty.
  QTest::keyClick(QtWidget(*field), Qt::Key_End);
  while (!QtWidget(*field)->text().isEmpty()) {
    const qsizetype before = QtWidget(*field)->text().size();
    QTest::keyClick(QtWidget(*field), Qt::Key_Backspace);
    if (QtWidget(*field)->text().size() >= before) break;  // the field refused; the test will tell
  }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Some widget must hold the focus, since focusWidget returns null otherwise.
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Characters arrive one at a time, so typing 45 into an empty field shows 4 first.
void TypeText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

void ClickMode(int mode) {
  // Any mode other than 1 or 2 selects the third button.
  TRadioButton* button = mode == 1 ? Form1->RadioButton1 : mode == 2 ? Form1->RadioButton2 : Form1->RadioButton3;
  // The click goes near the left edge, where the indicator sits, because a radio button need not
  // react across its whole width.
  QTest::mouseClick(QtWidget(*button), Qt::LeftButton, Qt::NoModifier, QPoint(7, QtWidget(*button)->height() / 2));
}
