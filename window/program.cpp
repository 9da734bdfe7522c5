// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "drawing/backgrounds.hpp"
#include "model/experiment_state.hpp"
#include "platform/application.hpp"
#include "platform/bitmap.hpp"
#include "platform/picture_file.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/texts.hpp"
#include "platform/vector_picture.hpp"
#include "window/start_options.hpp"
#include "window/unit1.hpp"
#include "window/value_table.hpp"
#include "window/window_picture.hpp"

namespace {
std::string Tr(const char* german) { return Translate("RunProgram", german); }

void Warn(const std::string& line) { std::fprintf(stderr, "interferenz: %s\n", line.c_str()); }

// The window's picture to file, in the format its suffix named.
bool WritePicture(const std::string& file, ExportFormat format, std::string* reason) {
  if (format == ExportFormat::Svg) return WriteFileBytes(SvgText(WindowVectorPicture()), file, "image/svg+xml", reason);
  if (format == ExportFormat::Pdf) return WritePdf(WindowVectorPicture(), file, reason);
  // The pixels come from the views as they are; their background pictures,
  // each as large as its view, are needed only to draw them anew.
  ReleaseBackgrounds();
  return WritePng(*WindowPicture(), file, reason);
}

// The window drawn offscreen once its first paint has run and the path
// difference is reached, then the picture and the table written [exit code].
int Export(TApplication& application, const StartOptions& o) {
  // No frame, as under a bare X server: the client area is the whole window.
  Form1->SetNoFrame();
  Form1->ShowOffscreen();
  const int target = o.pathDifference ? std::min(*o.pathDifference, Form1->ScrollBar1->Max()) : 0;
  application.ProcessMessagesUntil(
      [target] { return State.WavelengthPx >= 20 && State.PathDiff == target && StartOptionsApplied(); }, 10000);
  application.ProcessMessages();
  if (State.WavelengthPx < 20 || State.PathDiff != target) {
    Warn(Tr(TR_NOOP("RunProgram", "das Fenster wurde nicht gezeichnet; kein Bild geschrieben")));
    return 1;
  }
  int code = 0;
  std::string reason;
  if (!o.exportFile.empty() && !WritePicture(o.exportFile, o.exportFormat, &reason)) {
    Warn(FormatText(Tr(TR_NOOP("RunProgram", "%1 lässt sich nicht schreiben: %2")), {o.exportFile, reason}));
    code = 1;
  }
  if (!o.tableFile.empty() && !WriteFileBytes(ValueTable(TTableForm::File), o.tableFile, "text/csv", &reason)) {
    Warn(FormatText(Tr(TR_NOOP("RunProgram", "%1 lässt sich nicht schreiben: %2")), {o.tableFile, reason}));
    code = 1;
  }
  return code;
}
}  // namespace

int RunProgram(int& argc, char** argv, const StartOptions& options, const std::function<void()>& beforeRun) {
  const bool exporting = !options.exportFile.empty() || !options.tableFile.empty();
  if (exporting) TScreen::OverrideSize(options.screen.Width, options.screen.Height);
  int code = 0;
  {
    TApplication Application(argc, argv);
    InstallLanguage(options.language);
    if (const std::string face = MissingTextFace(); !face.empty()) {
      Warn(FormatText(Tr(TR_NOOP("RunProgram", "die Schrift %1 fehlt, alle Texte erscheinen als Kästchen; bitte das "
                                               "Debian-Paket fonts-liberation2 installieren")),
                      {face}));
      // A worksheet picture with boxes for its texts is no picture.
      if (exporting) return 1;
    }
    Application.CreateForm(Form1);
    ApplyStartOptions(options);
    if (beforeRun) beforeRun();
    code = exporting ? Export(Application, options) : Application.Run();
  }
  // The pictures outlive the window: a repaint while it closes draws from them.
  ReleaseBackgrounds();
  return code;
}
