// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the browser's table of text patches (text_patches.hpp): each text
// that the views draw, drawn glyph by glyph with the Qt backend's fonts as
// the desktop's canvas draws it, kept as the coverage of every glyph.
//   interferenz_text_patch_tool OUT.cpp PIXEL_HEIGHT FILE.ts... -- TEXT...
// The texts are TEXT and, from each FILE.ts, every caption of the
// background pictures with its translation.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/qt/application.hpp"
#include "platform/canvas.hpp"
#include "platform/qt/fonts.hpp"

namespace {
struct Layer {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<unsigned> coverage;
};

// The captions of the context Backgrounds in a translation file, with their
// translations.
void AddCaptions(const QString& file, std::vector<QString>* texts) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "text patches: cannot read %s\n", qPrintable(file));
    std::exit(1);
  }
  QXmlStreamReader xml(&f);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (context != u"Backgrounds") continue;
    if (xml.name() == u"source" || xml.name() == u"translation") {
      const QString text = xml.readElementText();
      if (!text.isEmpty()) texts->push_back(text);
    }
  }
}

// The glyphs of text as TCanvas::TextOut draws them, each alone.
std::vector<Layer> GlyphLayers(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int margin = 2 * metrics.height();
  const int w = metrics.horizontalAdvance(text) + 2 * margin;
  const int h = metrics.height() + 2 * margin;
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // drawText puts the baseline at the cell's top plus the ascent.
  const QPointF origin(margin, margin + metrics.ascent() - line.ascent());
  std::vector<Layer> layers;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      QGlyphRun one;
      one.setRawFont(run.rawFont());
      one.setGlyphIndexes({glyphs[i]});
      one.setPositions({positions[i]});
      QImage image(w, h, QImage::Format_RGB32);
      image.fill(0xFFFFFFFFu);
      {
        QPainter painter(&image);
        painter.setPen(QColor(0, 0, 0));
        painter.drawGlyphRun(origin, one);
      }
      int x0 = w, y0 = h, x1 = -1, y1 = -1;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const QRgb p = image.pixel(x, y);
          if (qRed(p) != qGreen(p) || qRed(p) != qBlue(p)) {
            // Coloured fringes: the fonts are set up for a screen's subpixels,
            // which one coverage per pixel cannot describe.
            std::fprintf(stderr, "text patches: \"%s\" is drawn with subpixel colours\n", qPrintable(text));
            std::exit(1);
          }
          if (qRed(p) == 255) continue;
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
      }
      if (x1 < 0) continue;  // a space
      Layer l{x0 - margin, y0 - margin, x1 - x0 + 1, y1 - y0 + 1, {}};
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) l.coverage.push_back(255u - static_cast<unsigned>(qRed(image.pixel(x, y))));
      }
      layers.push_back(std::move(l));
    }
  }
  return layers;
}

std::string CString(const QString& s) {
  std::string out = "\"";
  for (const unsigned char c : s.toStdString()) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitialisePlatformLook();
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: %s OUT.cpp PIXEL_HEIGHT FILE.ts... -- TEXT...\n", argv[0]);
    return 2;
  }
  std::vector<QString> texts;
  qsizetype i = 3;
  for (; i < args.size() && args[i] != u"--"; ++i) AddCaptions(args[i], &texts);
  for (++i; i < args.size(); ++i) texts.push_back(args[i]);
  std::vector<QString> unique;
  for (const QString& t : texts) {
    if (std::find(unique.begin(), unique.end(), t) == unique.end()) unique.push_back(t);
  }

  TFont canvasFont;
  canvasFont.Height = -args[2].toInt();
  const QFont font = ToQFont(canvasFont);
  const QFontMetrics metrics(font);
  std::ostringstream out, entries;
  out << "// Generated by text_patch_tool.cpp from the Qt backend's fonts when the page is built; do not edit.\n"
         "#include \"platform/web/text_patches.hpp\"\n\nnamespace {\n";
  int n = 0;
  for (const QString& text : unique) {
    const std::vector<Layer> layers = GlyphLayers(font, text);
    std::ostringstream list;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      const Layer& l = layers[k];
      out << "const std::uint8_t c" << n << '_' << k << "[] = {";
      for (std::size_t j = 0; j < l.coverage.size(); ++j) out << (j ? "," : "") << l.coverage[j];
      out << "};\n";
      list << '{' << l.left << ", " << l.top << ", " << l.width << ", " << l.height << ", c" << n << '_' << k << "},\n";
    }
    out << "const TGlyphLayer g" << n << "[] = {\n" << (layers.empty() ? "{0, 0, 0, 0, nullptr},\n" : list.str())
        << "};\n";
    entries << "    {" << CString(QString::fromStdString(canvasFont.Name)) << ", " << canvasFont.PixelHeight() << ", "
            << CString(text) << ", " << metrics.horizontalAdvance(text) << ", " << metrics.height() << ", "
            << layers.size() << ", g" << n << "},\n";
    ++n;
  }
  out << "}  // namespace\n\nconst TTextPatch kTextPatches[] = {\n" << entries.str()
      << "};\nconst int kTextPatchCount = " << n << ";\n";
  const std::string text = out.str();
  QFile file(args[1]);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "text patches: cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
