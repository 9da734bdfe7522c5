#pragma once
// TForm: a top-level window with an active control, Esc for its cancel button,
// accelerators, and paint events for its paint boxes when the window system
// needs them.
#include <QRect>
#include <QWidget>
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

  std::string Caption() const { return ToStdString(windowTitle()); }
  void SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

  // Outer bounds [px], frame included, as the screen sees them.
  void SetBounds(int left, int top, int width, int height);
  QRect OuterBounds() const { return outer_; }
  void SetClientSize(int width, int height);
  // A frame the user cannot drag to another size.
  void SetFixedFrame(bool fixed) { fixedFrame_ = fixed; ApplyBounds(); }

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

  TNotifyEvent OnCreate;
  void DoCreate() {
    if (OnCreate) OnCreate(this);
  }

  // Fires OnPaint of every paint box that region [window px] touches, in the
  // order the boxes were created.
  void Exposed(const QRegion& region);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlatformFocusChanged(QWidget* now);
  void TellAssistiveTechnologyTheFocus();
  void MakeActive(TWinControl* control);
  bool Accelerate(QChar letter);
  void ApplyBounds();

  TWinControl* active_ = nullptr;
  TWinControl* notYetEntered_ = nullptr;
  QRect outer_;
  bool fixedFrame_ = false;
  bool filterInstalled_ = false;
  int focusChangesRunning_ = 0;
  bool focusMovedInside_ = false;
  QMetaObject::Connection focusConnection_;
  std::vector<std::pair<QChar, TWinControl*>> focusAccelerators_;
};
