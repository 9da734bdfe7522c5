// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program under test on a real X server: starting it, real input through
// xdotool, screenshots of the root window, and waiting for the screen.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

struct DriverOptions {
  QString program;         // the interferenz executable
  QString screenshotDir;   // where NN-name.png files go
  // The program runs with this scale factor on a screen that many times
  // 1024 x 768; screenshots are turned back into 1024 x 768 pictures, and
  // mouse positions are scaled up.
  int scale = 1;
  // Screen areas (in 1024 x 768 coordinates) where every pixel must come out
  // as a block of one colour on the scaled screen: the two views.
  std::vector<QRect> crispAreas;
};
DriverOptions& Options();

// Without a window manager the window's outer rectangle starts at (-4, -4),
// and there is no frame, so screen = client - 4.
inline QPoint ClientToScreen(int x, int y) { return {x - 4, y - 4}; }
inline QRect ClientToScreen(const QRect& client) { return client.translated(-4, -4); }

// Messages about what differs from the expectation; kept short on purpose.
class Problems {
 public:
  void Add(const std::string& message);
  void Append(const Problems& other);
  bool Empty() const { return count_ == 0; }
  std::string Text() const;

 private:
  std::vector<std::string> shown_;
  int count_ = 0;
};

// Colours as the screen holds them, alpha dropped.
inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kRed = 0xFF0000;
QRgb ColourAt(const QImage& screen, QPoint p);
std::string ColourName(QRgb c);

// The whole root window, as RGB32, in 1024 x 768 coordinates: on a scaled
// screen each pixel is the top-left one of its block, and inside the crisp
// areas a block that is not of one colour shows as kNotCrisp.
QImage GrabScreen();
inline constexpr QRgb kNotCrisp = 0xFF00FF;
// Saves the screenshot as NN-name.png, NN counting up through the run.
void SaveScreenshot(const QImage& screen, const std::string& name);
// Makes the screenshot folder and empties it: pictures of an earlier run would
// mix with this run's numbering.
void ClearScreenshots();

// The icon a window offers the window manager (_NET_WM_ICON): its first
// picture as ARGB32, or a null picture when it has none.
QImage WindowIcon(const QString& window);

// Runs xdotool with the arguments; false (with a test failure) when it fails.
bool Xdotool(const QStringList& args);

using ScreenCheck = std::function<Problems(const QImage&)>;
struct Awaited {
  QImage screen;
  Problems problems;  // empty when the check passed
};
// Grabs the screen until the check passes or the timeout runs out, handling
// the driver's own window events in between. The deadlines are for a loaded
// two-core machine with sanitizers: they cost nothing when the check passes.
Awaited WaitForScreen(const ScreenCheck& check, int timeoutMs = 30000);
// Grabs until the screen has stayed the same for a while (a busy program
// may pause between two parts of one drawing), or the timeout runs out.
QImage WaitForStableScreen(int timeoutMs = 10000);

// One run of the program: started by Start, killed by the destructor if it
// is still running then.
class ProgramRun {
 public:
  ProgramRun();
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits for the window, gives it the input focus (what a window manager
  // would do) and waits for the first drawing. False with a message otherwise.
  bool Start(const ScreenCheck& firstDrawing, std::string* whyNot, const QStringList& arguments = {});
  const QString& Window() const { return window_; }

  // Real key strokes, in the order given; false with a test failure when
  // xdotool fails.
  bool Keys(const QStringList& keys);
  bool FocusWindow();

  bool Running() const;
  // Waits for the program's end; false on timeout.
  bool WaitForExit(int timeoutMs);
  int ExitCode() const;
  bool ExitedNormally() const;

 private:
  QProcess process_;
  QString window_;
};
