// Started by font_configuration_test in a process of its own, since
// fontconfig and Qt's font database are set up once per process. Sets
// fontconfig up as asked, then reports what the window's text becomes under
// it, one key=value per line, and draws the texts into a PNG picture.
//
//   font_configuration_probe own <png> <characters> <font file>...
//       UseOwnFontConfiguration with these files; <characters> in UTF-8
//   font_configuration_probe system <png>
//       fontconfig's own configuration, as before UseOwnFontConfiguration
//   font_configuration_probe application <png>
//       whatever TApplication sets up
// The application's default font is what Qt's context menus are set in.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/application.hpp"
#include "platform/bitmap.hpp"
#include "platform/canvas.hpp"

namespace {

// The texts the window draws, the chart's axis labels among them.
const char* const kTexts[] = {"Amplitudenquadrat", "Wegdifferenz", "Zeigerbild", "0", "\u03BB", "\u03BB/2",
                              "Wegdifferenz zwischen den Mitten von Nachbarspalten", "(Elementarwellen)",
                              "offener Anteil in %", "Anzahl der Spalte", "120", "25"};

TFont FontOf(int height) {
  TFont f;
  f.Name = "MS Sans Serif";
  f.Height = height;
  return f;
}

// How fontconfig renders the face behind "MS Sans Serif" at this size: the
// values Qt reads from its match.
std::string Rendering(int pixels) {
  const QString family = QFontInfo(ToQFont(FontOf(-pixels))).family();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string out;
  auto integer = [&](const char* name) {
    int v = -1;
    if (match) FcPatternGetInteger(match, name, 0, &v);
    out += std::string(name) + ":" + std::to_string(v) + " ";
  };
  auto boolean = [&](const char* name) {
    FcBool v = 2;
    if (match) FcPatternGetBool(match, name, 0, &v);
    out += std::string(name) + ":" + std::to_string(v) + " ";
  };
  integer(FC_HINT_STYLE);
  integer(FC_LCD_FILTER);
  integer(FC_RGBA);
  boolean(FC_ANTIALIAS);
  boolean(FC_AUTOHINT);
  boolean(FC_HINTING);
  boolean(FC_EMBOLDEN);
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out += std::string("file:") + reinterpret_cast<char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return out;
}

int FontCount() {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const int n = fonts ? fonts->nfont : -1;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return n;
}

void Report(const char* key, const std::string& value) { std::printf("%s=%s\n", key, value.c_str()); }

// The texts as the canvas draws them into a picture, and as the controls
// draw their captions, one below the other.
QImage Drawn() {
  QImage picture(420, 640, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  int y = 0;
  for (const int height : {-11, -13}) {
    TBitmap bitmap;
    bitmap.SetWidth(400);
    bitmap.SetHeight(static_cast<int>(std::size(kTexts)) * 16);
    TCanvas& c = *bitmap.Canvas();
    c.Font = FontOf(height);
    c.Font.Color = clBlack;
    for (std::size_t i = 0; i < std::size(kTexts); ++i) c.TextOut(2, static_cast<int>(i) * 16, kTexts[i]);
    painter.drawImage(0, y, bitmap.Image());
    y += bitmap.Height();
  }
  QWidget box;
  box.resize(420, 640 - y);
  box.setFont(ToQFont(FontOf(-11)));
  auto* label = new QLabel("Wegdifferenz zwischen Nachbarspalten", &box);
  label->move(4, 4);
  label->adjustSize();
  auto* radio = new QRadioButton("&Ideales Gitter", &box);
  radio->setGeometry(4, 24, 120, 20);
  radio->setChecked(true);
  auto* button = new QPushButton("&Ende", &box);
  button->setGeometry(140, 24, 93, 25);
  auto* field = new QLineEdit("25", &box);
  field->setFont(ToQFont(FontOf(-13)));
  field->setGeometry(250, 24, 45, 26);
  painter.end();
  box.render(&picture, QPoint(0, y));
  // In the application's default font, as the context menus draw it.
  QLabel menu("Select All    Ctrl+A  \u00B7  Step up");
  menu.adjustSize();
  menu.render(&picture, QPoint(4, y + 60));
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  const char* png = argv[2];
  bool own = false;
  std::unique_ptr<QApplication> plain;
  std::unique_ptr<TApplication> application;
  if (mode == "own" && argc >= 4) {
    const QString characters = QString::fromUtf8(argv[3]);
    std::u32string wanted;
    for (const char32_t c : characters.toUcs4()) wanted += c;
    const std::vector<const char*> files(argv + 4, argv + argc);
    switch (files.size()) {
      case 1: own = UseOwnFontConfiguration({files[0]}, wanted); break;
      case 2: own = UseOwnFontConfiguration({files[0], files[1]}, wanted); break;
      case 3: own = UseOwnFontConfiguration({files[0], files[1], files[2]}, wanted); break;
      default: return 2;
    }
    plain = std::make_unique<QApplication>(argc, argv);
    InitialisePlatformLook();
  } else if (mode == "system") {
    plain = std::make_unique<QApplication>(argc, argv);
    InitialisePlatformLook();
  } else if (mode == "application") {
    application = std::make_unique<TApplication>(argc, argv);
  } else {
    return 2;
  }
  Report("own", own ? "1" : "0");
  Report("fonts", std::to_string(FontCount()));
  Report("family", QFontInfo(ToQFont(FontOf(-11))).family().toStdString());
  Report("default_family", QFontInfo(QApplication::font()).family().toStdString());
  Report("rendering11", Rendering(11));
  Report("rendering13", Rendering(13));
  for (const int height : {-11, -13}) {
    const QFont font = ToQFont(FontOf(height));
    const QFontMetrics m(font);
    std::string line;
    for (const int v : {m.height(), m.ascent(), m.descent(), m.leading(), m.averageCharWidth()}) {
      line += std::to_string(v);
      line += ' ';
    }
    line += "lambda:";
    line += std::to_string(m.inFont(QChar(0x03BB)));
    for (const char* t : kTexts) {
      line += ' ';
      line += std::to_string(m.horizontalAdvance(QString::fromUtf8(t)));
    }
    Report(height == -11 ? "metrics11" : "metrics13", line);
  }
  Report("saved", Drawn().save(png, "PNG") ? "1" : "0");
  return 0;
}
