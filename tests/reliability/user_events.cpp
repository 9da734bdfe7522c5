// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_events.hpp"

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <sstream>

#include "../support/form_fixture.hpp"
#include "model/experiment_state.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/unit1.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/whole_number.hpp"

// Turns a seed into a list of user events, sends them to the real window through QTest and
// compares what happens with a prediction. GenerateEvents touches no window and mostly draws
// positions in per mille, which Execute scales to the widgets of the moment. The constructor of
// EventHarness wraps the form's handlers so that a Probe counts redraws and inspects the state as
// each one returns. Play clears the Probe, lets Execute send one event and check its direct
// effect, drains the event queue and then checks the window as a whole. Predictions are worked out
// before the input goes out, because the input changes the state they start from.
std::uint64_t Rng::Next() {
  // Stepping before mixing matters for a seed of 0: the mixing below turns 0 into 0.
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  // The shifts carry high bits down into the low ones, which decide the remainder that Below
  // takes.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1. n must be above 0: zero would divide by zero.
int Rng::Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
// Both ends are included: Between(1, 3) is 1 + Below(3), so 1, 2 or 3. lo must not exceed hi.
int Rng::Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

namespace {
// The names below stand in the same order, and one index serves both tables. GenerateEvents draws
// it with Below(8), so a new key needs all three places changed.
const Qt::Key kNavigationKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
const char* const kNavigationNames[] = {"Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown"};

// Never "e": its accelerator ends the program.
const char* const kPlainLetters[] = {"i", "s", "v", "I", "S", "V", "x", "q", "7"};
const char* const kPastePool[] = {"7",  "007", "+7",   "-5",  "0",     "150",         "99",
                                  "100", "1",  "",     " 7",  "7 ",    "0x10",        "1e3",
                                  "\u0663", "\U0001F600", "99999999999", "2147483647", "-2147483648",
                                  "2147483648", "12a", "--1", "+", "-", "3.5", "\u0663\u0664", "-0"};
// Each entry is a single code point and so one key for TypeInto, even the last, which takes two
// UTF-16 units.
const char* const kTypedOthers[] = {"\u00E4", "\u0663", "\U0001F600"};

std::string RandomDigits(Rng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng.Below(10));
  return s;
}

// Makes text readable in a report: control characters and quotation marks are escaped and long
// text is cut. Ten thousand digits show as the first 24 and "...(10000 UTF-16 units)".
std::string Printable(const std::string& utf8) {
  const QString text = QString::fromUtf8(utf8);
  std::string out;
  int shown = 0;
  // Going by code points keeps surrogate pairs together, which a walk over UTF-16 units would
  // split.
  for (const char32_t cp : text.toUcs4()) {
    // Text of exactly 24 code points is still shown whole; the 25th brings the cut.
    if (++shown > 24) {
      out += "...(" + std::to_string(text.size()) + " UTF-16 units)";
      break;
    }
    if (cp == 8) {
      out += "\\b";
    } else if (cp == 0x7F) {
      out += "\\x7f";
    } else if (cp == 0x1B) {
      out += "\\x1b";
    } else if (cp == U'"' || cp == U'\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else {
      out += QString::fromUcs4(&cp, 1).toStdString();
    }
  }
  return "\"" + out + "\"";
}

QPoint NotNull(QPoint p) {
  // QTest takes the point (0, 0) for "the widget's centre".
  return p.isNull() ? QPoint(1, 0) : p;
}

// Rebuilds from the widget's current values what a style needs to lay out a scroll bar. ThumbRect
// and StepOfClick both go through it, so they ask about the same geometry.
QStyleOptionSlider SliderOption(const TScrollBar& bar) {
  QStyleOptionSlider opt;
  opt.initFrom(QtWidget(bar));
  opt.subControls = QStyle::SC_None;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = QtWidget(bar)->orientation();
  opt.minimum = QtWidget(bar)->minimum();
  opt.maximum = QtWidget(bar)->maximum();
  // Position and value are set separately, as Qt lets them differ while a thumb is dragged without
  // tracking.
  opt.sliderPosition = QtWidget(bar)->sliderPosition();
  opt.sliderValue = QtWidget(bar)->value();
  opt.singleStep = QtWidget(bar)->singleStep();
  opt.pageStep = QtWidget(bar)->pageStep();
  opt.upsideDown = QtWidget(bar)->invertedAppearance();
  if (QtWidget(bar)->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return opt;
}

// The rectangle is in the bar's own coordinates and holds for the present position; once the bar
// moves it has to be asked for again.
QRect ThumbRect(const TScrollBar& bar) {
  const QStyleOptionSlider opt = SliderOption(bar);
  return QtWidget(bar)->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, QtWidget(bar));
}

// Tells which way a click at this point moves the bar. Arrows and the page areas beside the thumb
// both count as one step; the thumb itself gives 0.
int StepOfClick(const TScrollBar& bar, QPoint at) {
  const QStyleOptionSlider opt = SliderOption(bar);
  switch (QtWidget(bar)->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, at, QtWidget(bar))) {
    case QStyle::SC_ScrollBarSubLine:
    case QStyle::SC_ScrollBarSubPage:
      return -1;
    case QStyle::SC_ScrollBarAddLine:
    case QStyle::SC_ScrollBarAddPage:
      return 1;
    default:
      return 0;
  }
}

