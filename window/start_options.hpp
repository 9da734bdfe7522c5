#pragma once
// Putting the command line's settings into the window, and the export.
#include "window/command_line.hpp"

// Sets the window's controls as if the user had set them before the first
// redraw (Form1 created, not yet shown), without running their redraws: the
// first paint applies them. The path difference is moved to, and playing
// starts, once a paint has drawn the views, and again after each later one
// until the user first presses a key or a mouse button in the window. Values
// above a slider's Max on this screen are clamped, with a warning on stderr.
void ApplyStartOptions(const StartOptions& options);

// The program with its options: the window as usual, or, with an export
// file, the window drawn offscreen and written as PNG [exit code: 0, or 1
// when the file cannot be written].
int RunWithOptions(int& argc, char** argv, const StartOptions& options);

// Qt's offscreen platform, for an export without a display. Call before the
// application object is created.
void UseOffscreenPlatform();
