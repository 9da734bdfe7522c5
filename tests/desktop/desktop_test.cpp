// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on real desktops: bare X, openbox with a panel that
// reserves screen space, Weston (native Wayland and XWayland) nested in Xvfb.
// The window is found on the screenshot by its chart, whatever the window
// system did with it; the layout formulas then say where every control is.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QThread>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../e2e/x_session.hpp"
#include "../model/model_fixture.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "model/round_px.hpp"

namespace {
enum class Desktop { Bare, Openbox, Weston, XWayland };

struct Settings {
  Desktop desktop = Desktop::Bare;
  QRect workArea;     // where the whole client area must lie [screen px]
  QString panel;      // the strut panel program, to add a panel while running
  QString xDisplay;   // the program's X display where it is not the driver's
};
Settings& Given() {
  static Settings s;
  return s;
}
bool OnX() { return Given().desktop != Desktop::Weston; }
bool DriverSeesXEvents() { return Given().desktop == Desktop::Bare || Given().desktop == Desktop::Openbox; }

// The window as the screenshot shows it: the two views, and from their sizes
// the Width and Height the layout formulas were given.
struct Window {
  QRect paintBox1, paintBox2;  // [screen px]
  int w = 0, h = 0;            // the formulas' Width and Height
  QPoint client;               // the client area's top-left [screen px]
  QPoint At(int x, int y) const { return client + QPoint(x, y); }
  // The lowest and rightmost corner that a control reaches [client px]: the
  // bottom of Button1 and the right end of Label3.
  QPoint ControlsExtent() const { return {w / 2 + 172 + 52 + 83, h - 56 + 25}; }
  int MaxPathDiff() const { return w / 2 + 16 - 48; }
  QPoint RadioButtonCentre(int i) const { return At(w / 2 + 64 + 20, h - 108 + 10 + 22 * i); }
  QPoint Button1Centre() const { return At(w / 2 + 172 + 46, h - 56 + 12); }
  QPoint ScrollBar2Point() const { return At(200, h - 68 + 8); }
  QPoint BareBackground() const { return At(w / 2 + 172 + 120, h - 56 + 12); }
};

// The design settings, and the two other modes with the design's fields.
const ModelCase kDesign{Mode::IdealGrating, 4, 25, 120};
const ModelCase kSingle{Mode::SingleSlit, 4, 25, 120};
const ModelCase kMultiple{Mode::MultipleSlit, 4, 25, 120};

bool ChartInk(QRgb c) { return c == kWhite || c == kBlack; }

std::optional<Window> FindWindowOnRow(const QImage& s, int y) {
  for (int x = 1; x + 200 < s.width(); ++x) {
    if (ColourAt(s, {x, y}) != kWhite || ChartInk(ColourAt(s, {x - 1, y}))) continue;
    bool run = true;
    for (int k = 0; k < 200 && run; ++k) run = ChartInk(ColourAt(s, {x + k, y}));
    if (!run) continue;
    // Away from the captions and the tick labels.
    const int cx = x + 150;
    int top = y, bottom = y, right = cx;
    while (ChartInk(ColourAt(s, {cx, top - 1}))) --top;
    while (ChartInk(ColourAt(s, {cx, bottom + 1}))) ++bottom;
    while (ChartInk(ColourAt(s, {right + 1, y}))) ++right;
    Window v;
    v.paintBox1 = QRect(QPoint(x, top), QPoint(right, bottom));
    v.w = 2 * v.paintBox1.width();
    v.h = v.paintBox1.height() + 140;
    v.client = v.paintBox1.topLeft() - QPoint(8, 8);
    v.paintBox2 = QRect(v.At(v.paintBox1.width() + 16, 8), QSize(v.w / 2 - 30, v.paintBox1.height()));
    if (v.paintBox1.width() < 300 || v.paintBox1.height() < 150) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

// Across the middle of the screen, or of its upper half for a window that
// does not fill it.
std::optional<Window> FindWindow(const QImage& s) {
  if (std::optional<Window> v = FindWindowOnRow(s, s.height() / 2)) return v;
  return FindWindowOnRow(s, s.height() / 4);
}

std::vector<int> Heights(const ModelCase& m, int scale, int upTo) {
  SetUpModel(m, scale);
  std::vector<int> h;
  for (int x = 0; x <= upTo; ++x) h.push_back(RoundPx(Intensity(x)));
  return h;
}

// Columns 0 .. d of the chart with the model's heights, nothing right of d.
Problems CheckChart(const QImage& s, const Window& v, const ModelCase& m, int d) {
  Problems p;
  const int b = v.paintBox1.height() - 37;
  const int scale = b - 20;
  const int max = v.MaxPathDiff();
  const std::vector<int> h = Heights(m, scale, max);
  auto at = [&](int x, int y) { return ColourAt(s, v.paintBox1.topLeft() + QPoint(x, y)); };
  auto isTick = [&](int px) {
    for (long long k = 1; (k * m.lambda) / 2 <= max; ++k) {
      if (px == (k * m.lambda) / 2 + 16) return true;
    }
    return false;
  };
  for (int x = 1; x <= max; ++x) {
    const int px = x + 16;
    const std::string where = "column " + std::to_string(x);
    if (x > d) {
      if (!isTick(px) && at(px, b - 1) != kWhite) p.Add(where + " is drawn, want only up to " + std::to_string(d));
      continue;
    }
    if (h[x] == 0) continue;
    if (at(px, b - h[x]) != kBlack || at(px, b - 1) != kBlack) {
      p.Add(where + ": no black from row " + std::to_string(b - h[x]) + " down");
    }
    const int above = b - h[x] - 1;
    const bool nearTick = px <= 19 && above >= b - scale - 1 && above <= b - scale + 1;
    if (above >= 16 && !nearTick && !(isTick(px) && above >= b - 4) && at(px, above) != kWhite) {
      p.Add(where + ": row " + std::to_string(above) + " above the column is not white");
    }
  }
  return p;
}

// The red resultant ends at the rounded end of the chain for d.
Problems CheckResultant(const QImage& s, const Window& v, const ModelCase& m, int d) {
  Problems p;
  SetUpModel(m, v.paintBox1.height() - 57);
  const int width = v.paintBox2.width();
  State.PhasorOriginX = width / 6;
  State.PhasorOriginY = v.paintBox2.height() / 2;
  State.ChainLength = width - State.PhasorOriginX - State.PhasorOriginX / 2;
  const ChainEnd end = PhasorWalk(d, NoReport{});
  const QPoint tip(RoundPx(end.x), RoundPx(end.y));
  if (tip == QPoint(State.PhasorOriginX, State.PhasorOriginY)) return p;
  if (ColourAt(s, v.paintBox2.topLeft() + tip) != kRed) p.Add("no red resultant tip in PaintBox2");
  return p;
}

QRect WorkArea() {
  if (!Given().workArea.isNull()) return Given().workArea;
  const QImage s = GrabScreen();
  return s.rect();
}

Problems CheckInWorkArea(const Window& v) {
  Problems p;
  // PaintBox1 and ScrollBar1 start 8 px in from the client's left, the
  // views 8 px down from its top.
  const QRect controls(v.At(8, 8), v.client + v.ControlsExtent() - QPoint(1, 1));
  const QRect area = WorkArea();
  if (!area.contains(controls)) {
    p.Add("controls at (" + std::to_string(controls.left()) + ", " + std::to_string(controls.top()) + ") .. (" +
          std::to_string(controls.right()) + ", " + std::to_string(controls.bottom()) + ") leave the work area (" +
          std::to_string(area.left()) + ", " + std::to_string(area.top()) + ") .. (" + std::to_string(area.right()) +
          ", " + std::to_string(area.bottom()) + ")");
  }
  return p;
}

using WindowCheck = std::function<Problems(const QImage&, const Window&)>;

struct Seen {
  QImage screen;
  std::optional<Window> window;
  Problems problems;
};

Seen Await(const WindowCheck& check, const std::string& shot, int timeoutMs = 30000) {
  Seen seen;
  Awaited a = WaitForScreen(
      [&](const QImage& s) {
        Problems p;
        seen.window = FindWindow(s);
        if (!seen.window) {
          p.Add("the views are not on the screen");
          return p;
        }
        return check(s, *seen.window);
      },
      timeoutMs);
  seen.screen = a.screen;
  seen.problems = a.problems;
  SaveScreenshot(a.screen, shot);
  return seen;
}

WindowCheck ChartAt(const ModelCase& m, int d) {
  return [=](const QImage& s, const Window& v) {
    Problems p = CheckChart(s, v, m, d);
    p.Append(CheckResultant(s, v, m, d));
    return p;
  };
}

WindowCheck Fully(const ModelCase& m) {
  return [=](const QImage& s, const Window& v) { return ChartAt(m, v.MaxPathDiff())(s, v); };
}

QStringList ClickAt(QPoint p, int button = 1) {
  return {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", QString::number(button)};
}

// An X window of the driver's own that covers part of the chart.
class Cover : public QRasterWindow {
 public:
  explicit Cover(const QRect& where) {
    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    setGeometry(where);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 0, 255)); }
};

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void SetFocusToPointerRoot() {
  xcb_connection_t* c = Connection();
  ASSERT_NE(c, nullptr);
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip: it is done
}

// Whether the window manager has the X window maximised (_NET_WM_STATE).
bool Maximised(const QString& window) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  auto atom = [c](const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  const xcb_atom_t vertical = atom("_NET_WM_STATE_MAXIMIZED_VERT");
  const xcb_atom_t horizontal = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window.toUInt(), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  int found = 0;
  for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
    found += states[i] == vertical || states[i] == horizontal;
  }
  return found == 2;
}

// The client area of the X window [screen px], as the X server has it.
// The window manager's frame around the client area [px]: left, right, top,
// bottom (_NET_FRAME_EXTENTS); none where it says nothing.
QMargins FrameExtents(const QString& window) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  const char name[] = "_NET_FRAME_EXTENTS";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
  if (!atom) return {};
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window.toUInt(), atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
      &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return {};
  const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

QRect ClientGeometry(const QString& window) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  const xcb_window_t w = window.toUInt();
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
  if (!g) return {};
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, g->root, 0, 0), nullptr), &std::free);
  if (!t) return {};
  return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

