// SPDX-License-Identifier: GPL-3.0-or-later
// A window file that reaches Qt through a kit header: the check must fail.
#include "platform/texts.hpp"
