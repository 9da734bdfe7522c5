#include "platform/picture_file.hpp"

#include <QBuffer>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <sys/stat.h>

#include "platform/bitmap.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/qt/images.hpp"
#include "platform/texts.hpp"

void GetFormImage(TForm& form, TBitmap& picture) {
  const QImage image = QtWidget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  picture.SetWidth(image.width());
  picture.SetHeight(image.height());
  const TPixels p = picture.Pixels();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), p.Row(y));
  }
}

namespace {
QString Tr(const char* german) { return QString::fromStdString(Translate("PictureFile", german)); }

QString Failure(const QFileDevice& out) {
  // Qt reports a file system without room (ENOSPC) as a lack of resources.
  if (out.error() == QFileDevice::ResourceError) {
    return Tr(TR_NOOP("PictureFile", "Auf dem Datenträger ist kein Platz mehr frei."));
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

bool WriteQtPng(const QImage& picture, const QString& file, QString* reason) {
  QByteArray png;
  {
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
      *reason = Tr(TR_NOOP("PictureFile", "Das Bild ließ sich nicht als PNG schreiben."));
      return false;
    }
  }
  struct stat node {};
  if (::stat(QFile::encodeName(file).constData(), &node) == 0 && !S_ISREG(node.st_mode)) {
    if (S_ISDIR(node.st_mode)) {
      *reason = Tr(TR_NOOP("PictureFile", "Das ist ein Ordner."));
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
}  // namespace

bool WritePng(const TBitmap& picture, const std::string& file, std::string* reason) {
  QString why;
  const bool written = WriteQtPng(ImageOf(picture), QString::fromStdString(file), &why);
  if (!written) *reason = why.toStdString();
  return written;
}
