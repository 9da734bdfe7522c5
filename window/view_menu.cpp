// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/view_menu.hpp"

#include "drawing/theory_curve.hpp"
#include "platform/bitmap.hpp"
#include "platform/clipboard.hpp"
#include "platform/dialogs.hpp"
#include "platform/paint_box.hpp"
#include "platform/picture_file.hpp"
#include "platform/popup_menu.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/shortcut.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "platform/user_input.hpp"
#include "window/spoken_views.hpp"
#include "window/unit1.hpp"
#include "window/value_table.hpp"
#include "window/window_picture.hpp"

namespace {
std::string Tr(const char* german) { return Translate("TViewMenu", german); }
}  // namespace

// Wires the handlers only: the timer gets its interval but is not enabled, and the menu itself
// waits for the first call of Menu().
TViewMenu::TViewMenu(TForm1* form) : form_(form) {
  PlayTimer.SetInterval(kFrameMs);
  PlayTimer.OnTimer = [this](TObject*) { Step(); };
  // Both views open the same menu; the point goes to Popup unconverted, so it has to be in screen
  // pixels already.
  for (TPaintBox* box : {form->PaintBox1, form->PaintBox2}) {
    box->OnContextPopup = [this](TObject*, TPoint at) { Popup(at.x, at.y); };
  }
  watch_ = std::make_unique<TUserInputWatch>(form, [this](const TUserInput& input) { return Seen(input); });
  shiftF10_ = std::make_unique<TShortCut>(form, VK_F10, ssShift);
  shiftF10_->OnExecute = [this](TObject*) { PopupOverChart(); };
}

// Defaulted here and not in the header, where the types held by the unique_ptr members are only
// declared; deleting them needs the full types.
TViewMenu::~TViewMenu() = default;

TPopupMenu* TViewMenu::Menu() {
  // Built once; every later call returns the same menu.
  if (menu_) return menu_.get();
  menu_ = std::make_unique<TPopupMenu>(form_);
  menu_->Add(Tr(TR_NOOP("TViewMenu", "Bild kopieren")))->OnClick = [this](TObject*) { CopyPicture(); };
  menu_->Add(Tr(TR_NOOP("TViewMenu", "Bild speichern \u2026")))->OnClick = [this](TObject*) { SavePicture(); };
  menu_->Add("-");
  // theory_ and play_ are kept because UpdateTexts changes these two entries later; both stay null
  // until this point.
  theory_ = menu_->Add(Tr(TR_NOOP("TViewMenu", "Theoriekurve")));
  // The click handler takes Checked() as the new state, so the tick has to flip before OnClick
  // runs.
  theory_->SetAutoCheck(true);
  theory_->OnClick = [this](TObject*) { SetTheoryCurve(theory_->Checked()); };
  menu_->Add("-");
  // Added without a caption, since the text depends on Playing(); UpdateTexts fills it in below.
  play_ = menu_->Add(std::string());
  play_->OnClick = [this](TObject*) { Playing() ? Stop() : Play(); };
  // For worksheets and spreadsheets; last, so that the entries above keep
  // their places.
  menu_->Add("-");
  menu_->Add(Tr(TR_NOOP("TViewMenu", "Bild als SVG speichern \u2026")))->OnClick = [this](TObject*) { SaveVectorPicture(); };
  menu_->Add(Tr(TR_NOOP("TViewMenu", "Messwerte kopieren")))->OnClick = [this](TObject*) { CopyValues(); };
  menu_->Add(Tr(TR_NOOP("TViewMenu", "Messwerte speichern \u2026")))->OnClick = [this](TObject*) { SaveValues(); };
  UpdateTexts();
  return menu_.get();
}

void TViewMenu::UpdateTexts() {
  // Play, Stop and SetTheoryCurve can run before the menu was ever opened, when theory_ and play_
  // are still null.
  if (!menu_) return;
  // State.TheoryCurve decides and the tick follows it, so a switch made by calling SetTheoryCurve
  // directly shows here too.
  theory_->SetChecked(State.TheoryCurve);
  play_->SetCaption(Playing() ? Tr(TR_NOOP("TViewMenu", "Anhalten")) : Tr(TR_NOOP("TViewMenu", "Abspielen")));
}

void TViewMenu::Popup(int x, int y) {
  Menu();
  UpdateTexts();
  menu_->Popup(x, y);
}

void TViewMenu::PopupOverChart() {
  const TPoint at = form_->PaintBox1->ClientToScreen({24, 24});
  Popup(at.x, at.y);
}

void TViewMenu::CopyPicture() { Clipboard()->Assign(*WindowPicture()); }

void TViewMenu::SavePicture() {
  // The lambda below holds this by reference, which works because SaveFile calls it before
  // returning and never stores it.
  const std::unique_ptr<TBitmap> picture = WindowPicture();
  SaveFile(TR_NOOP("TViewMenu", "Bild speichern"), TR_NOOP("TViewMenu", "PNG-Bilder (*.png)"), "png", "interferenz.png",
           TR_NOOP("TViewMenu", "Das Bild konnte nicht gespeichert werden:\n%1\n\n%2"),
           [&](const std::string& file, std::string* reason) { return WritePng(*picture, file, reason); });
}