class Program {
 public:
  Program() { process_.setProcessChannelMode(QProcess::ForwardedChannels); }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  void Start(const QStringList& arguments = {}, const QStringList& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& e : environment) env.insert(e.section('=', 0, 0), e.section('=', 1));
    switch (Given().desktop) {
      case Desktop::Weston:
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.remove("DISPLAY");
        break;
      case Desktop::XWayland:
        // The program decides itself: Wayland first, which it cannot use
        // here, then the compositor's X server.
        env.remove("QT_QPA_PLATFORM");
        env.insert("DISPLAY", Given().xDisplay);
        break;
      default:
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
    }
    process_.setProcessEnvironment(env);
    process_.start(Options().program, arguments);
    ASSERT_TRUE(process_.waitForStarted(30000));
  }
  // The program's X window, for the tests that act on it from outside.
  QString XWindow() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
      QProcess search;
      search.start("xdotool", {"search", "--onlyvisible", "--name", "Interferenz an Gitter"});
      search.waitForFinished(20000);
      const QString id = QString::fromLocal8Bit(search.readAllStandardOutput()).trimmed();
      if (!id.isEmpty() && !id.contains('\n')) return id;
      QThread::msleep(50);
    }
    return {};
  }
  bool WaitForExit(int ms) { return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms); }
  int ExitCode() const { return process_.exitCode(); }
  bool Running() const { return process_.state() != QProcess::NotRunning; }

 private:
  QProcess process_;
};