// Like Slider and Radio below, it takes a number outside the known ones for the last control. All
// three need Form1 to exist.
TSpinEdit* Field(int n) { return n == 1 ? Form1->SpinEdit1 : Form1->SpinEdit2; }
TScrollBar* Slider(int n) { return n == 1 ? Form1->ScrollBar1 : Form1->ScrollBar2; }
TRadioButton* Radio(int n) {
  return n == 1 ? Form1->RadioButton1 : (n == 2 ? Form1->RadioButton2 : Form1->RadioButton3);
}
// Without a focused widget the keys go to the form, so a key event has a target in either case.
QWidget* KeyTarget() {
  QWidget* w = QApplication::focusWidget();
  return w ? w : QtWidget(*Form1);
}

// Where a slider must end up after moving from pos to next: its range, and for
// the wavelength the lower bound of 20 that ScrollBar2Change keeps.
int SliderOutcome(const TScrollBar& bar, int next) {
  // The range comes first, then the wavelength's bound: a next of 15 stays 15 for ScrollBar1 if
  // its range allows, and becomes 20 for ScrollBar2.
  next = std::clamp(next, bar.Min(), bar.Max());
  return &bar == Form1->ScrollBar2 ? std::max(next, 20) : next;
}

// Page keys move by one step just as the arrows do. The result may lie outside the range, such as
// -1 from 0, so callers pass it on to SliderOutcome.
int KeyStep(const TScrollBar& bar, Qt::Key key) {
  const int pos = bar.Position();
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      return pos - 1;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      return pos + 1;
    case Qt::Key_Home:
      return bar.Min();
    default:
      return bar.Max();
  }
}

// The text after a change: the change handler raises values below 1 to 1 and
// lowers values above the field's maximum to it.
QString AfterChangeHandler(const TSpinEdit& field, const QString& before, const QString& after) {
  // Equal text means no change, so the handler does not run and even text out of range would stay
  // as it is.
  if (after == before) return before;
  // Text that is no whole number counts as MinValue and is therefore not rewritten while MinValue
  // lies in the range: "12a" stays "12a", whereas "-5" becomes "1".
  const int v = ParseWholeNumber(after.toStdU16String()).value_or(field.MinValue);
  if (v < 1) return QStringLiteral("1");
  if (v > field.MaxValue) return QString::number(field.MaxValue);
  return after;
}

// The up or down button, or the Up and Down keys: Value +- 1, clamped.
QString Stepped(const TSpinEdit& field, int delta) {
  // Widened before the step is added, so a number at the edge of int cannot overflow. Unreadable
  // text steps from MinValue: with a MinValue of 1, "7 " goes up to 2.
  const long long v = static_cast<long long>(ParseWholeNumber(QtWidget(field)->text().toStdU16String()).value_or(field.MinValue)) + delta;
  const QString next = QString::number(std::clamp<long long>(v, field.MinValue, field.MaxValue));
  return AfterChangeHandler(field, QtWidget(field)->text(), next);
}

// What the prediction of a key or a paste starts from. It is a copy, so it still shows the old
// state when a mismatch is reported after the input.
struct EditState {
  QString text;
  int cursor = 0;
  // Qt gives -1 here when nothing is selected, and HasSelection relies on that.
  int selStart = -1;
  int selLength = 0;
  bool HasSelection() const { return selStart >= 0 && selLength > 0; }
};

EditState EditStateOf(const TSpinEdit& field) {
  return {QtWidget(field)->text(), QtWidget(field)->cursorPosition(), QtWidget(field)->selectionStart(), QtWidget(field)->selectionLength()};
}

std::string DescribeEdit(const EditState& s) {
  std::ostringstream out;
  out << Printable(s.text.toStdString()) << " (cursor " << s.cursor;
  if (s.HasSelection()) out << ", selection " << s.selStart << "+" << s.selLength;
  out << ")";
  return out.str();
}

// What one typed key must do to the field: digits go in at the cursor (over
// the selection), backspace and Delete remove, everything else is filtered out.
QString PredictKey(const TSpinEdit& field, const EditState& s, char32_t key) {
  QString t = s.text;
  int pos = s.cursor;
  // The cursor may stand at either end of the selection, so the position is set to its start and
  // not left where it was.
  const auto removeSelection = [&] {
    t.remove(s.selStart, s.selLength);
    pos = s.selStart;
  };
  if (key >= U'0' && key <= U'9') {
    if (s.HasSelection()) removeSelection();
    // The length is tested after the selection has gone, so a full field still accepts a digit
    // typed over selected text. Without room the digit is dropped, but the selection stays
    // removed.
    if (t.size() < QtWidget(field)->maxLength()) t.insert(pos, QChar(static_cast<char16_t>(key)));
  } else if (key == 8) {
    if (s.HasSelection()) {
      removeSelection();
    } else if (pos > 0) {
      // A surrogate pair goes as a whole: behind an emoji two units are removed, behind a digit
      // one. The test for pos >= 2 comes first because t[pos - 2] is read after it.
      const int n = pos >= 2 && t[pos - 1].isLowSurrogate() && t[pos - 2].isHighSurrogate() ? 2 : 1;
      t.remove(pos - n, n);
    }
  } else if (key == 0x7F) {
    if (s.HasSelection()) {
      removeSelection();
    } else if (pos < t.size()) {
      // The same rule forwards; pos + 1 must lie inside the text before the second half is read.
      const int n = pos + 1 < t.size() && t[pos].isHighSurrogate() && t[pos + 1].isLowSurrogate() ? 2 : 1;
      t.remove(pos, n);
    }
  }
  // A filtered key leaves t equal to the old text, which comes back unchanged.
  return AfterChangeHandler(field, s.text, t);
}

