// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's keys and modifiers as the kit's key codes and shift states.
#include <QKeyEvent>
#include <cstdint>

#include "platform/key_codes.hpp"
#include "platform/types.hpp"

// The classic virtual-key code of a key, 0 for one without.
std::uint16_t KeyCodeOf(const QKeyEvent& event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
