// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing file that reaches Qt through a control's header and the header
// of every control it includes in turn: the include check must fail.
#include "platform/paint_box.hpp"
