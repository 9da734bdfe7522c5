// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/apply_mode_parameters.hpp"

#include "model/experiment_state.hpp"
#include "platform/radio_button.hpp"
#include "platform/spin_edit.hpp"
#include "window/unit1.hpp"

// Sets State's slit and wave numbers by mode: the first two fix the open fraction at 0 and 1, the
// third reads it from a field; with no button checked, State stays unchanged.
void ApplyModeParameters() {
  TForm1& form = *Form1;
  if (form.RadioButton1->Checked()) {
    State.WavesPerSlit = 1;
    State.SlitCount = form.SpinEdit1->Value();
    form.SpinEdit1->SetValue(State.SlitCount);
    State.OpenFraction = Float48(0.0L);
  } else if (form.RadioButton2->Checked()) {
    State.WavesPerSlit = 50;
    State.SlitCount = 1;
    State.OpenFraction = Float48(1.0L);
  } else if (form.RadioButton3->Checked()) {
    State.SlitCount = form.SpinEdit1->Value();
    if (State.SlitCount < 2) State.SlitCount = 2;
    form.SpinEdit1->SetValue(State.SlitCount);
    // Integer division drops the remainder, so 3 slits get 66 waves each, 198 in all; the minimum
    // of 2 above keeps zero out of the divisor.
    State.WavesPerSlit = 200 / State.SlitCount;
    const int v = form.SpinEdit2->Value();
    form.SpinEdit2->SetValue(v);
    State.OpenFraction = Float48(static_cast<Extended>(v) * kOnePercent);
  }
}
