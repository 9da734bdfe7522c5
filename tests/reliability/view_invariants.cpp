// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_invariants.hpp"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <utility>

#include "drawing/phasor_picture.hpp"
#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "model/round_px.hpp"
#include "platform/bitmap.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/unit1.hpp"
#include "platform/qt/images.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/whole_number.hpp"

namespace {
// Colours are compared on their lower 24 bits only, so a difference in the top byte alone never
// counts as a wrong pixel.
constexpr QRgb kRgbMask = 0xFFFFFFu;
constexpr QRgb kWhite = 0xFFFFFFu;

// The cast reads a scan line as 32-bit pixels, so callers must pass images stored in such a
// format. Neither Row nor At checks its coordinates.
const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
QRgb At(const QImage& image, int x, int y) { return Row(image, y)[x] & kRgbMask; }

std::string Hex(QRgb c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & kRgbMask));
  return buf;
}

// Redraws a saved picture onto a paint box through an off-screen picture, run
// by run, so that the program's canvas ends up exactly as it was.
void DrawBack(TPaintBox& box, const QImage& saved) {
  // Lines cannot go straight from the saved image to the box without using the box's pen, so the
  // picture is built on a bitmap of its own and copied over in one Draw.
  TBitmap picture;
  picture.SetWidth(saved.width());
  picture.SetHeight(saved.height());
  TCanvas& pc = *picture.Canvas();
  for (int y = 0; y < saved.height(); ++y) {
    const QRgb* row = Row(saved, y);
    int x = 0;
    while (x < saved.width()) {
      const QRgb c = row[x] & kRgbMask;
      // end stops one past the run, which suits a LineTo that leaves out its end point. In a row
      // white, white, red, red, white, the red run has x = 2 and end = 4, and the line covers
      // pixels 2 and 3.
      int end = x + 1;
      while (end < saved.width() && (row[end] & kRgbMask) == c) ++end;
      // White runs are skipped, which relies on a new bitmap starting out white.
      if (c != kWhite) {
        pc.Pen.Color = c;
        pc.MoveTo(x, y);
        pc.LineTo(end, y);
      }
      x = end;
    }
  }
  box.Canvas()->Draw(0, 0, picture);
}

bool IsWholeNumberInRange(const TSpinEdit& field, std::string& why) {
  // The text is read from the Qt widget itself, so this judges what the user sees in the field.
  // why is written only when the result is false.
  const std::optional<std::int32_t> v = ParseWholeNumber(QtWidget(field)->text().toStdU16String());
  if (!v) return true;  // reads as MinValue
  if (*v >= field.MinValue && *v <= field.MaxValue) return true;
  why = QStringLiteral("\"%1\" is a whole number outside %2..%3")
            .arg(QtWidget(field)->text())
            .arg(field.MinValue)
            .arg(field.MaxValue)
            .toStdString();
  return false;
}

std::string ModeControlsProblem(int mode) {
  TForm1& f = *Form1;
  struct Expect {
    bool spin1, label3, spin2, label4;
    const char* label1;
  };
  // Indexed by mode - 1, so mode must be 1..3. CheckBetweenEvents returns on mode 0 before it gets
  // here.
  static const Expect kByMode[] = {
      {true, true, false, true, "Wegdifferenz zwischen Nachbarspalten"},
      {false, false, false, false, "Wegdifferenz zwischen den Randstrahlen"},
      {true, true, true, true, "Wegdifferenz zwischen den Mitten von Nachbarspalten"},
  };
  const Expect& e = kByMode[mode - 1];
  std::ostringstream out;
  if (f.SpinEdit1->Visible() != e.spin1) out << "SpinEdit1.Visible is " << f.SpinEdit1->Visible() << "; ";
  if (f.Label3->Visible() != e.label3) out << "Label3.Visible is " << f.Label3->Visible() << "; ";
  if (f.SpinEdit2->Visible() != e.spin2) out << "SpinEdit2.Visible is " << f.SpinEdit2->Visible() << "; ";
  if (f.Label4->Visible() != e.label4) out << "Label4.Visible is " << f.Label4->Visible() << "; ";
  if (f.Label1->Caption() != e.label1) out << "Label1 reads \"" << f.Label1->Caption() << "\"; ";
  // Label4 serves two modes with different text and position, so both are checked per mode. Mode 2
  // hides it, and there neither matters.
  if (mode == 1 && (f.Label4->Top() != f.SpinEdit2->Top() - 12 || f.Label4->Caption() != "(Elementarwellen)")) {
    out << "Label4 \"" << f.Label4->Caption() << "\" at top " << f.Label4->Top() << "; ";
  }
  if (mode == 3 && (f.Label4->Top() != f.SpinEdit2->Top() + 4 || f.Label4->Caption() != "offener Anteil in %")) {
    out << "Label4 \"" << f.Label4->Caption() << "\" at top " << f.Label4->Top() << "; ";
  }
  // Every deviation is collected before returning, so one message shows all controls that disagree
  // with the mode. An empty string means none did.
  const std::string s = out.str();
  return s.empty() ? s : "controls of mode " + std::to_string(mode) + ": " + s;
}

