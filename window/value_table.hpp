// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's values as a table, for a spreadsheet: one row per path
// difference from 0 to ScrollBar1's Max for the current settings, with the
// column heights the chart draws.
#include <string>

enum class TTableForm {
  // A CSV file: in German ";" between the fields and a decimal comma, in
  // English "," and a decimal point, as the spreadsheets of each language
  // read it without asking; UTF-8 with a byte order mark, lines ended by CR LF.
  File,
  // Text for the clipboard: tabs between the fields, the numbers as in File,
  // lines ended by LF; a spreadsheet pastes it as columns.
  Clipboard
};

// The table in the interface's language: a line naming the columns, a line
// naming the settings the views use (mode, slits, the open fraction of the
// multiple slit, wavelength), then per
// path difference d [px]: d, d in wavelengths (3 decimals), the amplitude
// square as a fraction of the principal maximum (6 decimals) and the
// column's height [px], as ColumnHeight gives it.
std::string ValueTable(TTableForm form);
