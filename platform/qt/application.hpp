// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt backend's start-up sets up beside TApplication, for the tests
// that start Qt themselves.
#include <QAbstractNativeEventFilter>
#include <QIcon>

class TForm;

// Sets up the fonts the program names, and a plain light style unless
// ownStyle is false (the user named one of Qt's on the command line).
void InitialisePlatformLook(bool ownStyle = true);

// The program's icon (packaging/interferenz.png, compiled in as a resource).
QIcon ProgramIcon();

// Ends the event loop when the window system destroys the main window
// itself (another program closed it on X11), which Qt would not notice.
class TWindowGoneFilter : public QAbstractNativeEventFilter {
 public:
  explicit TWindowGoneFilter(const TForm* const& form) : form_(form) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const TForm* const& form_;
};
