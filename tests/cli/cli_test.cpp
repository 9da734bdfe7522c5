// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the real program, started as a process with no display
// at all: what it prints, its exit codes, and the pictures --export writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <optional>
#include <ostream>
#include <string>

#include "../e2e/expected_views.hpp"

namespace {
// The path from --program=, set by main before the tests run; the helpers and tests below read it
// here whenever they start the program.
QString& Program() {
  static QString program;
  return program;
}

// What is left of a finished process. exitCode stays -1 for one that crashed, which none of the
// exit codes expected below can match.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// No DISPLAY, no WAYLAND_DISPLAY, no platform chosen: any attempt to open a
// window would fail.
QProcessEnvironment NoDisplay() {
  // The rest of the environment is inherited, PATH among it, which the tests need to find sh and
  // unshare.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

// command (the program unless named) with args, its output kept.
Outcome RunProcess(const QStringList& args, const QProcessEnvironment& env = NoDisplay(),
            const QString& command = QString(), QByteArray* rawOut = nullptr, int deadlineMs = 30000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(command.isEmpty() ? Program() : command, args);
  EXPECT_TRUE(p.waitForFinished(deadlineMs)) << "no end: " << args.join(' ').toStdString();
  Outcome r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  const QByteArray out = p.readAllStandardOutput();
  if (rawOut) *rawOut = out;
  r.out = QString::fromUtf8(out);
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The usual way to run the program: no display, and output as text only.
Outcome Start(const QStringList& args) { return RunProcess(args); }

// The lines of text that the program itself writes (Qt's own platform
// notes, such as the offscreen platform's, left out).
QStringList OwnLines(const QString& text) {
  // Goes by the start of the line, so a message that broke over two lines would count as one here,
  // its second line being dropped. Tests that must see everything on stderr look at err itself.
  QStringList lines;
  for (const QString& l : text.split('\n', Qt::SkipEmptyParts)) {
    if (l.startsWith("interferenz")) lines << l;
  }
  return lines;
}

// ---------------------------------------------------------------------------

struct UsageCase {
  // Becomes the end of the test's name through the generator at the bottom of the table, so it
  // must be unique there and consist of letters, digits and underscores, as GoogleTest demands.
  const char* name;
  QStringList args;
  int exitCode;
  // exit 0: text on stdout; otherwise the one line on stderr contains every one of these.
  QStringList says;
};
// GoogleTest finds this by the argument's type and prints the name in its reports instead of the
// bytes of the structure.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class Usage : public ::testing::TestWithParam<UsageCase> {};

// Output belongs to one stream only: a request for help or the version fills stdout and leaves
// stderr empty, a refused command line does the reverse. As the run has no display, an attempt to
// open a window would show up as another exit code or another message.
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
    // Must be an ASSERT: the loop after it reads lines[0], which does not exist when nothing was
    // printed.
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    for (const QString& s : c.says) EXPECT_TRUE(lines[0].contains(s)) << s.toStdString() << " in: " << lines[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Usage,
    ::testing::Values(
        UsageCase{"help", {"--help"}, 0, {"Aufruf: interferenz", "--mode <grating|single|multi>", "--slits <N>",
                                          "--open <P>", "--wavelength <PX>", "--path-difference <PX>", "--theory",
                                          "--play", "--export <DATEI.png>", "--screen <BxH>", "--lang <de|en>",
                                          "mit .svg oder .pdf die beiden Ansichten als Vektorbild, ohne die Bedienelemente",
                                          "--table <DATEI.csv>", "mit --export zusammen möglich",
                                          "Qts eigene Optionen gibt das Programm an Qt weiter: -platform"}},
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
        UsageCase{"table_missing_file", {"--table"}, 2, {"--table braucht einen Wert: ein Dateiname, etwa werte.csv"}},
        UsageCase{"table_empty_file", {"--table="}, 2, {"--table braucht einen Dateinamen"}},
        UsageCase{"play_with_table", {"--table", "a.csv", "--play"}, 2, {"--play gilt nicht zusammen mit --table"}},
        UsageCase{"screen_with_table_too_small", {"--table", "a.csv", "--screen", "200x100"}, 2, {"--screen 200x100", "320x240"}},
        UsageCase{"qt_platform_with_table", {"--table", "a.csv", "-platform", "xcb"}, 2,
                  {"-platform gilt nicht zusammen mit --table"}},
        // A valued option followed by another option took that as its value.
        UsageCase{"export_takes_a_switch", {"--export", "--theory"}, 2, {"interferenz: --export braucht einen Dateinamen;"}},
        UsageCase{"export_takes_an_option", {"--export", "--mode", "single"}, 2, {"interferenz: --export braucht einen Dateinamen;"}},
        UsageCase{"mode_takes_export", {"--mode", "--export", "o.png"}, 2,
                  {"interferenz: --mode braucht einen Wert: grating, single oder multi;"}},
        UsageCase{"slits_takes_help", {"--slits", "-h"}, 2, {"interferenz: --slits braucht einen Wert: ganze Zahlen von 1 bis 100;"}},
        UsageCase{"english_export_takes_a_switch", {"--lang", "en", "--export", "--theory"}, 2,
                  {"interferenz: --export needs a file name;"}},
        // The formats it writes, by the name's suffix.
        UsageCase{"export_jpg", {"--export", "x.jpg"}, 2,
                  {"interferenz: --export x.jpg: kein Format, das das Programm schreibt; es schreibt PNG (.png), SVG (.svg), PDF (.pdf);"}},
        UsageCase{"export_png_then_jpg", {"--export", "bild.png.jpg"}, 2, {"--export bild.png.jpg", "PNG (.png)"}},
        UsageCase{"english_export_gif", {"--lang", "en", "--export", "a.gif"}, 2,
                  {"interferenz: --export a.gif: not a format the program writes; it writes PNG (.png), SVG (.svg), PDF (.pdf);"}},
        UsageCase{"lang_fr", {"--lang", "fr"}, 2, {"--lang fr", "de", "en"}},
        // With --lang en the help and every message are English, wherever
        // --lang stands.
        UsageCase{"help_in_english", {"--lang", "en", "--help"}, 0,
                  {"Usage: interferenz [options]", "--export <FILE.png>", "--table <FILE.csv>", "--screen <WxH>",
                   "with .svg or .pdf the two views as a vector picture, without the controls",
                   "Language of the interface: de or en.", "The program passes Qt's own options on to Qt: -platform"}},
        UsageCase{"english_after_the_error", {"--slits", "0", "--lang=en"}, 2,
                  {"interferenz: --slits 0: allowed are whole numbers from 1 to 100; --help shows the valid options"}},
        UsageCase{"english_unknown_option", {"--lang", "en", "--colour"}, 2, {"unknown option \"--colour\""}},
        UsageCase{"english_refused_qt_option", {"-lang", "en", "-qwindowtitle", "Optik"}, 2,
                  {"-qwindowtitle does not apply here: the program sets the window's size, place, title and icon itself"}},
        // Unknown options and Qt's own are named as they were written.
        UsageCase{"unknown_single_dash", {"-colour"}, 2, {"interferenz: unbekannte Option „-colour“"}},
        UsageCase{"qt_geometry_refused", {"-qwindowgeometry", "800x600"}, 2,
                  {"interferenz: -qwindowgeometry gilt hier nicht", "Größe"}},
        UsageCase{"qt_geometry_without_value", {"-qwindowgeometry"}, 2, {"interferenz: -qwindowgeometry gilt hier nicht"}},
        UsageCase{"x11_geometry_refused", {"-geometry", "800x600+0+0"}, 2, {"interferenz: -geometry gilt hier nicht"}},
        UsageCase{"qt_title_refused", {"-qwindowtitle", "Optik"}, 2, {"interferenz: -qwindowtitle gilt hier nicht"}},
        UsageCase{"qt_icon_refused", {"-qwindowicon", "a.png"}, 2, {"interferenz: -qwindowicon gilt hier nicht"}},
        UsageCase{"qt_icon_with_double_dash", {"--qwindowicon=a.png"}, 2, {"interferenz: --qwindowicon gilt hier nicht"}},
        UsageCase{"qt_qml_debugger_refused", {"-qmljsdebugger=port:3768"}, 2, {"interferenz: -qmljsdebugger gilt hier nicht", "QML"}},
        UsageCase{"qt_session_accepted", {"-session", "abc", "--version"}, 0, {"interferenz 1.0\n"}},
        UsageCase{"qt_window_system_accepted",
                  {"-platform", "xcb", "-display", ":0", "-platformtheme", "gtk3", "-platformpluginpath", "/usr/lib",
                   "-plugin", "evdevkeyboard", "-style=windows", "-stylesheet", "a.qss", "-reverse", "-widgetcount",
                   "--version"},
                  0, {"interferenz 1.0\n"}},
        UsageCase{"qt_platform_with_export", {"--export", "a.png", "-platform", "xcb"}, 2,
                  {"-platform gilt nicht zusammen mit --export"}},
        UsageCase{"qt_display_with_export", {"--export", "a.png", "-display", ":0"}, 2,
                  {"-display gilt nicht zusammen mit --export"}},
        UsageCase{"qt_session_with_export", {"--export", "a.png", "-session", "abc"}, 2,
                  {"-session gilt nicht zusammen mit --export"}},
        UsageCase{"qt_platform_missing_value", {"-platform"}, 2, {"-platform braucht einen Wert", "xcb"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain start without a display: exit code 1, no window, and how to start
// it as it was started (an installed program, from PATH, or a build).
TEST(CommandLine, SettingsWithoutADisplayStillNeedOne) {
  // Ends in a space because the program's own name must follow directly; the space appended after
  // that name in the checks shows that the name ends there and is not part of a longer one.
  const QString virtualScreen = "xvfb-run -s '-screen 0 1024x768x24' ";
  const Outcome r = Start({"--mode", "single"});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(OwnLines(r.err).size(), 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("kein Bildschirm gefunden")) << r.err.toStdString();
  // Started by its path, the program must repeat that very path in its advice.
  EXPECT_TRUE(r.err.contains(virtualScreen + Program() + " ")) << r.err.toStdString();

  QProcessEnvironment fromPath = NoDisplay();
  // Put in front of the old PATH, so that the shell meets the tested program before an installed
  // one of the same name.
  fromPath.insert("PATH", QFileInfo(Program()).absolutePath() + ":" + fromPath.value("PATH"));
  // Found through PATH as a shell finds it.
  const Outcome installed = RunProcess({"-c", "exec " + QFileInfo(Program()).fileName()}, fromPath, "sh");
  // exec replaces the shell by the program, so this exit code is the program's own and not one
  // passed on by sh.
  EXPECT_EQ(installed.exitCode, 1);
  // Started by its bare name, it must advise the bare name, without the folder in which it was
  // found.
  EXPECT_TRUE(installed.err.contains(virtualScreen + QFileInfo(Program()).fileName() + " ")) << installed.err.toStdString();
  EXPECT_FALSE(installed.err.contains("./build")) << installed.err.toStdString();
}

// Qt's -platform and -display choose the window system (here one that cannot
// be reached: the line says what was tried), and -session is taken as a
// session manager passes it.
struct QtOptionCase {
  const char* name;
  QStringList args;
  // A part of the single line that the program writes about its failure.
  QString says;
};
void PrintTo(const QtOptionCase& c, std::ostream* os) { *os << c.name; }

class QtOptions : public ::testing::TestWithParam<QtOptionCase> {};

// An option that was ignored would also end with exit code 1, as there is no display anyway. Only
// the text of the line tells whether the option reached the choice of the window system.
TEST_P(QtOptions, AreHonoured) {
  const Outcome r = Start(GetParam().args);
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  const QStringList own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 1) << r.err.toStdString();
  EXPECT_TRUE(own[0].contains(GetParam().says)) << own[0].toStdString();
}

// A display number that no X server holds here.
QString DeadDisplay() {
  // Counts down from 1999 to the first number with neither a socket nor a lock file: if
  // /tmp/.X1999-lock exists, the result is ":1998". With all of 1999 to 1901 taken it falls back
  // to ":1999".
  for (int n = 1999; n > 1900; --n) {
    if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n))) {
      return QString(":%1").arg(n);
    }
  }
  return ":1999";
}

// DeadDisplay is called separately for the argument and for the expected text. Both give the same
// number as long as no X server starts or ends between the calls. The session case shows that
// "abc" is taken as the option's value and not refused as a stray argument.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, QtOptions,
    ::testing::Values(
        QtOptionCase{"display", {"-display", DeadDisplay()}, "tried xcb (no X server on DISPLAY=" + DeadDisplay() + ")"},
        QtOptionCase{"double_dash_display", {"--display", DeadDisplay()}, "no X server on DISPLAY=" + DeadDisplay()},
        QtOptionCase{"platform", {"-platform", "wayland"}, "no window system can be reached; tried wayland"},
        QtOptionCase{"session", {"-session", "abc"}, "kein Bildschirm gefunden"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// --export: the window's client area as the window would show it.

// The client area laid out for the 1024 x 768 screen, placed as on that
// screen (the window starts at -4, -4), so that the e2e checks apply.
QImage AsScreen(const QImage& client) {
  // Moves the client area by -4 in both directions, so its pixel (4, 4) lands on (0, 0). A picture
  // of 1032 x 776 then covers the screen exactly, with 4 pixels cut off on each side; a smaller
  // one would leave black.
  QImage screen(1024, 768, QImage::Format_RGB32);
  screen.fill(Qt::black);
  // The painter is a temporary and ends with this statement, so nothing is painting on the image
  // any more when it is returned.
  QPainter(&screen).drawImage(-4, -4, client);
  return screen;
}

// settings and pathDifference hold what the picture must show, not what args ask for. The two
// differ where the program adjusts a value: with --wavelength 900 the expected wavelength is 484.
struct ExportCase {
  const char* name;
  QStringList args;
  ModelCase settings;
  int pathDifference;
  QString warns;  // a warning line that must appear on stderr, or empty
};
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class Export : public ::testing::TestWithParam<ExportCase> {};

// Runs one export, checks the streams, the size and the folder, and then measures the picture
// itself. The chart is compared with the model for the expected settings, so an option that was
// accepted but had no effect fails here.
TEST_P(Export, WritesTheChartColumnsOfTheModel) {
  const ExportCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("bild.png");
  const Outcome r = Start(QStringList{"--export", file} + c.args);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  // Only the program's own lines count. Without an expected warning there must be none, otherwise
  // exactly one, so a second, unexpected warning fails as well.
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
  // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"}) << "no temporary file stays";

  // The checks below expect the coordinates of the 1024 x 768 screen, not those of the exported
  // picture.
  const QImage screen = AsScreen(picture);
  const Problems chart = CheckChart(screen, c.settings, c.pathDifference);
  EXPECT_TRUE(chart.Empty()) << chart.Text();
  // This check holds for a path difference of 0 only; the other cases rely on the chart and the
  // fields.
  if (c.pathDifference == 0) {
    const Problems phasors = CheckPhasorsAtZero(screen, c.settings);
    EXPECT_TRUE(phasors.Empty()) << phasors.Text();
  }
  const Problems fields = CheckFields(screen, c.settings.mode);
  EXPECT_TRUE(fields.Empty()) << fields.Text();
}

// The expected settings are the mode, the number of slits, the open part and the wavelength. The
// plain case fixes the defaults: grating, 4, 25, 120 and a path difference of 0; the others repeat
// them for each option they leave out. Multi mode with --slits 1 is drawn with 2 slits and without
// a warning, whereas a wavelength or path difference above 484 is lowered to 484 and reported.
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
  // The window is 8 pixels larger than the screen each way: 1366 + 8 = 1374 and 768 + 8 = 776.
  EXPECT_EQ(QImage(file).size(), QSize(1374, 776));
}

// The theory curve changes only pixels of its own colours, and leaves the
// picture otherwise as it is without it.
TEST(CommandLine, ExportWithTheTheoryCurveAddsOnlyTheCurve) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("ohne.png");
  const QString theory = dir.filePath("mit.png");
  // Shared by both runs, so that --theory is the only difference between the two pictures.
  const QStringList settings{"--mode", "multi", "--path-difference", "300"};
  ASSERT_EQ(Start(QStringList{"--export", plain} + settings).exitCode, 0);
  ASSERT_EQ(Start(QStringList{"--export", theory, "--theory"} + settings).exitCode, 0);
  const QImage a(plain);
  const QImage b(theory);
  // The loop reads both pictures at the same coordinates, so it must not start when the sizes
  // differ.
  ASSERT_EQ(a.size(), b.size());
  int curve = 0;
  int envelope = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Cuts off the alpha byte, so that only the colour is compared.
      const QRgb pa = a.pixel(x, y) & 0xFFFFFF;
      const QRgb pb = b.pixel(x, y) & 0xFFFFFF;
      if (pa == pb) continue;
      // Judged by the picture with the curve: a changed pixel must have become exactly blue or
      // green, so smoothed edges in mixed tones would fail. The ASSERT stops at the first stray
      // pixel instead of reporting thousands.
      ASSERT_TRUE(pb == 0x0000FF || pb == 0x00A000) << "(" << x << ", " << y << "): " << ColourName(pb);
      // The rectangle takes in x from 8 to 523 and y from 8 to 643.
      ASSERT_TRUE(QRect(8, 8, 516, 636).contains(x, y)) << "(" << x << ", " << y << ") outside the chart";
      (pb == 0x0000FF ? curve : envelope)++;
    }
  }
  // Lower bounds keep the test from passing when --theory draws nothing at all, in which case the
  // loop would find no difference to object to.
  EXPECT_GT(curve, 485) << "a line over the whole width of the chart";
  EXPECT_GT(envelope, 200) << "the dashed envelope";
}

// The largest export holds the views' own pictures and the window's picture,
// and no further copies on the way to the file: none kept by Qt for a screen,
// nor the views' background pictures (there were five copies).
// Peak memory is measured, not time: the same on a loaded machine.
TEST(CommandLine, LargestExportKeepsFewCopiesOfItsPicture) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
#endif
  QTemporaryDir dir;
  // Peak resident memory of the command [kB].
  auto peak = [&](const QStringList& args) {
    const Outcome r = RunProcess(
        QStringList{"-c",
                    "import resource, subprocess, sys\n"
                    "code = subprocess.run(sys.argv[1:]).returncode\n"
                    "print(code, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)",
                    Program()} +
            args,
        NoDisplay(), "python3");
    const QStringList words = r.out.split(' ');
    EXPECT_EQ(words.value(0), "0") << r.err.toStdString();
    return words.value(1).trimmed().toLongLong();
  };
  const qint64 baseline = peak({"--export", dir.filePath("klein.png"), "--screen", "320x240"});
  const qint64 largest = peak({"--export", dir.filePath("gross.png"), "--screen", "7680x4320"});
  ASSERT_EQ(QImage(dir.filePath("gross.png")).size(), QSize(7688, 4328));
  const qint64 copy = 7688LL * 4328 * 4 / 1024;
  EXPECT_LE(largest, baseline + 2 * copy) << "peak " << largest << " kB, " << (largest - baseline) / double(copy)
                                          << " copies of the picture above the smallest export's " << baseline << " kB";
}