std::string ParametersProblem(int mode) {
  const std::int32_t n = State.SlitCount;
  const std::int32_t m = State.WavesPerSlit;
  const Extended p = State.OpenFraction.Widen();
  std::ostringstream out;
  out << "parameters of mode " << mode << ": " << Describe(CurrentParameters());
  bool ok = true;
  if (mode == 1) ok = m == 1 && n >= 1 && n <= 100 && p == 0.0L && State.OpenFraction == Float48();
  if (mode == 2) ok = n == 1 && m == 50 && State.OpenFraction == Float48(1.0L);
  if (mode == 3) {
    // Rounding only finds the whole percentage nearest to the stored fraction; the comparison
    // below then demands exactly the value that this percentage produces. A fraction near 0.25
    // gives v = 25 and must equal Float48(25 * kOnePercent), so a slightly drifted value fails.
    const long v = std::lround(static_cast<double>(p * 100.0L));
    // The wave count uses integer division: 3 slits must have 200 / 3 = 66 waves each, and 100
    // slits must have 2.
    ok = n >= 2 && n <= 100 && m == 200 / n && v >= 1 && v <= 99 &&
         State.OpenFraction == Float48(static_cast<Extended>(v) * kOnePercent);
  }
  return ok ? std::string() : out.str();
}
}  // namespace

AppliedParameters CurrentParameters() {
  // OpenFraction is kept as its stored bytes, so two sets of parameters differ as soon as the
  // representation does. Describe turns the bytes back into a number for messages.
  return {State.SlitCount, State.WavesPerSlit, State.OpenFraction.Bytes(), State.WavelengthPx};
}

std::string Describe(const AppliedParameters& p) {
  std::ostringstream out;
  out << "N=" << p.SlitCount << " M=" << p.WavesPerSlit << " p=" << static_cast<double>(Float48::FromBytes(p.OpenFraction).Widen())
      << " lambda=" << p.WavelengthPx;
  return out.str();
}

std::string ControlName(const QWidget* w) {
  if (!w) return "nothing";
  const TForm1& f = *Form1;
  const std::pair<const TControl*, const char*> names[] = {
      {f.SpinEdit1, "SpinEdit1"},       {f.SpinEdit2, "SpinEdit2"},       {f.ScrollBar1, "ScrollBar1"},
      {f.ScrollBar2, "ScrollBar2"},     {f.Button1, "Button1"},           {f.RadioButton1, "RadioButton1"},
      {f.RadioButton2, "RadioButton2"}, {f.RadioButton3, "RadioButton3"}, {f.PaintBox1, "PaintBox1"},
      {f.PaintBox2, "PaintBox2"},       {f.RadioGroup1, "RadioGroup1"},   {&f, "Form1"}};
  // Exact matches are tried for all controls before any parent is looked at. Otherwise a control
  // that sits directly on another listed one could be reported as merely a part of it.
  for (const auto& [control, name] : names) {
    if (w == QtWidget(*control)) return name;
  }
  // Catches inner widgets, such as an editor inside a spin field, but looks up one level only.
  // Anything deeper falls through to its Qt class name.
  for (const auto& [widget, name] : names) {
    if (w->parentWidget() == QtWidget(*widget)) return std::string("a part of ") + name;
  }
  return w->metaObject()->className();
}