// Ctrl+V: the clipboard's text goes in unfiltered, over the selection.
QString PredictPaste(const TSpinEdit& field, const EditState& s, const QString& clip) {
  // Nothing to insert and nothing to replace. With a selection, an empty clipboard still removes
  // the selected text.
  if (clip.isEmpty() && !s.HasSelection()) return s.text;
  QString t = s.text;
  int pos = s.cursor;
  if (s.HasSelection()) {
    t.remove(s.selStart, s.selLength);
    pos = s.selStart;
  }
  // Cut to the room left once the selection is out. The floor of 0 is needed because QString::left
  // returns the whole text for a negative length.
  t.insert(pos, clip.left(std::max<qsizetype>(0, QtWidget(field)->maxLength() - t.size())));
  return AfterChangeHandler(field, s.text, t);
}

// Backspace, Delete and Escape are sent as named keys, since PredictKey and the generator hold
// them as the codes 8, 0x7F and 0x1B.
void SendKey(QWidget* target, char32_t key) {
  switch (key) {
    case 8:
      QTest::keyClick(target, Qt::Key_Backspace);
      return;
    case 0x7F:
      QTest::keyClick(target, Qt::Key_Delete);
      return;
    case 0x1B:
      QTest::keyClick(target, Qt::Key_Escape);
      return;
    default:
      break;
  }
  if (key >= 0x20 && key < 0x7F) {
    QTest::keyClick(target, static_cast<char>(key));
  } else {
    // Characters beyond ASCII have no char form for keyClick, so the event carries them as text
    // under an unknown key.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&key, 1), Qt::NoModifier);
  }
}

// Gives the mode a letter selects on a control that takes no text, in either case, and 0 for a
// letter that must leave the mode alone.
int ModeOfLetter(char c) {
  switch (c) {
    case 'i': case 'I': return 1;
    case 's': case 'S': return 2;
    case 'v': case 'V': return 3;
    default: return 0;
  }
}
}  // namespace

// Every event comes from one stream of numbers, so a draw added or taken out anywhere shifts all
// later events and an old seed no longer repeats its failure. The list for a smaller count is the
// beginning of the list for a larger one.
std::vector<UserEvent> GenerateEvents(std::uint64_t seed, std::size_t count) {
  Rng rng(seed);
  std::vector<UserEvent> events;
  events.reserve(count);
  const auto dragPoints = [&rng] {
    std::vector<int> xs(static_cast<std::size_t>(rng.Between(1, 4)));
    for (int& x : xs) {
      const int p = rng.Below(100);
      // Twelve in a hundred points lie far left and ten far right, beyond the margin at which
      // Execute can predict the end of a drag. The others fall on the bar or up to a tenth of its
      // width beside it.
      x = p < 12 ? -1500 : (p < 22 ? 2500 : rng.Between(-100, 1100));
    }
    return xs;
  };
  for (std::size_t i = 0; i < count; ++i) {
    UserEvent e;
    // The branches below share out 0 to 99, so their bounds are weights in percent. Order counts:
    // 37 to 40 already go to DragThumb, which leaves 41 to 46, or 6 percent, for ClickRadio.
    const int r = rng.Below(100);
    if (r < 19) {
      e.kind = EventKind::Key;
      e.a = rng.Below(8);
    } else if (r < 26 || (r >= 37 && r < 41)) {
      e.kind = EventKind::DragThumb;
      e.a = r < 26 ? 1 : 2;
      e.xs = dragPoints();
      // Three of four drags stay level; the rest wander up to 25 pixels above or below the middle
      // of the thumb.
      e.b = rng.Percent(75) ? 0 : rng.Between(-25, 25);
    } else if (r < 37) {
      e.kind = EventKind::ClickSlider;
      e.a = r < 33 ? 1 : 2;
      e.b = rng.Below(1000);
    } else if (r < 47) {
      e.kind = EventKind::ClickRadio;
      e.a = rng.Between(1, 3);
    } else if (r < 51) {
      e.kind = EventKind::Accelerator;
      e.a = rng.Between(1, 3);
    } else if (r < 55) {
      e.kind = EventKind::Letter;
      e.text = kPlainLetters[rng.Below(std::size(kPlainLetters))];
    } else if (r < 67) {
      e.kind = EventKind::Type;
      e.a = rng.Between(1, 2);
      e.b = rng.Below(1000);
      const int n = rng.Between(1, 6);
      for (int k = 0; k < n; ++k) {
        // Half the keys are digits and about a sixth remove something, so the fields keep filling
        // and emptying while the rest tests the filter.
        const int p = rng.Below(100);
        if (p < 50) {
          e.text += static_cast<char>('0' + rng.Below(10));
        } else if (p < 62) {
          e.text += '\b';
        } else if (p < 67) {
          e.text += '\x7f';
        } else if (p < 72) {
          e.text += rng.Percent(50) ? '+' : '-';
        } else if (p < 77) {
          e.text += rng.Percent(50) ? '.' : ',';
        } else if (p < 80) {
          e.text += ' ';
        } else if (p < 90) {
          // Unlike kPlainLetters this can draw "e", as the key goes into a value field; TypeInto
          // checks that the window stays open.
          e.text += static_cast<char>('a' + rng.Below(26));
        } else if (p < 93) {
          e.text += '\x1b';
        } else {
          e.text += kTypedOthers[rng.Below(std::size(kTypedOthers))];
        }
      }
    } else if (r < 74) {
      e.kind = EventKind::Paste;
      e.a = rng.Between(1, 2);
      e.b = rng.Below(1000);
      // In 60 of 100 pastes everything is selected first, so the text replaces the field's content
      // and is not merged into it.
      e.c = rng.Percent(60) ? 1 : 0;
      const int p = rng.Below(100);
      // One paste in a hundred is very long, 14 are short numbers and the remaining 85 come from
      // the pool.
      if (p < 1) {
        e.text = RandomDigits(rng, 10000);
      } else if (p < 15) {
        e.text = RandomDigits(rng, rng.Between(1, 12));
      } else {
        e.text = kPastePool[rng.Below(std::size(kPastePool))];
      }
    } else if (r < 80) {
      e.kind = EventKind::Spin;
      e.a = rng.Between(1, 2);
      e.b = rng.Below(2);
    } else if (r < 85) {
      e.kind = EventKind::Enter;
      e.a = rng.Percent(20) ? 1 : 0;
    } else if (r < 89) {
      e.kind = EventKind::Tab;
      e.a = rng.Percent(40) ? 1 : 0;
    } else if (r < 94) {
      e.kind = EventKind::Click;
      e.a = rng.Between(1, 6);
      e.b = rng.Below(1000);
      e.c = rng.Below(1000);
    } else if (r < 98) {
      e.kind = EventKind::Expose;
      const int n = rng.Between(1, 3);
      for (int k = 0; k < n; ++k) {
        // Position and size are per mille of the client area. A rectangle can reach past the edge,
        // for instance from 999 with a width of 400.
        e.rects.emplace_back(rng.Below(1000), rng.Below(1000), rng.Between(1, 400), rng.Between(1, 400));
      }
    } else {
      e.kind = EventKind::ExposeAll;
    }
    events.push_back(std::move(e));
  }
  return events;
}

