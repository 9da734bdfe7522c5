// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>

#include "platform/clipboard.hpp"
#include "platform/qt/images.hpp"

// Puts a picture or text on the system clipboard through Qt, each replacing what was there.
void TClipboard::Assign(const TBitmap& picture) { QGuiApplication::clipboard()->setImage(ImageOf(picture)); }

void TClipboard::AssignText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Callers share this one object and must not delete it.
TClipboard* Clipboard() {
  // Stateless: the session's clipboard is Qt's.
  static TClipboard clipboard;
  return &clipboard;
}
