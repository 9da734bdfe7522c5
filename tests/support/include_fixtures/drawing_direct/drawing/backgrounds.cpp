// A drawing file that names Qt itself: the include check must fail on it.
#include <QImage>
