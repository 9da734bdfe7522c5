#pragma once
// Key codes and modifier states as the handlers see them.
#include <QKeyEvent>
#include <cstdint>

#include "platform/types.hpp"

inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_ESCAPE = 27;

// The classic virtual-key code of a key (Enter is 13, letters their capital).
std::uint16_t KeyCodeOf(const QKeyEvent& event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