std::string Name(const std::string& what) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->name()) + "-" + what;
}

class OnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    Xdotool({"mousemove", "0", "0"});
    // As after the X server's start: the keys go where the pointer is.
    if (kiosk_) SetFocusToPointerRoot();
    // The window of the test before must be gone, or it would be taken for
    // this one's.
    const Awaited gone = WaitForScreen([](const QImage& s) {
      Problems p;
      if (FindWindow(s)) p.Add("a window of an earlier run is still shown");
      return p;
    });
    ASSERT_TRUE(gone.problems.Empty()) << gone.problems.Text();
    program_.Start(arguments_);
    if (HasFatalFailure()) return;
    // The window system may place the window more than once (XWayland maps
    // it first and maximises it then): the start is the stable end of that.
    start_ = Await(
        [this](const QImage& s, const Window& v) {
          Problems p = CheckInWorkArea(v);
          p.Append(ChartAt(startSettings_, startPathDifference_)(s, v));
          return p;
        },
        Name("start"), 60000);
    ASSERT_TRUE(start_.problems.Empty()) << start_.problems.Text();
    start_.screen = WaitForStableScreen();
    const std::optional<Window> settled = FindWindow(start_.screen);
    ASSERT_TRUE(settled.has_value());
    window_ = *settled;
    // The keyboard focus, as a user gives it: a click on the window's bare
    // background (without a window manager, nobody gives it).
    if (kiosk_) {
      // Nothing gives it the focus; the pointer lies over the window.
    } else if (Given().desktop == Desktop::Bare) {
      ASSERT_TRUE(Xdotool({"windowfocus", "--sync", program_.XWindow()}));
    } else {
      ASSERT_TRUE(Xdotool(ClickAt(window_.BareBackground())));
    }
  }

  // Bare X as a kiosk has it: the X focus at PointerRoot, no window focused.
  bool kiosk_ = false;
  // What the program is started with, and what its settled window shows.
  QStringList arguments_;
  ModelCase startSettings_ = kDesign;
  int startPathDifference_ = 0;
  Program program_;
  Seen start_;
  Window window_;
};

// A lesson step as a desktop launcher starts it: the chart built up to the
// path difference, though the window system has the new window laid out and
// drawn more than once.
class LessonStep : public OnDesktop {
 protected:
  LessonStep() {
    arguments_ = {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "200"};
    startSettings_ = {Mode::MultipleSlit, 3, 40, 120};
    startPathDifference_ = 200;
  }
};

