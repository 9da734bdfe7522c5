// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the text of a value field (typed or pasted) and as a run
// of typed characters through the field's key filter and the window's
// key-press rule (digits and backspace only).
#include <QList>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/whole_number.hpp"

namespace {
[[noreturn]] void Fail(const char* what) {
  __builtin_printf("whole-number fuzz: %s\n", what);
  std::abort();
}

// The text's value worked out on its digits as a string: an optional sign and
// one or more ASCII digits, no larger in magnitude than the 32-bit bound.
std::optional<std::int32_t> DecimalValue(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  std::string digits;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    digits += static_cast<char>(c);
  }
  if (digits.empty()) return std::nullopt;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  const std::string bound = negative ? "2147483648" : "2147483647";
  if (digits.size() > bound.size() || (digits.size() == bound.size() && digits > bound)) return std::nullopt;
  const long long magnitude = std::strtoll(digits.c_str(), nullptr, 10);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void CheckReading(const QString& text) {
  const std::optional<std::int32_t> read = ParseWholeNumber(text.toStdU16String());
  const std::optional<std::int32_t> expected = DecimalValue(text);
  if (read.has_value() != expected.has_value()) Fail("whole number where there is none, or the other way round");
  if (read && *read != *expected) Fail("the value read is not the text's decimal value");
  // What Value() gives: the number, or MinValue for anything else.
  constexpr int kMinValue = 1;
  const int value = read.value_or(kMinValue);
  if (!read && value != kMinValue) Fail("no number, yet not MinValue");
}

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// One typed character: the field's own filter first, then, as the field hands
// it on, the key-press handler's rule; the survivor edits the text at its end.
void Type(std::u16string& text, char32_t ch, char32_t separator) {
  const bool passes = SpinEditAcceptsChar(ch, separator);
  if (IsAsciiDigit(ch) && !passes) Fail("a digit is rejected");
  if (ch == U'\r' && passes) Fail("Enter gets through the filter");
  if (passes && !IsAsciiDigit(ch) && ch != U'+' && ch != U'-' && ch != separator && ch >= 0x20 && ch != 0x7F) {
    Fail("a printable character other than a digit, sign or separator gets through");
  }
  if (!passes) return;
  char key = ch < 0x100 ? static_cast<char>(ch) : '?';
  if ((key < '0' || key > '9') && key != 8) key = 0;
  if (key == 0) return;
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else {
    text.push_back(static_cast<char16_t>(key));
  }
}

void CheckTyping(const std::uint8_t* data, std::size_t size) {
  static const char32_t kSeparators[] = {U'.', U',', U'\u066B', U'\u00B7'};
  const char32_t separator = size ? kSeparators[data[0] % 4] : U'.';
  std::u16string text = u"4";
  const QString decoded = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const char32_t ch : decoded.toUcs4()) Type(text, ch, separator);
  for (std::size_t i = 0; i < size; ++i) Type(text, data[i], separator);
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') Fail("typing left something other than digits in the field");
  }
  CheckReading(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* chars = reinterpret_cast<const char*>(data);
  const auto n = static_cast<qsizetype>(size);
  CheckReading(QString::fromUtf8(chars, n));
  CheckReading(QString::fromLatin1(chars, n));
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  CheckReading(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
  CheckTyping(data, size);
  return 0;
}
