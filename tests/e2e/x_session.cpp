// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_session.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Caps only the stored texts; the total goes on counting past it, so a screen full of differences
// still gives a short report.
constexpr int kShownProblems = 12;
// xdotool matches this as a pattern anywhere in a title, so a title with more text after it is
// found too.
constexpr const char* kWindowTitle = "Interferenz an Gitter";

int& ScreenshotCounter() {
  static int n = 0;
  return n;
}

// The last grab as the screen holds it, saved beside each picture on a
// scaled screen so that one can look at the real pixels.
QImage& LastDeviceGrab() {
  // Null until GrabScreen runs with a scale above 1, then replaced by each such grab.
  // SaveScreenshot pairs its picture with whatever is here, so save before grabbing again.
  static QImage grab;
  return grab;
}
}  // namespace

DriverOptions& Options() {
  static DriverOptions options;
  return options;
}

void Problems::Add(const std::string& message) {
  if (static_cast<int>(shown_.size()) < kShownProblems) shown_.push_back(message);
  ++count_;
}

void Problems::Append(const Problems& other) {
  // With 10 messages here and 20 in the other, 12 of them shown, Add stores 2 more and brings the
  // count to 22; the line below adds the 8 unshown ones, giving 30.
  for (const std::string& m : other.shown_) Add(m);
  // Messages beyond the other's shown ones still count.
  count_ += other.count_ - static_cast<int>(other.shown_.size());
}

std::string Problems::Text() const {
  std::string text;
  for (const std::string& m : shown_) text += "  " + m + "\n";
  if (count_ > static_cast<int>(shown_.size())) {
    text += "  ... " + std::to_string(count_ - static_cast<int>(shown_.size())) + " more\n";
  }
  return text;
}

QRgb ColourAt(const QImage& screen, QPoint p) {
  if (!screen.rect().contains(p)) return 0x1000000;  // no colour matches it
  // An RGB32 pixel reads back with alpha 0xFF; without the mask it would never equal constants
  // such as kBlack.
  return screen.pixel(p) & 0xFFFFFFu;
}

std::string ColourName(QRgb c) {
  if (c > 0xFFFFFF) return "off-screen";
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c));
  return text;
}

namespace {
// Takes one device pixel per k x k block: with k = 2, a 2048 x 1536 grab becomes 1024 x 768 and
// logical (3, 5) comes from device (6, 10). A second pass then marks uneven blocks inside the
// crisp areas.
QImage Unscaled(const QImage& device, int k) {
  QImage logical(device.width() / k, device.height() / k, QImage::Format_RGB32);
  for (int y = 0; y < logical.height(); ++y) {
    for (int x = 0; x < logical.width(); ++x) logical.setPixel(x, y, device.pixel(x * k, y * k));
  }
  for (const QRect& area : Options().crispAreas) {
    // Clipping keeps the reads and writes inside both pictures; an area wholly outside becomes
    // empty and its loops do not run.
    const QRect a = area & logical.rect();
    for (int y = a.top(); y <= a.bottom(); ++y) {
      for (int x = a.left(); x <= a.right(); ++x) {
        const QRgb c = device.pixel(x * k, y * k);
        bool uniform = true;
        for (int dy = 0; dy < k && uniform; ++dy) {
          for (int dx = 0; dx < k && uniform; ++dx) uniform = device.pixel(x * k + dx, y * k + dy) == c;
        }
        if (!uniform) logical.setPixel(x, y, kNotCrisp);
      }
    }
  }
  return logical;
}
}  // namespace

QImage GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // A null picture contains no point, so ColourAt reports every position in it as off-screen.
  if (!screen) return {};
  QImage device = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  if (Options().scale <= 1) return device;
  LastDeviceGrab() = device;
  return Unscaled(device, Options().scale);
}

void ClearScreenshots() {
  // An empty folder option turns screenshots off, here and in SaveScreenshot.
  if (Options().screenshotDir.isEmpty()) return;
  QDir dir(Options().screenshotDir);
  dir.mkpath(".");
  for (const QString& old : dir.entryList({"*.png"}, QDir::Files)) dir.remove(old);
}

