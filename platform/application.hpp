#pragma once
// TApplication: starts the window system, creates the main window, runs the loop.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QIcon>
#include <functional>
#include <memory>

class TForm;

// Sets up the fonts the program names, and a plain light style unless
// ownStyle is false (the user named one of Qt's on the command line).
void InitialisePlatformLook(bool ownStyle = true);

// The program's icon (packaging/interferenz.png, compiled in as a resource).
QIcon ProgramIcon();

// Ends the event loop when the window system destroys the main window
// itself (another program closed it on X11), which Qt would not notice.
class TWindowGoneFilter : public QAbstractNativeEventFilter {
 public:
  explicit TWindowGoneFilter(const TForm* const& form) : form_(form) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const TForm* const& form_;
};

class TApplication {
 public:
  // Starts the window system: Wayland where WAYLAND_DISPLAY names one and
  // Qt's wayland platform is installed, X11 otherwise, unless QT_QPA_PLATFORM
  // says which. If none can be reached, prints one line saying what was tried
  // and ends the program with exit code 1.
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
  // Dispatches the events that are waiting, then returns.
  void ProcessMessages();
  // Dispatches events until done() holds or timeoutMs [ms] have passed
  // [whether done() holds].
  bool ProcessMessagesUntil(const std::function<bool()>& done, int timeoutMs);

 private:
  TForm* main_ = nullptr;
  bool styleNamed_;  // Qt's -style on the command line, which Qt takes out of it
  std::unique_ptr<QApplication> app_;
  TWindowGoneFilter windowGone_{main_};
};
