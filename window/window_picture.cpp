#include "window/window_picture.hpp"

#include <QBuffer>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <sys/stat.h>

#include "window/unit1.hpp"

QImage WindowPicture() { return Form1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

namespace {
QString Failure(const QFileDevice& out) {
  // Qt reports a file system without room (ENOSPC) as a lack of resources.
  if (out.error() == QFileDevice::ResourceError) {
    return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
  }
  return out.errorString();
}

// Unbuffered, so that every failing write is seen here: a write that Qt
// buffers and flushes on closing may fail unnoticed (a full disk).
bool WriteAll(QFileDevice& out, const QByteArray& data) {
  qint64 done = 0;
  while (done < data.size()) {
    const qint64 n = out.write(data.constData() + done, data.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return true;
}
}  // namespace

bool WritePng(const QImage& picture, const QString& file, QString* reason) {
  QByteArray png;
  {
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
      *reason = QStringLiteral("Das Bild ließ sich nicht als PNG schreiben.");
      return false;
    }
  }
  struct stat node {};
  if (::stat(QFile::encodeName(file).constData(), &node) == 0 && !S_ISREG(node.st_mode)) {
    if (S_ISDIR(node.st_mode)) {
      *reason = QStringLiteral("Das ist ein Ordner.");
      return false;
    }
    // A device or a pipe (/dev/stdout, say) is written into as it is; it is
    // never replaced by a file.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
      *reason = out.errorString();
      return false;
    }
    if (!WriteAll(out, png)) {
      *reason = Failure(out);
      return false;
    }
    return true;
  }
  // A regular file, or a new one: written beside it and put in its place
  // only when complete, so that a failure leaves the old one or nothing.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    *reason = out.errorString();
    return false;
  }
  if (!WriteAll(out, png)) {
    *reason = Failure(out);
    out.cancelWriting();
    out.commit();  // removes the temporary file
    return false;
  }
  if (!out.commit()) {
    *reason = Failure(out);
    return false;
  }
  return true;
}
