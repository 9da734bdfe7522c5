#pragma once
// TForm: a top-level window with an active control, Esc for its cancel button,
// accelerators, and paint events for its paint boxes when the window system
// needs them. Where a window manager or a Wayland compositor manages it, it
// fills the work area and tells its owner of every client size it is given.
#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.hpp"

class QScrollBar;
class TPaintBox;
class TButton;

class TForm : public TControlOf<QWidget>, public QAbstractNativeEventFilter {
 public:
  TForm();
  ~TForm() override;

  // The form a control belongs to, or nullptr.
  static TForm* Of(QWidget* w);

  // Keeps component (a menu, what the views say, ...) until the window goes;
  // components go first, in the reverse order of their coming.
  template <class T>
  T* Own(std::unique_ptr<T> component) {
    T* c = component.get();
    components_.push_back(std::move(component));
    return c;
  }
  // The first component of type T the window keeps, or nullptr.
  template <class T>
  T* Component() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  std::string Caption() const { return ToStdString(windowTitle()); }
  void SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

  // Outer bounds [px], frame included, as the screen sees them.
  void SetBounds(int left, int top, int width, int height);
  QRect OuterBounds() const { return outer_; }
  void SetClientSize(int width, int height);
  // A frame the user cannot drag to another size.
  void SetFixedFrame(bool fixed) { fixedFrame_ = fixed; ApplyBounds(); }
  // No frame and no title bar at all, for a window drawn without a display.
  void SetNoFrame() { setWindowFlag(Qt::FramelessWindowHint, true); }
  void Show() { show(); }

  TWinControl* ActiveControl() const { return active_; }
  // Makes control the active one: the control losing the focus runs its exit
  // event first; nothing when control is active already.
  void FocusControl(TWinControl* control);
  // Chains the tab stops by their TabOrder.
  void ApplyTabOrder();
  // letter (Alt+letter in a control that takes letters itself) gives control
  // the focus, as a caption's accelerator does for its button.
  void AddFocusAccelerator(QChar letter, TWinControl* control) {
    focusAccelerators_.emplace_back(letter.toUpper(), control);
  }

  void Close() { close(); }

  // True while a window manager or compositor is seen to manage the window
  // (Wayland, or a frame, position or size other than the one asked for):
  // then the window is maximised into the work area and the bounds set by the
  // program are only a first guess. Bare X never makes it true; an X window
  // manager that exits makes it false again.
  bool Managed() const { return managed_; }
  // Fires on a managed window for every client size the window system grants
  // (ClientWidth, ClientHeight), and once when the window manager has gone
  // and the window is bare again; once the window is shown, every paint box's
  // OnPaint follows, as after an exposure of the whole window.
  TNotifyEvent OnResize;
  int ClientWidth() const { return width(); }    // [px]
  int ClientHeight() const { return height(); }  // [px]

  TNotifyEvent OnCreate;
  void DoCreate() {
    if (OnCreate) OnCreate(this);
  }

  // Fires OnPaint of every paint box that region [window px] touches, in the
  // order the boxes were created.
  void Exposed(const QRegion& region);

  // Where the client area is smaller than what the controls take up (a
  // managed window on a screen smaller than the layout's floor), the window
  // scrolls: scroll bars this thick [px] along its right and bottom edges, and
  // a control that gets the focus is scrolled into view.
  static constexpr int kScrollBarExtent = 16;
  // How far the controls are scrolled [px]; (0, 0) where everything fits.
  QPoint Scrolled() const { return scrolled_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::vector<std::unique_ptr<TObject>> components_;
  void PlatformFocusChanged(QWidget* now);
  void TellAssistiveTechnologyTheFocus();
  void MakeActive(TWinControl* control);
  bool Accelerate(QChar letter);
  void ApplyBounds();
  void CheckManaged();
  void BecomeManaged();
  void BecomeBare();
  void WindowManagerMayHaveChanged(bool onRoot);
  void Mapped();
  void StateReported();
  void FitIntoWorkArea();
  void KeyboardByPointer(bool reaches);
  // Where the controls lie [window px, unscrolled], with or without the captions.
  QRect ControlsExtent(bool withLabels) const;
  void UpdateScrolling();
  void ScrollTo(QPoint offset);
  void ScrollIntoView(QWidget* control);
  // Notes the area of this window [window px] that one of our own windows
  // left (a menu, tooltip or dialog closed or moved away).
  void PopupVacated(const QRect& global);
  void HandleExpose(const QRegion& region);

  TWinControl* active_ = nullptr;
  TWinControl* notYetEntered_ = nullptr;
  QRect outer_;
  // The last client geometry the program asked for [px]: a managed window
  // that the user takes out of the maximised state gets this, as far as it
  // fits into the work area.
  QRect normal_;
  bool fixedFrame_ = false;
  bool managed_ = false;
  // The window manager has had the window maximised since it was mapped.
  bool maximisedSeen_ = false;
  // The user took the window out of the maximised state: never asked again.
  bool userChoseState_ = false;
  // Active because the X focus is at PointerRoot and the pointer is over it.
  bool activeByPointer_ = false;
  // Made the first time the controls do not fit.
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QPoint scrolled_;
  // What our own windows covered since the last exposure: Qt restores it from
  // its own copy of the window, so it is no reason to draw the views anew.
  QRegion popupShadow_;
  // Where each of our own windows over this one is shown [global px].
  QHash<const QWidget*, QRect> ownWindows_;
  int focusChangesRunning_ = 0;
  bool focusMovedInside_ = false;
  QMetaObject::Connection focusConnection_;
  std::vector<std::pair<QChar, TWinControl*>> focusAccelerators_;
};
