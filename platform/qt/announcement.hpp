// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget behind a TAnnouncement: hidden, no size, a notification to
// assistive technology (platform/qt/accessibility.cpp gives it that role).
#include <QWidget>

class TAnnouncementWidget : public QWidget {
 public:
  // *self is cleared when the widget goes with its parent.
  TAnnouncementWidget(QWidget* parent, TAnnouncementWidget** self);
  ~TAnnouncementWidget() override;
  void Forget() { self_ = nullptr; }

 private:
  TAnnouncementWidget** self_;
};
