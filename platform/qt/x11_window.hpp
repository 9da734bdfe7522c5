// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form needs to know of an X11 window system that Qt does not tell
// it: whether a window manager runs, the maximised state as the window manager
// reports it, and which X events say that something of this changed. Every
// query is a no-op answer (false, None) when the program does not run on X11.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace x11 {
using Window = std::uint32_t;

// Whether the program talks to an X server.
bool Connected();

// Whether an X window manager runs: it names a window of its own on the root
// window, and that window names itself, as window managers announce themselves.
bool WindowManagerRuns();

// Whether the window manager keeps window maximised in both directions, as
// its _NET_WM_STATE says.
bool Maximised(Window window);

// The frame the window manager puts around window [px], as its
// _NET_FRAME_EXTENTS says, X borders of its frame included; none where it
// says nothing.
struct FrameExtents {
  int left, right, top, bottom;
};
std::optional<FrameExtents> FrameExtentsOf(Window window);

// Asks the window manager to maximise the mapped window (a _NET_WM_STATE
// request to the root window, as a window manager expects it).
void AskToMaximise(Window window);

// Whether the keys go to the top-level window because the X focus is at
// PointerRoot (or on the root window) and the pointer is over it.
bool KeyboardFollowsPointerInto(Window window);

// What an X event that Qt passes to native event filters says of window.
enum class Notice {
  None,
  Mapped,                // the window became viewable
  StateChanged,          // its _NET_WM_STATE changed
  FrameChanged,          // its _NET_FRAME_EXTENTS changed
  ReparentedToRoot,      // it is back on the root window (a window manager left it)
  Reparented,            // it was put into another window (a window manager's frame)
  KeyboardByPointer,     // keys reach it because the pointer is over it (focus at PointerRoot)
  KeyboardNotByPointer,  // the pointer left it, and the keys with it
  Destroyed,             // the X server destroyed it (another program closed it)
};
Notice Classify(const QByteArray& eventType, const void* message, Window window);
}  // namespace x11
