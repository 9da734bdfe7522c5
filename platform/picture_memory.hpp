#pragma once
// Memory for pictures the size of a window.
#include <QImage>

// An RGB32 picture of w x h [px], its pixels not yet set. Pictures of a
// megabyte and more get memory of their own, laid one after the other into
// regions advised onto the kernel's 2 MiB pages where it offers them
// (transparent huge pages), so that their first filling takes a few page
// faults instead of one per 4 KiB.
QImage UnfilledRgb32Image(int w, int h);

// Whether the pixels of image lie in such memory of their own (they start on
// a page of their own).
bool InPictureMemory(const QImage& image);
