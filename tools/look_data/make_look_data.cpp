// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pieces of the desktop's look (platform/web/look/look_data.hpp)
// as a C++ source: the real controls of the kit drawn by Qt's Fusion style
// with the program's settings, and the glyphs of Liberation Sans as Qt's font
// rendering lays out and covers them. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <algorithm>
#include <QTextLayout>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/button.hpp"
#include "platform/control_rules.hpp"
#include "platform/form.hpp"
#include "platform/qt/application.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/web/look/look_data.hpp"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "make_look_data: %s\n", what);
  std::exit(1);
}

std::string out;
std::vector<std::uint32_t> pixels;  // every picture, one after the other

struct Picture {
  int width, height;
  std::size_t offset;
};

Picture Add(const QImage& image, const QRect& r) {
  if (!image.rect().contains(r)) Fail("a piece lies outside its picture");
  const Picture p{r.width(), r.height(), pixels.size()};
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) pixels.push_back(0xFF000000u | image.pixel(x, y));
  }
  return p;
}

// "{a,b,...}" for an initialiser.
std::string Braced(std::initializer_list<long long> values) {
  std::string s = "{";
  for (long long v : values) {
    if (s.size() > 1) s += ',';
    s += std::to_string(v);
  }
  s += '}';
  return s;
}

std::string PictureText(const Picture& p) {
  std::string s = "{";
  s += std::to_string(p.width);
  s += ", ";
  s += std::to_string(p.height);
  s += ", kPixels + ";
  s += std::to_string(p.offset);
  s += '}';
  return s;
}

bool SameColumns(const QImage& a, int x, int x2) {
  for (int y = 0; y < a.height(); ++y) {
    if (a.pixel(x, y) != a.pixel(x2, y)) return false;
  }
  return true;
}

// The widest run of columns equal to the middle one gives the middle slice.
std::string ThreeSlice(const QImage& image) {
  const int m = image.width() / 2;
  int left = m, right = m;
  while (left > 0 && SameColumns(image, left - 1, m)) --left;
  while (right < image.width() - 1 && SameColumns(image, right + 1, m)) ++right;
  const Picture l = Add(image, QRect(0, 0, left, image.height()));
  const Picture c = Add(image, QRect(m, 0, 1, image.height()));
  const Picture r = Add(image, QRect(right + 1, 0, image.width() - right - 1, image.height()));
  std::string s = "{";
  s += PictureText(l);
  s += ", ";
  s += PictureText(c);
  s += ", ";
  s += PictureText(r);
  s += '}';
  return s;
}

QImage Grab(const TForm& window, const TControl& control) {
  QApplication::processEvents();
  const QImage all = QtWidget(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (all.devicePixelRatio() != 1) Fail("the pieces are made at scale 1");
  return all.copy(QtWidget(control)->geometry());
}

// The characters the faces hold: Latin-1's printable ones.
std::vector<char32_t> Characters() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  // The soft hyphen shows only where a line breaks.
  for (char32_t c = 0xA0; c <= 0xFF; ++c) {
    if (c != 0xAD) chars.push_back(c);
  }
  return chars;
}

QString Text(std::initializer_list<char32_t> chars) {
  QString s;
  for (char32_t c : chars) s += QChar(static_cast<char16_t>(c));
  return s;
}

// The glyphs' pen positions [1/64 px] in Qt's layout of text.
std::vector<int> Positions(const QFont& font, const QString& text, int* width64 = nullptr) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (width64) *width64 = qRound(line.naturalTextWidth() * 64);
  std::vector<int> at;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const QPointF& p : run.positions()) at.push_back(qRound(p.x() * 64));
  }
  return at;
}

