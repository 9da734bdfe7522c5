// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/unit1.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drawing/backgrounds.hpp"
#include "drawing/intensity_chart.hpp"
#include "drawing/phasor_picture.hpp"
#include "window/apply_mode_parameters.hpp"
#include "window/view_menu.hpp"
#include "platform/announcement.hpp"
#include "platform/button.hpp"
#include "platform/call_queue.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "platform/user_input.hpp"
#include "window/spoken_views.hpp"

namespace {
// A text of the window in the interface's language; the German source when no
// translation is installed.
std::string Tr(const char* german) { return Translate("TForm1", german); }
// The same with %1 replaced by value.
std::string Tr(const char* german, int value) {
  std::string text = Tr(german);
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

TFont FontOf(int height) {
  TFont f;
  f.Name = "MS Sans Serif";
  f.Height = height;
  f.Color = clBlack;
  return f;
}

template <class T>
T* Create(TForm* parent, int left, int top, int width, int height) {
  T* control = new T(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

TLabel* CreateLabel(TForm* parent, int left, int top, int width, int height, const char* caption) {
  TLabel* label = Create<TLabel>(parent, left, top, width, height);
  label->SetCaption(Tr(caption));
  return label;
}

TSpinEdit* CreateSpinEdit(TForm* parent, int left, int top, int value, int maxValue) {
  TSpinEdit* field = Create<TSpinEdit>(parent, left, top, 45, 26);
  field->SetFont(FontOf(-13));
  field->MinValue = 1;
  field->MaxValue = maxValue;
  field->SetValue(value);
  return field;
}

TRadioButton* CreateRadioButton(TForm* parent, int left, int top, int width, const char* caption) {
  TRadioButton* button = Create<TRadioButton>(parent, left, top, width, 20);
  button->SetCaption(Tr(caption));
  return button;
}

bool ViewsReady() {
  return State.WavelengthPx >= 1 && State.SlitCount >= 1 && State.WavesPerSlit >= 1 &&
         State.ChartBackground && State.PhasorBackground;
}

// An empty name leaves the one the platform takes from the caption or the title.
template <class Control>
void Describe(Control* control, const char* name, const char* description) {
  if (name && *name) control->SetAccessibleName(Tr(name));
  control->SetAccessibleDescription(description && *description ? Tr(description) : std::string());
}

void DescribeField(TSpinEdit* field, const char* name, const char* description, const char* up,
                   const char* down) {
  Describe(field, name, description);
  field->SetStepButtonNames(Tr(up), Tr(down));
}

// What a screen reader says of the window and its controls. The radio buttons
// and the button are named by their captions, the labels by their text.
void DescribeForScreenReaders(TForm1& f) {
  Describe(&f, "",
           TR_NOOP(
               "TForm1",
               "Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der "
               "Zeigerkonstruktion: links das Amplitudenquadrat über der Wegdifferenz, rechts das Zeigerbild. "
               "Die Wellenlänge stellt ein Schieberegler ohne Tabulatorhalt ein: W führt zu ihm, Alt+W aus einem "
               "Eingabefeld. F1 sagt, wo Hauptmaxima und Nullstellen liegen."));
  Describe(f.PaintBox1, TR_NOOP("TForm1", "Intensitätsverlauf"),
           TR_NOOP(
               "TForm1",
               "Amplitudenquadrat über der Wegdifferenz. Das Diagramm wächst Spalte für Spalte, während die "
               "Wegdifferenz zunimmt, und schrumpft, wenn sie abnimmt. Striche auf der Achse markieren "
               "Vielfache der halben Wellenlänge."));
  f.PaintBox1->AccessibleRole = TAccessibleRole::Chart;
  Describe(f.PaintBox2, TR_NOOP("TForm1", "Zeigerbild"),
           TR_NOOP(
               "TForm1",
               "Die Kette der Elementarzeiger in Schwarz und ihre Resultierende in Rot, für die eingestellte "
               "Wegdifferenz."));
  Describe(f.ScrollBar1, TR_NOOP("TForm1", "Wegdifferenz"),
           TR_NOOP("TForm1",
                             "Stellt die Wegdifferenz in Pixel ein. Beim Verschieben wächst oder schrumpft der "
                             "Intensitätsverlauf Spalte für Spalte, und das Zeigerbild folgt."));
  f.ScrollBar1->AccessibleUnit = Tr(TR_NOOP("TForm1", "Pixel"));
  Describe(
      f.ScrollBar2, TR_NOOP("TForm1", "Wellenlänge"),
      TR_NOOP("TForm1",
                        "Stellt die Wellenlänge in Pixel ein, die Einheit der Wegdifferenz, mindestens 20. Jede "
                        "Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0."));
  f.ScrollBar2->AccessibleUnit = Tr(TR_NOOP("TForm1", "Pixel"));
  f.ScrollBar2->AccessibleMinimum = 20;  // ScrollBar2Change pushes lower positions back
  DescribeField(
      f.SpinEdit1, TR_NOOP("TForm1", "Anzahl der Spalte"),
      TR_NOOP("TForm1",
                        "1 bis 100; beim idealen Gitter sendet jeder Spalt eine Elementarwelle. Der Wert gilt "
                        "nach der Eingabetaste oder beim Verlassen des Feldes."),
      TR_NOOP("TForm1", "Anzahl der Spalte erhöhen"),
      TR_NOOP("TForm1", "Anzahl der Spalte verringern"));
  DescribeField(
      f.SpinEdit2, TR_NOOP("TForm1", "Offener Anteil in Prozent"),
      TR_NOOP("TForm1",
                        "Offener Anteil der Gitterperiode, 1 bis 99, nur beim Vielfachspalt. Der Wert gilt nach "
                        "der Eingabetaste oder beim Verlassen des Feldes."),
      TR_NOOP("TForm1", "Offenen Anteil erhöhen"),
      TR_NOOP("TForm1", "Offenen Anteil verringern"));
  Describe(f.RadioGroup1, TR_NOOP("TForm1", "Anordnung"),
           TR_NOOP("TForm1", "Wahl der Anordnung: ideales Gitter, Einzelspalt oder Vielfachspalt."));
  Describe(f.RadioButton1, "",
           TR_NOOP("TForm1",
                             "Jeder Spalt sendet eine Elementarwelle; die Anzahl der Spalte ist einstellbar."));
  Describe(f.RadioButton2, "", TR_NOOP("TForm1", "Ein Spalt, aus 50 Elementarwellen zusammengesetzt."));
  Describe(f.RadioButton3, "",
           TR_NOOP(
               "TForm1",
               "Mehrere Spalte aus je mehreren Elementarwellen; Anzahl der Spalte und offener Anteil sind "
               "einstellbar."));
  Describe(f.Button1, "", TR_NOOP("TForm1", "Beendet das Programm, auch mit Esc."));
  Describe(f.Label5, "", TR_NOOP("TForm1", "Eingestellte Wegdifferenz in Pixel"));
  Describe(f.Label6, "", TR_NOOP("TForm1", "Eingestellte Wellenlänge in Pixel"));
  // A reader can go from a control to the label beside it, which says more:
  // between which rays the path difference lies, for instance.
  f.Label1->SetFocusControl(f.ScrollBar1);
  f.Label2->SetFocusControl(f.ScrollBar2);
  f.Label3->SetFocusControl(f.SpinEdit1);
  for (TRadioButton* mode : {f.RadioButton1, f.RadioButton2, f.RadioButton3}) mode->AccessibleGroup = f.RadioGroup1;
  // Label4 names SpinEdit2 only where it stands beside it (RedrawAll).
}

// Label4 says "offener Anteil in %" beside the open fraction only in the
// multiple-slit mode; otherwise the field is hidden and the label says
// something else, and it must not name the field.
void LabelFieldsForMode(TForm1& f) {
  const bool beside = f.RadioButton3->Checked();
  f.Label4->SetFocusControl(beside ? f.SpinEdit2 : nullptr);
  // Beside the field, the label says the field's name in words, so that a
  // reader says one name, not "offener Anteil in %" and the field's own.
  f.Label4->SetAccessibleName(beside ? f.SpinEdit2->AccessibleName() : std::string());
}
}  // namespace

namespace {
// Places every control for a window of outer size w x h [px], as the classic
// desktop gives it: TClassicFrame around the client area.
void LayOut(TForm1& f, int w, int h) {
  f.ScrollBar1->SetLeft(8);
  f.ScrollBar1->SetTop(h - 108);
  f.Label1->SetTop(f.ScrollBar1->Top() - 16);
  f.ScrollBar1->SetWidth(w / 2 + 16);
  f.ScrollBar1->SetHeight(16);
  f.ScrollBar1->SetMax(f.ScrollBar1->Width() - 48);
  f.Label5->SetTop(f.ScrollBar1->Top() + 2);
  f.Label5->SetLeft(f.ScrollBar1->Width() + 10);
  f.ScrollBar2->SetLeft(f.ScrollBar1->Left());
  f.ScrollBar2->SetTop(f.ScrollBar1->Top() + 40);
  f.Label2->SetTop(f.ScrollBar2->Top() - 16);
  f.ScrollBar2->SetWidth(w / 2 + 16);
  f.ScrollBar2->SetHeight(16);
  f.ScrollBar2->SetMax(f.ScrollBar2->Width() - 48);
  f.Label6->SetTop(f.ScrollBar2->Top() + 2);
  f.Label6->SetLeft(f.ScrollBar2->Width() + 10);
  f.RadioGroup1->SetTop(f.ScrollBar1->Top() - 8);
  f.RadioButton1->SetTop(f.RadioGroup1->Top() + 8);
  f.RadioButton2->SetTop(f.RadioGroup1->Top() + 30);
  f.RadioButton3->SetTop(f.RadioGroup1->Top() + 52);
  f.SpinEdit1->SetTop(f.RadioGroup1->Top() + 4);
  f.Label3->SetTop(f.SpinEdit1->Top() + 4);
  f.SpinEdit2->SetTop(f.RadioGroup1->Top() + 32);
  f.Button1->SetTop(f.RadioGroup1->Top() + 60);
  f.PaintBox1->SetLeft(8);
  f.PaintBox1->SetTop(8);
  f.PaintBox1->SetWidth(w / 2);
  f.PaintBox1->SetHeight(h - 140);
  f.PaintBox2->SetLeft(f.PaintBox1->Width() + 16);
  f.PaintBox2->SetTop(8);
  f.PaintBox2->SetWidth(w / 2 - 30);
  f.PaintBox2->SetHeight(h - 140);
  f.RadioGroup1->SetLeft(f.ScrollBar1->Width() + 36);
  f.RadioButton1->SetLeft(f.RadioGroup1->Left() + 12);
  f.RadioButton2->SetLeft(f.RadioGroup1->Left() + 12);
  f.RadioButton3->SetLeft(f.RadioGroup1->Left() + 12);
  f.SpinEdit1->SetLeft(f.RadioGroup1->Left() + 120);
  f.Label3->SetLeft(f.SpinEdit1->Left() + 52);
  f.SpinEdit2->SetLeft(f.RadioGroup1->Left() + 120);
  f.Label4->SetLeft(f.SpinEdit2->Left() + 52);
  f.Button1->SetLeft(f.SpinEdit1->Left());
}

// Lays the window out for the bare screen, as at the start.
void LayOutForScreen(TForm1& f) {
  const TSize outer = TClassicFrame::OuterSizeOn(LayoutScreen({TScreen::Width(), TScreen::Height()}));
  f.SetBounds(-TClassicFrame::Border, -TClassicFrame::Border, outer.Width, outer.Height);
  LayOut(f, f.OuterBounds().Width, f.OuterBounds().Height);
}

// A managed window gets the client size the window system grants; the
// formulas see it as the classic desktop's frame around that client area. A
// grant larger than the screen is laid out for the screen only. Without a
// window manager (it has gone) the window is laid out as at the start.
void FormResize(TForm1& f) {
  if (!f.Managed()) {
    LayOutForScreen(f);
  } else {
    // The classic desktop's screen is the outer size less the borders.
    const TSize screen = {std::min(f.ClientWidth(), TScreen::Width()),
                          std::min(f.ClientHeight() + TClassicFrame::Caption, TScreen::Height())};
    const TSize outer = TClassicFrame::OuterSizeOn(LayoutScreen(screen));
    LayOut(f, outer.Width, outer.Height);
  }
  // The pictures follow the new sizes of the paint boxes; the paint events
  // that the window sends next draw from them.
  ReleaseBackgrounds();
  CreateBackgrounds();
}

// A new layout (the window or the page's viewport has another size) is drawn
// by the paints that follow it, which start from path difference 0 as every
// paint does; the chart is then built up again to the path difference it had,
// as far as the new Max allows. The window system may send more paints for
// the same new size: the path difference comes back after each of them until
// the user's next key or mouse press in the window. A paint with no new
// layout before it (uncovering, restoring) starts from 0.
class TKeptPathDifference : public TObject {
 public:
  explicit TKeptPathDifference(TForm* form)
      : watch_(form, [this](const TUserInput& input) {
          if (IsUsersHand(input)) {
            kept_.reset();
            lost_ = 0;
          }
          return false;
        }) {}
  // Before the layout. A size after another one, with no input between,
  // keeps the value kept for the first; so does a size that a window manager
  // sends after it has moved the window, whose exposure came first.
  void Keep() {
    if (!kept_ && std::max(State.PathDiff, lost_) > 0) kept_ = std::max(State.PathDiff, lost_);
  }
  // Before each paint, which draws for 0.
  void Painting() {
    if (State.PathDiff > 0) lost_ = State.PathDiff;
  }
  // After each paint; the move waits until both views' paints are done.
  void Painted() {
    if (!kept_ || queued_) return;
    queued_ = true;
    later_.Queue([this] {
      queued_ = false;
      if (!kept_ || !ViewsReady()) return;
      const int d = std::min(*kept_, Form1->ScrollBar1->Max());
      if (d > 0) Form1->ScrollBar1->SetPosition(d);
    });
  }

 private:
  std::optional<int> kept_;
  int lost_ = 0;  // what the last paint since the last input drew over
  bool queued_ = false;
  TUserInputWatch watch_;
  TCallQueue later_;
};
}  // namespace

TForm1::TForm1() {
  Form1 = this;  // the handlers reach the window through Form1 from the start
  SetCaption(Tr(TR_NOOP("TForm1", "Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001")));
  SetFont(FontOf(-11));
  SetFixedFrame(true);
  SetBounds(167, 36, 640, 461);
  SetClientSize(640, 461);

  PaintBox1 = Create<TPaintBox>(this, 8, 8, 321, 337);
  PaintBox1->SetFont(FontOf(-11));
  PaintBox2 = Create<TPaintBox>(this, 336, 8, 297, 337);
  Label1 = CreateLabel(this, 8, 352, 188, 13, TR_NOOP("TForm1", "Wegdifferenz zwischen Nachbarspalten"));
  Label2 = CreateLabel(this, 8, 392, 119, 13, TR_NOOP("TForm1", "Einheit der Wegdiffferenz"));
  Label3 = CreateLabel(this, 536, 368, 83, 13, TR_NOOP("TForm1", "Anzahl der Spalte"));
  Label4 = CreateLabel(this, 536, 392, 84, 13, TR_NOOP("TForm1", "offener Anteil in %"));
  Label5 = CreateLabel(this, 347, 368, 22, 13, "0");
  Label6 = CreateLabel(this, 345, 408, 24, 13, "0");
  SpinEdit1 = CreateSpinEdit(this, 484, 360, 4, 100);
  SpinEdit1->TabOrder = 1;
  ScrollBar1 = Create<TScrollBar>(this, 8, 368, 337, 16);
  ScrollBar1->SetMax(288);
  ScrollBar1->SetPosition(0);
  ScrollBar1->TabOrder = 0;
  ScrollBar2 = Create<TScrollBar>(this, 8, 408, 337, 16);
  ScrollBar2->SetMax(288);
  ScrollBar2->SetPosition(120);
  ScrollBar2->TabOrder = 3;
  ScrollBar2->SetTabStop(false);
  Button1 = Create<TButton>(this, 484, 424, 93, 25);
  Button1->SetCaption(Tr(TR_NOOP("TForm1", "&Ende")));
  Button1->Cancel = true;
  Button1->TabOrder = 2;
  RadioGroup1 = Create<TRadioGroup>(this, 368, 356, 105, 73);
  RadioButton1 = CreateRadioButton(this, 376, 364, 81, TR_NOOP("TForm1", "&Ideales Gitter"));
  RadioButton1->SetChecked(true);
  RadioButton1->TabOrder = 5;
  RadioButton2 = CreateRadioButton(this, 376, 386, 73, TR_NOOP("TForm1", "Einzel&spalt"));
  RadioButton2->TabOrder = 6;
  RadioButton3 = CreateRadioButton(this, 376, 408, 81, TR_NOOP("TForm1", "&Vielfachspalt"));
  RadioButton3->TabOrder = 7;
  SpinEdit2 = CreateSpinEdit(this, 484, 388, 25, 99);
  SpinEdit2->TabOrder = 8;
  ApplyTabOrder();
  DescribeForScreenReaders(*this);
  Own(std::make_unique<TSpokenViews>(this));
  // The wavelength slider is no tab stop; W (Alt+W in a value field) reaches it.
  AddFocusAccelerator(u'W', ScrollBar2);

  // Events are connected once every design value is in place, so that none
  // of them fires while the window is being built.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  TKeptPathDifference* kept = Own(std::make_unique<TKeptPathDifference>(this));
  OnResize = [this, kept](TObject*) {
    kept->Keep();
    FormResize(*this);
  };
  const auto paint = [this, kept](TObject* s) {
    kept->Painting();
    ScrollBar2Change(s);
    kept->Painted();
  };
  PaintBox1->OnPaint = paint;
  PaintBox2->OnPaint = paint;
  SpinEdit1->OnChange = [this](TObject* s) { SpinEdit1Change(s); };
  SpinEdit1->OnExit = [this](TObject* s) { SpinEdit1Exit(s); };
  SpinEdit1->OnKeyPress = [this](TObject* s, char& k) { SpinEdit1KeyPress(s, k); };
  SpinEdit1->OnKeyUp = [this](TObject* s, std::uint16_t& k, TShiftState sh) { SpinEdit1KeyUp(s, k, sh); };
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  ScrollBar2->OnChange = [this](TObject* s) {
    ScrollBar2Change(s);
    ConfirmSetting(Tr(TR_NOOP("TForm1", "Wellenlänge: %1 Pixel."), ScrollBar2->Position()));
  };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  SpinEdit2->OnChange = [this](TObject* s) { SpinEdit2Change(s); };
  SpinEdit2->OnExit = [this](TObject* s) { SpinEdit2Exit(s); };
  SpinEdit2->OnKeyPress = [this](TObject* s, char& k) { SpinEdit2KeyPress(s, k); };
  SpinEdit2->OnKeyUp = [this](TObject* s, std::uint16_t& k, TShiftState sh) { SpinEdit2KeyUp(s, k, sh); };
  ViewMenu = Own(std::make_unique<TViewMenu>(this));
}

void TForm1::FormCreate(TObject*) {
  LayOutForScreen(*Form1);
  CreateBackgrounds();
}

void TForm1::Button1Click(TObject*) { Form1->Close(); }

void TForm1::ScrollBar1Change(TObject*) {
  State.PrevPathDiff = State.PathDiff;
  State.PathDiff = Form1->ScrollBar1->Position();
  Form1->Label5->SetCaption(std::to_string(State.PathDiff));
  // Keys queued while the window first appears can move the slider before the
  // first redraw has set the model up; the views are drawn by that redraw.
  if (!ViewsReady()) return;
  UpdatePlot();
  ViewsChanged();
}

void TForm1::ScrollBar2Change(TObject*) {
  if (Form1->ScrollBar2->Position() < 20) Form1->ScrollBar2->SetPosition(20);
  Form1->Label6->SetCaption(std::to_string(Form1->ScrollBar2->Position()));
  RedrawAll();
}

void TForm1::SpinEdit1Change(TObject*) {
  if (Form1->SpinEdit1->Value() < 1) Form1->SpinEdit1->SetValue(1);
  if (Form1->SpinEdit1->Value() > 100) Form1->SpinEdit1->SetValue(100);
}

namespace {
// Said once a value field's value applies, with the value the views now use.
void ConfirmSlitCount() {
  ConfirmSetting(Tr(TR_NOOP("TForm1", "Anzahl der Spalte: %1."), Form1->SpinEdit1->Value()));
}
void ConfirmOpenFraction() {
  ConfirmSetting(Tr(TR_NOOP("TForm1", "Offener Anteil: %1 %."), Form1->SpinEdit2->Value()));
}

// What a field's exit may change: the model's numbers and the field's text.
struct Applied {
  std::int32_t slits, waves;
  Extended open;
  std::string text;
  bool operator==(const Applied&) const = default;
};
Applied AppliedNow(const TSpinEdit* field) {
  return {State.SlitCount, State.WavesPerSlit, static_cast<Extended>(State.OpenFraction), field->Text()};
}
}  // namespace

void TForm1::SpinEdit1Exit(TObject*) {
  const Applied before = AppliedNow(Form1->SpinEdit1);
  if (Form1->SpinEdit1->Value() < 1) Form1->SpinEdit1->SetValue(1);
  RedrawAll();
  // Leaving a field that changes nothing says nothing of it.
  if (!(AppliedNow(Form1->SpinEdit1) == before)) ConfirmSlitCount();
}

namespace {
void KeepDigits(char& key) {
  if ((key < '0' || key > '9') && key != 8) key = 0;
}
}  // namespace

void TForm1::SpinEdit1KeyPress(TObject*, char& Key) { KeepDigits(Key); }

void TForm1::SpinEdit1KeyUp(TObject*, std::uint16_t& Key, TShiftState) {
  if (Key != 13) return;
  RedrawAll();
  ConfirmSlitCount();
}

namespace {
// A mode is said with what the path difference now measures (Label1).
void ConfirmMode(const char* chosen) {
  if (!AssistiveTechnologyListens()) return;
  ConfirmSetting(Tr(chosen) + ' ' + Form1->Label1->Caption() + '.');
}
}  // namespace

void TForm1::RadioButton1Click(TObject*) {
  RedrawAll();
  ConfirmMode(TR_NOOP("TForm1", "Ideales Gitter gewählt."));
}
void TForm1::RadioButton2Click(TObject*) {
  RedrawAll();
  ConfirmMode(TR_NOOP("TForm1", "Einzelspalt gewählt."));
}
void TForm1::RadioButton3Click(TObject*) {
  RedrawAll();
  ConfirmMode(TR_NOOP("TForm1", "Vielfachspalt gewählt."));
}

void TForm1::SpinEdit2Change(TObject*) {
  if (Form1->SpinEdit2->Value() < 1) Form1->SpinEdit2->SetValue(1);
  if (Form1->SpinEdit2->Value() > 99) Form1->SpinEdit2->SetValue(99);
}

void TForm1::SpinEdit2Exit(TObject*) {
  const Applied before = AppliedNow(Form1->SpinEdit2);
  RedrawAll();
  if (!(AppliedNow(Form1->SpinEdit2) == before)) ConfirmOpenFraction();
}

void TForm1::SpinEdit2KeyPress(TObject*, char& Key) { KeepDigits(Key); }

void TForm1::SpinEdit2KeyUp(TObject*, std::uint16_t& Key, TShiftState) {
  if (Key != 13) return;
  RedrawAll();
  ConfirmOpenFraction();
}

void RedrawAll() {
  TForm1& f = *Form1;
  State.PathDiff = 0;
  State.PrevPathDiff = 0;
  if (f.RadioButton1->Checked()) {
    f.SpinEdit1->SetVisible(true);
    f.Label3->SetVisible(true);
    f.SpinEdit2->SetVisible(false);
    f.Label4->SetVisible(true);
    f.Label1->SetCaption(Tr(TR_NOOP("TForm1", "Wegdifferenz zwischen Nachbarspalten")));
    f.Label4->SetTop(f.SpinEdit2->Top() - 12);
    f.Label4->SetCaption(Tr(TR_NOOP("TForm1", "(Elementarwellen)")));
  }
  if (f.RadioButton2->Checked()) {
    f.SpinEdit1->SetVisible(false);
    f.Label3->SetVisible(false);
    f.SpinEdit2->SetVisible(false);
    f.Label4->SetVisible(false);
    f.Label1->SetCaption(Tr(TR_NOOP("TForm1", "Wegdifferenz zwischen den Randstrahlen")));
  }
  if (f.RadioButton3->Checked()) {
    f.SpinEdit1->SetVisible(true);
    f.Label3->SetVisible(true);
    f.SpinEdit2->SetVisible(true);
    f.Label4->SetVisible(true);
    f.Label1->SetCaption(Tr(TR_NOOP("TForm1", "Wegdifferenz zwischen den Mitten von Nachbarspalten")));
    f.Label4->SetTop(f.SpinEdit2->Top() + 4);
    f.Label4->SetCaption(Tr(TR_NOOP("TForm1", "offener Anteil in %")));
  }
  ApplyModeParameters();
  f.ScrollBar1->SetPosition(0);
  f.ScrollBar1->SetFocus();
  ClearPhasors();
  RedrawChart();
  LabelFieldsForMode(f);
  ViewsChanged();
}
