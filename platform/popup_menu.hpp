// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPopupMenu: a context menu of plain and checkable items, as the window's
// views have it.
#include <memory>
#include <string>
#include <vector>

#include "platform/types.hpp"

class TForm;
class TMenuAction;
class TPopupMenuWidget;

class TMenuItem : public TObject {
 public:
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;
  ~TMenuItem() override;

  // The text (UTF-8); "&" marks the accelerator.
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // A separator line instead of an item.
  bool IsLine() const { return line_; }
  // A checkable item shows whether it is checked; clicking it toggles Checked
  // before OnClick runs.
  bool AutoCheck() const;
  void SetAutoCheck(bool on);
  bool Checked() const;
  void SetChecked(bool on);

  // Fires when the user chooses the item (or Click is called).
  TNotifyEvent OnClick;
  void Click();

 private:
  friend class TPopupMenu;
  TMenuItem(TPopupMenuWidget* menu, const std::string& caption);

  TMenuAction* action_;  // the backend's; owned by the menu's widget
  bool line_;
};

class TPopupMenu {
 public:
  // Belongs to form's window; empty until items are added.
  explicit TPopupMenu(TForm* form);
  ~TPopupMenu();
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  // Appends an item; the caption "-" makes a separator line.
  TMenuItem* Add(const std::string& caption);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

  // Runs just before the menu opens, so that the items can say how things stand.
  TNotifyEvent OnPopup;
  // Opens the menu at (x, y) [screen px], its first item chosen, and
  // returns at once.
  void Popup(int x, int y);

  TPopupMenuWidget* Widget() const { return widget_; }  // the backend's

 private:
  TPopupMenuWidget* widget_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};