// ---------------------------------------------------------------------------
// The views as vector pictures, and the chart's values as a table.

// The views in the client area laid out for 1024 x 768.
const QRect kChartView(8, 8, 516, 636);
const QRect kPhasorView(532, 8, 486, 636);
// The chart's baseline in the client area, and the column of path difference 0.
constexpr int kBaseline = 8 + 636 - 37;
constexpr int kColumnZero = 8 + 16;

QByteArray ReadAll(const QString& file) {
  QFile in(file);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
  return in.readAll();
}

// A table's lines as a spreadsheet reads them: without the byte order mark,
// split at the CR LF line ends.
QStringList CsvLines(const QString& file) {
  return QString::fromUtf8(ReadAll(file)).remove(QChar(0xFEFF)).split("\r\n", Qt::SkipEmptyParts);
}

// The SVG as rsvg-convert (librsvg) rasterises it at zoom.
QImage Rasterised(const QString& svg, int zoom) {
  QTemporaryDir dir;
  const QString png = dir.filePath("raster.png");
  const Outcome r = RunProcess({"-z", QString::number(zoom), "-o", png, svg}, NoDisplay(), "rsvg-convert");
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The SVG without its texts.
QString WithoutTexts(const QString& svg, const QString& into) {
  QFile in(svg);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(in.readAll());
  text.remove(QRegularExpression("<text [^>]*>[^<]*</text>"));
  QFile out(into);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text.toUtf8());
  return into;
}

