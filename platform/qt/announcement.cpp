// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcement.hpp"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include "platform/announcement.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"

TAnnouncementWidget::TAnnouncementWidget(QWidget* parent, TAnnouncementWidget** self) : QWidget(parent), self_(self) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this] {
    focusTold_ = nullptr;
    descriptionTold_.clear();
    // Where the focus is once the move is done (an exit event may move it on
    // while Qt is still moving it), with the description the control has by
    // then (the views' redraw after a field's exit describes it anew): what
    // the reader is told and reads.
    const unsigned said = said_;
    QTimer::singleShot(0, this, [this, said] {
      if (said != said_) return;
      focusTold_ = QApplication::focusWidget();
      descriptionTold_ = focusTold_ ? focusTold_->accessibleDescription() : QString();
    });
  });
}

bool TAnnouncementWidget::ToldWithFocus(const QString& text) {
  const bool told = focusTold_ && focusTold_ == QApplication::focusWidget() && !descriptionTold_.isEmpty() &&
                    text == descriptionTold_;
  focusTold_ = nullptr;
  descriptionTold_.clear();
  ++said_;
  return told;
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
  // The focused control's description, said as the focus came to it, is not
  // said again.
  if (widget_->ToldWithFocus(QString::fromStdString(text))) return;
  // A reader announces a notification when it starts showing; with the text
  // in its name, as desktop notifications carry theirs.
  widget_->hide();
  widget_->setAccessibleName(QString::fromStdString(text));
  widget_->show();
}

bool AssistiveTechnologyListens() { return QAccessible::isActive(); }
