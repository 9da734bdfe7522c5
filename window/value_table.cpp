// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/value_table.hpp"

#include <cmath>
#include <cstdint>

#include "drawing/intensity_chart.hpp"
#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"

namespace {
// Builds the chart's values as delimited text for a file or the clipboard. ValueTable writes
// through one lambda that sends each cell through Field for quoting: first the column names, then
// the settings, then one row per path difference from 0 to the slider's Max. The numbers come from
// the shared State by way of Intensity and ColumnHeight, but the mode comes from the radio
// buttons, so the two must be in step, as they are once RedrawAll has applied the mode.
std::string Tr(const char* german) { return Translate("ValueTable", german); }

std::string ModeName() {
  const char* name = Form1->RadioButton2->Checked()   ? TR_NOOP("ValueTable", "Einzelspalt")
                     : Form1->RadioButton3->Checked() ? TR_NOOP("ValueTable", "Vielfachspalt")
                                                      : TR_NOOP("ValueTable", "Ideales Gitter");
  return Tr(name);
}

// A field that holds the separator or a quote is quoted, its quotes doubled.
std::string Field(const std::string& text, char separator) {
  // With a comma as separator, a,b becomes "a,b" and a"b becomes "a""b"; text with neither
  // character goes out bare.
  if (text.find(separator) == std::string::npos && text.find('"') == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}
}  // namespace

std::string ValueTable(TTableForm form) {
  const bool german = InterfaceLanguage() != "en";
  // A German file cannot put a comma between fields, since its numbers contain one, as in 0,500.
  const char separator = form == TTableForm::Clipboard ? '\t' : (german ? ';' : ',');
  const std::string end = form == TTableForm::File ? "\r\n" : "\n";
  std::string table = form == TTableForm::File ? "\xEF\xBB\xBF" : "";
  const auto line = [&](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& f : fields) {
      if (!first) table += separator;
      table += Field(f, separator);
      first = false;
    }
    table += end;
  };
  line({Tr(TR_NOOP("ValueTable", "Wegdifferenz [px]")), Tr(TR_NOOP("ValueTable", "Wegdifferenz [Wellenlängen]")),
        Tr(TR_NOOP("ValueTable", "Amplitudenquadrat [Anteil am Hauptmaximum]")),
        Tr(TR_NOOP("ValueTable", "Säulenhöhe [px]"))});
  const std::int32_t lambda = State.WavelengthPx;
  // The settings the numbers were worked out with, not a field's value that
  // has not been applied yet; the open fraction only where it counts.
  const std::string slits = TranslatePlural("ValueTable", TR_N_NOOP("ValueTable", "%n Spalte"), State.SlitCount);
  if (Form1->RadioButton3->Checked()) {
    // Rounded rather than cut off, because 0.29 times 100 can come out just under 29.
    const long open = std::lround(static_cast<double>(static_cast<Extended>(State.OpenFraction)) * 100);
    line({FormatText(Tr(TR_NOOP("ValueTable", "# %1, %2, offener Anteil %3 %, Wellenlänge %4 px")),
                     {ModeName(), slits, std::to_string(open), std::to_string(lambda)})});
  } else {
    line({FormatText(Tr(TR_NOOP("ValueTable", "# %1, %2, Wellenlänge %3 px")), {ModeName(), slits, std::to_string(lambda)})});
  }
  const std::int32_t max = Form1->ScrollBar1->Max();
  // A scale of 0 or below is replaced by 1, which keeps the division in the loop defined.
  const double scale = State.ChartScale > 0 ? State.ChartScale : 1;
  for (std::int32_t d = 0; d <= max; ++d) {
    const double relative = static_cast<double>(Intensity(d)) / scale;
    // At a wavelength of 120, d = 60 gives 0.500 wavelengths; a wavelength of 0 gives 0 instead of
    // a division.
    line({std::to_string(d), DecimalText(lambda > 0 ? static_cast<double>(d) / lambda : 0.0, 3),
          DecimalText(relative, 6), std::to_string(ColumnHeight(d))});
  }
  return table;
}
