// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_file.hpp"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bitmap.hpp"
#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/qt/images.hpp"
#include "platform/texts.hpp"
#include "platform/vector_picture.hpp"

TSize FormImageSize(TForm& form) {
  QWidget* widget = QtWidget(form);
  const QSize size = widget->size() * widget->devicePixelRatioF();
  return {size.width(), size.height()};
}

void GetFormImage(TForm& form, TBitmap& picture) {
  // Drawn straight into the picture, as QWidget::grab would draw it into a
  // pixmap of its own: the largest window is 133 MB a copy.
  QWidget* widget = QtWidget(form);
  const qreal ratio = widget->devicePixelRatioF();
  const TSize size = FormImageSize(form);
  picture.SetWidth(size.Width);
  picture.SetHeight(size.Height);
  QImage image = ImageOver(picture.Pixels());
  if (image.isNull()) return;
  image.setDevicePixelRatio(ratio);
  // A window shown offscreen has its updates off (no copy for a screen);
  // rendering needs them, and they are off again before Qt could repaint.
  const bool updates = widget->updatesEnabled();
  widget->setUpdatesEnabled(true);
  widget->render(&image, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  widget->setUpdatesEnabled(updates);
}

namespace {
QString Tr(const char* german) { return QString::fromStdString(Translate("PictureFile", german)); }

// Why a file cannot be written, for each reason the program can meet, in
// the interface's language rather than the C library's.
struct FailureReason {
  int error;  // errno
  const char* german;
};
const FailureReason kFailureReasons[] = {
    {ENOSPC, TR_NOOP("PictureFile", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EDQUOT, TR_NOOP("PictureFile", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EROFS, TR_NOOP("PictureFile", "der Datenträger ist schreibgeschützt")},
    {EACCES, TR_NOOP("PictureFile", "keine Berechtigung")},
    {EPERM, TR_NOOP("PictureFile", "keine Berechtigung")},
    {ENAMETOOLONG, TR_NOOP("PictureFile", "der Name ist zu lang")},
    {ENOTDIR, TR_NOOP("PictureFile", "ein Teil des Pfades ist kein Ordner")},
    // Links that lead round in a circle: a file put in the first one's place
    // would break the circle the user made.
    {ELOOP, TR_NOOP("PictureFile", "zu viele symbolische Verknüpfungen")},
    {EIO, TR_NOOP("PictureFile", "Ein-/Ausgabefehler des Datenträgers")},
    {EISDIR, TR_NOOP("PictureFile", "Das ist ein Ordner.")},
    {ENOENT, TR_NOOP("PictureFile", "den Ordner gibt es nicht")},
};

// The reason for error (errno); the C library's text where the program has none.
QString Reason(int error) {
  for (const FailureReason& r : kFailureReasons) {
    if (r.error == error) return Tr(r.german);
  }
  return qt_error_string(error);
}

QString Failure(const QFileDevice& out) {
  // Qt reports a file system without room (ENOSPC) as a lack of resources.
  if (out.error() == QFileDevice::ResourceError) return Reason(ENOSPC);
  // Qt's text for a failing call is the C library's for its errno.
  const QString qt = out.errorString();
  for (const FailureReason& r : kFailureReasons) {
    if (qt == qt_error_string(r.error)) return Tr(r.german);
  }
  return qt;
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

bool WriteBytes(const QByteArray& data, const QString& file, QString* reason) {
  if (file == u"-") {
    // Standard output, whatever it is (a pipe, a terminal, a file the shell
    // opened), written into as it is.
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
        !WriteAll(out, data)) {
      *reason = Failure(out);
      return false;
    }
    return true;
  }
  const QByteArray name = QFile::encodeName(file);
  struct stat node {};
  if (::stat(name.constData(), &node) != 0) {
    // A link loop, a part of the path that is no folder, a name too long:
    // nothing to write to, and nothing (the link itself) to replace.
    const int error = errno;
    if (error != ENOENT) {
      *reason = Reason(error);
      return false;
    }
  } else if (S_ISREG(node.st_mode) && ::access(name.constData(), W_OK) != 0) {
    *reason = Reason(errno);
    return false;
  } else if (!S_ISREG(node.st_mode)) {
    if (S_ISDIR(node.st_mode)) {
      *reason = Reason(EISDIR);
      return false;
    }
    // A device or a pipe (/dev/stdout, say) is written into as it is; it is
    // never replaced by a file.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
      *reason = Failure(out);
      return false;
    }
    if (!WriteAll(out, data)) {
      *reason = Failure(out);
      return false;
    }
    return true;
  }
  // A regular file, or a new one: written beside it and put in its place
  // only when complete, so that a failure leaves the old one or nothing.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    *reason = Failure(out);
    return false;
  }
  if (!WriteAll(out, data)) {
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
  QByteArray png;
  {
    QBuffer buffer(&png);
    // Encoded from the picture's own pixels, without a copy of them.
    const QImage image = picture.Pixels().Alpha ? ImageOf(picture) : ImageView(picture);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      *reason = Tr(TR_NOOP("PictureFile", "Das Bild ließ sich nicht als PNG schreiben.")).toStdString();
      return false;
    }
  }
  QString why;
  const bool written = WriteBytes(png, QString::fromStdString(file), &why);
  if (!written) *reason = why.toStdString();
  return written;
}

bool WriteFileBytes(const std::string& bytes, const std::string& file, const char*, std::string* reason) {
  QString why;
  const bool written = WriteBytes(QByteArray::fromStdString(bytes), QString::fromStdString(file), &why);
  if (!written) *reason = why.toStdString();
  return written;
}

bool WritePdf(const TVectorPicture& picture, const std::string& file, std::string* reason) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("interferenz"));
    // One device pixel is one pixel of the window: 1/96 inch.
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(picture.Width * 0.75, picture.Height * 0.75), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, picture.Width, picture.Height), Qt::white);
    for (const TVectorView& view : picture.Views) {
      painter.save();
      painter.translate(view.Left, view.Top);
      painter.setClipRect(QRect(0, 0, view.Strokes.Width, view.Strokes.Height));
      for (const TCanvasOp* shown : ShownOps(view.Strokes)) {
        const TCanvasOp& op = *shown;
        const TVectorShape s = VectorShapeOf(op);
        const QColor colour = QColor::fromRgb(0xFF000000u | s.colour);
        switch (s.kind) {
          case TVectorShape::Rect:
            painter.fillRect(QRectF(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0), colour);
            break;
          case TVectorShape::Band: {
            QPolygonF band;
            for (const auto& p : s.points) band << QPointF(p[0], p[1]);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(band);
            break;
          }
          case TVectorShape::Text: {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(op.pixelHeight);
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QPointF(s.x0, s.y0), QString::fromStdString(op.text));
            break;
          }
        }
      }
      painter.restore();
    }
  }
  QString why;
  const bool written = WriteBytes(pdf, QString::fromStdString(file), &why);
  if (!written) *reason = why.toStdString();
  return written;
}
