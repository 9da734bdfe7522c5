// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and clicks on the page, seen before any control: the shortcuts and
// the input watches listen on the document in its capture phase (kit/input.js),
// which hands each key or button here first.
#include <emscripten.h>

#include <map>
#include <vector>

#include "platform/shortcut.hpp"
#include "platform/user_input.hpp"
#include "platform/web/controls.hpp"

class TShortCutAction {
 public:
  std::uint16_t Key;
  TShiftState Shift;
  TShortCut* Owner;
};

class TUserInputFilter {
 public:
  std::function<bool(const TUserInput&)> Seen;
};

EM_JS(void, interferenz_listen_for_input, (), { InterferenzKit.listenForInput(); });

namespace {
std::map<int, TShortCutAction*>& ShortCuts() {
  static std::map<int, TShortCutAction*> all;
  return all;
}
std::map<int, TUserInputFilter*>& Watches() {
  static std::map<int, TUserInputFilter*> all;
  return all;
}
int next_id = 1;

template <class Map, class T>
void Forget(Map& map, T* value) {
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it->second == value) {
      map.erase(it);
      return;
    }
  }
}
}  // namespace

TShortCut::TShortCut(TForm*, std::uint16_t key, TShiftState shift) : action_(new TShortCutAction{key, shift, this}) {
  ShortCuts()[next_id++] = action_;
  interferenz_listen_for_input();
}

TShortCut::~TShortCut() {
  Forget(ShortCuts(), action_);
  delete action_;
}

TUserInputWatch::TUserInputWatch(TForm*, std::function<bool(const TUserInput&)> seen)
    : filter_(new TUserInputFilter{std::move(seen)}) {
  Watches()[next_id++] = filter_;
  interferenz_listen_for_input();
}

TUserInputWatch::~TUserInputWatch() {
  Forget(Watches(), filter_);
  delete filter_;
}

extern "C" {
// An input on the page: kind as TUserInputKind; for keys the key code (a
// capital letter's, VK_F10, ...) and the modifiers. 1 where it was handled
// here and goes no further.
EMSCRIPTEN_KEEPALIVE int interferenz_input(int kind, int key, int shift, int control) {
  const auto what = static_cast<TUserInputKind>(kind);
  bool handled = false;
  // A watch may end itself or another one.
  std::vector<int> ids;
  for (const auto& [id, w] : Watches()) ids.push_back(id);
  for (const int id : ids) {
    const auto w = Watches().find(id);
    if (w == Watches().end()) continue;
    const bool took = w->second->Seen(TUserInput{what, WebControl(control)});
    handled = handled || (took && what == TUserInputKind::MenuKey);
  }
  if (handled) return 1;
  if (what == TUserInputKind::ShortcutKey || what == TUserInputKind::KeyPress) {
    for (const auto& [id, s] : ShortCuts()) {
      if (s->Key == key && s->Shift == static_cast<TShiftState>(shift)) {
        if (s->Owner->OnExecute) s->Owner->OnExecute(nullptr);
        return 1;
      }
    }
  }
  return 0;
}
}
