// SPDX-License-Identifier: GPL-3.0-or-later
// The views' context menu in the real program: opened with the mouse and
// the keyboard, the theory curve on the screen, saving the picture through
// the file dialog, and playing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <string>

#include "expected_views.hpp"
#include "model/theory.hpp"
#include "x_session.hpp"

namespace {
constexpr QRgb kTheoryBlue = 0x0000FF;
// Where the menu is opened with the mouse: inside the chart, above the columns.
constexpr QPoint kChartPoint{8 + 300, 8 + 200};

Problems FirstDrawing(const QImage& s) {
  Problems p = CheckChart(s, kDesign, 0);
  p.Append(CheckPhasorsAtZero(s, kDesign));
  return p;
}

QStringList RightClickAt(QPoint client) {
  const QPoint p = ClientToScreen(client.x(), client.y());
  return {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "3"};
}

// The menu's entries from the top, with the arrow keys: 1 "Bild kopieren",
// 2 "Bild speichern …", 3 "Theoriekurve", 4 "Abspielen" (separators skipped).
// The menu opens on the first.
QStringList ChooseEntry(int n) {
  QStringList keys{"key", "--delay", "40"};
  for (int i = 1; i < n; ++i) keys << "Down";
  keys << "Return";
  return keys;
}

// The menu shows below and right of where it opened: that area of the chart
// now holds the menu's frame and its entries' text, which the reference
// screen (without the menu) has not.
ScreenCheck MenuAt(QPoint client, const QImage& reference) {
  return [=](const QImage& s) {
    Problems p;
    int changed = 0;
    for (int y = client.y() + 1; y < client.y() + 90; ++y) {
      for (int x = client.x() + 1; x < client.x() + 150; ++x) {
        changed += ColourAt(s, ClientToScreen(x, y)) != ColourAt(reference, ClientToScreen(x, y));
      }
    }
    if (changed < 400) p.Add("no menu at (" + std::to_string(client.x()) + ", " + std::to_string(client.y()) + ")");
    return p;
  };
}

// The curve of the design settings on the screen: in every chart column its
// blue pixels lie within a pixel of the closed form, and every other chart
// pixel is as the start-up screen shows it.
ScreenCheck TheoryCurveOver(const QImage& startUp) {
  return [=](const QImage& s) {
    SetUpModel(kDesign, kChartScale);
    auto exact = [](int d) {
      return kChartBaseline - kChartScale * static_cast<double>(TheoryIntensity(State, std::clamp(d, 0, kMaxPathDiff)));
    };
    Problems p;
    int blue = 0;
    for (int px = 0; px < kPaintBox1.width(); ++px) {
      const int d = px - 16;
      bool nearExact = false;
      for (int y = 0; y < kPaintBox1.height(); ++y) {
        const QPoint at = PaintBox1ToScreen(px, y);
        const QRgb c = ColourAt(s, at);
        if (c != kTheoryBlue) {
          if (c != ColourAt(startUp, at)) p.Add("PaintBox1 (" + std::to_string(px) + ", " + std::to_string(y) + ") changed");
          continue;
        }
        ++blue;
        const double lo = std::min({exact(d - 1), exact(d), exact(d + 1)}) - 1.0;
        const double hi = std::max({exact(d - 1), exact(d), exact(d + 1)}) + 1.0;
        if (d < 0 || d > kMaxPathDiff || y < lo || y > hi) {
          p.Add("blue at PaintBox1 (" + std::to_string(px) + ", " + std::to_string(y) + ") off the curve");
        }
        if (std::abs(y - exact(d)) <= 1.0) nearExact = true;
      }
      if (d >= 0 && d <= kMaxPathDiff && !nearExact) p.Add("no curve in PaintBox1 column " + std::to_string(px));
    }
    if (blue < kMaxPathDiff) p.Add("only " + std::to_string(blue) + " blue pixels");
    return p;
  };
}

ScreenCheck SameViews(const QImage& reference) {
  return [=](const QImage& s) {
    Problems p = CheckSame(s, reference, kPaintBox1, "PaintBox1");
    p.Append(CheckSame(s, reference, kPaintBox2, "PaintBox2"));
    return p;
  };
}

std::string Sanitised(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The visible windows whose name matches pattern (a regular expression).
QStringList VisibleWindows(const QString& pattern) {
  QProcess search;
  search.start("xdotool", {"search", "--onlyvisible", "--name", pattern});
  search.waitForFinished(20000);
  return QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Waits up to 30 s for a visible window named "Bild speichern" other than
// not, and returns it, or an empty string.
QString AwaitSaveWindow(const QString& not_ = QString()) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 30000) {
    for (const QString& w : VisibleWindows("^Bild speichern$")) {
      if (w != not_) return w;
    }
    QThread::msleep(50);
  }
  return {};
}

// Waits up to 30 s until no window named "Bild speichern" is shown.
bool AwaitNoSaveWindow() {
  QElapsedTimer timer;
  timer.start();
  while (!VisibleWindows("^Bild speichern$").isEmpty()) {
    if (timer.elapsed() > 30000) return false;
    QThread::msleep(50);
  }
  return true;
}

// The files and folders below dir, as paths relative to it.
QStringList FilesBelow(const QString& dir) {
  QStringList found;
  QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(dir).relativeFilePath(it.next());
  found.sort();
  return found;
}

class ViewMenuE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt's file dialog keeps its state in the user's settings: the program
    // gets a scratch settings folder and home, not the user's.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    realHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    std::string whyNot;
    ASSERT_TRUE(run_.Start(FirstDrawing, &whyNot)) << whyNot;
    startUp_ = WaitForStableScreen();
  }

  QImage Await(const ScreenCheck& check, const std::string& shot, int timeoutMs = 30000) {
    Awaited a = WaitForScreen(check, timeoutMs);
    SaveScreenshot(a.screen, Sanitised(std::string("menu-") +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + shot));
    EXPECT_TRUE(a.problems.Empty()) << "after " << shot << ":\n" << a.problems.Text();
    return a.screen;
  }

  void TearDown() override {
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", realHome_);
  }

  QTemporaryDir config_;
  QTemporaryDir home_;
  QByteArray realHome_;
  ProgramRun run_;
  QImage startUp_;
};

