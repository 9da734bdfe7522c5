// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whole_number.hpp"

#include <limits>

// Reads digits into a 64-bit magnitude and applies the sign last; the key filter judges each
// character alone, so "1-2" passes it yet does not parse.
std::optional<std::int32_t> ParseWholeNumber(std::u16string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  long long magnitude = 0;
  // Widened before negating, since 2147483648 does not fit 32 signed bits; that magnitude is
  // accepted only after a minus.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<std::int32_t>::min())
                                   : std::numeric_limits<std::int32_t>::max();
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    // Checked at each digit, so a long input stops before magnitude can overflow.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool SpinEditAcceptsChar(char32_t ch, char32_t decimalSeparator) {
  if (ch >= U'0' && ch <= U'9') return true;
  if (ch == U'+' || ch == U'-' || ch == decimalSeparator) return true;
  if (ch == U'\r') return false;  // Enter is rejected like a letter
  return ch < 0x20 || ch == 0x7F;
}
