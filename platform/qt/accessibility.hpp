// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the controls that Qt cannot describe by
// itself: the paint boxes as a chart or a picture, the sliders' values with
// their unit, and the main window as a window.

// Makes Qt ask our factory first for those controls, and tells a screen
// reader that starts later where the focus is (TLateReaders). Call it once the
// application object exists, or Qt's own factory, installed with it, would
// answer first.
void InstallAccessibility();
