#pragma once
// The picture of the window for the clipboard, a file or an export: its
// client area as it shows it, the theory curve included.
#include <QImage>
#include <QString>

// The client area of Form1 [px of the screen's resolution].
QImage WindowPicture();

// Writes picture as a PNG to file. A regular file (or a new one) is written
// through a temporary file that replaces it only when complete, so that a
// failure, a full disk included, leaves the old file or nothing; a device or
// a pipe is written into directly and never replaced. False with a reason
// (German, for the user) otherwise.
bool WritePng(const QImage& picture, const QString& file, QString* reason);