// Writes an event out so that it can be repeated by hand from a failure report. Its tables must
// keep the order in which Execute reads the same numbers.
std::string Describe(const UserEvent& e) {
  std::ostringstream out;
  const auto field = [](int n) { return n == 1 ? "SpinEdit1" : "SpinEdit2"; };
  switch (e.kind) {
    case EventKind::Key:
      out << "key " << kNavigationNames[e.a];
      break;
    case EventKind::DragThumb:
      out << "drag ScrollBar" << e.a << "'s thumb to x =";
      for (int x : e.xs) out << " " << x;
      out << " per mille of its width, " << e.b << " px off its middle";
      break;
    case EventKind::ClickSlider:
      out << "click ScrollBar" << e.a << " at x = " << e.b << " per mille";
      break;
    case EventKind::ClickRadio:
      out << "click RadioButton" << e.a;
      break;
    case EventKind::Accelerator:
      out << "Alt+" << "ISV"[e.a - 1];
      break;
    case EventKind::Letter:
      out << "key '" << e.text << "'";
      break;
    case EventKind::Type:
      out << "click into " << field(e.a) << " at x = " << e.b << " per mille, type " << Printable(e.text);
      break;
    case EventKind::Paste:
      out << "click into " << field(e.a) << " at x = " << e.b << " per mille, " << (e.c ? "Ctrl+A, " : "")
          << "paste " << Printable(e.text);
      break;
    case EventKind::Spin:
      out << field(e.a) << "'s " << (e.b ? "up" : "down") << " button";
      break;
    case EventKind::Enter:
      out << (e.a ? "keypad Enter" : "Enter");
      break;
    case EventKind::Tab:
      out << (e.a ? "Shift+Tab" : "Tab");
      break;
    case EventKind::Click: {
      // Same order as the targets in Execute's Click case: 1 and 2 are the fields, 3 to 6 the
      // rest.
      static const char* const kTargets[] = {"SpinEdit1", "SpinEdit2", "PaintBox1", "PaintBox2", "Label2",
                                             "RadioGroup1"};
      out << "click " << kTargets[e.a - 1] << " at (" << e.b << ", " << e.c << ") per mille";
      break;
    }
    case EventKind::Expose:
      out << "Form1->Exposed(";
      for (std::size_t i = 0; i < e.rects.size(); ++i) {
        const QRect& r = e.rects[i];
        out << (i ? " + " : "") << "[" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << "]";
      }
      out << " per mille of the client area)";
      break;
    case EventKind::ExposeAll:
      out << "FormUnderTest::ExposeAll()";
      break;
  }
  return out.str();
}

// Counts the handlers that end in RedrawAll and checks what RedrawAll must have
// left behind the moment each returns.
struct EventHarness::Probe {
  // Counts returns of wrapped handlers, so one event can add several. Play sets both counters to 0
  // before each event.
  int redraws = 0;
  int paints = 0;
  std::string problem;

