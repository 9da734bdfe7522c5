// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texts.hpp"

// Fills in placeholders in a single pass, so a %1 inside an argument stays as it is; one without
// an argument, such as %3 with two args, is copied unchanged.
std::string FormatText(std::string text, std::initializer_list<std::string> args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const std::size_t arg = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && arg < args.size()) {
      out += *(args.begin() + arg);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