void SaveScreenshot(const QImage& screen, const std::string& name) {
  const QString dir = Options().screenshotDir;
  if (dir.isEmpty()) return;
  // Counted before saving, so a failed save still uses up its number, and the device picture below
  // shares it.
  const int n = ++ScreenshotCounter();
  const QString file = QDir(dir).filePath(QString::asprintf("%02d-", n) + QString::fromStdString(name) + ".png");
  if (!screen.save(file, "PNG")) ADD_FAILURE() << "could not save " << file.toStdString();
  if (Options().scale > 1 && !LastDeviceGrab().isNull()) {
    const QString device = QDir(dir).filePath(QString::asprintf("%02d-", n) + QString::fromStdString(name) + "-device.png");
    if (!LastDeviceGrab().save(device, "PNG")) ADD_FAILURE() << "could not save " << device.toStdString();
  }
}

QImage WindowIcon(const QString& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return {};
  xcb_connection_t* c = x11->connection();
  bool ok = false;
  // The id is read as a decimal number, the form in which xdotool search prints it.
  const auto id = static_cast<xcb_window_t>(window.toULong(&ok));
  if (!ok) return {};
  static constexpr char kName[] = "_NET_WM_ICON";
  // The argument 1 asks only for an existing atom, so a server that has never seen the name
  // answers XCB_ATOM_NONE. xcb allocates replies with malloc and leaves them to the caller, hence
  // std::free.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  // Up to 1024 x 1024 pixels and the two sizes.
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 2 + 1024 * 1024), nullptr),
      &std::free);
  // A window without the property still gets a reply, but with format 0.
  if (!property || property->format != 32) return {};
  const int n = xcb_get_property_value_length(property.get()) / 4;
  const auto* v = static_cast<const quint32*>(xcb_get_property_value(property.get()));
  if (n < 2) return {};
  const int w = static_cast<int>(v[0]), h = static_cast<int>(v[1]);
  // The sizes come from another program: the product is taken in 64 bits so that it cannot
  // overflow, and the bound keeps the copy inside the reply. A 48 x 48 icon needs 2304 values
  // after the two sizes.
  if (w <= 0 || h <= 0 || static_cast<qint64>(w) * h > n - 2) return {};
  QImage icon(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) std::memcpy(icon.scanLine(y), v + 2 + y * w, static_cast<std::size_t>(w) * 4);
  return icon;
}

bool Xdotool(const QStringList& given) {
  QStringList args = given;
  // Mouse positions are in 1024 x 768 coordinates: the middle of the block.
  for (qsizetype i = 0; Options().scale > 1 && i + 2 < args.size(); ++i) {
    if (args[i] != "mousemove") continue;
    for (qsizetype j = i + 1; j <= i + 2; ++j) {
      // With scale 2, 700 becomes 1401; with scale 3, 2101, the centre of 2100 to 2102. The two
      // coordinates must directly follow "mousemove", as any other word there would be read as 0
      // and replaced.
      args[j] = QString::number(args[j].toInt() * Options().scale + Options().scale / 2);
    }
  }
  QProcess xdotool;
  xdotool.start("xdotool", args);
  if (!xdotool.waitForStarted(20000)) {
    ADD_FAILURE() << "xdotool does not start";
    return false;
  }
  if (!xdotool.waitForFinished(60000)) {
    xdotool.kill();
    xdotool.waitForFinished(1000);
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " hangs";
    return false;
  }
  if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " failed: "
                  << QString::fromLocal8Bit(xdotool.readAllStandardError()).toStdString();
    return false;
  }
  return true;
}

// The check runs at least once, even with a timeout of 0. On timeout the result holds the last
// grab together with its own problems, so the caller can save the very picture that failed.
Awaited WaitForScreen(const ScreenCheck& check, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  Awaited result;
  for (;;) {
    QCoreApplication::processEvents();
    result.screen = GrabScreen();
    result.problems = check(result.screen);
    if (result.problems.Empty() || timer.elapsed() > timeoutMs) return result;
    QThread::msleep(20);
  }
}