TEST_F(LessonStep, IsShownOnceTheWindowHasSettled) {
  const Problems settled = ChartAt(startSettings_, startPathDifference_)(start_.screen, window_);
  EXPECT_TRUE(settled.Empty()) << settled.Text();
  QThread::msleep(500);
  const Problems later = ChartAt(startSettings_, startPathDifference_)(GrabScreen(), window_);
  EXPECT_TRUE(later.Empty()) << later.Text();
  EXPECT_TRUE(program_.Running());
}

TEST_F(OnDesktop, EveryControlIsInTheWorkAreaAndWorks) {
  EXPECT_TRUE(CheckInWorkArea(window_).Empty()) << CheckInWorkArea(window_).Text();
  // Filling it, not only lying inside: the client's bottom edge, 4 px below
  // Button1, is the work area's, or at most a frame's border above it.
  if (Given().desktop != Desktop::Bare) {
    const int clientBottom = window_.client.y() + window_.h - 27;
    EXPECT_LE(clientBottom, WorkArea().bottom() + 1);
    EXPECT_GE(clientBottom, WorkArea().bottom() + 1 - 8);
  }
  // The formulas' proportions: the phasor view as high as the chart and 30 px
  // narrower, 8 px to its right, white up to its edges.
  const QImage& s = start_.screen;
  const QRect& p2 = window_.paintBox2;
  for (const QPoint& inside : {p2.topLeft(), p2.topRight(), p2.bottomLeft(), p2.bottomRight()}) {
    EXPECT_EQ(ColourAt(s, inside), kWhite) << "PaintBox2 corner " << inside.x() << ", " << inside.y();
  }
  for (const QPoint& outside : {p2.topLeft() - QPoint(1, 0), p2.topRight() + QPoint(1, 0),
                                p2.bottomLeft() + QPoint(0, 1), p2.bottomRight() + QPoint(1, 1)}) {
    EXPECT_FALSE(ChartInk(ColourAt(s, outside))) << "beside PaintBox2 " << outside.x() << ", " << outside.y();
  }

  ASSERT_TRUE(Xdotool({"key", "End"}));
  Seen full = Await(Fully(kDesign), Name("end"));
  EXPECT_TRUE(full.problems.Empty()) << full.problems.Text();

  ASSERT_TRUE(Xdotool(ClickAt(window_.RadioButtonCentre(1))));
  Seen single = Await(ChartAt(kSingle, 0), Name("single-slit"));
  EXPECT_TRUE(single.problems.Empty()) << single.problems.Text();
  ASSERT_TRUE(Xdotool({"key", "End"}));
  Seen singleFull = Await(Fully(kSingle), Name("single-slit-end"));
  EXPECT_TRUE(singleFull.problems.Empty()) << singleFull.problems.Text();

  ASSERT_TRUE(Xdotool(ClickAt(window_.RadioButtonCentre(2))));
  Seen multiple = Await(ChartAt(kMultiple, 0), Name("multiple-slit"));
  EXPECT_TRUE(multiple.problems.Empty()) << multiple.problems.Text();

  ASSERT_TRUE(Xdotool(ClickAt(window_.Button1Centre())));
  EXPECT_TRUE(program_.WaitForExit(30000)) << "Ende did not end the program";
  EXPECT_EQ(program_.ExitCode(), 0);
}

TEST_F(OnDesktop, EscapeEnds) {
  ASSERT_TRUE(Xdotool({"key", "Escape"}));
  EXPECT_TRUE(program_.WaitForExit(30000)) << "Esc did not end the program";
  EXPECT_EQ(program_.ExitCode(), 0);
}

