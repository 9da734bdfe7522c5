// SPDX-License-Identifier: GPL-3.0-or-later
// The texts in the browser: the same translation files as the desktop,
// compiled into a table (text_table.hpp); the number formats of the two
// languages written out as Qt's locales write them.
#include "platform/texts.hpp"

#include <cstdio>
#include <cstring>

#include "platform/web/text_table.hpp"

namespace {
std::string& Chosen() {
  static std::string lang = "de";
  return lang;
}

const TTextEntry* Find(const char* context, const char* german, bool plural) {
  for (int i = 0; i < kTextCount; ++i) {
    const TTextEntry& e = kTexts[i];
    if (e.Plural == plural && Chosen() == e.Lang && std::strcmp(e.Context, context) == 0 &&
        std::strcmp(e.Source, german) == 0) {
      return &e;
    }
  }
  return nullptr;
}
}  // namespace

std::string Translate(const char* context, const char* german) {
  const TTextEntry* e = Find(context, german, false);
  return e ? e->Forms[0] : german;
}

std::string TranslatePlural(const char* context, const char* german, int n) {
  const TTextEntry* e = Find(context, german, true);
  // German and English have the same two forms: one, and every other number.
  const int form = n == 1 ? 0 : 1;
  std::string text = e && form < e->FormCount && e->Forms[form][0] ? e->Forms[form] : german;
  const std::string number = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size())) {
    text.replace(at, 2, number);
  }
  return text;
}

bool InstallLanguage(const std::string& lang) {
  if (lang != "de" && lang != "en") return false;
  Chosen() = lang;
  return true;
}

std::string InterfaceLanguage() { return Chosen(); }

std::string DecimalText(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  const std::string plain = buf;
  const bool german = Chosen() == "de";
  const char point = german ? ',' : '.';
  const char group = german ? '.' : ',';
  // Digits in groups of three before the point, as Qt's locales write them.
  std::size_t start = plain[0] == '-' ? 1 : 0;
  std::size_t dot = plain.find('.');
  if (dot == std::string::npos) dot = plain.size();
  std::string out = plain.substr(0, start);
  for (std::size_t i = start; i < dot; ++i) {
    out += plain[i];
    const std::size_t left = dot - i - 1;
    if (left > 0 && left % 3 == 0) out += group;
  }
  if (dot < plain.size()) out += point + plain.substr(dot + 1);
  return out;
}
