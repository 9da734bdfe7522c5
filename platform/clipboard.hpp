#pragma once
// The system's clipboard, as far as the program puts anything there.

class TBitmap;

class TClipboard {
 public:
  // Puts a copy of picture on the clipboard, replacing what was there.
  void Assign(const TBitmap& picture);
};

// The clipboard of the session.
TClipboard* Clipboard();