// title, filter and failure come in untranslated, only marked with TR_NOOP, and are translated
// here; extension and name are used as they are. failure must contain %1 for the file and %2 for
// the reason, in every translation as well.
void TViewMenu::SaveFile(const char* title, const char* filter, const char* extension, const std::string& name,
                         const char* failure, const std::function<bool(const std::string&, std::string*)>& write) {
  TSavePictureDialog dialog(form_);
  dialog.Title = Tr(title);
  dialog.Filter = Tr(filter);
  dialog.DefaultExt = extension;
  dialog.InitialDir = PicturesFolder();
  dialog.FileName = name;
  // Cancelling ends here: nothing is written and no message appears.
  if (!dialog.Execute()) return;
  std::string reason;
  if (!write(dialog.FileName, &reason)) {
    std::string text = Tr(failure);
    text.replace(text.find("%1"), 2, dialog.FileName);
    text.replace(text.find("%2"), 2, reason);
    ShowWarning(form_, Tr(title), text);
  }
}

void TViewMenu::SaveVectorPicture() {
  // Taken before the dialog opens, as the picture is.
  const std::string svg = SvgText(WindowVectorPicture());
  SaveFile(TR_NOOP("TViewMenu", "Bild als SVG speichern"), TR_NOOP("TViewMenu", "SVG-Bilder (*.svg)"), "svg",
           "interferenz.svg", TR_NOOP("TViewMenu", "Das Bild konnte nicht gespeichert werden:\n%1\n\n%2"),
           [&](const std::string& file, std::string* reason) { return WriteFileBytes(svg, file, "image/svg+xml", reason); });
}

void TViewMenu::CopyValues() { Clipboard()->AssignText(ValueTable(TTableForm::Clipboard)); }

void TViewMenu::SaveValues() {
  // Built before the dialog opens, so the file holds the values from the moment of the command.
  const std::string table = ValueTable(TTableForm::File);
  SaveFile(TR_NOOP("TViewMenu", "Messwerte speichern"), TR_NOOP("TViewMenu", "CSV-Dateien (*.csv)"), "csv",
           "interferenz-messwerte.csv", TR_NOOP("TViewMenu", "Die Messwerte konnten nicht gespeichert werden:\n%1\n\n%2"),
           [&](const std::string& file, std::string* reason) { return WriteFileBytes(table, file, "text/csv", reason); });
}

void TViewMenu::SetTheoryCurve(bool on) {
  // Set before the calls below, because UpdateTexts reads it back for the tick.
  State.TheoryCurve = on;
  UpdateTheoryCurve();
  UpdateTexts();
  TheoryCurveSwitched(on);
}

// The timer's enabled flag is the only record of playing; there is no second flag to keep in step.
bool TViewMenu::Playing() const { return PlayTimer.Enabled(); }

void TViewMenu::Play() {
  TScrollBar* bar = form_->ScrollBar1;
  // Without the return to 0, the first tick would find the slider at Max and stop at once.
  if (bar->Position() >= bar->Max()) bar->SetPosition(0);
  // Set for the length of the play; Stop clears it, so a play has to end through Stop and not by
  // disabling the timer alone.
  bar->AccessibleValueQuiet = true;
  PlayTimer.SetEnabled(true);
  UpdateTexts();
}

void TViewMenu::Stop() {
  // Disabled before UpdateTexts, which asks Playing() for the caption and so goes back to
  // "Abspielen".
  PlayTimer.SetEnabled(false);
  form_->ScrollBar1->AccessibleValueQuiet = false;
  UpdateTexts();
  // True when the play ran to the end, false when it was stopped on the way.
  PlayingStopped(form_->ScrollBar1->Position() >= form_->ScrollBar1->Max());
}

void TViewMenu::Step() {
  TScrollBar* bar = form_->ScrollBar1;
  if (bar->Position() < bar->Max()) bar->SetPosition(bar->Position() + 1);
  // Checked again after the move, so the tick that reaches Max also ends the play: with Max 500,
  // the tick at 499 sets 500 and stops, with no idle tick after it.
  if (bar->Position() >= bar->Max()) Stop();
}

// Returns true only when it opened the menu itself; input that merely stops a play still returns
// false.
bool TViewMenu::Seen(const TUserInput& input) {
  switch (input.Kind) {
    case TUserInputKind::MenuKey:
      // From the keyboard the menu opens over the chart, whichever control
      // has the focus; the value fields keep the Menu key for their own
      // edit menu.
      if (input.Control == form_->SpinEdit1 || input.Control == form_->SpinEdit2) return false;
      // This case does not call Stop, so a menu opened during a play can offer "Anhalten".
      PopupOverChart();
      return true;
    case TUserInputKind::KeyPress:
    case TUserInputKind::ShortcutKey:
      // Any key ends a play.
      if (Playing()) Stop();
      return false;
    case TUserInputKind::MouseButton:
    case TUserInputKind::Wheel:
      // So does a click on a control, or the wheel over one, which moves it.
      // The views, the labels and the bare window are no controls: a right
      // click on a view opens the menu, with "Anhalten".
      if (Playing() && input.Control) Stop();
      return false;
  }
  return false;
}
