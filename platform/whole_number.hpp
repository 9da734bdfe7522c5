// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a value field reads its text and which typed characters it lets through;
// kept free of widgets so that they can be exercised on their own.
#include <cstdint>
#include <optional>
#include <string_view>

// text (UTF-16) read as a decimal whole number: an optional sign and ASCII
// digits, nothing else, within the 32-bit range; nullopt otherwise.
std::optional<std::int32_t> ParseWholeNumber(std::u16string_view text);

// Whether the field itself lets a typed character through to OnKeyPress: the
// digits, "+", "-", the locale's decimal separator and control characters other
// than Enter.
bool SpinEditAcceptsChar(char32_t ch, char32_t decimalSeparator);