  void AfterRedraw(const char* who) {
    // The first problem of an event is kept; what later handlers find may just follow from it.
    if (!problem.empty()) return;
    TForm1& f = *Form1;
    std::ostringstream out;
    // The path difference is held in the state, the slider and the label, so all of them are
    // compared.
    if (State.PathDiff != 0 || State.PrevPathDiff != 0 || f.ScrollBar1->Position() != 0 || f.Label5->Caption() != "0") {
      out << "the path difference is not back at 0 (PathDiff " << State.PathDiff << ", ScrollBar1 at "
          << f.ScrollBar1->Position() << ", Label5 \"" << f.Label5->Caption() << "\"); ";
    }
    if (f.ActiveControl() != static_cast<TWinControl*>(f.ScrollBar1)) {
      out << "ActiveControl is " << (f.ActiveControl() ? ControlName(QtWidget(*f.ActiveControl())) : "none") << "; ";
    }
    if (State.WavelengthPx != f.ScrollBar2->Position() || State.WavelengthPx < 20) {
      out << "WavelengthPx " << State.WavelengthPx << " with ScrollBar2 at " << f.ScrollBar2->Position() << "; ";
    }
    const int mode = CheckedMode();
    // The text is compared and not the value, so a leftover such as "007" for 7 slits is noticed.
    // In mode 2 neither field is checked.
    if ((mode == 1 || mode == 3) && f.SpinEdit1->Text() != std::to_string(State.SlitCount)) {
      out << "SpinEdit1 shows \"" << f.SpinEdit1->Text() << "\" but N is " << State.SlitCount << "; ";
    }
    if (mode == 3) {
      const int v = f.SpinEdit2->Value();
      // The product is turned into a Float48 before the comparison; unrounded it could differ from
      // the stored number in its last digits.
      if (f.SpinEdit2->Text() != std::to_string(v) ||
          !(State.OpenFraction == Float48(static_cast<Extended>(v) * kOnePercent))) {
        out << "SpinEdit2 shows \"" << f.SpinEdit2->Text() << "\" but p is "
            << static_cast<double>(State.OpenFraction.Widen()) << "; ";
      }
    }
    if (!out.str().empty()) problem = std::string("right after ") + who + " ran RedrawAll: " + out.str();
  }
};

// The form has to exist before its handlers can be wrapped, so calls made while it is being built
// are not counted. CheckStart looks at their result instead.
EventHarness::EventHarness(int screenWidth, int screenHeight) : probe_(std::make_unique<Probe>()) {
  form_ = std::make_unique<FormUnderTest>(screenWidth, screenHeight);
  Probe* p = probe_.get();
  const auto wrap = [p](TNotifyEvent& event, const char* who, bool paint) {
    // The old handler is copied before the event is overwritten; otherwise the new one would call
    // itself. The Probe is captured as a pointer because the handlers outlive this constructor.
    TNotifyEvent inner = event;
    event = [p, inner, who, paint](TObject* sender) {
      if (paint) ++p->paints;
      inner(sender);
      ++p->redraws;
      p->AfterRedraw(who);
    };
  };
  const auto wrapKeyUp = [p](TKeyEvent& event, const char* who) {
    TKeyEvent inner = event;
    event = [p, inner, who](TObject* sender, std::uint16_t& key, TShiftState shift) {
      // Read before the inner handler runs, since key is a reference and the handler may change
      // it.
      const bool enter = key == 13;
      inner(sender, key, shift);
      // Other keys pass through uncounted, as just the release of Enter is expected to redraw.
      if (!enter) return;
      ++p->redraws;
      p->AfterRedraw(who);
    };
  };
  TForm1& f = *Form1;
  wrap(f.PaintBox1->OnPaint, "PaintBox1.OnPaint", true);
  wrap(f.PaintBox2->OnPaint, "PaintBox2.OnPaint", true);
  // ScrollBar1 has no wrapper: moving it changes the path difference without counting as a redraw.
  wrap(f.ScrollBar2->OnChange, "ScrollBar2Change", false);
  wrap(f.RadioButton1->OnClick, "RadioButton1Click", false);
  wrap(f.RadioButton2->OnClick, "RadioButton2Click", false);
  wrap(f.RadioButton3->OnClick, "RadioButton3Click", false);
  wrap(f.SpinEdit1->OnExit, "SpinEdit1Exit", false);
  wrap(f.SpinEdit2->OnExit, "SpinEdit2Exit", false);
  wrapKeyUp(f.SpinEdit1->OnKeyUp, "SpinEdit1KeyUp");
  wrapKeyUp(f.SpinEdit2->OnKeyUp, "SpinEdit2KeyUp");
}

// The form goes first because its wrapped handlers hold a plain pointer to the Probe and may still
// be called while it closes.
EventHarness::~EventHarness() { form_.reset(); }

std::string EventHarness::CheckStart() {
  // Checked before the views, so a wrong starting state gets a message of its own.
  if (Form1->Label6->Caption() != "120" || State.SlitCount != 4 || State.WavelengthPx != 120) {
    return "the first show did not apply the design settings";
  }
  return CheckBetweenEvents(reference_, true);
}

std::string EventHarness::Play(const UserEvent& e) {
  probe_->redraws = 0;
  probe_->paints = 0;
  probe_->problem.clear();
  const AppliedParameters before = CurrentParameters();
  const int modeBefore = CheckedMode();
  const std::string own = Execute(e);
  // Queued events run here, so their handlers count towards this event and not the next. Execute
  // has made its own checks by then.
  QApplication::processEvents();
  ++stats_.events;
  stats_.withRedraw += probe_->redraws > 0;
  stats_.modeChanges += CheckedMode() != modeBefore;
  stats_.maxPathDiff = std::max(stats_.maxPathDiff, State.PathDiff);
  // The Probe's finding comes before Execute's because it was made as the handler returned, and a
  // wrong result in Execute may be its consequence.
  if (!probe_->problem.empty()) return probe_->problem;
  if (!own.empty()) return own;
  // New parameters with no redraw would leave the drawn views behind the state. Moving ScrollBar1
  // or editing a field must therefore not alter them.
  if (probe_->redraws == 0 && !(CurrentParameters() == before)) {
    return "the parameters changed without a redraw: " + Describe(before) + " became " +
           Describe(CurrentParameters());
  }
  return CheckBetweenEvents(reference_, probe_->redraws > 0);
}

