// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcement.hpp"

#include <QAccessible>

#include "platform/announcement.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"

TAnnouncementWidget::TAnnouncementWidget(QWidget* parent, TAnnouncementWidget** self) : QWidget(parent), self_(self) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

TAnnouncementWidget::~TAnnouncementWidget() {
  if (self_) *self_ = nullptr;
}

TAnnouncement::TAnnouncement(TForm* form) : widget_(new TAnnouncementWidget(ParentWidgetOf(form), &widget_)) {}

TAnnouncement::~TAnnouncement() {
  // The form may have taken its widget with it already.
  if (!widget_) return;
  widget_->Forget();
  delete widget_;
}

void TAnnouncement::Say(const std::string& text) {
  if (!widget_) return;
  // A reader announces a notification when it starts showing; with the text
  // in its name, as desktop notifications carry theirs.
  widget_->hide();
  widget_->setAccessibleName(QString::fromStdString(text));
  widget_->show();
}

bool AssistiveTechnologyListens() { return QAccessible::isActive(); }
