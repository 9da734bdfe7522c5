// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget behind a TAnnouncement: hidden, no size, a notification to
// assistive technology (platform/qt/accessibility.cpp gives it that role).
#include <QPointer>
#include <QString>
#include <QWidget>

class TAnnouncementWidget : public QWidget {
 public:
  // *self is cleared when the widget goes with its parent.
  TAnnouncementWidget(QWidget* parent, TAnnouncementWidget** self);
  ~TAnnouncementWidget() override;
  void Forget() { self_ = nullptr; }
  // Whether text is what the reader was told as the focus last came to a
  // control that still has it, with nothing announced since; either way,
  // it is then no longer news.
  bool ToldWithFocus(const QString& text);

 private:
  TAnnouncementWidget** self_;
  // The control the focus came to, and its description once the event that
  // moved the focus has been handled (the reader reads it then).
  QPointer<QWidget> focusTold_;
  QString descriptionTold_;
  unsigned said_ = 0;  // announcements so far
};
