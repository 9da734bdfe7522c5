#include "window/window_picture.hpp"

#include <QPixmap>
#include <QSaveFile>

#include "window/unit1.hpp"

QImage WindowPicture() { return Form1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool WritePng(const QImage& picture, const QString& file, QString* reason) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    *reason = out.errorString();
    return false;
  }
  if (!picture.save(&out, "PNG")) {
    out.cancelWriting();
    *reason = QStringLiteral("Das Bild ließ sich nicht als PNG schreiben.");
    return false;
  }
  if (!out.commit()) {
    *reason = out.errorString();
    return false;
  }
  return true;
}
