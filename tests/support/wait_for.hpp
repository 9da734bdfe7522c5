// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in a GoogleTest test for what Qt's event loop brings. Qt Test's
// QTRY_ macros are no use here: on a timeout they report to Qt Test, which
// GoogleTest never hears, and return, so the test passes. WaitFor gives the
// answer to an ASSERT or EXPECT instead:
//   ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); })) << "menu not shown";
#include <QTest>
#include <utility>

// Generous, as on a loaded two-core machine with sanitizers; a wait that
// succeeds ends as soon as its condition holds.
inline constexpr int kWaitDeadlineMs = 30000;

// Runs the event loop until done() holds (true) or the deadline has passed (false).
template <typename Done>
[[nodiscard]] bool WaitFor(Done&& done, int deadlineMs = kWaitDeadlineMs) {
  return QTest::qWaitFor(std::forward<Done>(done), deadlineMs);
}
