// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Basic types shared by the controls and canvases of our widget kit.
#include <algorithm>
#include <cstdint>
#include <functional>

// What sends an event: every control and the window.
class TObject {
 public:
  virtual ~TObject() = default;
};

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

// What a screen reader calls a view.
enum class TAccessibleRole { Picture, Chart };

// A rectangle of pixels [px]: Left, Top and the size; empty when either side is 0.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  int Right() const { return Left + Width; }    // one past the last column
  int Bottom() const { return Top + Height; }  // one past the last row
  // The rectangle from (left, top) to (right, bottom), both corners included.
  static TRect Spanning(int left, int top, int right, int bottom) {
    return {left, top, right - left + 1, bottom - top + 1};
  }
  TRect Intersected(const TRect& o) const {
    const int l = std::max(Left, o.Left), t = std::max(Top, o.Top);
    const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    return r > l && b > t ? TRect{l, t, r - l, b - t} : TRect{};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  TRect United(const TRect& o) const {
    if (o.Empty()) return *this;
    if (Empty()) return o;
    const int l = std::min(Left, o.Left), t = std::min(Top, o.Top);
    return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
  }
  TRect Grown(int by) const { return {Left - by, Top - by, Width + 2 * by, Height + 2 * by}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A picture's pixels, row after row, each 0xAARRGGBB (alpha 0xFF where the
// picture has no transparency).
struct TPixels {
  std::uint32_t* Bits = nullptr;
  int Width = 0;              // [px]
  int Height = 0;             // [px]
  std::ptrdiff_t Stride = 0;  // [pixels] from one row to the next
  bool Alpha = false;         // whether the picture has transparency

  std::uint32_t* Row(int y) const { return Bits + y * Stride; }
};