QImage WaitForStableScreen(int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  QCoreApplication::processEvents();
  QImage last = GrabScreen();
  // Unchanged over three grabs in a row, 40 ms apart.
  int same = 0;
  while (timer.elapsed() <= timeoutMs) {
    QThread::msleep(40);
    QCoreApplication::processEvents();
    QImage next = GrabScreen();
    // One differing grab starts the count again. Three matches mean four equal grabs, so at least
    // 120 ms without change; on timeout the last grab is returned with no sign that it was
    // unsettled.
    same = next == last ? same + 1 : 0;
    if (same == 3) return next;
    last = std::move(next);
  }
  return last;
}

ProgramRun::ProgramRun() {
  // The program's output goes straight to the test's own output, so it cannot be read from
  // process_.
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

ProgramRun::~ProgramRun() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

bool ProgramRun::Start(const ScreenCheck& firstDrawing, std::string* whyNot, const QStringList& arguments) {
  // The pointer rests over the phasor view, away from every control. (No
  // --sync: it would wait for a motion that does not come when the pointer
  // is there already; the server applies the input in order anyway.)
  Xdotool({"mousemove", "700", "300"});
  if (Options().scale > 1) {
    // Setting an environment replaces the inherited one, so it starts as a full copy. The two
    // removed variables could also alter Qt's scaling and upset the block size Unscaled relies on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", QString::number(Options().scale));
    env.remove("QT_SCREEN_SCALE_FACTORS");
    env.remove("QT_ENABLE_HIGHDPI_SCALING");
    process_.setProcessEnvironment(env);
  }
  process_.start(Options().program, arguments);
  if (!process_.waitForStarted(30000)) {
    *whyNot = "the program does not start: " + process_.errorString().toStdString();
    return false;
  }
  QElapsedTimer timer;
  timer.start();
  // Polls until exactly one visible window matches. No match means another try after 50 ms, while
  // several end the start, since input could go to the wrong one.
  while (window_.isEmpty()) {
    if (process_.state() == QProcess::NotRunning) {
      *whyNot = "the program ended before showing its window";
      return false;
    }
    if (timer.elapsed() > 60000) {
      *whyNot = "no window titled \"Interferenz an Gitter ...\" appeared";
      return false;
    }
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", kWindowTitle});
    search.waitForFinished(20000);
    const QStringList ids = QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (ids.size() == 1) window_ = ids.front().trimmed();
    if (ids.size() > 1) {
      *whyNot = "more than one window titled \"Interferenz an Gitter ...\"";
      return false;
    }
    if (window_.isEmpty()) QThread::msleep(50);
  }
  if (!FocusWindow()) {
    *whyNot = "the window cannot take the input focus";
    return false;
  }
  Awaited first = WaitForScreen(firstDrawing, 30000);
  if (!first.problems.Empty()) {
    SaveScreenshot(first.screen, "first-drawing-missing");
    *whyNot = "the first drawing does not appear:\n" + first.problems.Text();
    return false;
  }
  return true;
}

// With --sync xdotool returns only once the window has the focus, so that following Keys calls,
// which name no window, reach it.
bool ProgramRun::FocusWindow() { return Xdotool({"windowfocus", "--sync", window_}); }

bool ProgramRun::Keys(const QStringList& keys) {
  // A short gap between keys, as a quick typist leaves.
  return Xdotool(QStringList{"key", "--delay", "5"} + keys);
}

bool ProgramRun::Running() const { return process_.state() != QProcess::NotRunning; }

bool ProgramRun::WaitForExit(int timeoutMs) {
  // waitForFinished returns false for a process that has already ended, which would look like a
  // timeout.
  if (process_.state() == QProcess::NotRunning) return true;
  return process_.waitForFinished(timeoutMs);
}

int ProgramRun::ExitCode() const { return process_.exitCode(); }

// Qt reports NormalExit before the process has ended too, so this and ExitCode mean something only
// after WaitForExit has returned true.
bool ProgramRun::ExitedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
