// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level widget behind a TForm on Qt. Its work is split by concern:
// form_window.cpp (what it watches, its bounds), form_focus.cpp (the
// platform's focus and keys passed to the kit's rules), form_window_manager.cpp
// (managed or bare, maximised, the keyboard following the pointer),
// form_scrolling.cpp (scroll bars for controls out of reach) and
// form_exposure.cpp (which views an exposure needs drawn anew).
#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "platform/form.hpp"
#include "platform/qt/widgets.hpp"

class QScrollBar;

// The top-level widget behind a form.
class FormWindow : public QWidget, public QAbstractNativeEventFilter, public TKitWidget {
 public:
  FormWindow() : QWidget(nullptr) {}
  ~FormWindow() override { Detach(); }

  TForm* Form() const { return static_cast<TForm*>(Control()); }

  // Starts watching the platform for the form, which is made now.
  void Attach();
  // Stops watching: the form goes.
  void Detach();

  void ApplyBounds();
  void FitIntoWorkArea();

  QRect outer_;
  // The last client geometry the program asked for [px]: a managed window
  // that the user takes out of the maximised state gets this, as far as it
  // fits into the work area.
  QRect normal_;
  bool fixedFrame_ = false;
  bool managed_ = false;
  QPoint scrolled_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // form_focus.cpp
  void PlatformFocusChanged(QWidget* now);
  void TellAssistiveTechnologyTheFocus();
  // form_window_manager.cpp
  void CheckManaged();
  void BecomeManaged();
  void BecomeBare();
  void WindowManagerMayHaveChanged(bool onRoot);
  void Mapped();
  void StateReported();
  void KeyboardByPointer(bool reaches);
  // form_scrolling.cpp
  // The part of the window the screen shows [window px]: all of it where a
  // window system manages it; on bare X the classic layout puts the frame's
  // width past the screen's edges, and a scale factor may make the window
  // larger than the screen.
  QRect VisibleArea() const;
  // Where the controls lie [window px, unscrolled], with or without the captions.
  QRect ControlsExtent(bool withLabels) const;
  void UpdateScrolling();
  void ScrollTo(QPoint offset);
  void ScrollIntoView(QWidget* control);
  // form_exposure.cpp
  // One of our own windows over this one was shown, hidden, moved or resized.
  void OwnWindowChanged(QWidget* w, QEvent::Type type);
  // Notes the area of this window [window px] that one of our own windows
  // left (a menu, tooltip or dialog closed or moved away).
  void PopupVacated(const QRect& global);
  void HandleExpose(const QRegion& region);
  // Tells the form which of its paint boxes region touches.
  void Exposed(const QRegion& region);
  void ExposeAll() { Exposed(QRegion(rect())); }

  bool attached_ = false;
  // The window manager has had the window maximised since it was mapped.
  bool maximisedSeen_ = false;
  // The user took the window out of the maximised state: never asked again.
  bool userChoseState_ = false;
  // Active because the X focus is at PointerRoot and the pointer is over it.
  bool activeByPointer_ = false;
  // Made the first time the controls do not fit.
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  // What our own windows covered since the last exposure: Qt restores it from
  // its own copy of the window, so it is no reason to draw the views anew.
  QRegion popupShadow_;
  // Where each of our own windows over this one is shown [global px].
  QHash<const QWidget*, QRect> ownWindows_;
  int focusChangesRunning_ = 0;
  bool focusMovedInside_ = false;
  QMetaObject::Connection focusConnection_;
};

// The widget behind form.
inline FormWindow* WindowOf(const TForm& form) { return QtWidgetAs<FormWindow>(form); }