// A popup of the program's own over the chart leaves it as it was; the
// window of another program uncovering it runs the repaint's reset.
TEST_F(OnDesktop, PopupsKeepTheChartOtherWindowsReset) {
  if (Given().desktop == Desktop::XWayland) {
    // Weston 10 gives an X popup neither the keys nor the click beside it
    // that would close it.
    GTEST_SKIP() << "XWayland popups cannot be closed under Weston";
  }
  ASSERT_TRUE(Xdotool({"key", "End"}));
  Seen full = Await(Fully(kDesign), Name("end"));
  ASSERT_TRUE(full.problems.Empty()) << full.problems.Text();
  const QImage before = full.screen.copy(window_.paintBox1);

  ASSERT_TRUE(Xdotool(ClickAt(window_.ScrollBar2Point(), 3)));
  Seen menu = Await(
      [&](const QImage& s, const Window& v) {
        Problems p;
        if (s.copy(v.paintBox1) == before) p.Add("no context menu over the chart");
        return p;
      },
      Name("context-menu"));
  ASSERT_TRUE(menu.problems.Empty()) << menu.problems.Text();
  // Closed as a user closes it, by a click beside it (Esc does not reach
  // popups on XWayland under Weston).
  ASSERT_TRUE(Xdotool(ClickAt(window_.BareBackground())));
  // Long enough for any repaint to arrive; the reset would show at once.
  QThread::msleep(500);
  const QImage after = WaitForStableScreen();
  SaveScreenshot(after, Name("menu-closed"));
  EXPECT_EQ(after.copy(window_.paintBox1), before) << "closing the context menu changed the chart";
  EXPECT_TRUE(program_.Running());

  if (!DriverSeesXEvents()) return;  // a compositor keeps what lies under other windows
  {
    Cover cover(QRect(window_.paintBox1.topLeft() + QPoint(100, 100), QSize(200, 150)));
    cover.show();
    Seen covered = Await(
        [&](const QImage& s, const Window&) {
          Problems p;
          if (ColourAt(s, window_.paintBox1.topLeft() + QPoint(200, 175)) != 0x0000FF) p.Add("not covered yet");
          return p;
        },
        Name("covered"));
    ASSERT_TRUE(covered.problems.Empty()) << covered.problems.Text();
  }
  Seen uncovered = Await(ChartAt(kDesign, 0), Name("uncovered"));
  EXPECT_TRUE(uncovered.problems.Empty()) << uncovered.problems.Text();
}

TEST_F(OnDesktop, EndsWhenItsWindowIsDestroyed) {
  if (!OnX()) GTEST_SKIP() << "a Wayland compositor can only ask a window to close";
  if (Given().desktop == Desktop::XWayland) GTEST_SKIP() << "the program's X server is not the driver's";
  const QString id = program_.XWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(Xdotool({"windowclose", id}));
  EXPECT_TRUE(program_.WaitForExit(30000)) << "still running without its window";
}

// Restored from the minimised state, the views are drawn anew for path
// difference 0, as after any repaint.
TEST_F(OnDesktop, RestoringFromMinimisedResets) {
  if (Given().desktop != Desktop::Openbox) GTEST_SKIP() << "needs a window manager the driver can ask";
  ASSERT_TRUE(Xdotool({"key", "End"}));
  ASSERT_TRUE(Await(Fully(kDesign), Name("end")).problems.Empty());
  const QString id = program_.XWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(Xdotool({"windowminimize", "--sync", id}));
  const Awaited hidden = WaitForScreen([](const QImage& s) {
    Problems p;
    if (FindWindow(s)) p.Add("the window is still shown");
    return p;
  });
  SaveScreenshot(hidden.screen, Name("minimised"));
  ASSERT_TRUE(hidden.problems.Empty()) << hidden.problems.Text();
  ASSERT_TRUE(Xdotool({"windowactivate", "--sync", id}));
  Seen restored = Await(ChartAt(kDesign, 0), Name("restored"));
  EXPECT_TRUE(restored.problems.Empty()) << restored.problems.Text();
}

// A panel added while the program runs shrinks the work area: the window
// follows and is laid out and drawn anew for the space it has, with the
// chart built up again to where it was.
TEST_F(OnDesktop, FollowsTheWorkArea) {
  if (Given().desktop != Desktop::Openbox) GTEST_SKIP() << "needs a window manager and the strut panel";
  ASSERT_TRUE(Xdotool({"key", "End"}));
  ASSERT_TRUE(Await(Fully(kDesign), Name("end")).problems.Empty());

  // The work area of the tests after this one is the one without the panel.
  struct Restore {
    QRect area = Given().workArea;
    ~Restore() { Given().workArea = area; }
  } restore;
  QProcess panel;
  panel.start(Given().panel, {"top", "40"});
  ASSERT_TRUE(panel.waitForStarted(20000));
  QRect area = WorkArea();
  area.setTop(area.top() + 40);
  Given().workArea = area;
  Seen moved = Await(
      [&](const QImage& s, const Window& v) {
        Problems p = CheckInWorkArea(v);
        if (p.Empty()) p.Append(Fully(kDesign)(s, v));
        return p;
      },
      Name("top-panel-added"));
  EXPECT_TRUE(moved.problems.Empty()) << moved.problems.Text();
  if (moved.window) {
    EXPECT_LT(moved.window->h, window_.h);
  }
  ASSERT_TRUE(Xdotool({"key", "End"}));
  if (moved.window) {
    Seen full = Await(Fully(kDesign), Name("end-after-panel"));
    EXPECT_TRUE(full.problems.Empty()) << full.problems.Text();
  }
  panel.kill();
  panel.waitForFinished(20000);
}

