// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard dialogs the program uses: choosing where to save a picture,
// and a message with one button.
#include <string>

class TForm;

class TSavePictureDialog {
 public:
  // Over form's window; the texts are UTF-8.
  explicit TSavePictureDialog(TForm* form) : form_(form) {}

  std::string Title;
  std::string Filter;      // as the platform's file dialog writes it, e.g. "PNG-Bilder (*.png)"
  std::string DefaultExt;  // added to a name without one, e.g. "png"
  std::string InitialDir;  // where it opens
  std::string FileName;    // proposed before, chosen after Execute

  // Shows the dialog and waits for the user [whether a file was chosen].
  bool Execute();

 private:
  TForm* form_;
};

// The folder a save dialog opens in: the user's picture folder, else the
// home folder, else the current one; only a folder one may write into.
std::string PicturesFolder();

// A warning with an OK button over form's window; returns once it is closed.
void ShowWarning(TForm* form, const std::string& caption, const std::string& text);
