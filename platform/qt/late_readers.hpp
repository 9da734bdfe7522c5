// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the focus is, for a screen reader that starts listening while the
// window is open. Qt tells the accessibility bus that a control lost the
// focus only if it told the bus of that control gaining it, which it does
// only while some reader listens; a reader that came later and read the
// focused state itself would keep that control focused beside the next one.
// So once readers register for events, the control with the focus is
// announced anew, and every later change names the control that loses it.
#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>

class TLateReaders : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  // Watches the accessibility bus's registry from the moment Qt's
  // accessibility becomes active; nothing before.
  explicit TLateReaders(QObject* parent);
  ~TLateReaders() override;

  void accessibilityActiveChanged(bool active) override;

  // Announces the control with the keyboard focus, if it is one of ours and
  // its window is active.
  static void AnnounceFocus();

 private slots:
  void ListenerRegistered();

 private:
  void Watch();
  void ConnectTo(const QString& address);

  bool watching_ = false;
  // Readers register their events one by one; the focus is announced once
  // they are done.
  QTimer settled_;
};