// The pixels the captions may touch: where the picture with its texts
// differs from the one without, two pixels around that, in either raster.
QImage CaptionMask(const QImage& with, const QImage& without) {
  QImage mask(with.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (mask.rect().contains(x + dx, y + dy)) mask.setPixel(x + dx, y + dy, 255);
        }
      }
    }
  }
  return mask;
}

bool Masked(const QImage& mask, int x, int y) { return qGray(mask.pixel(x, y)) != 0; }

// Whether a pixel of another colour than black and white (a slanted line of
// the theory curve or the resultant) lies in the 3 x 3 pixels round (x, y).
bool BesideColour(const QImage& v, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QRgb q = v.pixel(x + dx, y + dy) & 0xFFFFFF;
      if (q != 0x000000 && q != 0xFFFFFF) return true;
    }
  }
  return false;
}

struct VectorCase {
  const char* name;
  QStringList args;
};
void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

class VectorExport : public ::testing::TestWithParam<VectorCase> {};

// The SVG draws the views as the PNG shows them: at scale 1 every stroke
// pixel is there in its colour and at most 1 % of the views' pixels differ
// (the captions' anti-aliasing, the slanted strokes' edges); at scale 4 the
// strokes are 4 px wide lines of their colour, no grey at their edges, and
// those along a row or a column of pixels are solid blocks.
TEST_P(VectorExport, SvgDrawsTheViewsOfThePng) {
  const VectorCase& c = GetParam();
  QTemporaryDir dir;
  const QString png = dir.filePath("bild.png");
  const QString svg = dir.filePath("bild.svg");
  ASSERT_EQ(Start(QStringList{"--export", png} + c.args).exitCode, 0);
  const Outcome r = Start(QStringList{"--export", svg} + c.args);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(OwnLines(r.err).isEmpty()) << r.err.toStdString();
  const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
  const QImage vector = Rasterised(svg, 1);
  ASSERT_EQ(vector.size(), picture.size());
  const QImage mask = CaptionMask(vector, Rasterised(WithoutTexts(svg, dir.filePath("ohne.svg")), 1));
  const QImage vector4 = Rasterised(svg, 4);
  ASSERT_EQ(vector4.size(), picture.size() * 4);
  const QList<QRgb> palette{0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x00A000};
  for (const QRect& view : {kChartView, kPhasorView}) {
    int differ = 0;
    int strokes = 0;
    int otherColour = 0;
    for (int y = view.top(); y <= view.bottom(); ++y) {
      for (int x = view.left(); x <= view.right(); ++x) {
        const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
        const QRgb v = vector.pixel(x, y) & 0xFFFFFF;
        if (p != v) ++differ;
        if (p == 0xFFFFFF || Masked(mask, x, y)) continue;
        ++strokes;
        // Present; in another colour only where the next stroke's band, a
        // pixel wider where the line passes between two, covers it.
        ASSERT_NE(ColourName(v), ColourName(0xFFFFFF)) << "stroke pixel (" << x << ", " << y << ") at scale 1";
        if (v != p) ++otherColour;
        // Its block at scale 4 is crossed by the stroke, and nothing in it
        // is a blend.
        bool crossed = false;
        for (int dy = 0; dy < 4; ++dy) {
          for (int dx = 0; dx < 4; ++dx) {
            const QRgb q = vector4.pixel(4 * x + dx, 4 * y + dy) & 0xFFFFFF;
            ASSERT_TRUE(palette.contains(q)) << "a blend at (" << 4 * x + dx << ", " << 4 * y + dy << ") at scale 4";
            crossed = crossed || q == v;
          }
        }
        ASSERT_TRUE(crossed) << "(" << x << ", " << y << ") at scale 4";
      }
    }
    EXPECT_GT(strokes, 100);
    EXPECT_LE(otherColour * 100, strokes) << otherColour << " stroke pixels in another colour";
    EXPECT_LE(differ * 100, view.width() * view.height()) << differ << " pixels differ";
  }
  // The columns (strokes along a column of pixels) are exact blocks at
  // scale 4, where no slanted line of the theory curve crosses their block.
  int blocks = 0;
  for (int x = kColumnZero + 1; x < kChartView.right() - 12; ++x) {
    for (int y = kChartView.top() + 14; y < kBaseline; ++y) {
      const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
      if (p != 0x000000 || Masked(mask, x, y) || BesideColour(vector, x, y)) continue;
      ++blocks;
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) {
          ASSERT_EQ(vector4.pixel(4 * x + dx, 4 * y + dy) & 0xFFFFFF, 0x000000u) << "column at (" << x << ", " << y << ")";
        }
      }
    }
  }
  if (!c.args.isEmpty()) EXPECT_GT(blocks, 1000) << "columns drawn";
  // The controls are left out: beside the views the picture is white.
  for (int y = 0; y < vector.height(); ++y) {
    for (int x = 0; x < vector.width(); ++x) {
      if (kChartView.contains(x, y) || kPhasorView.contains(x, y)) continue;
      ASSERT_EQ(vector.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "(" << x << ", " << y << ") beside the views";
    }
  }
  // The captions are text in Liberation Sans at the window's size.
  const QString text = QString::fromUtf8(ReadAll(svg));
  const bool english = c.args.contains("en");
  for (const QString& caption : english ? QStringList{"Squared amplitude", "Phasor diagram"} : QStringList{"Amplitudenquadrat", "Zeigerbild"}) {
    EXPECT_TRUE(text.contains(QRegularExpression("<text x=\"\\d+\" y=\"10\" font-family=\"Liberation Sans\" font-size=\"11px\" "
                                                 "fill=\"#000000\">" + caption + "</text>")))
        << caption.toStdString();
  }
}

