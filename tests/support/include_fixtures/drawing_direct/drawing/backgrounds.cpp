// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing file that names Qt itself: the include check must fail on it.
#include <QImage>
