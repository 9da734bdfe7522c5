// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.hpp"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include "platform/form.hpp"
#include "platform/qt/accessibility.hpp"
#include "platform/qt/application.hpp"
#include "platform/qt/widgets.hpp"
#include "platform/qt/x11_window.hpp"

namespace {
// Fusion with the classic desktop's narrower gap between a radio button's
// circle and its caption, so that the captions fit the design widths.
class ClassicMetricsStyle : public QProxyStyle {
 public:
  explicit ClassicMetricsStyle(QStyle* base) : QProxyStyle(base) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) return 3;
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) return 13;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};
}  // namespace

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/interferenz.png")); }

void InitialisePlatformLook(bool ownStyle) {
  // The program names a face that Linux does not have; Liberation Sans has
  // its widths (the package depends on it).
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  if (!ownStyle) return;
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setPalette(fusion->standardPalette());
    QApplication::setStyle(new ClassicMetricsStyle(fusion));
  }
}

std::string MissingTextFace() {
  const QString face = QStringLiteral("Liberation Sans");
  return QFontDatabase::families().contains(face) ? std::string() : face.toStdString();
}

namespace {
QString Env(const char* name) { return qEnvironmentVariable(name); }

// One line for the case that no platform plugin could start: each platform
// tried, and whether it is missing or its display could not be reached.
QString NoWindowSystem(const QString& qtMessage) {
  const qsizetype at = qtMessage.indexOf(QLatin1String("Available platform plugins are:"));
  const QStringList available =
      at < 0 ? QStringList() : qtMessage.mid(at + 31).remove(u'.').split(u',', Qt::SkipEmptyParts);
  auto installed = [&](const QString& p) {
    for (const QString& a : available) {
      if (a.trimmed() == p) return true;
    }
    return false;
  };
  QStringList tried;
  for (const QString& p : Env("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)) {
    const QString name = p.section(u':', 0, 0);
    QString what = name;
    if (!installed(name)) {
      what += QLatin1String(" (Qt's platform plugin is not installed)");
    } else if (name == QLatin1String("xcb")) {
      what += Env("DISPLAY").isEmpty() ? QLatin1String(" (DISPLAY is not set)")
                                        : QLatin1String(" (no X server on DISPLAY=") + Env("DISPLAY") + u')';
    } else if (name == QLatin1String("wayland")) {
      what += Env("WAYLAND_DISPLAY").isEmpty()
                  ? QLatin1String(" (WAYLAND_DISPLAY is not set)")
                  : QLatin1String(" (no compositor on WAYLAND_DISPLAY=") + Env("WAYLAND_DISPLAY") + u')';
    } else {
      what += QLatin1String(" (did not start)");
    }
    tried << what;
  }
  return QLatin1String("interferenz: no window system can be reached; tried ") + tried.join(QLatin1String(", "));
}

// Qt's messages while it looks for a window system: its notes on each
// platform plugin it tries are left out (the program says the outcome
// itself), and its abort when none starts becomes one line and exit code 1.
void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    std::fprintf(stderr, "%s\n", qPrintable(NoWindowSystem(message)));
    std::fflush(stderr);
    std::_Exit(1);
  }
  const QLatin1String category(context.category ? context.category : "");
  // Without XDG_RUNTIME_DIR (cron, ssh, su) Qt notes the folder it takes
  // instead, which serves the program as well.
  if (type != QtFatalMsg && (category.startsWith(QLatin1String("qt.qpa.plugin")) ||
                             category == QLatin1String("qt.qpa.xcb") ||
                             message.startsWith(QLatin1String("Failed to create wl_display")) ||
                             message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Whether the command line names one of Qt's styles (-style NAME, -style=NAME).
bool StyleNamed(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    QByteArray a(argv[i]);
    if (a.startsWith("--")) a.remove(0, 1);
    if (a == "-style" || a.startsWith("-style=")) return true;
  }
  return false;
}

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv) {
  if (Env("QT_QPA_PLATFORM").isEmpty()) {
    qputenv("QT_QPA_PLATFORM", Env("WAYLAND_DISPLAY").isEmpty() ? "xcb" : "wayland;xcb");
  }
  const QtMessageHandler previous = qInstallMessageHandler(StartUpMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  return app;
}
}  // namespace

bool TWindowGoneFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  QWidget* widget = form_ ? QtWidget(*form_) : nullptr;
  if (!widget || !widget->windowHandle()) return false;
  const auto window = static_cast<x11::Window>(widget->windowHandle()->winId());
  if (x11::Classify(eventType, message, window) == x11::Notice::Destroyed) {
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }
  return false;
}

// Qt's application object and what watches the main window beside it.
class TApplicationLoop {
 public:
  TApplicationLoop(int& argc, char** argv, TForm* const& main)
      : styleNamed(StyleNamed(argc, argv)), app(StartWindowSystem(argc, argv)), windowGone(main) {}

  bool styleNamed;  // Qt's -style on the command line, which Qt takes out of it
  std::unique_ptr<QApplication> app;
  TWindowGoneFilter windowGone;
};

TApplication::TApplication(int& argc, char** argv) : loop_(std::make_unique<TApplicationLoop>(argc, argv, main_)) {
  loop_->app->installNativeEventFilter(&loop_->windowGone);
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName("interferenz");
  InitialisePlatformLook(!loop_->styleNamed);
  InstallAccessibility();
}

TApplication::~TApplication() {
  loop_->app->removeNativeEventFilter(&loop_->windowGone);
  delete main_;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

int TApplication::Run() {
  if (main_) main_->Show();
  return QApplication::exec();
}
