// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random user events on the real window, each with what it must do, and a
// harness that plays them and checks the window after every one.
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view_invariants.hpp"

class FormUnderTest;
class QWidget;
class TSpinEdit;

// A small generator with the same sequence everywhere (splitmix64).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n);                 // 0..n-1
  int Between(int lo, int hi);      // lo..hi
  bool Percent(int p) { return Below(100) < p; }

 private:
  std::uint64_t state_;
};

enum class EventKind {
  Key,          // a: navigation key, sent to the focused control
  DragThumb,    // a: slider 1 or 2; xs: pointer x [per mille of the slider's width]; b: y offset [px]
  ClickSlider,  // a: slider; b: x [per mille]
  ClickRadio,   // a: radio button 1..3
  Accelerator,  // a: mode 1..3, as Alt+I, Alt+S, Alt+V
  Letter,       // text: one plain character for the focused control
  Type,         // a: field 1 or 2; b: click x [per mille]; text: keys ("\b" backspace, "\x7f" Delete, "\x1b" Esc)
  Paste,        // a: field; b: click x; c: 1 to select all first; text: the clipboard
  Spin,         // a: field; b: 1 up, 0 down
  Enter,        // a: 0 Return, 1 keypad Enter; to the focused control
  Tab,          // a: 0 Tab, 1 Shift+Tab
  Click,        // a: 1, 2 field; 3, 4 paint box; 5 Label2; 6 RadioGroup1's frame; b, c: position [per mille]
  Expose,       // rects: [per mille of the window's client area]
  ExposeAll,
};

struct UserEvent {
  EventKind kind = EventKind::ExposeAll;
  int a = 0, b = 0, c = 0;
  std::vector<int> xs;
  std::string text;  // UTF-8
  std::vector<QRect> rects;
};

// events from seed; the same seed always gives the same list.
std::vector<UserEvent> GenerateEvents(std::uint64_t seed, std::size_t count);
std::string Describe(const UserEvent& e);

// The real window, shown on a screen of the given size, with probes on every
// handler that ends in RedrawAll.
class EventHarness {
 public:
  EventHarness(int screenWidth, int screenHeight);
  ~EventHarness();
  EventHarness(const EventHarness&) = delete;
  EventHarness& operator=(const EventHarness&) = delete;

  // The window as first shown; empty when all is well.
  std::string CheckStart();
  // Plays e and checks its own effect and every invariant; empty when all is well.
  std::string Play(const UserEvent& e);

  // What the events played so far came to, for the log.
  struct Stats {
    int events = 0;
    int withRedraw = 0;
    int skipped = 0;  // aimed at a hidden field, or the focus went elsewhere first
    int keysTyped = 0;
    int pastes = 0;
    int maxPathDiff = 0;
    int modeChanges = 0;
  };
  const Stats& Statistics() const { return stats_; }

 private:
  struct Probe;
  std::string Execute(const UserEvent& e);
  std::string TypeInto(TSpinEdit* field, const QString& keys);
  // Clicks into field; whether it then has the focus. problem: a wrong focus.
  bool ClickIntoField(TSpinEdit* field, int perMille, std::string& problem);

  std::unique_ptr<Probe> probe_;
  std::unique_ptr<FormUnderTest> form_;
  ViewReference reference_;
  Stats stats_;
};
