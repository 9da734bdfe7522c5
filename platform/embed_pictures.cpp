// Build tool: writes a header that holds pictures as pixels, so that the
// program shows them without decoding a PNG file at start-up.
//
//   embed_pictures OUT.hpp NAME=PATH...
//
// PATH is a PNG file or one of Qt's own resources (":/..."). For each NAME the
// header defines kNAME, an EmbeddedPicture with the pixels as ARGB32 and the
// size [B] and time [s since the epoch] of the file, by which the program can
// tell whether the file it would read is still the one embedded.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStyleFactory>
#include <cstdio>

namespace {

bool Embed(QFile& out, const QString& name, const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "embed_pictures: cannot read %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
    return false;
  }
  const QFileInfo info(path);
  QByteArray text = "inline constexpr std::uint32_t k" + name.toLatin1() + "Pixels[] = {";
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    text += "\n   ";
    for (int x = 0; x < image.width(); ++x) text += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
  }
  text += "\n};\n";
  text += "inline constexpr EmbeddedPicture k" + name.toLatin1() + "{" + QByteArray::number(image.width()) + ", " +
          QByteArray::number(image.height()) + ", " + QByteArray::number(info.size()) + ", " +
          QByteArray::number(info.lastModified().toSecsSinceEpoch()) + ", k" + name.toLatin1() + "Pixels};\n\n";
  return out.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed_pictures OUT.hpp NAME=PATH...\n");
    return 2;
  }
  // Qt's widget library holds the style's pictures; using it keeps the linker
  // from dropping it, and with it its resources.
  (void)QStyleFactory::keys();
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  out.write(
      "#pragma once\n"
      "// Written by embed_pictures at build time; do not edit.\n"
      "#include <cstdint>\n\n"
      "struct EmbeddedPicture {\n"
      "  int width, height;\n"
      "  long long fileSize, fileTime;  // of the file the pixels come from [B], [s]\n"
      "  const std::uint32_t* pixels;   // ARGB32, row after row\n"
      "};\n\n");
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    const qsizetype eq = arg.indexOf('=');
    if (eq <= 0) {
      std::fprintf(stderr, "embed_pictures: expected NAME=PATH, got %s\n", argv[i]);
      return 2;
    }
    if (!Embed(out, arg.left(eq), arg.mid(eq + 1))) return 1;
  }
  return out.flush() ? 0 : 1;
}
