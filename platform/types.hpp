#pragma once
// Basic types shared by the controls and canvases of our window layer.
#include <cstdint>
#include <functional>

class QObject;
using TObject = QObject;

// Colours as 0xRRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clWindowText = 0x000000;

// Modifier keys held during a key event.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

using TNotifyEvent = std::function<void(TObject* sender)>;
// key: the typed 8-bit character; set it to 0 to discard it.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// key: the key code (13 for Enter) by reference; shift: the modifiers.
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
