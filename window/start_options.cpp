#include "window/start_options.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <cstdio>
#include <memory>

#include "drawing/backgrounds.hpp"
#include "platform/application.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/program.hpp"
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

// What ApplyStartOptions leaves for after the first paint.
struct AfterFirstPaint {
  int pathDifference = 0;
  bool play = false;
  bool done = false;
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

  // Every paint redraws for path difference 0, and both views' paints may
  // come in one go: the move waits until they have been handled.
  auto after = std::make_shared<AfterFirstPaint>(AfterFirstPaint{pathDifference, o.play});
  for (TPaintBox* box : {f.PaintBox1, f.PaintBox2}) {
    box->OnPaint = [paint = box->OnPaint, after](TObject* sender) {
      paint(sender);
      if (after->done) return;
      after->done = true;
      QMetaObject::invokeMethod(
          Form1,
          [after] {
            Form1->ScrollBar1->SetPosition(after->pathDifference);
            if (after->play) Form1->ViewMenu->Play();
          },
          Qt::QueuedConnection);
    };
  }
}

void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

namespace {
int Export(int& argc, char** argv, const StartOptions& o) {
  TScreen::OverrideSize(o.screen.width(), o.screen.height());
  int code = 0;
  {
    TApplication application(argc, argv);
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
  return RunProgram(argc, argv, [&options] { ApplyStartOptions(options); });
}
