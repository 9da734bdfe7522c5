// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures leaving the page: the clipboard (the asynchronous Clipboard API,
// with a PNG of the picture), saving as a download of a PNG, and the
// warning as a dialog in the page.
#include <emscripten.h>

#include <string>

#include "platform/bitmap.hpp"
#include "platform/clipboard.hpp"
#include "platform/dialogs.hpp"
#include "platform/picture_file.hpp"
#include "platform/texts.hpp"
#include "platform/web/png.hpp"

EM_JS(void, interferenz_copy_png, (const std::uint8_t* data, int size), {
  InterferenzKit.copyPng(HEAPU8.slice(data, data + size));
});
EM_JS(void, interferenz_download, (const std::uint8_t* data, int size, const char* name, const char* type), {
  InterferenzKit.download(HEAPU8.slice(data, data + size), UTF8ToString(name), UTF8ToString(type));
});
// Text goes on the clipboard as the user's click allows it; a browser that
// refuses says so as for a picture.
EM_JS(void, interferenz_copy_text, (const char* text), {
  var refused = function () { Module._interferenz_text_refused(); };
  try {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return refused();
    navigator.clipboard.writeText(UTF8ToString(text)).then(function () {
      InterferenzKit.copied = (InterferenzKit.copied || 0) + 1;
    }, refused);
  } catch (e) {
    refused();
  }
});
EM_JS(void, interferenz_show_warning, (const char* caption, const char* text, const char* ok), {
  InterferenzKit.showWarning(UTF8ToString(caption), UTF8ToString(text), UTF8ToString(ok));
});

void TClipboard::Assign(const TBitmap& picture) {
  const std::vector<std::uint8_t> png = EncodePng(picture.Pixels());
  interferenz_copy_png(png.data(), static_cast<int>(png.size()));
}

void TClipboard::AssignText(const std::string& text) { interferenz_copy_text(text.c_str()); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

// The page cannot ask where to save: the browser's download does. The
// proposed name is the file's name.
bool TSavePictureDialog::Execute() {
  static_cast<void>(form_);  // the page is the window
  if (FileName.empty()) FileName = "interferenz";
  if (!DefaultExt.empty() && FileName.find('.') == std::string::npos) FileName += "." + DefaultExt;
  return true;
}

std::string PicturesFolder() { return {}; }

// The dialog is modal in the page; the call returns at once, since a page
// cannot wait for a click without leaving its event.
void ShowWarning(TForm*, const std::string& caption, const std::string& text) {
  interferenz_show_warning(caption.c_str(), text.c_str(), "OK");
}

namespace {
// The file's last part.
std::string DownloadName(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}
}  // namespace

// The picture as a download named as the file's last part.
bool WritePng(const TBitmap& picture, const std::string& file, std::string*) {
  const std::vector<std::uint8_t> png = EncodePng(picture.Pixels());
  interferenz_download(png.data(), static_cast<int>(png.size()), DownloadName(file).c_str(), "image/png");
  return true;
}

bool WriteFileBytes(const std::string& bytes, const std::string& file, const char* mediaType, std::string*) {
  interferenz_download(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()),
                       DownloadName(file).c_str(), mediaType);
  return true;
}

// The page writes no PDF; its menu does not offer one.
bool WritePdf(const TVectorPicture&, const std::string&, std::string* reason) {
  *reason = Translate("PictureFile", TR_NOOP("PictureFile", "Die Seite schreibt kein PDF."));
  return false;
}

extern "C" {
// The browser refused the picture on the clipboard (no permission, no
// secure context, or no support for pictures).
EMSCRIPTEN_KEEPALIVE void interferenz_text_refused() {
  ShowWarning(nullptr, Translate("TClipboard", TR_NOOP("TClipboard", "Messwerte kopieren")),
              Translate("TClipboard", TR_NOOP("TClipboard", "Der Browser erlaubt dieser Seite nicht, Text in die Zwischenablage zu legen. Mit »Messwerte speichern …« lassen sich die Werte als Datei sichern.")));
}

EMSCRIPTEN_KEEPALIVE void interferenz_clipboard_refused() {
  ShowWarning(nullptr, Translate("TClipboard", TR_NOOP("TClipboard", "Bild kopieren")),
              Translate("TClipboard", TR_NOOP("TClipboard", "Der Browser erlaubt dieser Seite nicht, ein Bild in die Zwischenablage zu legen. Mit »Bild speichern …« lässt es sich als Datei sichern.")));
}
}