TEST_F(ViewMenuE2e, RightClickOpensTheMenuAndEscapeClosesIt) {
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, startUp_), "open");
  ASSERT_TRUE(run_.Keys({"Escape"}));
  // Uncovered, the chart is drawn again; the program goes on.
  Await(SameViews(startUp_), "closed");
  EXPECT_TRUE(run_.Running());
}

TEST_F(ViewMenuE2e, TheoryCurveShowsAndGoesAgain) {
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, startUp_), "open");
  ASSERT_TRUE(Xdotool(ChooseEntry(3)));
  Await(TheoryCurveOver(startUp_), "theory-on");
  // A second right click so soon after the first would be a double click.
  QThread::msleep(600);
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, startUp_), "open-again");
  ASSERT_TRUE(Xdotool(ChooseEntry(3)));
  Await(SameViews(startUp_), "theory-off");
}

// The Menu key on the focused slider, and Shift+F10, open the views' menu
// over the chart (not the slider's own).
TEST_F(ViewMenuE2e, KeyboardOpensTheSameMenu) {
  constexpr QPoint kKeyboardMenu{8 + 24, 8 + 24};
  for (const char* key : {"Menu", "shift+F10"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(run_.Keys({key}));
    Await(MenuAt(kKeyboardMenu, startUp_), std::string("open-") + key);
    ASSERT_TRUE(Xdotool(ChooseEntry(3)));
    Await(TheoryCurveOver(startUp_), std::string("theory-on-") + key);
    ASSERT_TRUE(run_.Keys({key}));
    Await(MenuAt(kKeyboardMenu, startUp_), std::string("open-again-") + key);
    ASSERT_TRUE(Xdotool(ChooseEntry(3)));
    Await(SameViews(startUp_), std::string("theory-off-") + key);
  }
}

// "Bild speichern …": Qt's own file dialog, a path typed into it, Enter; the
// PNG holds the views as the window showed them when the entry was chosen.
TEST_F(ViewMenuE2e, SavePictureWritesThePngOfTheViews) {
  ASSERT_TRUE(run_.Keys({"End"}));
  const QImage before = Await([](const QImage& s) { return CheckChart(s, kDesign, kMaxPathDiff); }, "end");
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, before), "open");
  ASSERT_TRUE(Xdotool(ChooseEntry(2)));

  // Wait for the dialog, by its title.
  QString dialog;
  QElapsedTimer timer;
  timer.start();
  while (dialog.isEmpty() && timer.elapsed() < 30000) {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Bild speichern$"});
    search.waitForFinished(20000);
    dialog = QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).value(0);
    if (dialog.isEmpty()) QThread::msleep(50);
  }
  ASSERT_FALSE(dialog.isEmpty()) << "no dialog \"Bild speichern\"";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("unterricht.png");
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", dialog}));
  ASSERT_TRUE(Xdotool({"key", "ctrl+a"}));
  ASSERT_TRUE(Xdotool({"type", "--delay", "10", file}));
  ASSERT_TRUE(Xdotool({"key", "Return"}));
  timer.restart();
  while (!QFileInfo::exists(file) && timer.elapsed() < 30000) QThread::msleep(50);
  ASSERT_TRUE(QFileInfo::exists(file)) << "no file " << file.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"unterricht.png"});

  // The client area, at the screen's resolution: one block per pixel.
  const QImage saved(file);
  ASSERT_FALSE(saved.isNull());
  const int k = Options().scale;
  ASSERT_EQ(saved.size(), QSize(1032 * k, 776 * k));
  QImage client(1032, 776, QImage::Format_RGB32);
  for (int y = 0; y < 776; ++y) {
    for (int x = 0; x < 1032; ++x) client.setPixel(x, y, saved.pixel(x * k, y * k));
  }
  // As a screen: the window's client area starts at (-4, -4).
  QImage asScreen(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) asScreen.setPixel(x, y, client.pixel(x + 4, y + 4));
  }
  SaveScreenshot(asScreen, "menu-saved-picture");
  const Problems views = SameViews(before)(asScreen);
  EXPECT_TRUE(views.Empty()) << views.Text();
  EXPECT_TRUE(run_.Running());
  // Of the program's run only Qt's file dialog keeps something: its state,
  // in QtProject.conf of the settings folder. Nothing else in the home.
  EXPECT_EQ(FilesBelow(config_.path()), QStringList{"QtProject.conf"});
  EXPECT_EQ(FilesBelow(home_.path()), QStringList{});
}

