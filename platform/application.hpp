#pragma once
// TApplication: starts the window system, creates the main window, runs the loop.
#include <QApplication>
#include <QIcon>
#include <memory>

class TForm;

// Sets up the fonts the program names, and a plain light style.
void InitialisePlatformLook();

// The program's icon (packaging/interferenz.png, compiled in as a resource).
QIcon ProgramIcon();

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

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

 private:
  std::unique_ptr<QApplication> app_;
  TForm* main_ = nullptr;
};