// Returns whether the field now has the focus, and sets problem only if the focus is not where it
// should be. False with no problem is normal: leaving the other field sends the focus to
// ScrollBar1.
bool EventHarness::ClickIntoField(TSpinEdit* field, int perMille, std::string& problem) {
  TSpinEdit* other = field == Form1->SpinEdit1 ? Form1->SpinEdit2 : Form1->SpinEdit1;
  const bool leavesOther = QApplication::focusWidget() == QtWidget(*other);
  // Keeps the click off the edges: in a field 100 pixels wide, 0 gives x = 2 and 999 gives 2 + 80
  // = 82, which leaves the right end untouched.
  const QPoint at(2 + perMille * (QtWidget(*field)->width() - 19) / 1000, QtWidget(*field)->height() / 2);
  QTest::mouseClick(QtWidget(*field), Qt::LeftButton, {}, at);
  QWidget* now = QApplication::focusWidget();
  // Leaving a value field always ends with the focus on ScrollBar1.
  QWidget* expected = leavesOther ? static_cast<QWidget*>(QtWidget(*Form1->ScrollBar1)) : QtWidget(*field);
  if (now != expected) {
    problem = "a click into " + ControlName(QtWidget(*field)) + " left the focus on " + ControlName(now) + ", expected " +
              ControlName(expected);
  }
  return now == QtWidget(*field);
}

// Predicts, sends and compares key by key, so each prediction starts from the field's real state
// and the report names the exact key that went wrong.
std::string EventHarness::TypeInto(TSpinEdit* field, const QString& keys) {
  for (const char32_t key : keys.toUcs4()) {
    // Losing the focus ends the typing without a problem; further keys would go to another
    // control.
    if (QApplication::focusWidget() != QtWidget(*field)) return {};
    const EditState before = EditStateOf(*field);
    const QString expected = PredictKey(*field, before, key);
    // Compared with this and not with 0, as something earlier in the same event may already have
    // redrawn.
    const int redraws = probe_->redraws;
    SendKey(QtWidget(*field), key);
    ++stats_.keysTyped;
    if (!QtWidget(*Form1)->isVisible()) return "a key typed into " + ControlName(QtWidget(*field)) + " closed the window";
    if (QtWidget(*field)->text() != expected) {
      return "typing " + Printable(QString::fromUcs4(&key, 1).toStdString()) + " into " + ControlName(QtWidget(*field)) +
             " at " + DescribeEdit(before) + " gave " + Printable(field->Text()) + ", expected " +
             Printable(expected.toStdString());
    }
    if (probe_->redraws != redraws) return "typing into " + ControlName(QtWidget(*field)) + " ran a redraw";
  }
  return {};
}

