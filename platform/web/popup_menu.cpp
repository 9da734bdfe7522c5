// SPDX-License-Identifier: GPL-3.0-or-later
// The views' menu in the page: a DOM menu (role menu, its items menuitem or
// menuitemcheckbox) that the arrow keys, Enter, Esc, the items' accelerator
// letters and the mouse work; kit/menu.js shows it.
#include <emscripten.h>

#include <map>
#include <string>

#include "platform/popup_menu.hpp"

EM_JS(int, interferenz_menu_create, (), { return InterferenzKit.menuCreate(); });
EM_JS(void, interferenz_menu_destroy, (int menu), { InterferenzKit.menuDestroy(menu); });
EM_JS(void, interferenz_menu_add, (int menu, int item, const char* caption, int line), {
  InterferenzKit.menuAdd(menu, item, UTF8ToString(caption), line != 0);
});
EM_JS(void, interferenz_menu_set, (int menu, int item, const char* caption, int checkable, int checked), {
  InterferenzKit.menuSet(menu, item, UTF8ToString(caption), checkable != 0, checked != 0);
});
EM_JS(void, interferenz_menu_popup, (int menu, int x, int y), { InterferenzKit.menuPopup(menu, x, y); });

class TMenuAction {
 public:
  int Id = 0;
  std::string Caption;
  bool Checkable = false;
  bool Checked = false;
};

class TPopupMenuWidget {
 public:
  int Id = 0;
  TPopupMenu* Owner = nullptr;
  std::map<int, TMenuItem*> Items;
  std::map<int, TMenuAction> Actions;  // owned here, as the Qt backend's widget owns its actions
};

namespace {
std::map<int, TPopupMenuWidget*>& Menus() {
  static std::map<int, TPopupMenuWidget*> menus;
  return menus;
}
int next_item = 1;

void Show(TPopupMenuWidget* menu, const TMenuAction& a) {
  interferenz_menu_set(menu->Id, a.Id, a.Caption.c_str(), a.Checkable, a.Checked);
}
TPopupMenuWidget* MenuOf(const TMenuAction* a) {
  for (const auto& [id, menu] : Menus()) {
    if (menu->Actions.count(a->Id) && &menu->Actions.at(a->Id) == a) return menu;
  }
  return nullptr;
}
}  // namespace

TMenuItem::TMenuItem(TPopupMenuWidget* menu, const std::string& caption) : line_(caption == "-") {
  const int id = next_item++;
  action_ = &menu->Actions[id];
  action_->Id = id;
  // A separator with a text would show it beside the line.
  if (!line_) action_->Caption = caption;
  menu->Items[id] = this;
  interferenz_menu_add(menu->Id, id, action_->Caption.c_str(), line_);
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const { return action_->Caption; }
void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == action_->Caption) return;
  action_->Caption = caption;
  if (TPopupMenuWidget* m = MenuOf(action_)) Show(m, *action_);
}
bool TMenuItem::AutoCheck() const { return action_->Checkable; }
void TMenuItem::SetAutoCheck(bool on) {
  action_->Checkable = on;
  if (!on) action_->Checked = false;
  if (TPopupMenuWidget* m = MenuOf(action_)) Show(m, *action_);
}
bool TMenuItem::Checked() const { return action_->Checked; }
void TMenuItem::SetChecked(bool on) {
  // As a QAction: only a checkable item can be checked.
  if (!action_->Checkable || action_->Checked == on) return;
  action_->Checked = on;
  if (TPopupMenuWidget* m = MenuOf(action_)) Show(m, *action_);
}
void TMenuItem::Click() {
  if (line_) return;
  if (action_->Checkable) SetChecked(!action_->Checked);
  if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TForm*) : widget_(new TPopupMenuWidget) {
  widget_->Id = interferenz_menu_create();
  widget_->Owner = this;
  Menus()[widget_->Id] = widget_;
}

TPopupMenu::~TPopupMenu() {
  items_.clear();
  Menus().erase(widget_->Id);
  interferenz_menu_destroy(widget_->Id);
  delete widget_;
}

TMenuItem* TPopupMenu::Add(const std::string& caption) {
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(widget_, caption)));
  return items_.back().get();
}

// (x, y) in the page's CSS pixels from the top-left of the viewport.
void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(nullptr);
  interferenz_menu_popup(widget_->Id, x, y);
}

extern "C" {
// The user chose item in menu (kit/menu.js closed the menu first).
EMSCRIPTEN_KEEPALIVE void interferenz_menu_chosen(int menu, int item) {
  const auto m = Menus().find(menu);
  if (m == Menus().end()) return;
  const auto i = m->second->Items.find(item);
  if (i != m->second->Items.end()) i->second->Click();
}
}
