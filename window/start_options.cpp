#include "window/start_options.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <cstdio>

#include "drawing/backgrounds.hpp"
#include "platform/application.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/program.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"
#include "window/view_menu.hpp"
#include "window/window_picture.hpp"

namespace {
void Warn(const QString& line) { std::fprintf(stderr, "interferenz: %s\n", qPrintable(line)); }

// write() with the event handler off: the window is not shown yet, and its
// first paint redraws with the new value anyway.
template <class Write>
void Silently(TNotifyEvent& event, Write write) {
  TNotifyEvent kept = std::move(event);
  event = nullptr;
  write();
  event = std::move(kept);
}

int Clamped(const char* option, int value, int max) {
  if (value <= max) return value;
  Warn(QStringLiteral("--%1 %2 ist größer als das Maximum %3 auf diesem Bildschirm; es gilt %3")
           .arg(QLatin1String(option))
           .arg(value)
           .arg(max));
  return max;
}

// The path difference (and playing) of the start, put back after every paint
// until the user first presses a key or a mouse button in the window: a
// window manager may have the new window drawn more than once, and every
// paint draws for path difference 0. From the first input on, paints are
// what they always are.
class StartStep : public QObject {
 public:
  StartStep(int pathDifference, bool play) : QObject(Form1), pathDifference_(pathDifference), play_(play) {
    qApp->installEventFilter(this);
    for (TPaintBox* box : {Form1->PaintBox1, Form1->PaintBox2}) {
      box->OnPaint = [this, paint = box->OnPaint](TObject* sender) {
        paint(sender);
        Painted();
      };
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::Wheel) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == Form1) {
        touched_ = true;
        qApp->removeEventFilter(this);
      }
    }
    return false;
  }

 private:
  // Both views' paints may come in one go: the move waits until they are done.
  void Painted() {
    if (touched_ || queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          queued_ = false;
          if (touched_) return;
          Form1->ScrollBar1->SetPosition(pathDifference_);
          // Once: a play that has ended does not start again on a repaint.
          if (play_) Form1->ViewMenu->Play();
          play_ = false;
        },
        Qt::QueuedConnection);
  }

  int pathDifference_;
  bool play_;
  bool touched_ = false;
  bool queued_ = false;
};
}  // namespace

void ApplyStartOptions(const StartOptions& o) {
  TForm1& f = *Form1;
  if (o.mode) {
    TRadioButton* button = *o.mode == StartMode::Grating      ? f.RadioButton1
                           : *o.mode == StartMode::SingleSlit ? f.RadioButton2
                                                              : f.RadioButton3;
    Silently(button->OnClick, [button] { button->SetChecked(true); });
  }
  // The fields' change handlers only clamp; they run as for a typed value.
  if (o.slits) f.SpinEdit1->SetValue(*o.slits);
  if (o.openPercent) f.SpinEdit2->SetValue(*o.openPercent);
  if (o.wavelength) {
    const int lambda = Clamped("wavelength", *o.wavelength, f.ScrollBar2->Max());
    Silently(f.ScrollBar2->OnChange, [&] { f.ScrollBar2->SetPosition(lambda); });
  }
  State.TheoryCurve = o.theory;
  const int pathDifference = o.pathDifference ? Clamped("path-difference", *o.pathDifference, f.ScrollBar1->Max()) : 0;
  if (pathDifference == 0 && !o.play) return;

  new StartStep(pathDifference, o.play);  // owned by the window
}

void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

namespace {
int Export(int& argc, char** argv, const StartOptions& o) {
  TScreen::OverrideSize(o.screen.width(), o.screen.height());
  int code = 0;
  {
    TApplication application(argc, argv);
    InstallLanguage(o.language.toStdString());
    application.CreateForm(Form1);
    ApplyStartOptions(o);
    // No frame, as under a bare X server: the client area is the whole window.
    Form1->setWindowFlag(Qt::FramelessWindowHint, true);
    Form1->show();
    // Drawn once the first paint has run and the path difference is reached.
    const int target = o.pathDifference ? std::min(*o.pathDifference, Form1->ScrollBar1->Max()) : 0;
    QDeadlineTimer deadline(10000);
    while (!(State.WavelengthPx >= 20 && State.PathDiff == target) && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    if (State.WavelengthPx < 20 || State.PathDiff != target) {
      Warn(QStringLiteral("das Fenster wurde nicht gezeichnet; kein Bild geschrieben"));
      code = 1;
    } else {
      QString reason;
      if (!WritePng(WindowPicture(), o.exportFile, &reason)) {
        Warn(QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(QDir::toNativeSeparators(o.exportFile), reason));
        code = 1;
      }
    }
  }
  ReleaseBackgrounds();
  return code;
}
}  // namespace

int RunWithOptions(int& argc, char** argv, const StartOptions& options) {
  if (!options.exportFile.isEmpty()) return Export(argc, argv, options);
  return RunProgram(argc, argv, [&options] { ApplyStartOptions(options); }, options.language);
}