void WriteFace(const char* name, int pixelSize) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  const QRawFont raw = QRawFont::fromFont(font);
  const QFontMetrics metrics(font);
  const std::vector<char32_t> chars = Characters();
  std::string advances, overhangs, glyphs, coverage, kerning;
  std::size_t coverageSize = 0;
  int kerningCount = 0;
  std::vector<int> advance(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const QString s = Text({chars[i]});
    const QList<quint32> index = raw.glyphIndexesForString(s);
    if (index.size() != 1) Fail("a character without a glyph of its own");
    // The pen's move, and how far the line reaches beyond it when the
    // character ends it (a glyph whose ink runs past its advance).
    advance[i] = qRound(raw.advancesForGlyphIndexes(index).value(0).x() * 64);
    int width = 0;
    Positions(font, s, &width);
    advances += std::to_string(advance[i]) + ",";
    overhangs += std::to_string(width - advance[i]) + ",";
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The pen at pixel 16 and a quarter pixel further for each step.
      QImage image(64, 64, QImage::Format_Alpha8);
      image.fill(0);
      {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({index[0]});
        run.setPositions({QPointF(16 + quarter / 4.0, 32)});
        painter.drawGlyphRun(QPointF(0, 0), run);
      }
      int l = 64, t = 64, r = -1, b = -1;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
          if (qAlpha(image.pixel(x, y)) == 0) continue;
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
      }
      if (r < 0) l = 16, t = 32, r = 15, b = 31;  // a space: nothing to cover
      glyphs += Braced({l - 16, t - 32, r - l + 1, b - t + 1, static_cast<long long>(coverageSize)});
      glyphs += ',';
      for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) {
          coverage += std::to_string(qAlpha(image.pixel(x, y))) + ",";
          ++coverageSize;
        }
        coverage += "\n";
      }
    }
    glyphs += "\n";
  }
  for (std::size_t i = 0; i < chars.size(); ++i) {
    for (std::size_t j = 0; j < chars.size(); ++j) {
      const std::vector<int> at = Positions(font, Text({chars[i], chars[j]}));
      if (at.size() != 2) {
        std::fprintf(stderr, "U+%04X U+%04X: ", unsigned(chars[i]), unsigned(chars[j]));
        Fail("two characters make other than two glyphs");
      }
      const int adjust = at[1] - at[0] - advance[i];
      if (adjust == 0) continue;
      kerning += Braced({chars[i], chars[j], adjust});
      kerning += ',';
      ++kerningCount;
    }
  }
  std::string charList;
  for (char32_t c : chars) charList += std::to_string(c) + ",";
  const std::string n(name);
  out += "const char32_t kChars" + n + "[] = {" + charList + "};\n";
  out += "const std::int32_t kAdvance" + n + "[] = {" + advances + "};\n";
  out += "const std::int32_t kOverhang" + n + "[] = {" + overhangs + "};\n";
  out += "const TGlyphData kGlyphs" + n + "[] = {\n" + glyphs + "};\n";
  out += "const std::uint8_t kCoverage" + n + "[] = {\n" + coverage + "0};\n";
  out += "const TKerningData kKerning" + n + "[] = {" + kerning + "{0, 0, 0}};\n";
  out += "}  // namespace\n";
  out += "const TFaceData kFace" + n + " = {" + std::to_string(pixelSize) + ", " +
         std::to_string(qRound(raw.ascent() * 64)) + ", " + std::to_string(qRound(raw.descent() * 64)) + ", " +
         std::to_string(metrics.ascent()) + ", " + std::to_string(metrics.height()) + ", " +
         std::to_string(metrics.underlinePos()) + ", " + std::to_string(metrics.lineWidth()) + ", " +
         std::to_string(metrics.minLeftBearing()) + ", " + std::to_string(metrics.minRightBearing()) + ", " +
         std::to_string(chars.size()) + ", kChars" + n + ", kAdvance" + n + ", kOverhang" + n + ", kGlyphs" + n + ", kCoverage" + n +
         ", " + std::to_string(kerningCount) + ", kKerning" + n + "};\n";
  out += "namespace {\n";
}

TFont WindowFont(int height) {
  TFont f;
  f.Name = "MS Sans Serif";
  f.Height = height;
  return f;
}

