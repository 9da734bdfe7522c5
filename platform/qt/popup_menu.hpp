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
  TPopupMenuWidget(QWidget* parent, TPopupMenuWidget** self) : QMenu(parent), self_(self) {}
  ~TPopupMenuWidget() override {
    if (self_) *self_ = nullptr;
  }
  void Forget() { self_ = nullptr; }

 private:
  TPopupMenuWidget** self_;
};

class TPopupMenu;
// The Qt menu of a kit menu, for tests.
QMenu* QtMenu(TPopupMenu* menu);
