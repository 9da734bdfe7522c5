#include "window/program.hpp"

#include "drawing/backgrounds.hpp"
#include "platform/application.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"

int RunProgram(int& argc, char** argv, const std::function<void()>& beforeRun, const QString& language) {
  int code = 0;
  {
    TApplication Application(argc, argv);
    InstallLanguage(language.toStdString());
    Application.CreateForm(Form1);
    if (beforeRun) beforeRun();
    code = Application.Run();
  }
  // The pictures outlive the window: a repaint while it closes draws from them.
  ReleaseBackgrounds();
  return code;
}
