#pragma once
// The context menu of the two views: copy and save the picture, the theory
// curve, and playing the path difference through by itself.
#include <QObject>
#include <QPoint>
#include <QString>

#include "platform/timer.hpp"

class QAction;
class QMenu;
class TForm1;

class TViewMenu : public QObject {
 public:
  // Hooks the menu to form's views (right click) and to the Menu key and
  // Shift+F10 on the window's controls; nothing changes until it is used.
  explicit TViewMenu(TForm1* form);

  // Opens the menu at pos [global px] and returns at once.
  void Popup(const QPoint& pos);
  // The menu, built on first use.
  QMenu* Menu();

  // "Bild kopieren": the window's client area onto the clipboard.
  void CopyPicture();
  // "Bild speichern …": a file dialog, then the picture taken before it
  // opened; a failure is shown in a message box.
  void SavePicture();

  // "Theoriekurve".
  void SetTheoryCurve(bool on);

  // "Abspielen" / "Anhalten": ScrollBar1 one step per tick of PlayTimer
  // (about 60 per second) up to its Max, from 0 again when it is there already.
  void Play();
  void Stop();
  bool Playing() const;
  // One tick of the timer: the next position, and the end at Max.
  void Step();

  // The play timer's interval [ms].
  static constexpr int kFrameMs = 16;
  // Enabled while it plays; on the event loop's clock unless a test gives it
  // another.
  TTimer PlayTimer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateTexts();

  TForm1* form_;
  QMenu* menu_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* theory_ = nullptr;
  QAction* play_ = nullptr;
};