int CheckedMode() {
  const bool c[] = {Form1->RadioButton1->Checked(), Form1->RadioButton2->Checked(), Form1->RadioButton3->Checked()};
  // The flags add up as integers, so both no checked button and several checked buttons give 0.
  if (c[0] + c[1] + c[2] != 1) return 0;
  return c[0] ? 1 : (c[1] ? 2 : 3);
}

ViewReference::Key ViewReference::CurrentKey() const {
  // Whatever the column heights depend on has to be in this key, or ColumnHeights would return
  // stale values. PathDiff is left out because heights are computed for the whole slider range, so
  // moving the slider reuses them.
  return {CurrentParameters(), State.ChainLength, State.PhasorOriginX, State.PhasorOriginY, State.ChartScale,
          Form1->ScrollBar1->Max()};
}

const std::vector<std::int32_t>& ViewReference::ColumnHeights() {
  const Key key = CurrentKey();
  if (!heightsValid_ || !(key == heightsKey_)) {
    // One entry for each slider position including max, hence the + 1. The returned reference is
    // to the cached vector, whose contents change on a later call with another key.
    heights_.assign(static_cast<std::size_t>(key.max) + 1, 0);
    for (std::int32_t x = 0; x <= key.max; ++x) heights_[static_cast<std::size_t>(x)] = RoundPx(Intensity(x));
    heightsKey_ = key;
    heightsValid_ = true;
  }
  return heights_;
}

QImage ViewReference::Chart() {
  // A deep copy, so that drawing the expected chart leaves ChartBackground untouched.
  QImage image = ImageView(*State.ChartBackground).copy();
  // Records the axis ticks alone, without letters or columns, for ChartMayBeWhitened. It is
  // rebuilt on every call.
  tickMask_ = WhiteImage(image.width(), image.height());
  TCanvas c = CanvasOver(&image);
  TCanvas mask = CanvasOver(&tickMask_);
  // The letters are compared pixel by pixel, so they must be drawn in the paint box's own font.
  c.Font = Form1->PaintBox1->Canvas()->Font;
  c.Brush.Style = bsClear;
  c.Pen.Color = clBlack;
  mask.Pen.Color = clBlack;
  const auto line = [&](int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    mask.MoveTo(x0, y0);
    mask.LineTo(x1, y1);
  };
  const std::int32_t b = State.ChartBaseline;
  const std::int32_t s = State.ChartScale;
  const std::int32_t lambda = State.WavelengthPx;
  line(12, b - s, 20, b - s);
  // Path difference x is drawn at pixel x + 16. With lambda = 100 the full tick is at 116 and the
  // half tick at 66.
  line(lambda + 16, b - 4, lambda + 16, b + 4);
  c.TextOut(lambda + 16, b + 4, "\u03BB");
  line(lambda / 2 + 16, b - 4, lambda / 2 + 16, b + 4);
  c.TextOut(lambda / 2 + 10, b + 4, "\u03BB/2");
  const std::int32_t max = Form1->ScrollBar1->Max();
  // Ticks 1 and 2 are already drawn above, so k starts at 3. With lambda = 100 and max = 400 it
  // adds ticks at 150 to 350, since 400 is not below max. Multiplying before halving matters for
  // odd values: lambda = 25 gives 37 for k = 3, not 36. The lambda >= 1 test prevents an endless
  // loop at 0, and the 64-bit k keeps the product from overflowing.
  for (std::int64_t k = 3; lambda >= 1 && (k * lambda) / 2 < max; ++k) {
    const auto x = static_cast<int>((k * lambda) / 2 + 16);
    line(x, b - 4, x, b + 4);
  }
  const std::vector<std::int32_t>& h = ColumnHeights();
  // Columns are shown up to and including PathDiff; the size test guards the index should PathDiff
  // exceed the slider's range.
  for (std::int32_t x = 0; x <= State.PathDiff && x < static_cast<std::int32_t>(h.size()); ++x) {
    if (h[static_cast<std::size_t>(x)] == 0) continue;
    c.MoveTo(x + 16, b - h[static_cast<std::size_t>(x)]);
    c.LineTo(x + 16, b);
  }
  return image;
}

