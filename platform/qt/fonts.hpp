#pragma once
// The Qt font that a canvas or control font stands for.
#include <QFont>

#include "platform/canvas.hpp"

QFont ToQFont(const TFont& font);
