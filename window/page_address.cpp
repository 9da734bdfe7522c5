// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/page_address.hpp"

#include <charconv>
#include <cstdio>
#include <utility>

#include "platform/texts.hpp"

namespace {
// Turns the query of the page's address into start options, plus one sentence for each parameter
// it cannot use. The query is split at its separators first and percent-decoded after that, piece
// by piece. Each name then picks its own check, and a value is stored only when that check passes.
// Messages quote the address only through a filter that shortens it and makes control, invisible
// and direction characters visible. PageLanguage and ReadPageAddress each parse the query afresh
// and share no state, but messages are translated as they are built, so the language must be
// installed between the two calls.
std::string Tr(const char* german) { return Translate("PageAddress", german); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%C3%A4" as its bytes, "+" as a space; a "%" without two hex digits stays.
std::string Decoded(std::string_view s) {
  // One pass, so decoded text is not decoded again: "%2541" gives "%41", not "A".
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A character that shows nothing or turns the text's direction (a format
// character, a line or paragraph separator): in a quotation it would hide a
// difference ("sli\u200Bts") or turn the message round it (U+202E).
bool Invisible(char32_t c) {
  return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F || c == 0x180E ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xE0001 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

// A letter written right to left (Hebrew, Arabic, ...), which would move the
// message's own words round it.
bool RightToLeft(char32_t c) {
  return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

// What the address said, as a message may quote it: at most 40 characters,
// control characters and broken UTF-8 as "?", invisible and direction
// characters written out ("\u202E"), and text with letters written right to
// left isolated (U+2068 ... U+2069), so that the message reads as it should.
std::string Quoted(const std::string& s) {
  std::string out;
  int characters = 0;
  bool rightToLeft = false;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the UTF-8 sequence; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    bool good = length > 0 && i + length <= s.size() && !(lead < 0x20 || lead == 0x7F);
    for (std::size_t k = 1; good && k < length; ++k) good = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (++characters > 40) {
      out += "\u2026";
      break;
    }
    if (!good) {
      out += '?';
      // Only one byte is skipped, so that reading picks up again at the next intact character.
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. "ä" (C3 A4) gives 0x03, then 0x03 * 64 + 0x24 = 0xE4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (Invisible(c)) {
      char code[16];
      std::snprintf(code, sizeof code, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
      out += code;
    } else {
      rightToLeft = rightToLeft || RightToLeft(c);
      out.append(s, i, length);
    }
    i += length;
  }
  // Isolate characters in the input were written out above, so the quoted text cannot close this
  // isolate early.
  return rightToLeft ? "\u2068" + out + "\u2069" : out;
}

struct Parameter {
  std::string name;
  std::string value;
  bool valued;  // "name=value" rather than "name" alone
};

// Splitting comes before decoding, so "%26" and "%3D" inside a value stay part of it. Order and
// duplicates are kept, which lets a later parameter override an earlier one.
std::vector<Parameter> Parameters(std::string_view query) {
  if (const std::size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<Parameter> out;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Skips the empty pieces of "a&&b" or a trailing "&".
    if (part.empty()) continue;
    // Only the first "=" separates: "a=b=c" has the value "b=c".
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) {
      out.push_back({Decoded(part), {}, false});
    } else {
      out.push_back({Decoded(part.substr(0, eq)), Decoded(part.substr(eq + 1)), true});
    }
  }
  return out;
}

// True only when the whole text is a number that fits an int: "12px", an empty text and an
// overflow all fail. The caller must not use value after false.
bool WholeNumber(const std::string& text, int& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts no leading plus sign. In an address it has to come as "%2B", since a bare
  // "+" decodes to a space.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return first != last && error == std::errc() && end == last;
}

// A switch's value: 1 on, 0 off, -1 neither.
int SwitchValue(const Parameter& p) {
  if (!p.valued) return 1;
  // The empty text makes "theory=" count as on, like "theory" alone. Case matters: "True" is
  // neither on nor off.
  for (const char* on : {"", "1", "true", "ja", "yes", "on"}) {
    if (p.value == on) return 1;
  }
  for (const char* off : {"0", "false", "nein", "no", "off"}) {
    if (p.value == off) return 0;
  }
  return -1;
}

std::string BadValue(const Parameter& p, const std::string& allowed) {
  return FormatText(Tr(TR_NOOP("PageAddress", "„%1=%2“ in der Adresse gilt nicht; erlaubt sind %3.")),
                    {Quoted(p.name), Quoted(p.value), allowed});
}
}  // namespace

std::string PageLanguage(std::string_view query) {
  std::string lang = "de";
  for (const Parameter& p : Parameters(query)) {
    if (p.name == "lang") lang = p.value == "en" ? "en" : "de";
  }
  return lang;
}

// A bad value leaves an earlier good one in place: "slits=3&slits=200" keeps 3 and adds one
// problem.
PageAddress ReadPageAddress(std::string_view query) {
  PageAddress result;
  StartOptions& o = result.options;
  for (const Parameter& p : Parameters(query)) {
    if (p.name == "mode") {
      if (const std::optional<StartMode> mode = StartModeNamed(p.value)) {
        o.mode = mode;
      } else {
        // Translated in the context "CommandLine", unlike the sentence around it, which belongs to
        // "PageAddress".
        result.problems.push_back(BadValue(p, Translate("CommandLine", TR_NOOP("CommandLine", "grating, single oder multi"))));
      }
      continue;
    }
    if (p.name == "lang") {
      if (p.value == "de" || p.value == "en") {
        o.language = p.value;
      } else {
        result.problems.push_back(BadValue(p, Translate("CommandLine", TR_NOOP("CommandLine", "de oder en"))));
      }
      continue;
    }
    if (p.name == "theory" || p.name == "play") {
      const int on = SwitchValue(p);
      if (on < 0) {
        result.problems.push_back(BadValue(p, Tr(TR_NOOP("PageAddress", "nichts, 1 oder 0"))));
      } else {
        (p.name == "theory" ? o.theory : o.play) = on == 1;
      }
      continue;
    }
    bool known = false;
    for (const StartNumber& n : kStartNumbers) {
      if (p.name != n.name) continue;
      known = true;
      int value = 0;
      // A negative max means no upper bound here: "wavelength=5000" passes, and ApplyStartOptions
      // limits it to the layout later.
      if (p.valued && WholeNumber(p.value, value) && value >= n.min && (n.max < 0 || value <= n.max)) {
        o.*n.target = value;
      } else {
        result.problems.push_back(BadValue(p, Translate("CommandLine", n.allowed)));
      }
    }
    // Depends on the name alone, so a known name with a bad value is reported once, not twice.
    if (!known) {
      result.problems.push_back(
          FormatText(Tr(TR_NOOP("PageAddress", "„%1“ in der Adresse ist keine Einstellung des Programms.")), {Quoted(p.name)}));
    }
  }
  return result;
}
