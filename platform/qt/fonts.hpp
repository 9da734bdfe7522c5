// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt font that a canvas or control font stands for.
#include <QFont>

#include "platform/canvas.hpp"

QFont ToQFont(const TFont& font);
