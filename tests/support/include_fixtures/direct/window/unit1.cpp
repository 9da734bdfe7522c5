// SPDX-License-Identifier: GPL-3.0-or-later
// A window file that names Qt itself: the include check must fail on it.
#include <QString>