// Returns an empty text when the event did what was predicted. Conditions that hold for every kind
// of event are left to Play.
std::string EventHarness::Execute(const UserEvent& e) {
  TForm1& f = *Form1;
  // Taken before any input: moving the focus out of a value field redraws, which excuses some of
  // the checks below.
  const bool fieldFocused = dynamic_cast<TSpinEdit*>(ControlOf(QApplication::focusWidget())) != nullptr;
  std::string problem;
  switch (e.kind) {
    case EventKind::Key: {
      const Qt::Key key = kNavigationKeys[e.a];
      QWidget* target = KeyTarget();
      auto* bar = dynamic_cast<TScrollBar*>(ControlOf(target));
      auto* field = dynamic_cast<TSpinEdit*>(ControlOf(target));
      // KeyStep reads the present position, so this must come before the key is sent. The 0 is not
      // used when the target is no slider.
      const int expectedPos = bar ? SliderOutcome(*bar, KeyStep(*bar, key)) : 0;
      // Up and Down step the value; the other navigation keys may move the cursor but must leave
      // the text alone.
      const QString expectedText =
          field ? (key == Qt::Key_Up || key == Qt::Key_Down ? Stepped(*field, key == Qt::Key_Up ? 1 : -1)
                                                            : QtWidget(*field)->text())
                : QString();
      QTest::keyClick(target, key);
      if (bar && bar->Position() != expectedPos) {
        return "key " + std::string(kNavigationNames[e.a]) + " took " + ControlName(QtWidget(*bar)) + " to " +
               std::to_string(bar->Position()) + ", expected " + std::to_string(expectedPos);
      }
      if (field && QtWidget(*field)->text() != expectedText) {
        return "key " + std::string(kNavigationNames[e.a]) + " in " + ControlName(QtWidget(*field)) + " gave " +
               Printable(field->Text()) + ", expected " + Printable(expectedText.toStdString());
      }
      return {};
    }
    case EventKind::DragThumb: {
      TScrollBar* bar = Slider(e.a);
      // Measured before the press, both to grip the thumb in its middle and as the margin for the
      // prediction further down.
      const QRect thumb = ThumbRect(*bar);
      const QPoint start = NotNull(thumb.center());
      QTest::mousePress(QtWidget(*bar), Qt::LeftButton, {}, start);
      QPoint end = start;
      for (const int x : e.xs) {
        end = NotNull(QPoint(x * QtWidget(*bar)->width() / 1000, start.y() + e.b));
        QTest::mouseMove(QtWidget(*bar), end);
      }
      QTest::mouseRelease(QtWidget(*bar), Qt::LeftButton, {}, end);
      // A redraw on leaving a value field moves ScrollBar1's thumb away from
      // under the pointer before the press arrives.
      if (bar == f.ScrollBar1 && fieldFocused) return {};
      // -1 means no prediction, so the final position is not compared. That is the case for drags
      // that end on the bar or close beside it.
      int expected = -1;
      // A full thumb width past the end settles the result wherever the thumb was gripped. On a
      // bar of 200 pixels with a thumb of 20, x must be below -20 or above 220.
      if (end.x() < -thumb.width()) expected = SliderOutcome(*bar, bar->Min());
      if (end.x() > QtWidget(*bar)->width() + thumb.width()) expected = SliderOutcome(*bar, bar->Max());
      if (expected >= 0 && bar->Position() != expected) {
        return ControlName(QtWidget(*bar)) + " dragged to x = " + std::to_string(end.x()) + " px stands at " +
               std::to_string(bar->Position()) + ", expected " + std::to_string(expected);
      }
      return {};
    }
    case EventKind::ClickSlider: {
      TScrollBar* bar = Slider(e.a);
      const QPoint at = NotNull(QPoint(e.b * QtWidget(*bar)->width() / 1000, QtWidget(*bar)->height() / 2));
      // Clicking an arrow at the end of the range is predicted to leave the slider there, because
      // SliderOutcome clamps the step.
      const int expected = SliderOutcome(*bar, bar->Position() + StepOfClick(*bar, at));
      QTest::mouseClick(QtWidget(*bar), Qt::LeftButton, {}, at);
      // The redraw on leaving the field puts ScrollBar1 back to 0 first, so a prediction from the
      // old position does not hold.
      if (bar == f.ScrollBar1 && fieldFocused) return {};
      if (bar->Position() != expected) {
        return "a click on " + ControlName(QtWidget(*bar)) + " at x = " + std::to_string(at.x()) + " px left it at " +
               std::to_string(bar->Position()) + ", expected " + std::to_string(expected);
      }
      return {};
    }
    case EventKind::ClickRadio: {
      TRadioButton* radio = Radio(e.a);
      const bool wasChecked = radio->Checked();
      QTest::mouseClick(QtWidget(*radio), Qt::LeftButton, {}, QPoint(6, QtWidget(*radio)->height() / 2));
      if (CheckedMode() != e.a) return "a click on RadioButton" + std::to_string(e.a) + " did not select it";
      if (!wasChecked && probe_->redraws == 0) return "selecting RadioButton" + std::to_string(e.a) + " ran no redraw";
      // Choosing the mode already selected must not redraw, unless the click took the focus out of
      // a value field, which redraws by itself.
      if (wasChecked && !fieldFocused && probe_->redraws != 0) {
        return "a click on the selected RadioButton" + std::to_string(e.a) + " ran a redraw";
      }
      return {};
    }
    case EventKind::Accelerator: {
      static const Qt::Key kKeys[] = {Qt::Key_I, Qt::Key_S, Qt::Key_V};
      QTest::keyClick(KeyTarget(), kKeys[e.a - 1], Qt::AltModifier);
      if (CheckedMode() != e.a) {
        return std::string("Alt+") + "ISV"[e.a - 1] + " left mode " + std::to_string(CheckedMode()) + " selected";
      }
      return {};
    }
    case EventKind::Letter: {
      QWidget* target = KeyTarget();
      // In a value field the letter is input like any other and must be filtered, not taken as a
      // mode shortcut.
      if (auto* field = dynamic_cast<TSpinEdit*>(ControlOf(target))) return TypeInto(field, QString::fromStdString(e.text));
      const int modeBefore = CheckedMode();
      QTest::keyClick(target, e.text[0]);
      const int expected = ModeOfLetter(e.text[0]) ? ModeOfLetter(e.text[0]) : modeBefore;
      if (CheckedMode() != expected) {
        return "key '" + e.text + "' on " + ControlName(target) + " left mode " + std::to_string(CheckedMode()) +
               ", expected " + std::to_string(expected);
      }
      return {};
    }
    case EventKind::Type: {
      TSpinEdit* field = Field(e.a);
      // A hidden field is never clicked. The event counts as skipped in both cases, and problem is
      // empty unless the focus went to the wrong place.
      if (!QtWidget(*field)->isVisible() || !ClickIntoField(field, e.b, problem)) {
        ++stats_.skipped;
        return problem;
      }
      return TypeInto(field, QString::fromUtf8(e.text.data(), static_cast<qsizetype>(e.text.size())));
    }
    case EventKind::Paste: {
      TSpinEdit* field = Field(e.a);
      if (!QtWidget(*field)->isVisible() || !ClickIntoField(field, e.b, problem)) {
        ++stats_.skipped;
        return problem;
      }
      ++stats_.pastes;
      if (e.c) QTest::keyClick(QtWidget(*field), Qt::Key_A, Qt::ControlModifier);
      const QString clip = QString::fromUtf8(e.text.data(), static_cast<qsizetype>(e.text.size()));
      QGuiApplication::clipboard()->setText(clip);
      // Checked here so that a clipboard that failed to take the text is not reported as a wrong
      // paste.
      if (QGuiApplication::clipboard()->text() != clip) return "the clipboard does not hold the text set";
      // Read after the click and Ctrl+A, which both change the cursor and the selection the paste
      // depends on.
      const EditState before = EditStateOf(*field);
      const QString expected = PredictPaste(*field, before, clip);
      QTest::keyClick(QtWidget(*field), Qt::Key_V, Qt::ControlModifier);
      if (QtWidget(*field)->text() != expected) {
        return "pasting " + Printable(e.text) + " into " + ControlName(QtWidget(*field)) + " at " + DescribeEdit(before) +
               " gave " + Printable(field->Text()) + ", expected " + Printable(expected.toStdString());
      }
      if (probe_->redraws != 0 && QApplication::focusWidget() == QtWidget(*field)) return "pasting ran a redraw";
      return {};
    }
    case EventKind::Spin: {
      TSpinEdit* field = Field(e.a);
      if (!QtWidget(*field)->isVisible()) {
        ++stats_.skipped;
        return {};
      }
      TSpinEdit* other = field == f.SpinEdit1 ? f.SpinEdit2 : f.SpinEdit1;
      // The focus rule is that of ClickIntoField: coming from the other field, the focus must end
      // on ScrollBar1.
      const bool leavesOther = QApplication::focusWidget() == QtWidget(*other);
      const QString expected = Stepped(*field, e.b ? 1 : -1);
      QTest::mouseClick(e.b ? UpButtonOf(*field) : DownButtonOf(*field), Qt::LeftButton);
      QWidget* focusExpected = leavesOther ? static_cast<QWidget*>(QtWidget(*f.ScrollBar1)) : QtWidget(*field);
      if (QApplication::focusWidget() != focusExpected) {
        return std::string("after the spin button the focus is on ") + ControlName(QApplication::focusWidget()) +
               ", expected " + ControlName(focusExpected);
      }
      // Leaving the other field redraws and so rewrites both fields first.
      if (!leavesOther && QtWidget(*field)->text() != expected) {
        return ControlName(QtWidget(*field)) + "'s " + (e.b ? "up" : "down") + " button gave " + Printable(field->Text()) +
               ", expected " + Printable(expected.toStdString());
      }
      return {};
    }
    case EventKind::Enter: {
      QWidget* target = KeyTarget();
      if (target == QtWidget(*f.Button1)) {  // stay clear of the button that ends the program
        ++stats_.skipped;
        return {};
      }
      auto* field = dynamic_cast<TSpinEdit*>(ControlOf(target));
      QTest::keyClick(target, e.a ? Qt::Key_Enter : Qt::Key_Return, e.a ? Qt::KeypadModifier : Qt::NoModifier);
      // keyClick sends press and release, so the key-up handler has already run and been counted
      // when it returns.
      if (field && probe_->redraws == 0) return "Enter released in " + ControlName(QtWidget(*field)) + " ran no redraw";
      return {};
    }
    case EventKind::Tab:
      // Qt uses a key of its own, Backtab, for Shift+Tab. Where the focus should land is not
      // predicted, so just Play's general checks apply.
      QTest::keyClick(KeyTarget(), e.a ? Qt::Key_Backtab : Qt::Key_Tab, e.a ? Qt::ShiftModifier : Qt::NoModifier);
      return {};
    case EventKind::Click: {
      if (e.a <= 2) {
        TSpinEdit* field = Field(e.a);
        // A hidden field is passed over here without being counted as skipped.
        if (QtWidget(*field)->isVisible()) ClickIntoField(field, e.b, problem);
        return problem;
      }
      QWidget* target = e.a == 3   ? QtWidget(*f.PaintBox1)
                        : e.a == 4 ? QtWidget(*f.PaintBox2)
                        : e.a == 5 ? static_cast<QWidget*>(QtWidget(*f.Label2))
                                   : QtWidget(*f.RadioGroup1);
      QWidget* focusBefore = QApplication::focusWidget();
      const QString text1 = QtWidget(*f.SpinEdit1)->text();
      const QString text2 = QtWidget(*f.SpinEdit2)->text();
      QTest::mouseClick(target, Qt::LeftButton, {},
                        NotNull(QPoint(e.b * target->width() / 1000, e.c * target->height() / 1000)));
      // These targets take no input, so the click must leave the focus, both texts and the views
      // as they were. The texts are compared even for hidden fields.
      if (probe_->redraws != 0 || QApplication::focusWidget() != focusBefore || QtWidget(*f.SpinEdit1)->text() != text1 ||
          QtWidget(*f.SpinEdit2)->text() != text2) {
        return "a click on " + ControlName(target) + " changed the focus, a field or the views";
      }
      return {};
    }
    case EventKind::Expose: {
      const QRect client = QtWidget(f)->rect();
      QRegion region;
      for (const QRect& r : e.rects) {
        // The lower bound of 1 keeps a small rectangle from vanishing: a height of 1 per mille of
        // 300 pixels would round down to 0. Overlapping rectangles merge in the region.
        region += QRect(r.x() * client.width() / 1000, r.y() * client.height() / 1000,
                        std::max(1, r.width() * client.width() / 1000), std::max(1, r.height() * client.height() / 1000));
      }
      // Each visible box that is touched counts once, however many rectangles hit it, so the sum
      // is 0, 1 or 2.
      const int expected = (QtWidget(*f.PaintBox1)->isVisible() && region.intersects(QtWidget(*f.PaintBox1)->geometry())) +
                           (QtWidget(*f.PaintBox2)->isVisible() && region.intersects(QtWidget(*f.PaintBox2)->geometry()));
      f.Exposed(AreasOf(region));
      // Compared straight after the call and before the event queue is drained, so the paint
      // handlers have to run inside Exposed.
      if (probe_->paints != expected) {
        return "the region touches " + std::to_string(expected) + " paint boxes but " +
               std::to_string(probe_->paints) + " paint events ran";
      }
      return {};
    }
    case EventKind::ExposeAll:
      FormUnderTest::ExposeAll();
      // Both paint boxes must be painted within the call, each exactly once or the count is off.
      if (probe_->paints != 2) return "ExposeAll ran " + std::to_string(probe_->paints) + " paint events, not 2";
      return {};
  }
  return {};
}
