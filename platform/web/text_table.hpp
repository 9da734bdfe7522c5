// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's translations, compiled from translations/*.ts when the page
// is built (compile_texts.py).

struct TTextEntry {
  const char* Lang;     // "en", "de"
  const char* Context;
  const char* Source;   // the German text
  bool Plural;          // with %n and a form per number class
  int FormCount;
  const char* Forms[4];  // the translation; for plurals one per form
};

extern const TTextEntry kTexts[];
extern const int kTextCount;