// The PDF is one page of the picture's size, and shows the views as the SVG does.
TEST_P(VectorExport, PdfIsOnePageOfTheViews) {
  const VectorCase& c = GetParam();
  QTemporaryDir dir;
  const QString svg = dir.filePath("bild.svg");
  const QString pdf = dir.filePath("bild.pdf");
  ASSERT_EQ(Start(QStringList{"--export", svg} + c.args).exitCode, 0);
  const Outcome r = Start(QStringList{"--export", pdf} + c.args);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const Outcome info = RunProcess({pdf}, NoDisplay(), "pdfinfo");
  ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
  EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\n"))) << info.out.toStdString();
  EXPECT_TRUE(info.out.contains(QRegularExpression("Page size:\\s+774 x 582 pts"))) << info.out.toStdString();
  const Outcome ppm = RunProcess({"-r", "96", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf, dir.filePath("seite")}, NoDisplay(), "pdftoppm");
  ASSERT_EQ(ppm.exitCode, 0) << ppm.err.toStdString();
  const QImage page = QImage(dir.filePath("seite.png")).convertToFormat(QImage::Format_RGB32);
  const QImage vector = Rasterised(svg, 1);
  ASSERT_EQ(page.size(), vector.size());
  const QImage mask = CaptionMask(vector, Rasterised(WithoutTexts(svg, dir.filePath("ohne.svg")), 1));
  // The columns and the axes (the strokes along a row or a column of
  // pixels) are where the SVG has them, as whole pixels; beside a slanted
  // line of another colour the PDF's line may be a pixel wider.
  int same = 0;
  for (int y = kChartView.top() + 1; y < kChartView.bottom(); ++y) {
    for (int x = kColumnZero + 1; x < kChartView.right() - 12; ++x) {
      if (Masked(mask, x, y) || (vector.pixel(x, y) & 0xFFFFFF) != 0x000000 || BesideColour(vector, x, y)) continue;
      ASSERT_EQ(ColourName(page.pixel(x, y) & 0xFFFFFF), ColourName(0x000000)) << "(" << x << ", " << y << ")";
      ++same;
    }
  }
  EXPECT_GT(same, 400);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, VectorExport,
    ::testing::Values(VectorCase{"plain", {}},
                      VectorCase{"grating_7_slits", {"--slits", "7", "--wavelength", "90", "--path-difference", "200"}},
                      VectorCase{"multiple_slit_with_theory",
                                 {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "350", "--theory"}},
                      VectorCase{"single_slit_in_english", {"--mode", "single", "--path-difference", "484", "--lang", "en"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A German locale of the test's own, for the spreadsheet (localedef from
// Debian's locales); empty where it cannot be made.
QString GermanLocales(const QTemporaryDir& dir) {
  const Outcome r = RunProcess({"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")}, NoDisplay(), "localedef");
  return QFileInfo(dir.filePath("de_DE.UTF-8")).isDir() ? dir.path() : QString();
}

// The cells of a table as a spreadsheet reads it: per row, per column, the
// text (a number's value) and whether it is a number.
struct Cell {
  QString text;
  bool number = false;
};
using Sheet = std::vector<std::vector<Cell>>;

// As Gnumeric's ssconvert reads the file in locale. Its text importer
// splits at commas and tabs only, and takes no options.
Sheet Gnumeric(const QString& file, const QString& locale, const QString& locales) {
  QTemporaryDir dir;
  const QString out = dir.filePath("tabelle.gnumeric");
  QProcessEnvironment env = NoDisplay();
  env.insert("LC_ALL", locale);
  if (!locales.isEmpty()) env.insert("LOCPATH", locales);
  const Outcome r = RunProcess({file, out}, env, "ssconvert");
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  QByteArray xml;
  RunProcess({"-dc", out}, NoDisplay(), "gzip", &xml);
  Sheet rows;
  const QRegularExpression cell("<gnm:Cell Row=\"(\\d+)\" Col=\"(\\d+)\" ValueType=\"(\\d+)\"[^>]*>([^<]*)</gnm:Cell>");
  for (auto m = cell.globalMatch(QString::fromUtf8(xml)); m.hasNext();) {
    const auto c = m.next();
    const auto row = static_cast<std::size_t>(c.captured(1).toInt());
    const auto col = static_cast<std::size_t>(c.captured(2).toInt());
    if (rows.size() <= row) rows.resize(row + 1);
    if (rows[row].size() <= col) rows[row].resize(col + 1);
    // 40: a floating-point number, 30: an integer; 60 is text.
    rows[row][col] = {c.captured(4), c.captured(3) == "40" || c.captured(3) == "30"};
  }
  return rows;
}

// As LibreOffice Calc opens the CSV file with the import settings given (as
// its text import dialog would set them: separator, quote, character set,
// first line, column types, language), saved as a flat OpenDocument sheet
// that names each cell's type. Calc's profile, caches and temporary files
// stay in the test's folder.
Sheet Calc(const QString& file, const QString& importSettings) {
  QTemporaryDir dir;
  QProcessEnvironment env = NoDisplay();
  env.insert("HOME", dir.filePath("heim"));
  env.insert("TMPDIR", dir.path());
  const Outcome r = RunProcess({"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profil")).toString(), "--headless",
                                "--norestore", "--infilter=CSV:" + importSettings, "--convert-to", "fods", "--outdir",
                                dir.filePath("aus"), file},
                               env, "soffice", nullptr, 180000);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile sheet(dir.filePath("aus/" + QFileInfo(file).completeBaseName() + ".fods"));
  EXPECT_TRUE(sheet.open(QIODevice::ReadOnly)) << r.out.toStdString() << r.err.toStdString();
  Sheet rows;
  QXmlStreamReader xml(&sheet);
  int rowRepeat = 1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.qualifiedName() == u"table:table-row") {
        // Empty cells at a row's end are none of the table's.
        auto& row = rows.back();
        while (!row.empty() && row.back().text.isEmpty() && !row.back().number) row.pop_back();
        for (int i = 1; i < rowRepeat; ++i) rows.push_back(row);
      }
      continue;
    }
    const auto a = xml.attributes();
    if (xml.qualifiedName() == u"table:table-row") {
      rows.emplace_back();
      rowRepeat = std::max(1, a.value("table:number-rows-repeated").toInt());
    } else if (xml.qualifiedName() == u"table:table-cell" && !rows.empty()) {
      const int repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
      const QString type = a.value("office:value-type").toString();
      Cell c{QString(), type == "float"};
      if (c.number) {
        c.text = a.value("office:value").toString();
      } else if (!type.isEmpty()) {
        // The cell's paragraphs, without the file's indentation around them.
        while (!(xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") && !xml.atEnd()) {
          xml.readNext();
          if (xml.isStartElement() && xml.qualifiedName() == u"text:p") {
            if (!c.text.isEmpty()) c.text += '\n';
            c.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
          }
        }
      }
      for (int i = 0; i < repeat; ++i) rows.back().push_back(c);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// The table beside the picture: its heights are the drawn columns, read off
// the PNG's pixels, and its numbers are those of the model's formula.
TEST(CommandLine, TableHoldsTheColumnsThePictureDraws) {
  QTemporaryDir dir;
  const QString png = dir.filePath("bild.png");
  const QString csv = dir.filePath("werte.csv");
  const QStringList settings{"--mode", "multi", "--slits", "3", "--open", "40", "--wavelength", "70", "--path-difference", "9999"};
  const Outcome r = Start(QStringList{"--export", png, "--table", csv, "--lang", "en"} + settings);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
  const QStringList lines = CsvLines(csv);
  ASSERT_EQ(lines.size(), 2 + 485);
  EXPECT_EQ(lines[0], "Path difference [px],Path difference [wavelengths],Amplitude square [fraction of the principal maximum],Column height [px]");
  EXPECT_EQ(lines[1], "\"# Multiple slit, 3 slits, open fraction 40 %, wavelength 70 px\"");
  const std::vector<int> model = ColumnHeights({Mode::MultipleSlit, 3, 40, 70});
  int maxHeight = 0;
  for (int d = 0; d <= 484; ++d) {
    const QStringList f = lines[2 + d].split(',');
    ASSERT_EQ(f.size(), 4) << lines[2 + d].toStdString();
    EXPECT_EQ(f[0].toInt(), d);
    EXPECT_EQ(f[1], QString::number(d / 70.0, 'f', 3));
    const int height = f[3].toInt();
    maxHeight = std::max(maxHeight, height);
    ASSERT_LT(static_cast<std::size_t>(d), model.size());
    EXPECT_EQ(height, model[static_cast<std::size_t>(d)]) << "d = " << d;
    EXPECT_NEAR(f[2].toDouble() * (636 - 37 - 20), height, 0.5) << "d = " << d;
    if (d == 0) continue;  // on the axis
    int drawn = 0;
    while (drawn < kBaseline && (picture.pixel(kColumnZero + d, kBaseline - 1 - drawn) & 0xFFFFFF) == 0) ++drawn;
    // A tick on the axis reaches 4 pixels above it.
    const bool tick = (2 * d) % 70 == 0 || (2 * d + 1) % 70 == 0;
    if (tick && height < 4) {
      EXPECT_EQ(drawn, 4) << "d = " << d;
    } else {
      EXPECT_EQ(drawn, height) << "d = " << d;
    }
  }
  EXPECT_EQ(maxHeight, 636 - 37 - 20) << "the principal maximum reaches the scale's mark";
}

// A spreadsheet reads the numbers as numbers, not as text: the CSV file as
// the program wrote it, in both languages in LibreOffice Calc with the
// settings its import dialog has for that language, the English file in
// Gnumeric too, and what the clipboard gets in German (tabs between the
// fields and a decimal comma) in Gnumeric in a German locale.
enum class Reader { Gnumeric, Calc };
struct SpreadsheetCase {
  const char* name;
  const char* lang;
  Reader reader;
  bool clipboard;  // the German file's fields, as the clipboard has them
  const char* settings;  // Gnumeric's locale, or Calc's import settings
  double fraction;  // the amplitude square at path difference 1
};
void PrintTo(const SpreadsheetCase& c, std::ostream* os) { *os << c.name; }
class TableInASpreadsheet : public ::testing::TestWithParam<SpreadsheetCase> {};

TEST_P(TableInASpreadsheet, GivesNumbers) {
  const SpreadsheetCase& c = GetParam();
  if (c.reader == Reader::Calc && QStandardPaths::findExecutable("soffice").isEmpty()) {
    GTEST_SKIP() << "LibreOffice Calc is not installed (Debian's libreoffice-calc-nogui, which ./test installs)";
  }
  QTemporaryDir dir;
  const QString csv = dir.filePath("werte.csv");
  const Outcome r = Start({"--table", csv, "--lang", c.lang, "--wavelength", "80"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QByteArray bytes = ReadAll(csv);
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
  QString file = csv;
  QString locales;
  if (c.clipboard) {
    // The German fields are split at ";" and hold a decimal comma.
    bytes.replace(';', '\t');
    file = dir.filePath("zwischenablage.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    locales = GermanLocales(dir);
    ASSERT_FALSE(locales.isEmpty()) << "no German locale from localedef (Debian's locales)";
  }
  const Sheet rows = c.reader == Reader::Calc ? Calc(file, c.settings) : Gnumeric(file, c.settings, locales);
  ASSERT_EQ(rows.size(), 2u + 485u);
  ASSERT_EQ(rows[0].size(), 4u);
  EXPECT_FALSE(rows[0][0].number);
  EXPECT_TRUE(rows[0][0].text.startsWith(QString(c.lang) == "en" ? "Path difference" : "Wegdifferenz")) << rows[0][0].text.toStdString();
  EXPECT_EQ(rows[0][3].text, QString(c.lang) == "en" ? "Column height [px]" : "Säulenhöhe [px]") << "the umlauts as they are";
  ASSERT_EQ(rows[1].size(), 1u) << "the settings in one cell";
  EXPECT_TRUE(rows[1][0].text.startsWith("# ")) << rows[1][0].text.toStdString();
  for (std::size_t row = 2; row < rows.size(); ++row) {
    ASSERT_EQ(rows[row].size(), 4u) << row;
    for (const Cell& cell : rows[row]) ASSERT_TRUE(cell.number) << "row " << row << ": " << cell.text.toStdString();
    // The values the program meant, not a decimal point taken for a
    // thousands separator.
    const double d = static_cast<double>(row - 2);
    ASSERT_EQ(rows[row][0].text.toDouble(), d) << "row " << row;
    ASSERT_NEAR(rows[row][1].text.toDouble(), d / 80, 0.0005 + 1e-9) << "row " << row;
    const double fraction = rows[row][2].text.toDouble();
    ASSERT_TRUE(fraction >= 0 && fraction <= 1) << "row " << row << ": " << fraction;
    ASSERT_NEAR(rows[row][3].text.toDouble(), fraction * 579, 0.5) << "row " << row;
  }
  EXPECT_DOUBLE_EQ(rows[3][1].text.toDouble(), 0.013) << "1/80 with three decimals";
  EXPECT_DOUBLE_EQ(rows[3][2].text.toDouble(), c.fraction) << "six decimals";
  EXPECT_EQ(rows[2][2].text, "1") << "the principal maximum at 0";
}

// Calc's import settings: the separator's and the quote's character codes,
// 76 for UTF-8, from line 1, no column types, the language (1031 German
// (Germany), 1033 English (USA)).
INSTANTIATE_TEST_SUITE_P(
    CommandLine, TableInASpreadsheet,
    ::testing::Values(SpreadsheetCase{"english_file", "en", Reader::Gnumeric, false, "C.UTF-8", 0.992312},
                      SpreadsheetCase{"german_fields_pasted", "de", Reader::Gnumeric, true, "de_DE.UTF-8", 0.992312},
                      SpreadsheetCase{"english_file_in_calc", "en", Reader::Calc, false, "44,34,76,1,,1033", 0.992312},
                      SpreadsheetCase{"german_file_in_calc", "de", Reader::Calc, false, "59,34,76,1,,1031", 0.992312}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder, and a loop of links, are no target for a table or a picture:
// a line, exit 1, and what was there stays as it was.
class BadTarget : public ::testing::TestWithParam<const char*> {};

TEST_P(BadTarget, IsRefusedAndLeftAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
  ASSERT_EQ(symlink("schleife2", QFile::encodeName(dir.filePath("schleife1")).constData()), 0);
  ASSERT_EQ(symlink("schleife1", QFile::encodeName(dir.filePath("schleife2")).constData()), 0);
  for (const char* target : {"ordner", "schleife1"}) {
    const Outcome r = Start({GetParam(), dir.filePath(target)});
    EXPECT_EQ(r.exitCode, 1) << target;
    const QStringList own = OwnLines(r.err);
    ASSERT_EQ(own.size(), 1) << target << ": " << r.err.toStdString();
    EXPECT_TRUE(own[0].contains(dir.filePath(target))) << own[0].toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{"ordner", "schleife1", "schleife2"}));
    EXPECT_TRUE(QDir(dir.filePath("ordner")).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("schleife1")).isSymLink());
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, BadTarget, ::testing::Values("--table", "--export"),
                         [](const auto& info) { return std::string(info.param).substr(2); });

// The German file: ";" between the fields, a decimal comma, the settings quoted.
TEST(CommandLine, GermanTableUsesSemicolonsAndDecimalCommas) {
  QTemporaryDir dir;
  const QString csv = dir.filePath("werte.csv");
  ASSERT_EQ(Start({"--table", csv, "--mode", "single", "--wavelength", "80"}).exitCode, 0);
  const QStringList lines = CsvLines(csv);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "Wegdifferenz [px];Wegdifferenz [Wellenlängen];Amplitudenquadrat [Anteil am Hauptmaximum];Säulenhöhe [px]");
  EXPECT_EQ(lines[1], "# Einzelspalt, 1 Spalt, Wellenlänge 80 px");
  EXPECT_EQ(lines[2], "0;0,000;1,000000;579");
  EXPECT_TRUE(lines[3].startsWith("1;0,013;0,99")) << lines[3].toStdString();
}

// ---------------------------------------------------------------------------
// A file that cannot be written: a clear line, exit 1, nothing left behind.

TEST(CommandLine, ExportIntoAMissingDirectoryFails) {
  QTemporaryDir dir;
  // The folder "fehlt" is never made, so the file cannot be created.
  const QString file = dir.filePath("fehlt/bild.png");
  const Outcome r = Start({"--export", file});
  EXPECT_EQ(r.exitCode, 1);
  const QStringList own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 1) << r.err.toStdString();
  EXPECT_TRUE(own[0].contains(QDir::toNativeSeparators(file))) << own[0].toStdString();
  // Looks for folders and hidden entries as well: the program must neither create the missing
  // folder nor leave a temporary file beside it.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The export's own messages follow --lang: the clamped value, and the file
// that cannot be written with the reason.
TEST(CommandLine, ExportSpeaksEnglishWithLangEn) {
  QTemporaryDir dir;
  // A folder with the name of the picture makes the export fail, so that one run yields both
  // messages: first the lowered wavelength, then the failure to write.
  ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.png"));
  const Outcome r = Start({"--lang", "en", "--wavelength", "100000", "--export", dir.filePath("ordner.png")});
  EXPECT_EQ(r.exitCode, 1);
  const QStringList own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 2) << r.err.toStdString();
  EXPECT_EQ(own[0], "interferenz: --wavelength 100000 is greater than the maximum 484 on this screen; 484 applies");
  EXPECT_EQ(own[1], "interferenz: " + dir.filePath("ordner.png") + " cannot be written: That is a folder.");
  // The same run without --lang, which must speak German. Two lines are again required before the
  // texts are compared, because the comparisons index into the list.
  const Outcome german = Start({"--wavelength", "100000", "--export", dir.filePath("ordner.png")});
  const QStringList ownGerman = OwnLines(german.err);
  ASSERT_EQ(ownGerman.size(), 2) << german.err.toStdString();
  EXPECT_EQ(ownGerman[0], "interferenz: --wavelength 100000 ist größer als das Maximum 484 auf diesem Bildschirm; es gilt 484");
  EXPECT_EQ(ownGerman[1], "interferenz: " + dir.filePath("ordner.png") + " lässt sich nicht schreiben: Das ist ein Ordner.");
}

// Without a display, in English too.
TEST(CommandLine, NoDisplayInEnglish) {
  // --lang alone is no reason to end early, so the program goes on to look for a display and must
  // report the failure in the language chosen.
  const Outcome r = Start({"--lang", "en"});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(OwnLines(r.err).size(), 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.startsWith("interferenz: no display found (DISPLAY and WAYLAND_DISPLAY are not set)"))
      << r.err.toStdString();
}

TEST(CommandLine, ExportOntoADirectoryFailsAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  // A folder stands where the picture should go. It has to be still there afterwards, as the only
  // entry.
  ASSERT_TRUE(QDir(dir.path()).mkdir("bild.png"));
  const QString file = dir.filePath("bild.png");
  const Outcome r = Start({"--export", file});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(OwnLines(r.err).size(), 1) << r.err.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"bild.png"});
  // The listing above shows only the outer folder; this one shows that nothing was put inside the
  // target either.
  EXPECT_TRUE(QDir(file).isEmpty());
}

// An existing picture is replaced as a whole.
TEST(CommandLine, ExportReplacesAnExistingFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("bild.png");
  {
    // The inner block destroys the file object, which flushes and closes it before the program
    // starts. Otherwise the old text could still sit in the buffer and be written later over the
    // new picture.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
  }
  ASSERT_EQ(Start({"--export", file}).exitCode, 0);
  // The old content is no image, so loading succeeds only if the new one has taken its place.
  EXPECT_FALSE(QImage(file).isNull());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.png"});
}

// From cron or ssh there is no XDG_RUNTIME_DIR: an export that succeeds
// still prints nothing at all.
TEST(CommandLine, ExportPrintsNothingWithoutARuntimeFolder) {
  QTemporaryDir dir;
  QProcessEnvironment env = NoDisplay();
  env.remove("XDG_RUNTIME_DIR");
  const Outcome r = RunProcess({"--export", dir.filePath("bild.png")}, env);
  EXPECT_EQ(r.exitCode, 0);
  // Compares the complete streams and not just the program's own lines, so that a note from Qt
  // about the missing folder fails the test too.
  EXPECT_EQ(r.out.toStdString(), "");
  EXPECT_EQ(r.err.toStdString(), "");
  EXPECT_FALSE(QImage(dir.filePath("bild.png")).isNull());
}

// A name whose bytes are no UTF-8 cannot reach the file system unchanged:
// refused, nothing written.
TEST(CommandLine, ExportRefusesANameThatIsNoUtf8) {
  QTemporaryDir dir;
  // The shell builds the name, because an argument passed as a QString could not carry the bad
  // byte. With -c the next arguments become $0, the program, and $1, the folder. Octal 344 is the
  // byte E4, which opens a three-byte sequence in UTF-8 and is invalid before a dot.
  const Outcome r = RunProcess({"-c", "exec \"$0\" --export \"$1/$(printf '\\344').png\"", Program(), dir.path()}, NoDisplay(), "sh");
  EXPECT_EQ(r.exitCode, 2);
  const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
  // The byte has to appear in readable form, as the four characters \xE4, so that the message
  // itself remains valid text.
  EXPECT_TRUE(lines[0].contains("\\xE4.png")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains("UTF-8")) << lines[0].toStdString();
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// Suffixes in any case, and no suffix at all, are PNG.
TEST(CommandLine, ExportWritesPngWhateverTheSuffixCase) {
  QTemporaryDir dir;
  for (const char* name : {"GROSS.PNG", "ohne_endung"}) {
    const Outcome r = Start({"--export", dir.filePath(name)});
    ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err.toStdString();
    EXPECT_EQ(QImageReader(dir.filePath(name)).format(), "png") << name;
  }
}

// Each reason a file cannot be written, in the interface's language, the
// target left as it was.
struct FailureCase {
  const char* name;
  // sh, run in the scratch folder before the export
  const char* setup;
  // the export, "$P" the program and "$@" its arguments
  const char* run;
  const char* target;
  const char* german;
  const char* english;
  // ls -l of the folder afterwards, from the fifth column on
  const char* after;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailure, SaysWhyInTheLanguageAndLeavesTheTarget) {
  const FailureCase& c = GetParam();
  for (const char* lang : {"de", "en"}) {
    QTemporaryDir dir;
    const QString script = QString("cd \"$1\" || exit 99\nP=$0; shift\n%1\nset -- --lang \"$1\" --export \"%2\"\n%3\n"
                                   "echo \"rc=$?\"\nls -l --time-style=+ | tail -n +2 | awk '{ $1=$2=$3=$4=$5=\"\"; print substr($0, 6) }'")
                               .arg(c.setup, c.target, c.run);
    const Outcome r = RunProcess({"-c", script, Program(), dir.path(), lang}, NoDisplay(), "sh");
    if (r.out.startsWith("skip")) GTEST_SKIP() << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), std::string("rc=1\n") + c.after) << lang;
    const QString why = QString::fromUtf8(QByteArray(lang) == "de" ? c.german : c.english);
    const QString says = QByteArray(lang) == "de" ? " lässt sich nicht schreiben: " : " cannot be written: ";
    EXPECT_EQ(OwnLines(r.err).join('\n').toStdString(), ("interferenz: " + QString(c.target) + says + why).toStdString());
  }
}