// Taken out of the maximised state by the user at once, the window stays
// restored, fits into the work area with its frame, and is laid out for the
// client area it has.
TEST_F(OnDesktop, RestoredItFitsAndStaysRestored) {
  if (Given().desktop != Desktop::Openbox) GTEST_SKIP() << "needs a window manager with a title bar to click";
  const QString id = program_.XWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(Maximised(id));
  // A double click on the title bar, as a user restores a window.
  const QRect client = ClientGeometry(id);
  ASSERT_TRUE(Xdotool({"mousemove", QString::number(client.left() + 300), QString::number(client.top() - 8),
                       "click", "--repeat", "2", "--delay", "80", "1"}));
  QElapsedTimer since;
  since.start();
  Seen restored = Await(
      [&](const QImage& s, const Window& v) {
        Problems p;
        if (Maximised(id)) p.Add("still maximised");
        const QRect now = ClientGeometry(id);
        // The window's own size, which the work area has room for here.
        if (now.size() != QSize(640, 461)) p.Add("not 640 x 461 yet");
        // The frame too: its title bar, as high as above the maximised
        // window, lies above the client area; and its borders all round, as
        // the window manager says them.
        const QRect frame = now.adjusted(0, -(client.top() - WorkArea().top()), 0, 0);
        if (!WorkArea().contains(frame)) p.Add("the frame leaves the work area");
        const QRect framed = now.marginsAdded(FrameExtents(id));
        if (!WorkArea().contains(framed)) {
          p.Add("the frame's borders (" + std::to_string(framed.left()) + ", " + std::to_string(framed.top()) + ", " +
                std::to_string(framed.width()) + " x " + std::to_string(framed.height()) + ") leave the work area");
        }
        p.Append(CheckInWorkArea(v));
        // Laid out for its client area: the classic frame around it.
        if (v.w != now.width() + 8 || v.h != now.height() + 27) {
          p.Add("laid out for " + std::to_string(v.w) + " x " + std::to_string(v.h) + ", client " +
                std::to_string(now.width()) + " x " + std::to_string(now.height()));
        }
        // Every control in view: no scroll bar along the bottom edge, where
        // bars would cover the lowest button.
        if (p.Empty() && ColourAt(s, v.At(200, now.height() - 6)) != ColourAt(s, v.BareBackground())) {
          p.Add("a scroll bar along the bottom edge");
        }
        if (p.Empty()) p.Append(ChartAt(kDesign, 0)(s, v));
        return p;
      },
      Name("restored"));
  ASSERT_TRUE(restored.problems.Empty()) << restored.problems.Text();
  // Nothing maximises it again, not even in the window's first seconds.
  while (since.elapsed() < 4000) {
    ASSERT_FALSE(Maximised(id)) << "maximised again " << since.elapsed() << " ms after the restore";
    QThread::msleep(50);
  }
  const Window small = *restored.window;
  ASSERT_TRUE(Xdotool(ClickAt(small.BareBackground())));
  ASSERT_TRUE(Xdotool({"key", "End"}));
  Seen full = Await(Fully(kDesign), Name("restored-end"));
  EXPECT_TRUE(full.problems.Empty()) << full.problems.Text();
  EXPECT_EQ(full.window->w, small.w);
}

// Resized by the user (restored from the maximised state by a double click
// on the title bar, and maximised again), the window is laid out anew and
// the chart built up again: to the smaller window's Max, then back to the
// path difference it had.
TEST_F(OnDesktop, AResizeKeepsTheChart) {
  if (Given().desktop != Desktop::Openbox) GTEST_SKIP() << "needs a window manager with a title bar to click";
  const QString id = program_.XWindow();
  ASSERT_FALSE(id.isEmpty());
  ASSERT_TRUE(Maximised(id));
  ASSERT_TRUE(Xdotool({"key", "End"}));
  ASSERT_TRUE(Await(Fully(kDesign), Name("resize-end")).problems.Empty());
  const QRect client = ClientGeometry(id);
  const QStringList titleBar{"mousemove", QString::number(client.left() + 300), QString::number(client.top() - 8),
                             "click", "--repeat", "2", "--delay", "80", "1"};
  ASSERT_TRUE(Xdotool(titleBar));
  Seen smaller = Await(
      [&](const QImage& s, const Window& v) {
        Problems p;
        if (v.w >= window_.w) p.Add("not smaller yet");
        if (p.Empty()) p.Append(Fully(kDesign)(s, v));
        return p;
      },
      Name("resized-smaller"));
  EXPECT_TRUE(smaller.problems.Empty()) << smaller.problems.Text();
  // Maximised again from the title bar, where it now is.
  const QRect now = ClientGeometry(id);
  ASSERT_TRUE(Xdotool({"mousemove", QString::number(now.left() + 100), QString::number(now.top() - 8), "click",
                       "--repeat", "2", "--delay", "80", "1"}));
  Seen again = Await(
      [&](const QImage& s, const Window& v) {
        Problems p;
        if (v.w != window_.w) p.Add("not maximised again yet");
        if (p.Empty()) p.Append(ChartAt(kDesign, window_.MaxPathDiff())(s, v));
        return p;
      },
      Name("maximised-again"));
  EXPECT_TRUE(again.problems.Empty()) << again.problems.Text();
}

