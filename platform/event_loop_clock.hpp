// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's real clock: ticks from the event loop, as the window
// system's own timers give them.
class TTimeSource;

TTimeSource& EventLoopClock();