#define LONG_NAME "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.png"
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ExportFailure,
    ::testing::Values(
        // The link is not replaced by a file.
        FailureCase{"symlink_loop", "ln -s loop2 loop1; ln -s loop1 loop2", "\"$P\" \"$@\"", "loop1",
                    "zu viele symbolische Verknüpfungen", "too many symbolic links", "loop1 -> loop2\nloop2 -> loop1\n"},
        FailureCase{"name_too_long", "", "\"$P\" \"$@\"", LONG_NAME, "der Name ist zu lang", "the name is too long", ""},
        FailureCase{"not_a_folder", ": > datei", "\"$P\" \"$@\"", "datei/bild.png", "ein Teil des Pfades ist kein Ordner",
                    "a part of the path is not a folder", "datei\n"},
        FailureCase{"missing_folder", "", "\"$P\" \"$@\"", "fehlt/bild.png", "den Ordner gibt es nicht",
                    "the folder does not exist", ""},
        // In a user namespace of its own the program is nobody: no
        // permission in a folder of the test's that it may not write into.
        FailureCase{"no_permission", "mkdir -m 755 zu; chmod 555 zu",
                    "unshare --user true 2>/dev/null || { echo skip: no user namespace; exit; }\nunshare --user \"$P\" \"$@\"",
                    "zu/bild.png", "keine Berechtigung", "permission denied", "zu\n"},
        FailureCase{"no_permission_on_the_file", "printf alt > alt.png; chmod 444 alt.png",
                    "unshare --user true 2>/dev/null || { echo skip: no user namespace; exit; }\nunshare --user \"$P\" \"$@\"",
                    "alt.png", "keine Berechtigung", "permission denied", "alt.png\n"},
        // A read-only tmpfs, mounted in a mount namespace of its own.
        FailureCase{"read_only", "mkdir ro",
                    "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o ro,size=16k tmpfs ro' 2>/dev/null || "
                    "{ echo skip: no mount namespace; exit; }\n"
                    "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o ro,size=16k tmpfs ro && exec \"$0\" \"$@\"' "
                    "\"$P\" \"$@\"",
                    "ro/bild.png", "der Datenträger ist schreibgeschützt", "the file system is read-only", "ro\n"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef LONG_NAME

// Without the face the texts are laid out for, an export would have boxes
// for every text: it says so and writes nothing.
TEST(CommandLine, ExportWithoutItsFontFailsAndSaysWhich) {
  QTemporaryDir dir;
  const QString config = dir.filePath("fonts.conf");
  {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
  }
  QProcessEnvironment env = NoDisplay();
  env.insert("FONTCONFIG_FILE", config);
  const struct {
    const char* lang;
    const char* says;
  } cases[] = {
      {"de", "interferenz: die Schrift Liberation Sans fehlt, alle Texte erscheinen als Kästchen; bitte das Debian-Paket "
             "fonts-liberation2 installieren"},
      {"en", "interferenz: the font Liberation Sans is missing, every text shows as boxes; please install the Debian "
             "package fonts-liberation2"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunProcess({"--lang", c.lang, "--export", dir.filePath("bild.png")}, env);
    EXPECT_EQ(r.exitCode, 1) << c.lang;
    EXPECT_EQ(OwnLines(r.err).join('\n').toStdString(), c.says);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bild.png"))) << c.lang;
  }
}

// ---------------------------------------------------------------------------
// What is not a regular file is written into and never replaced: the pipe
// behind /dev/stdout, a named pipe, a link to one.

QImage Reference() {
  // Exported once, on the first call, and shared by the later ones. It uses the default settings,
  // so a test may compare with it only an export made without further options. The picture is in
  // memory by the time its folder is removed.
  static const QImage picture = [] {
    QTemporaryDir dir;
    const QString file = dir.filePath("bild.png");
    // An EXPECT, since ASSERT returns without a value and cannot be used in a function that
    // returns one.
    EXPECT_EQ(Start({"--export", file}).exitCode, 0);
    return QImage(file);
  }();
  return picture;
}

TEST(CommandLine, ExportToStdoutFeedsThePipe) {
  QByteArray png;
  // /dev/stdout leads to the pipe through which QProcess collects the output, so the picture
  // arrives in png unchanged.
  const Outcome r = RunProcess({"--export", "/dev/stdout"}, NoDisplay(), QString(), &png);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(OwnLines(r.err).isEmpty()) << r.err.toStdString();
  QImage piped;
  ASSERT_TRUE(piped.loadFromData(png, "PNG")) << png.size() << " bytes";
  // Comparing decoded pictures checks that the pipe received the same pixels as a file, whatever
  // the bytes of the two PNGs are.
  EXPECT_EQ(piped, Reference());
}

// "-" is standard output, whether a pipe or a file the shell opened; no
// file named "-" is made.
TEST(CommandLine, ExportToDashIsStandardOutput) {
  QTemporaryDir dir;
  QByteArray png;
  const Outcome piped = RunProcess({"-c", "cd \"$1\" && exec \"$0\" --export -", Program(), dir.path()}, NoDisplay(), "sh", &png);
  ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
  EXPECT_TRUE(OwnLines(piped.err).isEmpty()) << piped.err.toStdString();
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(png, "PNG")) << png.size() << " bytes";
  EXPECT_EQ(picture, Reference());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  const Outcome redirected =
      RunProcess({"-c", "cd \"$1\" && exec \"$0\" --export - > bild.png", Program(), dir.path()}, NoDisplay(), "sh");
  ASSERT_EQ(redirected.exitCode, 0) << redirected.err.toStdString();
  EXPECT_EQ(QImage(dir.filePath("bild.png")), Reference());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"bild.png"});
}

