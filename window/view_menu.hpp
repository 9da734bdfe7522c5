// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The context menu of the two views: copy and save the picture, save it as
// SVG, copy and save the chart's values, the theory curve, and playing the
// path difference through by itself.
#include <functional>
#include <memory>
#include <string>

#include "platform/timer.hpp"
#include "platform/types.hpp"

class TForm1;
class TMenuItem;
class TPopupMenu;
class TShortCut;
class TUserInputWatch;
struct TUserInput;

class TViewMenu : public TObject {
 public:
  // Hooks the menu to form's views (right click) and to the Menu key and
  // Shift+F10 on the window's controls; nothing changes until it is used.
  explicit TViewMenu(TForm1* form);
  ~TViewMenu() override;

  // Opens the menu at (x, y) [screen px] and returns at once.
  void Popup(int x, int y);
  // The menu, built on first use.
  TPopupMenu* Menu();

  // "Bild kopieren": the window's client area onto the clipboard.
  void CopyPicture();
  // "Bild speichern …": a file dialog, then the picture taken before it
  // opened; a failure is shown in a message box.
  void SavePicture();
  // "Bild als SVG speichern …": the views as a vector picture, the same way.
  void SaveVectorPicture();
  // "Messwerte kopieren": the values as tab-separated text on the clipboard.
  void CopyValues();
  // "Messwerte speichern …": the values as a CSV file, the same way.
  void SaveValues();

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

 private:
  // The user's input to the window: the Menu key opens the menu over the
  // chart; while playing, a key or a click on a control stops.
  bool Seen(const TUserInput& input);
  // A file dialog, then writing the file; a failure is shown in a message box.
  void SaveFile(const char* title, const char* filter, const char* extension, const std::string& name, const char* failure,
                const std::function<bool(const std::string& file, std::string* reason)>& write);
  void PopupOverChart();
  void UpdateTexts();

  TForm1* form_;
  std::unique_ptr<TPopupMenu> menu_;
  TMenuItem* theory_ = nullptr;
  TMenuItem* play_ = nullptr;
  std::unique_ptr<TUserInputWatch> watch_;
  std::unique_ptr<TShortCut> shiftF10_;
};
