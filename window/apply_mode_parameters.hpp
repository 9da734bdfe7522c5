// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ApplyModeParameters: slit count, waves per slit and open fraction from the controls.

// Reads the checked mode and the value fields through Form1, sets SlitCount,
// WavesPerSlit and OpenFraction, and writes the values used back into the
// fields the mode uses (each write fires the field's change handler).
void ApplyModeParameters();
