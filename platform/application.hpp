#pragma once
// TApplication: starts the window system, creates the main window, runs the loop.
#include <QApplication>
#include <QIcon>
#include <initializer_list>
#include <memory>
#include <string_view>

class TForm;

// Sets up the fonts the program names, and a plain light style.
void InitialisePlatformLook();

// Lets Qt's painting use one helper thread instead of one per core.
void LimitPaintThreads();

// Puts the pictures the style draws controls with where it will look for them,
// read without loading Qt's image format plugins.
void PreloadStylePictures();

// The program's icon (packaging/interferenz.png), embedded as pixels at build
// time.
QIcon ProgramIcon();

// Gives fontconfig a configuration that holds only the given font files (as
// its caches of their directories describe them) and Debian's default
// rendering (antialiased, slight hinting, default LCD filter), so that the
// first text does not wait for the whole system configuration to be parsed.
// Leaves fontconfig to its own configuration, and returns false, when a file
// is missing or holds no font, when the fonts lack one of the characters, when
// the system renders otherwise (other rendering choices, a local.conf, a
// configuration of the user's) or when FONTCONFIG_FILE, FONTCONFIG_PATH or
// FONTCONFIG_SYSROOT is set. Call it before anything uses fontconfig (before
// the QApplication exists).
bool UseOwnFontConfiguration(std::initializer_list<const char*> files, std::u32string_view characters);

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
  TForm* MainForm() const { return main_; }

 private:
  std::unique_ptr<QApplication> app_;
  TForm* main_ = nullptr;
};
