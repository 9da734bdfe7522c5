// SPDX-License-Identifier: GPL-3.0-or-later
// interferenz in the browser: the page's address gives the start options, as
// the command line does on the desktop (main.cpp); then the same program runs.
#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/texts.hpp"
#include "window/page_address.hpp"
#include "window/program.hpp"

EM_JS(char*, page_query, (), {
  var q = location.search;
  var n = lengthBytesUTF8(q) + 1;
  var p = _malloc(n);
  stringToUTF8(q, p, n);
  return p;
});
// The page's language, for screen readers' voices; never machine-translated.
// Its title and heading in that language, also before the window's caption
// becomes the title (a page for bad start options has none).
EM_JS(void, page_set_language, (const char* lang, const char* title), {
  document.documentElement.lang = UTF8ToString(lang);
  document.title = UTF8ToString(title);
  var h = document.querySelector('main > h1');
  if (h) h.textContent = document.title;
});
EM_JS(void, page_show_problems, (const char* heading, const char* lines, const char* start), {
  var box = document.createElement('div');
  box.id = 'interferenz-problems';
  box.setAttribute('role', 'alert');
  var h = document.createElement('p');
  h.textContent = UTF8ToString(heading);
  var list = document.createElement('ul');
  UTF8ToString(lines).split('\n').forEach(function (line) {
    var li = document.createElement('li');
    li.textContent = line;  // plain text: it quotes what the address says
    list.appendChild(li);
  });
  var button = document.createElement('button');
  button.type = 'button';
  button.textContent = UTF8ToString(start);
  button.addEventListener('click', function () {
    box.remove();
    try {
      Module._page_start();
    } catch (e) {
      // The program returns to the browser's loop this way and runs on.
      if (e !== 'unwind') throw e;
    }
  });
  box.append(h, list, button);
  (document.querySelector("main") || document.body).appendChild(box);
  window.interferenzPage = {problems: true};
  button.focus();
});

namespace {
// Kept for the whole run: the program's objects refer to them after main has
// returned to the browser.
int argc = 1;
char program_name[] = "interferenz";
char* argv_storage[] = {program_name, nullptr};
char** argv = argv_storage;
PageAddress address;
const std::function<void()> nothing_before_run;

std::string Tr(const char* german) { return Translate("WebPage", german); }
}  // namespace

extern "C" {
// Starts the program with the good parameters of the address.
EMSCRIPTEN_KEEPALIVE void page_start() { RunProgram(argc, argv, address.options, nothing_before_run); }
}

namespace {
// Reads the address; shows its bad parameters, if any, with a button to
// start with the rest [whether to start at once].
bool ReadAddress() {
  char* q = page_query();
  const std::string query(q);
  std::free(q);
  InstallLanguage(PageLanguage(query));
  page_set_language(InterfaceLanguage().c_str(), Tr(TR_NOOP("WebPage", "Interferenz an Gitter und Spalt")).c_str());
  address = ReadPageAddress(query);
  if (address.problems.empty()) return true;
  std::string lines;
  for (const std::string& p : address.problems) lines += (lines.empty() ? "" : "\n") + p;
  page_show_problems(Tr(TR_NOOP("WebPage", "Die Adresse dieser Seite enthält Angaben, die das Programm nicht "
                                           "versteht; sie bleiben unbeachtet:")).c_str(),
                     lines.c_str(), Tr(TR_NOOP("WebPage", "Mit den übrigen Angaben starten")).c_str());
  return false;
}
}  // namespace

// Nothing here outlives the call of the program: it returns to the browser
// from inside, leaving its own objects where they are.
int main() {
  if (ReadAddress()) page_start();
  return 0;
}
