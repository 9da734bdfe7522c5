// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPopupMenu on Qt: a QMenu, its items QActions.
#include <QAction>
#include <QMenu>
#include <QTimer>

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
  // Makes the first item the chosen one, as the menu opens.
  void ChooseFirst();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Tells a reader that the menu has the focus, then its chosen item.
  void TellFocus();
  void TellItem();

  // How long after the menu its item is told [ms]: long enough for a
  // reader to take the menu's focus first, too short to be heard as a gap.
  static constexpr int kItemAfterMenuMs = 150;

  TPopupMenuWidget** self_;
  QMetaObject::Connection focusWatch_;
  QTimer tellItem_;
};

class TPopupMenu;
// The Qt menu of a kit menu, for tests.
QMenu* QtMenu(TPopupMenu* menu);
