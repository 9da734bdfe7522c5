// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the interface's language. German is the program's
// own language; the translations are Qt Linguist files in translations/,
// which each backend compiles into its own table.
#include <initializer_list>
#include <string>

// Marks a text for translation where it is written and translated later;
// the translation tools read these marks (and only these).
#define TR_NOOP(context, german) german
// The same for a text with plural forms, where %n stands for the number.
#define TR_N_NOOP(context, german) german

// german in the interface's language (UTF-8); german itself when there is no
// translation. context groups the texts as the translation files do.
std::string Translate(const char* context, const char* german);
// The same for a text with plural forms: the form for n, with %n replaced by n.
std::string TranslatePlural(const char* context, const char* german, int n);

// Makes lang ("de" or "en") the interface's language: the program's texts,
// the platform's own texts (a field's context menu) and the number formats
// follow it. Call it before the window is created. False, and nothing
// changed, for any other language.
bool InstallLanguage(const std::string& lang);

// The interface's language: "de" until InstallLanguage chose another.
std::string InterfaceLanguage();

// v with the given number of decimals, written as the interface's language
// writes numbers ("2,08" in German, "2.08" in English).
std::string DecimalText(double v, int decimals);

// text with every %1, %2, ... (up to %9) replaced by the args in turn.
std::string FormatText(std::string text, std::initializer_list<std::string> args);