// Closing the program's own dialog, saved or not, and its message box leave
// the views as they were, as closing the menu does; only another program's
// window uncovering them has them drawn anew. The slider then moves on from
// where it was: Left after the end shows the chart up to Max - 1.
enum class Answer { Cancel, Save, SaveIntoAMissingFolder };
struct DialogCase {
  const char* name;
  Answer answer;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogClosed : public ViewMenuE2e, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogClosed, LeavesTheViewsAsTheyWere) {
  ASSERT_TRUE(run_.Keys({"End"}));
  const QImage before = Await([](const QImage& s) { return CheckChart(s, kDesign, kMaxPathDiff); }, "end");
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, before), "open");
  ASSERT_TRUE(Xdotool(ChooseEntry(2)));
  const QString dialog = AwaitSaveWindow();
  ASSERT_FALSE(dialog.isEmpty()) << "no dialog \"Bild speichern\"";
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", dialog}));
  QTemporaryDir dir;
  const QString file = dir.filePath(GetParam().answer == Answer::Save ? "bild.png" : "fehlt/bild.png");
  if (GetParam().answer == Answer::Cancel) {
    ASSERT_TRUE(Xdotool({"key", "Escape"}));
  } else {
    ASSERT_TRUE(Xdotool({"key", "ctrl+a"}));
    ASSERT_TRUE(Xdotool({"type", "--delay", "10", file}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
  }
  if (GetParam().answer == Answer::SaveIntoAMissingFolder) {
    const QString box = AwaitSaveWindow(dialog);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    SaveScreenshot(GrabScreen(), "menu-message-box");
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", box}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
  }
  ASSERT_TRUE(AwaitNoSaveWindow()) << "the dialog is still shown";
  ASSERT_TRUE(run_.FocusWindow());
  ASSERT_TRUE(run_.Keys({"Left"}));
  Await([](const QImage& s) { return CheckChart(s, kDesign, kMaxPathDiff - 1); }, "left");
  EXPECT_EQ(QFileInfo::exists(file), GetParam().answer == Answer::Save);
  EXPECT_TRUE(run_.Running());
}

INSTANTIATE_TEST_SUITE_P(E2e, DialogClosed,
                         ::testing::Values(DialogCase{"cancelled", Answer::Cancel}, DialogCase{"saved", Answer::Save},
                                           DialogCase{"message_box", Answer::SaveIntoAMissingFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewMenuE2e, PlayBuildsTheWholeChartAndAKeyStopsIt) {
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, startUp_), "open");
  ASSERT_TRUE(Xdotool(ChooseEntry(4)));
  Await([](const QImage& s) { return CheckChart(s, kDesign, kMaxPathDiff); }, "played", 30000);

  // Again from the start (at the end it starts from 0), stopped by a key.
  ASSERT_TRUE(Xdotool(RightClickAt(kChartPoint)));
  Await(MenuAt(kChartPoint, startUp_), "open-again");
  ASSERT_TRUE(Xdotool(ChooseEntry(4)));
  // The key goes in once the chart is seen on its way, past 0 and short of
  // the end.
  int seen = -1;
  const Awaited playing = WaitForScreen(
      [&](const QImage& s) {
        seen = ChartPathDifference(s, kDesign, kMaxPathDiff);
        Problems p;
        if (seen < 1 || seen >= kMaxPathDiff) p.Add("not on its way: the chart is at " + std::to_string(seen));
        return p;
      },
      30000);
  ASSERT_TRUE(playing.problems.Empty()) << playing.problems.Text();
  ASSERT_TRUE(run_.Keys({"shift"}));
  // Stopped: half a second without a change, which a play makes 30 steps in.
  QImage stopped;
  QImage later;
  Problems same;
  QElapsedTimer timer;
  timer.start();
  do {
    stopped = WaitForStableScreen();
    QThread::msleep(500);
    later = GrabScreen();
    same = SameViews(stopped)(later);
  } while (!same.Empty() && timer.elapsed() < 30000);
  SaveScreenshot(later, "menu-play-stopped");
  EXPECT_TRUE(same.Empty()) << "still playing:\n" << same.Text();
  const int at = ChartPathDifference(later, kDesign, kMaxPathDiff);
  EXPECT_GE(at, seen) << "the chart of a path difference from where it was seen on";
  EXPECT_LT(at, kMaxPathDiff) << "it played to the end";
}

// Qt's options for the look are honoured: the control named is drawn
// otherwise than in the program's own look, and the views stay as they are.
struct LookCase {
  const char* name;
  QStringList arguments;  // "%1": a style sheet file
  QRect changes;          // [client px]
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class QtLookOptions : public ::testing::TestWithParam<LookCase> {};

TEST_P(QtLookOptions, AreHonoured) {
  QImage plain;
  {
    ProgramRun run;
    std::string whyNot;
    ASSERT_TRUE(run.Start(FirstDrawing, &whyNot)) << whyNot;
    plain = WaitForStableScreen();
  }
  QElapsedTimer gone;
  gone.start();
  while (!VisibleWindows("^Interferenz an Gitter").isEmpty() && gone.elapsed() < 30000) QThread::msleep(50);
  QTemporaryDir dir;
  const QString sheet = dir.filePath("rot.qss");
  {
    QFile f(sheet);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QPushButton { background: rgb(255, 0, 0); }\n");
  }
  QStringList arguments;
  for (const QString& a : GetParam().arguments) arguments << QString(a).replace("%1", sheet);
  ProgramRun run;
  std::string whyNot;
  ASSERT_TRUE(run.Start(FirstDrawing, &whyNot, arguments)) << whyNot;
  const QImage looked = WaitForStableScreen();
  SaveScreenshot(looked, std::string("qt-look-") + GetParam().name);
  const QRect r = GetParam().changes;
  int changed = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      changed += ColourAt(looked, ClientToScreen(x, y)) != ColourAt(plain, ClientToScreen(x, y));
    }
  }
  EXPECT_GT(changed, 50) << "drawn as in the program's own look";
  const Problems views = FirstDrawing(looked);
  EXPECT_TRUE(views.Empty()) << views.Text();
}

