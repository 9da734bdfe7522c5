// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of a window, and pictures written to files.
#include <string>

#include "platform/screen.hpp"

class TBitmap;
class TForm;
struct TVectorPicture;

// Makes picture the client area of form as it shows it, every control
// included [px of the screen's resolution].
void GetFormImage(TForm& form, TBitmap& picture);
// The size GetFormImage gives form's picture, without drawing it [px].
TSize FormImageSize(TForm& form);

// Writes picture as a PNG to file (UTF-8). A regular file (or a new one) is
// written through a temporary file that replaces it only when complete, so
// that a failure, a full disk included, leaves the old file or nothing; a
// device or a pipe is written into directly and never replaced. False with a
// reason (in the interface's language, for the user) otherwise.
bool WritePng(const TBitmap& picture, const std::string& file, std::string* reason);

// Writes bytes to file by the same rules; mediaType ("text/csv",
// "image/svg+xml") names them where the platform hands them on as they are
// (the page's download).
bool WriteFileBytes(const std::string& bytes, const std::string& file, const char* mediaType, std::string* reason);

// Writes picture as a PDF of one page of the picture's size (a pixel is
// 1/96 inch), its strokes and texts as vectors, by the same rules. False
// with a reason on a platform that writes no PDF.
bool WritePdf(const TVectorPicture& picture, const std::string& file, std::string* reason);