bool ViewReference::ChartMayBeWhitened(int x, int y) const {
  // Uses the mask and heights left by the latest Chart call, so Chart must run first for the same
  // state.
  if (tickMask_.isNull() || At(tickMask_, x, y) == kWhite) return false;
  const int column = x - 16;
  if (column <= State.PathDiff || column >= static_cast<int>(heights_.size())) return false;
  const std::int32_t b = State.ChartBaseline;
  // Only tick pixels inside a column beyond PathDiff may be white. With baseline 200, PathDiff 50
  // and a height of 30 at column 100, rows 170..199 qualify, so the tick there may lose its part
  // above the baseline but not the part from 200 down.
  return y >= b - heights_[static_cast<std::size_t>(column)] && y <= b - 1;
}

std::string CheckPhasorView() {
  TPaintBox& box = *Form1->PaintBox2;
  TCanvas& canvas = *box.Canvas();
  const QImage saved = BufferOf(box);  // the canvas detaches on its next write
  const TColor pen = canvas.Pen.Color;
  const TPoint penPos = canvas.PenPos();
  ClearPhasors();
  // The expected picture is drawn by the program's own routines on the live paint box, starting
  // from a cleared one. That is why the pixels, pen colour and pen position are saved first and
  // put back before any return.
  DrawPhasors(State.PathDiff, true);
  const QImage reference = BufferOf(box);
  const QImage background = ImageView(*State.PhasorBackground);
  long mismatches = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < saved.height(); ++y) {
    const QRgb* shownRow = Row(saved, y);
    const QRgb* expectedRow = Row(reference, y);
    // A quick whole-row test. Rows that differ only in the top byte fail it, but the masked
    // comparison below then finds nothing wrong.
    if (std::memcmp(shownRow, expectedRow, sizeof(QRgb) * static_cast<std::size_t>(saved.width())) == 0) continue;
    for (int x = 0; x < saved.width(); ++x) {
      const QRgb shown = shownRow[x] & kRgbMask;
      const QRgb expected = expectedRow[x] & kRgbMask;
      if (shown == expected) continue;
      // Erasing paints white over the caption where strokes crossed it.
      if (shown == kWhite && At(background, x, y) != kWhite) continue;
      // The old count is tested, so only the first mismatch stores its position.
      if (mismatches++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (saved != reference) DrawBack(box, saved);
  canvas.Pen.Color = pen;
  canvas.MoveTo(penPos.x, penPos.y);
  if (mismatches == 0) return {};
  std::ostringstream out;
  out << "PaintBox2 is not PhasorBackground with the picture for PathDiff=" << State.PathDiff << ": " << mismatches
      << " pixels differ, first at (" << firstX << ", " << firstY << "): shown " << Hex(At(saved, firstX, firstY))
      << ", expected " << Hex(At(reference, firstX, firstY));
  return out.str();
}

std::string CheckChartView(ViewReference& reference) {
  // Must come before the pixel loop, because it also refreshes the mask and heights that
  // ChartMayBeWhitened reads.
  const QImage expected = reference.Chart();
  const QImage& shown = BufferOf(*Form1->PaintBox1);
  // The loops index the expected image with the shown image's dimensions, so the sizes have to
  // agree first.
  if (shown.size() != expected.size()) return "PaintBox1 has another size than ChartBackground";
  long mismatches = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < shown.height(); ++y) {
    const QRgb* shownRow = Row(shown, y);
    const QRgb* expectedRow = Row(expected, y);
    if (std::memcmp(shownRow, expectedRow, sizeof(QRgb) * static_cast<std::size_t>(shown.width())) == 0) continue;
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb s = shownRow[x] & kRgbMask;
      const QRgb e = expectedRow[x] & kRgbMask;
      if (s == e) continue;
      // The exception covers black expected pixels shown as white; any other colour difference
      // counts.
      if (s == kWhite && e == 0 && reference.ChartMayBeWhitened(x, y)) continue;
      if (mismatches++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (mismatches == 0) return {};
  std::ostringstream out;
  out << "PaintBox1 is not the chart with columns 0.." << State.PathDiff << " (" << Describe(CurrentParameters())
      << "): " << mismatches << " pixels differ, first at (" << firstX << ", " << firstY << "): shown "
      << Hex(At(shown, firstX, firstY)) << ", expected " << Hex(At(expected, firstX, firstY));
  return out.str();
}

std::string CheckBetweenEvents(ViewReference& reference, bool redrawRan) {
  TForm1& f = *Form1;
  if (!QtWidget(f)->isVisible()) return "the window is no longer shown";
  // Settled first because the later checks choose their expectations by mode. The first problem
  // found ends the check, and the costly picture comparisons come last.
  const int mode = CheckedMode();
  if (mode == 0) return "not exactly one radio button is checked";
  if (std::string s = ModeControlsProblem(mode); !s.empty()) return s;

  const int wave = f.ScrollBar2->Position();
  if (wave < 20) return "ScrollBar2.Position is " + std::to_string(wave) + ", below 20";
  if (f.Label6->Caption() != std::to_string(wave)) {
    return "Label6 reads \"" + f.Label6->Caption() + "\" with ScrollBar2 at " + std::to_string(wave);
  }
  if (State.WavelengthPx != wave) {
    return "WavelengthPx is " + std::to_string(State.WavelengthPx) + " with ScrollBar2 at " + std::to_string(wave);
  }
  if (f.ScrollBar1->Position() != State.PathDiff) {
    return "ScrollBar1.Position is " + std::to_string(f.ScrollBar1->Position()) + " but PathDiff " +
           std::to_string(State.PathDiff);
  }
  if (State.PathDiff < 0 || State.PathDiff > f.ScrollBar1->Max()) return "PathDiff outside the slider's range";
  if (f.Label5->Caption() != std::to_string(State.PathDiff)) {
    return "Label5 reads \"" + f.Label5->Caption() + "\" with PathDiff " + std::to_string(State.PathDiff);
  }
  for (const TSpinEdit* field : {f.SpinEdit1, f.SpinEdit2}) {
    std::string why;
    if (!IsWholeNumberInRange(*field, why)) return (field == f.SpinEdit1 ? "SpinEdit1: " : "SpinEdit2: ") + why;
  }
  if (std::string s = ParametersProblem(mode); !s.empty()) return s;
  if (f.PaintBox1->Canvas()->Pen.Color != clBlack) return "PaintBox1's pen is not black between events";

  QWidget* focus = QApplication::focusWidget();
  TWinControl* active = f.ActiveControl();
  // A redraw must leave both the form's active control and the real Qt focus on ScrollBar1, so
  // each is tested separately.
  if (redrawRan && (active != static_cast<TWinControl*>(f.ScrollBar1) || focus != QtWidget(*f.ScrollBar1))) {
    return "after a redraw the focus is on " + ControlName(focus) + " and ActiveControl is " +
           (active ? ControlName(QtWidget(*active)) : std::string("none")) + ", not ScrollBar1";
  }
  // Without a redraw any control may hold the focus, as long as form and Qt agree. If either
  // reports none, there is nothing to compare and the check passes.
  if (active && focus && QtWidget(*active) != focus) {
    return "ActiveControl is " + ControlName(QtWidget(*active)) + " but the keyboard focus is on " +
           ControlName(focus);
  }
  if (std::string s = CheckPhasorView(); !s.empty()) return s;
  return CheckChartView(reference);
}
