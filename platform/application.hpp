// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TApplication: starts the window system, creates the main window, runs the loop.
#include <functional>
#include <memory>
#include <string>

class TForm;
// The backend's event loop and window system.
class TApplicationLoop;

class TApplication {
 public:
  // Starts the window system. On the desktop: Wayland where WAYLAND_DISPLAY
  // names one and Qt's wayland platform is installed, X11 otherwise, unless
  // QT_QPA_PLATFORM says which; if none can be reached, prints one line
  // saying what was tried and ends the program with exit code 1.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates a form of type T and assigns it to reference before its creation
  // event runs; the first form created is the main window.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T();
    if (!main_) main_ = reference;
    reference->DoCreate();
  }
  // Shows the main window and dispatches events until it is closed [exit code].
  int Run();
  // Dispatches the events that are waiting, then returns.
  void ProcessMessages();
  // Dispatches events until done() holds or timeoutMs [ms] have passed
  // [whether done() holds].
  bool ProcessMessagesUntil(const std::function<bool()>& done, int timeoutMs);

  // The main window, or nullptr before the first form.
  TForm* MainForm() const { return main_; }

 private:
  TForm* main_ = nullptr;
  std::unique_ptr<TApplicationLoop> loop_;
};

// The face the window's texts are laid out for (UTF-8), where the platform
// cannot draw it: every text would show as boxes; empty where it is there.
std::string MissingTextFace();