// The parameter says whether the program is given a link to the pipe (true) or the pipe itself
// (false).
class ExportIntoAPipe : public ::testing::TestWithParam<bool> {};

TEST_P(ExportIntoAPipe, WritesIntoItAndLeavesIt) {
  const bool throughLink = GetParam();
  QTemporaryDir dir;
  const QString fifo = dir.filePath("rohr");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString target = throughLink ? dir.filePath("verweis.png") : fifo;
  if (throughLink) {
    // The link's target is relative and is resolved from the folder of the link, where the pipe
    // lies.
    ASSERT_EQ(symlink("rohr", QFile::encodeName(target).constData()), 0);
  }
  // Open for reading first, so that the program's open for writing returns.
  const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
  // O_NONBLOCK lets this open return although nobody has opened the pipe for writing yet, and
  // keeps the reads below from waiting for data.
  ASSERT_GE(reader, 0);
  QProcess p;
  p.setProcessEnvironment(NoDisplay());
  p.start(Program(), {"--export", target});
  QByteArray png;
  QElapsedTimer timer;
  timer.start();
  // Takes what is in the pipe at the moment. The loop ends on 0, when no writer has the pipe open,
  // and on -1, when there is nothing to read just now. It has to be repeated while the program
  // runs: a pipe holds a limited amount, and a program with more to write than that would wait
  // forever.
  auto drain = [&] {
    char buffer[65536];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) png.append(buffer, n);
  };
  while (!p.waitForFinished(20) && timer.elapsed() < 30000) drain();
  // Fetches what was written between the last round and the end of the program. Those bytes are
  // kept only while the reader is open, so the close must come after this.
  drain();
  close(reader);
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QImage piped;
  ASSERT_TRUE(piped.loadFromData(png, "PNG")) << png.size() << " bytes";
  EXPECT_EQ(piped, Reference());
  struct stat node {};
  // lstat looks at the entry itself and does not follow a link, so a link put in the place of the
  // pipe would be noticed.
  ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &node), 0);
  EXPECT_TRUE(S_ISFIFO(node.st_mode)) << "the pipe was replaced";
  if (throughLink) {
    // For the link this matters even more: stat would follow it and report the pipe behind it.
    ASSERT_EQ(lstat(QFile::encodeName(target).constData(), &node), 0);
    EXPECT_TRUE(S_ISLNK(node.st_mode)) << "the link was replaced";
  }
  // QDir::System is needed for the pipe to be listed at all. The expected entries are the pipe
  // and, in the second case, the link; one more would be a leftover.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
            throughLink ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ExportIntoAPipe, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "through_a_link" : "named_pipe"); });