// A window manager that starts after the program and exits again leaves the
// window as bare X had it at the start, pixel for pixel.
TEST_F(OnDesktop, BareAgainWhenTheWindowManagerExits) {
  if (Given().desktop != Desktop::Bare) GTEST_SKIP() << "needs a screen without a window manager";
  QProcess openbox;
  openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  openbox.start("openbox", {"--sm-disable"});
  if (!openbox.waitForStarted(20000)) GTEST_SKIP() << "openbox is not installed";
  Seen managed = Await(
      [](const QImage&, const Window& v) {
        Problems p;
        if (v.client.y() <= 0) p.Add("not in a frame yet");
        return p;
      },
      Name("managed"), 60000);
  EXPECT_TRUE(managed.problems.Empty()) << managed.problems.Text();
  openbox.terminate();
  ASSERT_TRUE(openbox.waitForFinished(30000));
  Awaited bare = WaitForScreen(
      [&](const QImage& s) {
        Problems p;
        if (s != start_.screen) p.Add("the screen differs from the bare start");
        return p;
      },
      30000);
  SaveScreenshot(bare.screen, Name("window-manager-gone"));
  EXPECT_TRUE(bare.problems.Empty()) << bare.problems.Text();
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", program_.XWindow()}));
  ASSERT_TRUE(Xdotool({"key", "End"}));
  Seen full = Await(Fully(kDesign), Name("window-manager-gone-end"));
  EXPECT_TRUE(full.problems.Empty()) << full.problems.Text();
}

// Bare X as a kiosk runs it: the X focus at PointerRoot, so the keys go to
// the window under the pointer, and nothing ever focuses the window.
class Kiosk : public OnDesktop {
 protected:
  Kiosk() { kiosk_ = true; }
  void SetUp() override {
    if (Given().desktop != Desktop::Bare) GTEST_SKIP() << "the X focus at PointerRoot is bare X's";
    OnDesktop::SetUp();
  }
  // The views' menu is open over the chart.
  Problems MenuOpens(const QImage& chart, const std::string& shot) {
    return Await(
               [&](const QImage& s, const Window& v) {
                 Problems p;
                 if (s.copy(v.paintBox1) == chart) p.Add("no menu over the chart");
                 return p;
               },
               shot)
        .problems;
  }
};

TEST_F(Kiosk, EnterInAValueFieldGivesTheSliderTheKeys) {
  // Each key's press and release sent back to back.
  for (const char* key : {"Tab", "1", "0", "0", "Return", "End"}) {
    ASSERT_TRUE(Xdotool({"key", "--delay", "0", key}));
  }
  Seen full = Await(Fully({Mode::IdealGrating, 100, 25, 120}), Name("100-slits-end"));
  EXPECT_TRUE(full.problems.Empty()) << full.problems.Text();
}

TEST_F(Kiosk, TheViewsMenuOpensFromTheKeyboardAgain) {
  const QImage chart = start_.screen.copy(window_.paintBox1);
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(Xdotool({"key", "Menu"}));
    const Problems open = MenuOpens(chart, Name("menu-" + std::to_string(round)));
    ASSERT_TRUE(open.Empty()) << "round " << round << ": " << open.Text();
    // "Bild kopieren", the item the menu opens on, chosen with the keyboard.
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    Seen closed = Await(ChartAt(kDesign, 0), Name("chosen-" + std::to_string(round)));
    ASSERT_TRUE(closed.problems.Empty()) << closed.problems.Text();
  }
  ASSERT_TRUE(Xdotool({"key", "shift+F10"}));
  const Problems open = MenuOpens(chart, Name("menu-shift-f10"));
  EXPECT_TRUE(open.Empty()) << open.Text();
  ASSERT_TRUE(Xdotool({"key", "Escape"}));
  EXPECT_TRUE(program_.Running());
}

