// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unit1: the main window TForm1, its controls and handlers, and RedrawAll.
#include <cstdint>

#include "model/experiment_state.hpp"
#include "platform/form.hpp"
#include "platform/types.hpp"
#include "platform/worker_pool.hpp"

class TSpinEdit;
class TPaintBox;
class TScrollBar;
class TButton;
class TLabel;
class TRadioGroup;
class TRadioButton;
class TViewMenu;

class TForm1 : public TForm {
 public:
  TForm1();

  TSpinEdit* SpinEdit1;
  TPaintBox* PaintBox1;
  TPaintBox* PaintBox2;
  TScrollBar* ScrollBar1;
  TScrollBar* ScrollBar2;
  TButton* Button1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TRadioGroup* RadioGroup1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TSpinEdit* SpinEdit2;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  // The views' context menu (picture, theory curve, playing); opt-in.
  TViewMenu* ViewMenu;
  // The cores for a sweep's column heights.
  TWorkerPool Workers;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
  void SpinEdit1Exit(TObject* Sender);
  void SpinEdit1KeyPress(TObject* Sender, char& Key);
  void SpinEdit1KeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void SpinEdit2Change(TObject* Sender);
  void SpinEdit2Exit(TObject* Sender);
  void SpinEdit2KeyPress(TObject* Sender, char& Key);
  void SpinEdit2KeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
};

// The window; the same reference as State.Form1.
inline TForm1*& Form1 = State.Form1;

// Applies the mode and the value fields, and redraws both views for path difference 0.
void RedrawAll();