// ---------------------------------------------------------------------------
// A full disk, and devices, in a mount namespace of the test's own: a small
// tmpfs mounted there over a scratch folder, device nodes made in it. The
// machine's file systems and its /dev stay as they are.

struct NamespaceCase {
  // Ends up in the name of the test, like the names in the tables above.
  const char* name;
  // sh script; $1 is the program, $2 the folder on a 16 KiB tmpfs. Exit code
  // 98: it cannot be run here (no device nodes in a user namespace).
  const char* script;
  // Without the line "mounted" that the test puts in front of the script and cuts off again. It
  // holds the program's exit code as "rc=", then what the script found in the folder.
  const char* prints;  // its whole stdout
  bool diskFull;       // the program's line says the disk is full (else: nothing on stderr)
};
void PrintTo(const NamespaceCase& c, std::ostream* os) { *os << c.name; }

class InMountNamespace : public ::testing::TestWithParam<NamespaceCase> {};

// Has unshare start a shell in a new mount namespace, which mounts the small tmpfs and runs the
// case's script. The mount vanishes with the namespace when the shell ends, so the test's folder
// outside remains empty. Where the system does not permit this, the test is skipped and not
// failed.
TEST_P(InMountNamespace, ExportReportsAndReplacesOnlyRegularFiles) {
  const NamespaceCase& c = GetParam();
  QTemporaryDir dir;
  // As root a mount namespace; otherwise one inside a user namespace, where
  // the system allows that.
  const QStringList unshare =
      geteuid() == 0 ? QStringList{"--mount"} : QStringList{"--user", "--map-root-user", "--mount"};
  // The word "mounted" marks that the preparation worked. Without it a refusal by unshare or mount
  // could not be told from a failure of the program.
  const QString script = QString("mount -t tmpfs -o size=16k tmpfs \"$2\" || exit 97\necho mounted\n") + c.script;
  // After the script, "sh" becomes $0, so that the program is $1 and the folder $2.
  const Outcome r = RunProcess(unshare + QStringList{"sh", "-c", script, "sh", Program(), dir.path()}, NoDisplay(), "unshare");
  if (!r.out.startsWith("mounted\n")) {
    GTEST_SKIP() << "no mount namespace with a tmpfs here (unshare " << unshare.join(' ').toStdString()
                 << "): " << r.err.toStdString();
  }
  if (r.exitCode == 98) GTEST_SKIP() << "no device nodes here (a user namespace): " << r.err.toStdString();
  // "mounted" and its line break are 8 characters.
  EXPECT_EQ(r.out.mid(8).toStdString(), c.prints);
  const QStringList own = OwnLines(r.err);
  // The two full-disk cases and those with the full device expect the same message, which must
  // also name the path. When the export is to succeed, the program must not say anything.
  if (c.diskFull) {
    ASSERT_EQ(own.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(own[0].contains("Auf dem Datenträger ist kein Platz mehr frei")) << own[0].toStdString();
    EXPECT_TRUE(own[0].contains(dir.path())) << own[0].toStdString();
  } else {
    EXPECT_TRUE(own.isEmpty()) << r.err.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, InMountNamespace,
    ::testing::Values(
        NamespaceCase{"full_disk_new_file", "\"$1\" --export \"$2/bild.png\"; echo \"rc=$?\"; ls -A \"$2\"", "rc=1\n", true},
        NamespaceCase{"full_disk_keeps_the_old_file",
                      "printf alt > \"$2/bild.png\"; \"$1\" --export \"$2/bild.png\"; echo \"rc=$?\"; ls -A \"$2\"; "
                      "cat \"$2/bild.png\"",
                      "rc=1\nbild.png\nalt", true},
        NamespaceCase{"null_device",
                      "mknod \"$2/null\" c 1 3 || exit 98; \"$1\" --export \"$2/null\"; echo \"rc=$?\"; ls -A \"$2\"; "
                      "stat -c %F \"$2/null\"",
                      "rc=0\nnull\ncharacter special file\n", false},
        NamespaceCase{"full_device",
                      "mknod \"$2/full\" c 1 7 || exit 98; \"$1\" --export \"$2/full\"; echo \"rc=$?\"; ls -A \"$2\"; "
                      "stat -c %F \"$2/full\"",
                      "rc=1\nfull\ncharacter special file\n", true},
        NamespaceCase{"link_to_a_device",
                      "mknod \"$2/full\" c 1 7 || exit 98; ln -s full \"$2/verweis.png\"; "
                      "\"$1\" --export \"$2/verweis.png\"; echo \"rc=$?\"; ls -A \"$2\"; stat -c %F \"$2/verweis.png\" \"$2/full\"",
                      "rc=1\nfull\nverweis.png\nsymbolic link\ncharacter special file\n", true},
        NamespaceCase{"table_full_disk_keeps_the_old_file",
                      "printf alt > \"$2/werte.csv\"; \"$1\" --table \"$2/werte.csv\" --screen 4000x3000; echo \"rc=$?\"; "
                      "ls -A \"$2\"; cat \"$2/werte.csv\"",
                      "rc=1\nwerte.csv\nalt", true},
        NamespaceCase{"svg_full_disk_new_file",
                      "\"$1\" --export \"$2/bild.svg\" --screen 4000x3000 --path-difference 1900; echo \"rc=$?\"; ls -A \"$2\"",
                      "rc=1\n", true},
        NamespaceCase{"table_full_device",
                      "mknod \"$2/full\" c 1 7 || exit 98; \"$1\" --table \"$2/full\"; echo \"rc=$?\"; ls -A \"$2\"; "
                      "stat -c %F \"$2/full\"",
                      "rc=1\nfull\ncharacter special file\n", true}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

// GoogleTest goes first and removes its own options from argv, and what is left is searched for
// --program=.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The core application is enough, as the pictures are only loaded, painted and compared in
  // memory. The tests themselves therefore need no display either.
  QCoreApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    // The prefix is 10 characters long. If the option is given more than once, the last one
    // counts.
    if (arg.startsWith("--program=")) Program() = arg.mid(10);
  }
  // Without a path each test would fail for the same reason, so the run ends here with the usage
  // line.
  if (Program().isEmpty()) {
    std::fprintf(stderr, "usage: %s --program=PATH [gtest options]\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
