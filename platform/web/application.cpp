// SPDX-License-Identifier: GPL-3.0-or-later
// TApplication on the page: the browser's own event loop runs the program.
#include <emscripten.h>

#include <functional>
#include <memory>

#include "platform/application.hpp"
#include "platform/form.hpp"

class TApplicationLoop {};

TApplication::TApplication(int&, char**) : loop_(std::make_unique<TApplicationLoop>()) {}
TApplication::~TApplication() = default;

int TApplication::Run() {
  if (main_) main_->Show();
  // Back to the browser, which calls in for every event from now on; the
  // stack below stays as it is, so the caller's objects live on.
  emscripten_exit_with_live_runtime();
  return 0;
}

// The page's events come only from the browser's own loop.
void TApplication::ProcessMessages() {}
bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, int) { return done(); }