INSTANTIATE_TEST_SUITE_P(
    E2e, QtLookOptions,
    ::testing::Values(LookCase{"style", {"-style", "windows"}, {688, 720, 93, 25}},          // Button1
                      LookCase{"style_sheet", {"-stylesheet", "%1"}, {688, 720, 93, 25}},    // Button1
                      LookCase{"reverse", {"-reverse"}, {580, 668, 81, 20}}),              // RadioButton1
    [](const auto& info) { return std::string(info.param.name); });

// Where the window manager put the window's client area, in the 1024 x 768
// coordinates of the screenshots; on a bare server that is (-4, -4).
QPoint ClientOrigin(const QString& window) {
  QProcess p;
  p.start("xwininfo", {"-id", window});
  p.waitForFinished(20000);
  QPoint origin(-4, -4);
  for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n')) {
    const QString l = line.trimmed();
    if (l.startsWith("Absolute upper-left X:")) origin.setX(l.section(':', 1).trimmed().toInt());
    if (l.startsWith("Absolute upper-left Y:")) origin.setY(l.section(':', 1).trimmed().toInt());
  }
  return origin / Options().scale;
}

// The screen as a bare server would show the window: moved so that the
// client area starts at (-4, -4), which the checks of the views expect.
ScreenCheck OnClient(const ScreenCheck& check, QPoint origin) {
  return [=](const QImage& s) { return check(s.copy(origin.x() + 4, origin.y() + 4, s.width(), s.height())); };
}

