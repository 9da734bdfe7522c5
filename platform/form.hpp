#pragma once
// TForm: a top-level window with an active control, Esc for its cancel button,
// accelerators, and paint events for its paint boxes when the window system
// needs them. Where a window manager or a Wayland compositor manages it, it
// fills the work area and tells its owner of every client size it is given.
#include <QElapsedTimer>
#include <QHash>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.hpp"

class TPaintBox;
class TButton;

class TForm : public TControlOf<QWidget> {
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

  // True once a window manager or compositor is seen to manage the window
  // (Wayland, or a frame, position or size other than the one asked for):
  // from then on the window is maximised into the work area and the bounds
  // set by the program are only a first guess. Bare X never makes it true.
  bool Managed() const { return managed_; }
  // Fires on a managed window for every client size the window system grants
  // (ClientWidth, ClientHeight); once the window is shown, every paint box's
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::unique_ptr<TObject>> components_;
  void PlatformFocusChanged(QWidget* now);
  void TellAssistiveTechnologyTheFocus();
  void MakeActive(TWinControl* control);
  bool Accelerate(QChar letter);
  void ApplyBounds();
  void CheckManaged();
  void BecomeManaged();
  void MaximiseOnceMore();
  // Notes the area of this window [window px] that one of our own windows
  // left (a menu, tooltip or dialog closed or moved away).
  void PopupVacated(const QRect& global);
  void HandleExpose(const QRegion& region);

  TWinControl* active_ = nullptr;
  TWinControl* notYetEntered_ = nullptr;
  QRect outer_;
  bool fixedFrame_ = false;
  bool managed_ = false;
  // Requests to maximise since the window was first exposed (see MaximiseOnceMore).
  QElapsedTimer shownFor_;
  int maximiseAsks_ = 0;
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