// Shows the window active, as the program's is when it is drawn (the style
// draws an inactive window's controls otherwise), away from the pointer,
// which would make a control look hovered.
void ShowActive(TForm& form) {
  QWidget* window = QtWidget(form);
  window->show();
  window->activateWindow();
  QDeadlineTimer deadline(10000);
  while (QApplication::activeWindow() != window && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  if (QApplication::activeWindow() != window) Fail("the window did not become active");
  if (window->geometry().contains(QCursor::pos())) Fail("the pointer is over the window");
}

// The slider's rows far down a window come out a shade different where Qt
// computes its gradient from the distance to the picture's top. The tops
// [px] from which each variant holds, found by moving a bar down a tall
// window; beyond the last one tried, the last variant.
constexpr int kTallest = 4400;

void WriteSlider() {
  TForm form;
  // Room beside and below, where the window's own scroll bars would come.
  form.SetBounds(100, 100, 800, kTallest + 100);
  form.SetFont(WindowFont(-11));
  // A slider long enough that the thumb stands clear of both ends, and a
  // short one that tells the variants apart quickly.
  auto* bar = new TScrollBar(&form);
  bar->SetBounds(10, 10, 400, 16);
  bar->SetMax(352);
  auto* probe = new TScrollBar(&form);
  probe->SetBounds(420, 0, 70, 16);
  probe->SetMax(22);
  probe->SetPosition(11);
  auto* focusTaker = new TButton(&form);
  focusTaker->SetBounds(300, kTallest + 10, 50, 25);
  ShowActive(form);
  focusTaker->SetFocus();

  std::vector<int> tops;
  std::vector<QImage> seen;
  for (int top = 0; top <= kTallest; ++top) {
    probe->SetTop(top);
    QApplication::processEvents();
    const QImage image = QtWidget(form)
                             ->grab(QRect(probe->Left(), 0, probe->Width(), top + 16))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(0, top, probe->Width(), 16);
    if (!seen.empty() && image == seen.back()) continue;
    for (const QImage& before : seen) {
      if (image == before) Fail("a slider variant comes back further down");
    }
    seen.push_back(image);
    tops.push_back(top);
  }
  probe->SetVisible(false);

  // The slider's measures as the controls' rules have them, checked against the style below.
  const int buttonWidth = control_rules::kSliderArrowWidth, thumbLength = control_rules::kSliderThumbMinLength;
  QScrollBar* barWidget = QtWidget(*bar);
  QStyleOptionSlider option;
  option.initFrom(barWidget);
  option.orientation = Qt::Horizontal;
  option.minimum = 0;
  option.maximum = bar->Max();
  option.pageStep = 1;
  option.sliderPosition = option.sliderValue = 0;
  if (barWidget->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, barWidget) !=
      QRect(buttonWidth, 0, thumbLength, 16)) {
    Fail("the slider's thumb is not where it was measured");
  }
  const int span = 400 - 2 * buttonWidth - thumbLength;
  // Positions at this length map one to one to the thumb's pixels.
  if (bar->Max() != span + 6) Fail("unexpected slider range");
  auto grabAt = [&](int thumbPixel) {
    int v = 0;
    while (QStyle::sliderPositionFromValue(0, bar->Max(), v, span) < thumbPixel) ++v;
    bar->SetPosition(v);
    return Grab(form, *bar);
  };
  std::string variants, variantTops;
  for (int top : tops) {
    bar->SetTop(top);
    const QImage atEnd = grabAt(span);
    const QImage atStart = grabAt(0);
    // The bar without its thumb: the left part from the bar with the thumb at
    // the right end, the right part from the one with it at the left end.
    QImage bare = atEnd.copy();
    for (int x = 200; x < 400; ++x) {
      for (int y = 0; y < 16; ++y) bare.setPixel(x, y, atStart.pixel(x, y));
    }
    const int mid = span / 2;
    const Picture thumb = Add(grabAt(mid), QRect(buttonWidth + mid - 1, 0, thumbLength + 2, 16));
    std::string lefts, rights;
    for (int i = 0; i < look::kSliderEndCount; ++i) {
      lefts += PictureText(Add(grabAt(i), QRect(0, 0, buttonWidth + i + thumbLength + 1, 16))) + ",";
      const int from = buttonWidth + span - i - 1;
      rights += PictureText(Add(grabAt(span - i), QRect(from, 0, 400 - from, 16))) + ",";
    }
    variants += '{';
    variants += ThreeSlice(bare);
    variants += ", ";
    variants += PictureText(thumb);
    variants += ", {";
    variants += lefts;
    variants += "}, {";
    variants += rights;
    variants += "}},\n";
    variantTops += std::to_string(top) + ",";
  }
  out += "const TSliderData kSliderVariants[] = {\n" + variants + "};\n";
  out += "const int kSliderVariantTops[] = {" + variantTops + "};\n";
  out += "}  // namespace\n";
  out += "const int kSliderButtonWidth = " + std::to_string(buttonWidth) + ";\n";
  out += "const int kSliderThumbMinLength = " + std::to_string(thumbLength) + ";\n";
  out += "const int kSliderVariantCount = " + std::to_string(tops.size()) + ";\n";
  out += "const TSliderData* const kSliders = kSliderVariants;\n";
  out += "const int* const kSliderTops = kSliderVariantTops;\n";
  out += "namespace {\n";
}

