// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's other parts ask of its controls (control_input.cpp).
class TWinControl;

// The control that can hold the focus with the page's number id, or null
// (for none, a view, a label).
TWinControl* WebControl(int id);