// A lesson step from the command line, as a desktop launcher starts it: the
// chart built up to the path difference once the window is drawn, also when
// a window manager has it drawn more than once.
struct LaunchCase {
  const char* name;
  QStringList arguments;
  ModelCase settings;
  int pathDifference;
  int timeoutMs;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, StartsWithTheLessonStep) {
  const LaunchCase& c = GetParam();
  ProgramRun run;
  std::string whyNot;
  ASSERT_TRUE(run.Start([](const QImage&) { return Problems(); }, &whyNot, c.arguments)) << whyNot;
  const QPoint origin = ClientOrigin(run.Window());
  const ScreenCheck chart = [&](const QImage& s) { return CheckChart(s, c.settings, c.pathDifference); };
  Awaited a = WaitForScreen(OnClient(chart, origin), c.timeoutMs);
  SaveScreenshot(a.screen, std::string("launch-") + c.name);
  EXPECT_TRUE(a.problems.Empty()) << a.problems.Text();
  // Still so once the window manager is done with the new window.
  QThread::msleep(500);
  const Problems later = OnClient(chart, origin)(GrabScreen());
  EXPECT_TRUE(later.Empty()) << later.Text();
  EXPECT_TRUE(run.Running());
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Launch,
    ::testing::Values(LaunchCase{"single_slit_at_200",
                                 {"--mode", "single", "--wavelength", "100", "--path-difference", "200"},
                                 {Mode::SingleSlit, 4, 25, 100}, 200, 30000},
                      LaunchCase{"multiple_slit_at_484",
                                 {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "484"},
                                 {Mode::MultipleSlit, 3, 40, 120}, 484, 30000},
                      LaunchCase{"play", {"--slits", "5", "--play"}, {Mode::IdealGrating, 5, 25, 120}, 484, 30000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
