// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's clipboard, as far as the program puts anything there.

#include <string>

class TBitmap;

class TClipboard {
 public:
  // Puts a copy of picture on the clipboard, replacing what was there.
  void Assign(const TBitmap& picture);
  // Puts text (UTF-8) on the clipboard, replacing what was there.
  void AssignText(const std::string& text);
};

// The clipboard of the session.
TClipboard* Clipboard();
