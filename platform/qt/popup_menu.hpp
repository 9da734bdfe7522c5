// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPopupMenu on Qt: a QMenu, its items QActions.
#include <QAction>
#include <QMenu>

class TMenuAction : public QAction {
 public:
  using QAction::QAction;
};

class TPopupMenuWidget : public QMenu {
 public:
  // *self is cleared when the menu goes with its parent.
  TPopupMenuWidget(QWidget* parent, TPopupMenuWidget** self);
  ~TPopupMenuWidget() override {
    if (self_) *self_ = nullptr;
  }
  void Forget() { self_ = nullptr; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Tells a reader that the menu, with no item chosen yet, has the focus.
  void TellFocus();

  TPopupMenuWidget** self_;
  QMetaObject::Connection focusWatch_;
};

class TPopupMenu;
// The Qt menu of a kit menu, for tests.
QMenu* QtMenu(TPopupMenu* menu);