void WriteControls() {
  QPoint indicatorAt;
  TForm form;
  form.SetBounds(100, 100, 600, 300);
  form.SetFont(WindowFont(-11));
  auto* button = new TButton(&form);
  button->SetBounds(10, 40, 93, 25);
  auto* field = new TSpinEdit(&form);
  field->SetBounds(120, 40, 45, 26);
  field->SetFont(WindowFont(-13));
  field->SetText("");
  // The frame, and one like it with radio buttons as the window has them.
  auto* group = new TRadioGroup(&form);
  group->SetBounds(10, 80, 105, 73);
  auto* holder = new TRadioGroup(&form);
  holder->SetBounds(130, 80, 105, 73);
  // With a caption: without one the style would put its focus frame round
  // the circle.
  auto* checked = new TRadioButton(&form);
  checked->SetCaption("x");
  checked->SetBounds(142, 88, 81, 20);
  checked->SetChecked(true);
  auto* unchecked = new TRadioButton(&form);
  unchecked->SetCaption("x");
  unchecked->SetBounds(142, 110, 81, 20);
  auto* focusTaker = new TButton(&form);
  focusTaker->SetBounds(300, 200, 93, 25);
  ShowActive(form);
  focusTaker->SetFocus();

  out += "const TThreeSliceData kGroup = " + ThreeSlice(Grab(form, *group)) + ";\n";
  // Only the circle, where either state differs from the frame's face, so
  // that the frame's edges under a button stay as they are.
  const QImage on = Grab(form, *checked), off = Grab(form, *unchecked);
  const QImage face = Grab(form, *group).copy(QtWidget(*checked)->geometry().translated(-QtWidget(*holder)->pos()));
  QRect circle;
  for (int y = 0; y < on.height(); ++y) {
    for (int x = 0; x < 13; ++x) {
      if (on.pixel(x, y) != face.pixel(x, y) || off.pixel(x, y) != face.pixel(x, y)) circle |= QRect(x, y, 1, 1);
    }
  }
  out += "const TPictureData kIndicator[] = {" + PictureText(Add(off, circle)) + ", " + PictureText(Add(on, circle)) +
         "};\n";
  indicatorAt = circle.topLeft();

  const QImage plainButton = Grab(form, *button);
  const QImage plainField = Grab(form, *field);
  // The keyboard's focus, as Tab gives it.
  QtWidget(*button)->setFocus(Qt::TabFocusReason);
  const QImage focusedButton = Grab(form, *button);
  QtWidget(*field)->setFocus(Qt::TabFocusReason);
  QImage focusedField = Grab(form, *field);
  // The cursor stands at the empty text's start; its column is left out.
  int cursorX = -1, top = -1, bottom = -1;
  for (int x = 0; x < focusedField.width() && cursorX < 0; ++x) {
    for (int y = 4; y < focusedField.height() - 4; ++y) {
      if ((focusedField.pixel(x, y) & 0xFFFFFF) == 0) {
        cursorX = x;
        if (top < 0) top = y;
        bottom = y;
      }
    }
  }
  if (cursorX < 0) Fail("no text cursor in the focused field");
  for (int y = top; y <= bottom; ++y) focusedField.setPixel(cursorX, y, focusedField.pixel(cursorX + 1, y));
  out += "const TThreeSliceData kButtons[] = {" + ThreeSlice(plainButton) + ", " + ThreeSlice(focusedButton) + "};\n";
  out += "const TThreeSliceData kFields[] = {" + ThreeSlice(plainField) + ", " + ThreeSlice(focusedField) + "};\n";
  // A radio button that the keyboard focused (the arrow keys move the focus
  // and the selection): its circle, and the style's focus frame round the
  // caption, drawn over what is there; the frame as what it makes of each
  // value of each channel below it, per row, for its two columns at either
  // edge and for those between, which are alike.
  QtWidget(form)->setAttribute(Qt::WA_KeyboardFocusChange);
  QtWidget(*checked)->setFocus(Qt::TabFocusReason);
  const QImage onFocused = Grab(form, *checked);
  QtWidget(*unchecked)->setFocus(Qt::TabFocusReason);
  const QImage offFocused = Grab(form, *unchecked);
  out += "const TPictureData kFocusedIndicator[] = {" + PictureText(Add(offFocused, circle)) + ", " +
         PictureText(Add(onFocused, circle)) + "};\n";
  // The frame as the button itself draws it over a picture: a caption of
  // spaces shows the frame alone, as wide as the caption's box and 3 px more
  // on either side, from 16 - 3 px in and 3 px above the line's box.
  const QFontMetrics metrics(QtWidget(form)->font());
  const int frameHeight = metrics.height() + 6;
  const int frameTop = (20 - metrics.height()) / 2 - 3;
  auto* framer = new TRadioButton(&form);
  framer->SetBounds(300, 0, 400, 20);
  QRadioButton* framerWidget = QtWidget(*framer);
  framerWidget->show();
  framerWidget->setFocus(Qt::TabFocusReason);
  auto frameOver = [&](int spaces, auto background) {
    framer->SetCaption(std::string(spaces, ' '));
    const int width = metrics.boundingRect(QRect(0, 0, 1000, 20), Qt::AlignLeft | Qt::AlignVCenter, QString(spaces, u' ')).width() + 6;
    QImage image(framerWidget->size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int v = background(x - 13);
        image.setPixel(x, y, qRgb(v, v, v));
      }
    }
    framerWidget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.copy(13, frameTop, width, frameHeight);
  };
  constexpr int edge = 2;
  const QImage ramp = frameOver(100, [](int x) { return std::clamp(x - edge, 0, 255); });
  if (ramp.width() < 256 + 2 * edge) Fail("the focus frame is too short for all values");
  std::vector<QImage> flat;
  for (int v = 0; v < 256; ++v) flat.push_back(frameOver(20, [v](int) { return v; }));
  const int wide = flat[0].width();
  std::string tables;
  auto table = [&](auto valueAt) {
    for (int channel : {16, 8, 0}) {
      for (int v = 0; v < 256; ++v) tables += std::to_string((valueAt(v) >> channel) & 0xFF) + ",";
    }
    tables += "\n";
  };
  for (int y = 0; y < frameHeight; ++y) {
    for (int v = 0; v < 256; ++v) {
      for (int x = edge; x < wide - edge; ++x) {
        if (flat[v].pixel(x, y) != ramp.pixel(edge + v, y)) Fail("the focus frame's middle is not the same across");
      }
    }
    for (int x = 0; x < edge; ++x) table([&](int v) { return flat[v].pixel(x, y); });
    table([&](int v) { return ramp.pixel(edge + v, y); });
    for (int x = wide - edge; x < wide; ++x) table([&](int v) { return flat[v].pixel(x, y); });
  }
  out += "const std::uint8_t kFocusFrame[] = {\n" + tables + "0};\n";
  out += "}  // namespace\n";
  out += "const TPictureData kRadioFocusedIndicator[2] = {kFocusedIndicator[0], kFocusedIndicator[1]};\n";
  out += "const int kFocusFrameHeight = " + std::to_string(frameHeight) + ";\n";
  out += "const std::uint8_t* const kFocusFrameTables = kFocusFrame;\n";
  out += "const TThreeSliceData kButton[2] = {kButtons[0], kButtons[1]};\n";
  out += "const TThreeSliceData kSpinEdit[2] = {kFields[0], kFields[1]};\n";
  out += "const int kSpinEditCursorTop = " + std::to_string(top) + ";\n";
  out += "const int kSpinEditCursorHeight = " + std::to_string(bottom - top + 1) + ";\n";
  out += "const TThreeSliceData kRadioGroup = kGroup;\n";
  out += "const TPictureData kRadioIndicator[2] = {kIndicator[0], kIndicator[1]};\n";
  out += "const int kRadioIndicatorLeft = " + std::to_string(indicatorAt.x()) + ";\n";
  out += "const int kRadioIndicatorTop = " + std::to_string(indicatorAt.y()) + ";\n";
  const QPalette palette = QApplication::palette();
  char colours[128];
  std::snprintf(colours, sizeof colours, "const std::uint32_t kWindowColour = 0x%08X;\nconst std::uint32_t kTextColour = 0x%08X;\n",
                palette.color(QPalette::Window).rgba(), palette.color(QPalette::WindowText).rgba());
  out += colours;
  std::snprintf(colours, sizeof colours,
                "const std::uint32_t kHighlightColour = 0x%08X;\nconst std::uint32_t kHighlightedTextColour = 0x%08X;\n",
                palette.color(QPalette::Active, QPalette::Highlight).rgba(),
                palette.color(QPalette::Active, QPalette::HighlightedText).rgba());
  out += colours;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) Fail("usage: make_look_data OUTPUT.cpp");
  QApplication app(argc, argv);
  InitialisePlatformLook();
  out += "// Made by tools/look_data/make_look_data from Qt; do not edit.\n";
  out += "#include \"platform/web/look/look_data.hpp\"\n\nnamespace look {\nnamespace {\n";
  out += "extern const std::uint32_t kPixels[];\n";
  WriteFace("11", 11);
  WriteFace("13", 13);
  WriteSlider();
  WriteControls();
  out += "namespace {\nconst std::uint32_t kPixels[] = {\n";
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X,", pixels[i]);
    out += hex;
    if (i % 12 == 11) out += "\n";
  }
  out += "0};\n}  // namespace\n}  // namespace look\n";
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
    Fail("cannot write the output");
  }
  return 0;
}
