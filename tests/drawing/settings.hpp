// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the real window into a mode through its controls, as a user would, and
// redraws both views for path difference 0.
#include <ostream>

#include "model/experiment_state.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "window/unit1.hpp"

enum class Mode { IdealGrating, SingleSlit, MultipleSlit };

inline const char* ModeName(Mode m) {
  switch (m) {
    case Mode::IdealGrating: return "Grating";
    case Mode::SingleSlit: return "SingleSlit";
    case Mode::MultipleSlit: return "MultipleSlit";
  }
  return "?";
}

struct Settings {
  Mode mode = Mode::IdealGrating;
  int slits = 4;     // the slit count field
  int percent = 25;  // the open fraction field
  int lambda = 120;  // ScrollBar2
};

inline void Apply(const Settings& s) {
  TRadioButton* button = s.mode == Mode::IdealGrating ? Form1->RadioButton1
                         : s.mode == Mode::SingleSlit ? Form1->RadioButton2
                                                      : Form1->RadioButton3;
  button->SetChecked(true);
  Form1->SpinEdit1->SetValue(s.slits);
  Form1->SpinEdit2->SetValue(s.percent);
  Form1->ScrollBar2->SetPosition(s.lambda);
  RedrawAll();
}