// With a scale factor that makes the screen smaller than the layout's 640 x
// 480, the window scrolls where the screen ends: maximised under a window
// manager, larger than the screen on bare X (also once a window manager that
// came has gone again). Scrolled to its bottom right corner with its scroll
// bars, as a user would, it shows "Ende", and a click on it ends the program.
struct ScaledCase {
  int scale;
  // bare X only: openbox starts after the program and exits again
  bool windowManagerCameAndWent;
};
void PrintTo(const ScaledCase& c, std::ostream* os) {
  *os << "scale " << c.scale << (c.windowManagerCameAndWent ? " after a window manager" : "");
}
class Scaled : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(Scaled, EveryControlCanBeScrolledTo) {
  const ScaledCase& c = GetParam();
  const bool bare = Given().desktop == Desktop::Bare;
  if (!bare && Given().desktop != Desktop::Openbox) GTEST_SKIP() << "bare X and a window manager that maximises";
  if (c.windowManagerCameAndWent && !bare) GTEST_SKIP() << "needs a screen without a window manager";
  const int scale = c.scale;
  Xdotool({"mousemove", "0", "0"});
  const Awaited gone = WaitForScreen([](const QImage& s) {
    Problems p;
    if (FindWindow(s)) p.Add("a window of an earlier run is still shown");
    return p;
  });
  ASSERT_TRUE(gone.problems.Empty()) << gone.problems.Text();
  Program program;
  program.Start({}, {"QT_SCALE_FACTOR=" + QString::number(scale)});
  const QString id = program.XWindow();
  ASSERT_FALSE(id.isEmpty());
  QElapsedTimer t;
  t.start();
  if (!bare) {
    while (!Maximised(id) && t.elapsed() < 30000) QThread::msleep(50);
    ASSERT_TRUE(Maximised(id));
  }
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Until the window has been drawn: the part of it the screen shows.
  auto settled = [&] {
    QRect client;
    for (QRect last; t.elapsed() < 60000; QThread::msleep(100)) {
      client = ClientGeometry(id) & screen;
      if (client == last && client.height() > 300) break;
      last = client;
    }
    return client;
  };
  QRect client = settled();
  if (c.windowManagerCameAndWent) {
    const QRect before = ClientGeometry(id);
    QProcess openbox;
    openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openbox.start("openbox", {"--sm-disable"});
    if (!openbox.waitForStarted(20000)) GTEST_SKIP() << "openbox is not installed";
    for (t.restart(); ClientGeometry(id) == before && t.elapsed() < 60000;) QThread::msleep(50);
    ASSERT_NE(ClientGeometry(id), before) << "openbox never took the window";
    openbox.terminate();
    ASSERT_TRUE(openbox.waitForFinished(30000));
    for (t.restart(); ClientGeometry(id) != before && t.elapsed() < 60000;) QThread::msleep(50);
    ASSERT_EQ(ClientGeometry(id), before) << "not bare again";
    t.restart();
    client = settled();
  }
  WaitForStableScreen();
  // In the window's own pixels: the scroll bars along the right and bottom
  // edges of what is seen, 16 px thick, with 16 px arrow buttons at their ends.
  const QSize logical(client.width() / scale, client.height() / scale);
  const QSize view(logical.width() - 16, logical.height() - 16);
  auto at = [&](int x, int y) {
    return QStringList{QString::number(client.left() + x * scale + scale / 2),
                       QString::number(client.top() + y * scale + scale / 2)};
  };
  // Into each trough just before its far arrow, until the bar stops.
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + at(view.width() + 8, view.height() - 16 - 4) + QStringList{"click", "1"}));
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + at(view.width() - 16 - 4, view.height() + 8) + QStringList{"click", "1"}));
  }
  SaveScreenshot(WaitForStableScreen(), std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                            .replace(0, std::string("EveryControlCanBeScrolledTo/").size(), "Scaled-") +
                                            "-scrolled");
  // "Ende" lies 4 px above the bottom of the controls, and its middle about
  // 100 px left of their right end (Label3's width and 11 px).
  ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + at(view.width() - 100, view.height() - 5 - 12) +
                      QStringList{"click", "1"}));
  EXPECT_TRUE(program.WaitForExit(30000)) << "\"Ende\" was not where the scrolled window shows it";
  EXPECT_EQ(program.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Factors, Scaled,
                         ::testing::Values(ScaledCase{2, false}, ScaledCase{3, false}, ScaledCase{3, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.scale) +
                                  (info.param.windowManagerCameAndWent ? "_after_a_window_manager" : "");
                         });

QRect ParseRect(const QString& text) {
  const QStringList n = text.split(',');
  if (n.size() != 4) return {};
  return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith("--program=")) Options().program = arg.mid(10);
    if (arg.startsWith("--screenshots=")) Options().screenshotDir = arg.mid(14);
    if (arg.startsWith("--work-area=")) Given().workArea = ParseRect(arg.mid(12));
    if (arg.startsWith("--panel=")) Given().panel = arg.mid(8);
    if (arg.startsWith("--x-display=")) Given().xDisplay = arg.mid(12);
    if (arg == "--desktop=openbox") Given().desktop = Desktop::Openbox;
    if (arg == "--desktop=weston") Given().desktop = Desktop::Weston;
    if (arg == "--desktop=xwayland") Given().desktop = Desktop::XWayland;
  }
  if (Options().program.isEmpty()) {
    std::fprintf(stderr, "usage: %s --program=PATH [--screenshots=DIR] [--desktop=...] [gtest options]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  ClearScreenshots();
  return RUN_ALL_TESTS();
}
