// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAnnouncement: a notification for screen readers, without pixels. Each text
// it says appears as a notification that a screen reader reads out politely;
// sighted users see nothing, since it takes no space.
#include <string>

class TForm;
class TAnnouncementWidget;

class TAnnouncement {
 public:
  // On form, which keeps it until one of the two goes.
  explicit TAnnouncement(TForm* form);
  ~TAnnouncement();
  TAnnouncement(const TAnnouncement&) = delete;
  TAnnouncement& operator=(const TAnnouncement&) = delete;

  // Presents text (UTF-8) as a new notification.
  void Say(const std::string& text);

 private:
  TAnnouncementWidget* widget_;  // the backend's; gone with the form
};

// Whether any assistive technology (a screen reader) listens now.
bool AssistiveTechnologyListens();
