// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>

#include "platform/screen.hpp"

// Gives the primary screen's size, or 640 by 480 when Qt knows no screen.
TSize PrimaryScreenSize() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? TSize{s->size().width(), s->size().height()} : TSize{640, 480};
}
