// The command line of the real program, started as a process with no display
// at all: what it prints, its exit codes, and the pictures --export writes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>

#include "../e2e/expected_views.hpp"

namespace {
QString& Program() {
  static QString program;
  return program;
}

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// No DISPLAY, no WAYLAND_DISPLAY, no platform chosen: any attempt to open a
// window would fail.
Outcome Start(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  p.setProcessEnvironment(env);
  p.start(Program(), args);
  EXPECT_TRUE(p.waitForFinished(30000)) << "no end: " << args.join(' ').toStdString();
  Outcome r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The lines of text that the program itself writes (Qt's own platform
// notes, such as the offscreen platform's, left out).
QStringList OwnLines(const QString& text) {
  QStringList lines;
  for (const QString& l : text.split('\n', Qt::SkipEmptyParts)) {
    if (l.startsWith("interferenz")) lines << l;
  }
  return lines;
}

// ---------------------------------------------------------------------------

struct UsageCase {
  const char* name;
  QStringList args;
  int exitCode;
  // exit 0: text on stdout; otherwise the one line on stderr contains every one of these.
  QStringList says;
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class Usage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(Usage, PrintsAndExitsWithoutAWindow) {
  const UsageCase& c = GetParam();
  const Outcome r = Start(c.args);
  EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
  if (c.exitCode == 0) {
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    for (const QString& s : c.says) EXPECT_TRUE(r.out.contains(s)) << s.toStdString() << " in\n" << r.out.toStdString();
  } else {
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    for (const QString& s : c.says) EXPECT_TRUE(lines[0].contains(s)) << s.toStdString() << " in: " << lines[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Usage,
    ::testing::Values(
        UsageCase{"help", {"--help"}, 0, {"Aufruf: interferenz", "--mode <grating|single|multi>", "--slits <N>",
                                          "--open <P>", "--wavelength <PX>", "--path-difference <PX>", "--theory",
                                          "--play", "--export <DATEI.png>", "--screen <BxH>", "--lang <de|en>"}},
        UsageCase{"short_help", {"-h"}, 0, {"Aufruf: interferenz"}},
        UsageCase{"help_wins_over_settings", {"--mode", "single", "--help"}, 0, {"Aufruf: interferenz"}},
        UsageCase{"version", {"--version"}, 0, {"interferenz 1.0\n"}},
        UsageCase{"unknown_option", {"--colour", "red"}, 2, {"--colour", "unbekannt"}},
        UsageCase{"positional", {"bild.png"}, 2, {"bild.png"}},
        UsageCase{"mode_unknown", {"--mode", "double"}, 2, {"--mode double", "grating", "single", "multi"}},
        UsageCase{"mode_missing_value", {"--mode"}, 2, {"--mode", "grating, single oder multi"}},
        UsageCase{"slits_0", {"--slits", "0"}, 2, {"--slits 0", "1 bis 100"}},
        UsageCase{"slits_101", {"--slits", "101"}, 2, {"--slits 101", "1 bis 100"}},
        UsageCase{"slits_text", {"--slits", "vier"}, 2, {"--slits vier", "1 bis 100"}},
        UsageCase{"slits_fraction", {"--slits=2.5"}, 2, {"--slits 2.5", "1 bis 100"}},
        UsageCase{"open_0", {"--open", "0"}, 2, {"--open 0", "1 bis 99"}},
        UsageCase{"open_100", {"--open", "100"}, 2, {"--open 100", "1 bis 99"}},
        UsageCase{"wavelength_19", {"--wavelength", "19"}, 2, {"--wavelength 19", "ab 20"}},
        UsageCase{"path_difference_negative", {"--path-difference=-1"}, 2, {"--path-difference -1", "ab 0"}},
        UsageCase{"theory_with_value", {"--theory=1"}, 2, {"--theory", "keinen Wert"}},
        UsageCase{"screen_without_export", {"--screen", "800x600"}, 2, {"--screen", "--export"}},
        UsageCase{"screen_malformed", {"--export", "a.png", "--screen", "800*600"}, 2, {"--screen 800*600", "320x240"}},
        UsageCase{"screen_too_small", {"--export", "a.png", "--screen", "200x100"}, 2, {"--screen 200x100", "320x240"}},
        UsageCase{"play_with_export", {"--export", "a.png", "--play"}, 2, {"--play", "--export"}},
        UsageCase{"export_missing_file", {"--export"}, 2, {"--export", "Dateiname"}},
        UsageCase{"lang_fr", {"--lang", "fr"}, 2, {"--lang fr", "de", "en"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain start without a display: the old message and exit code, no window.
TEST(CommandLine, SettingsWithoutADisplayStillNeedOne) {
  const Outcome r = Start({"--mode", "single"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains("no display found")) << r.err.toStdString();
}

// ---------------------------------------------------------------------------
// --export: the window's client area as the window would show it.

// The client area laid out for the 1024 x 768 screen, placed as on that
// screen (the window starts at -4, -4), so that the e2e checks apply.
QImage AsScreen(const QImage& client) {
  QImage screen(1024, 768, QImage::Format_RGB32);
  screen.fill(Qt::black);
  QPainter(&screen).drawImage(-4, -4, client);
  return screen;
}

struct ExportCase {
  const char* name;
  QStringList args;
  ModelCase settings;
  int pathDifference;
  QString warns;  // a warning line that must appear on stderr, or empty
};
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class Export : public ::testing::TestWithParam<ExportCase> {};

TEST_P(Export, WritesTheChartColumnsOfTheModel) {
  const ExportCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("bild.png");
  const Outcome r = Start(QStringList{"--export", file} + c.args);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  const QStringList own = OwnLines(r.err);
  if (c.warns.isEmpty()) {
    EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
  } else {
    ASSERT_EQ(own.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(own[0].contains(c.warns)) << own[0].toStdString();
  }
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(1032, 776));  // the window's outer size, no frame offscreen
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"}) << "no temporary file stays";

  const QImage screen = AsScreen(picture);
  const Problems chart = CheckChart(screen, c.settings, c.pathDifference);
  EXPECT_TRUE(chart.Empty()) << chart.Text();
  if (c.pathDifference == 0) {
    const Problems phasors = CheckPhasorsAtZero(screen, c.settings);
    EXPECT_TRUE(phasors.Empty()) << phasors.Text();
  }
  const Problems fields = CheckFields(screen, c.settings.mode);
  EXPECT_TRUE(fields.Empty()) << fields.Text();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Export,
    ::testing::Values(
        ExportCase{"plain", {}, {Mode::IdealGrating, 4, 25, 120}, 0, {}},
        ExportCase{"grating_7_slits", {"--slits", "7", "--wavelength", "90", "--path-difference", "200"},
                   {Mode::IdealGrating, 7, 25, 90}, 200, {}},
        ExportCase{"grating_named", {"--mode", "grating", "--slits", "2", "--path-difference", "484"},
                   {Mode::IdealGrating, 2, 25, 120}, 484, {}},
        ExportCase{"single_slit", {"--mode", "single", "--path-difference", "484"}, {Mode::SingleSlit, 4, 25, 120}, 484, {}},
        ExportCase{"single_slit_at_0", {"--mode", "single", "--wavelength", "57"}, {Mode::SingleSlit, 4, 25, 57}, 0, {}},
        ExportCase{"multiple_slit", {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "350"},
                   {Mode::MultipleSlit, 3, 40, 120}, 350, {}},
        ExportCase{"multiple_slit_lambda_60", {"--mode=multi", "--open=25", "--wavelength=60", "--path-difference=123"},
                   {Mode::MultipleSlit, 4, 25, 60}, 123, {}},
        ExportCase{"multiple_one_slit_becomes_two", {"--mode", "multi", "--slits", "1", "--path-difference", "240"},
                   {Mode::MultipleSlit, 2, 25, 120}, 240, {}},
        ExportCase{"wavelength_clamped", {"--wavelength", "900", "--path-difference", "300"},
                   {Mode::IdealGrating, 4, 25, 484}, 300, "--wavelength 900"},
        ExportCase{"path_difference_clamped", {"--mode", "single", "--path-difference", "9999"},
                   {Mode::SingleSlit, 4, 25, 120}, 484, "--path-difference 9999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ExportLaysTheWindowOutForTheScreenGiven) {
  QTemporaryDir dir;
  const QString file = dir.filePath("gross.png");
  const Outcome r = Start({"--export", file, "--screen", "1366x768"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(QImage(file).size(), QSize(1374, 776));
}

// The theory curve changes only pixels of its own colours, and leaves the
// picture otherwise as it is without it.
TEST(CommandLine, ExportWithTheTheoryCurveAddsOnlyTheCurve) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("ohne.png");
  const QString theory = dir.filePath("mit.png");
  const QStringList settings{"--mode", "multi", "--path-difference", "300"};
  ASSERT_EQ(Start(QStringList{"--export", plain} + settings).exitCode, 0);
  ASSERT_EQ(Start(QStringList{"--export", theory, "--theory"} + settings).exitCode, 0);
  const QImage a(plain);
  const QImage b(theory);
  ASSERT_EQ(a.size(), b.size());
  int curve = 0;
  int envelope = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb pa = a.pixel(x, y) & 0xFFFFFF;
      const QRgb pb = b.pixel(x, y) & 0xFFFFFF;
      if (pa == pb) continue;
      ASSERT_TRUE(pb == 0x0000FF || pb == 0x00A000) << "(" << x << ", " << y << "): " << ColourName(pb);
      ASSERT_TRUE(QRect(8, 8, 516, 636).contains(x, y)) << "(" << x << ", " << y << ") outside the chart";
      (pb == 0x0000FF ? curve : envelope)++;
    }
  }
  EXPECT_GT(curve, 485) << "a line over the whole width of the chart";
  EXPECT_GT(envelope, 200) << "the dashed envelope";
}

// ---------------------------------------------------------------------------
// A file that cannot be written: a clear line, exit 1, nothing left behind.

TEST(CommandLine, ExportIntoAMissingDirectoryFails) {
  QTemporaryDir dir;
  const QString file = dir.filePath("fehlt/bild.png");
  const Outcome r = Start({"--export", file});
  EXPECT_EQ(r.exitCode, 1);
  const QStringList own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 1) << r.err.toStdString();
  EXPECT_TRUE(own[0].contains(QDir::toNativeSeparators(file))) << own[0].toStdString();
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(CommandLine, ExportOntoADirectoryFailsAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("bild.png"));
  const QString file = dir.filePath("bild.png");
  const Outcome r = Start({"--export", file});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(OwnLines(r.err).size(), 1) << r.err.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"bild.png"});
  EXPECT_TRUE(QDir(file).isEmpty());
}

// An existing picture is replaced as a whole.
TEST(CommandLine, ExportReplacesAnExistingFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("bild.png");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
  }
  ASSERT_EQ(Start({"--export", file}).exitCode, 0);
  EXPECT_FALSE(QImage(file).isNull());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith("--program=")) Program() = arg.mid(10);
  }
  if (Program().isEmpty()) {
    std::fprintf(stderr, "usage: %s --program=PATH [gtest options]\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
