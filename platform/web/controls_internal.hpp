// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the page's window and controls share: the element behind
// each control (TControlWidget), the calls into the page's kit that make and
// set the elements (defined in control.cpp), and the state and helpers more
// than one of these files uses.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/control_rules.hpp"
#include "platform/types.hpp"

class TControl;
class TForm;
class TPaintBox;
class TScrollBar;
class TWinControl;

// The calls into kit/ (InterferenzKit).
extern "C" {
int ifz_create(int kind) EM_IMPORT(ifz_create);
void ifz_destroy(int id) EM_IMPORT(ifz_destroy);
void ifz_bounds(int id, int l, int t, int w, int h) EM_IMPORT(ifz_bounds);
void ifz_visible(int id, int on) EM_IMPORT(ifz_visible);
void ifz_font(int id, int px) EM_IMPORT(ifz_font);
void ifz_caption(int id, const char* text) EM_IMPORT(ifz_caption);
void ifz_focus(int id) EM_IMPORT(ifz_focus);
void ifz_tab_index(int id, int index) EM_IMPORT(ifz_tab_index);
void ifz_accessible(int id, const char* name, const char* description) EM_IMPORT(ifz_accessible);
void ifz_label_for(int label, int target) EM_IMPORT(ifz_label_for);
void ifz_scroll_state(int id, int min, int max, int pos, int spokenMin, int arrow, int thumbLeft, int thumbLength)
    EM_IMPORT(ifz_scroll_state);
void ifz_radio_checked(int id, int on) EM_IMPORT(ifz_radio_checked);
char* ifz_field_text(int id) EM_IMPORT(ifz_field_text);
void ifz_field_set_text(int id, const char* text) EM_IMPORT(ifz_field_set_text);
void ifz_field_value(int id, int value, int min, int max) EM_IMPORT(ifz_field_value);
void ifz_field_insert(int id, int code) EM_IMPORT(ifz_field_insert);
void ifz_field_select_all(int id) EM_IMPORT(ifz_field_select_all);
void ifz_spin_names(int id, const char* up, const char* down) EM_IMPORT(ifz_spin_names);
// The controls' drawn look: the region rx, ry, rw x rh of the window in RGBA
// bytes at rgba, of which the rectangle x, y, w, h [window px] changed; whole:
// the region anew, the window's colour (RGBA) outside it.
void ifz_look_show(int id, const std::uint32_t* rgba, int rx, int ry, int rw, int rh, int x, int y, int w, int h,
                   int whole, std::uint32_t colour) EM_IMPORT(ifz_look_show);
// A view's picture as RGBA bytes (the canvas's own order), whole, of which
// the rectangle x, y, w, h changed.
void ifz_view_show_rgba(int id, const std::uint32_t* rgba, int width, int height, int x, int y, int w, int h)
    EM_IMPORT(ifz_view_show_rgba);
int ifz_drawn_look() EM_IMPORT(ifz_drawn_look);
int ifz_keyboard_focus() EM_IMPORT(ifz_keyboard_focus);
int ifz_field_cursor(int id) EM_IMPORT(ifz_field_cursor);
int ifz_field_selection(int id) EM_IMPORT(ifz_field_selection);
void ifz_form_show() EM_IMPORT(ifz_form_show);
void ifz_watch_viewport() EM_IMPORT(ifz_watch_viewport);
int ifz_viewport_width() EM_IMPORT(ifz_viewport_width);
int ifz_viewport_height() EM_IMPORT(ifz_viewport_height);
int ifz_scrolled_x() EM_IMPORT(ifz_scrolled_x);
int ifz_scrolled_y() EM_IMPORT(ifz_scrolled_y);
void ifz_form_close(const char* ended, const char* again) EM_IMPORT(ifz_form_close);
void ifz_queue_flush() EM_IMPORT(ifz_queue_flush);
void ifz_ready() EM_IMPORT(ifz_ready);
}

namespace web_controls {
// The kinds of elements, as kit/controls.js numbers them.
enum Kind { kForm, kPaintBox, kScrollBar, kSpinEdit, kButton, kRadio, kGroup, kLabel, kLook };
}  // namespace web_controls

class TControlWidget {
 public:
  explicit TControlWidget(web_controls::Kind k) : kind(k), id(ifz_create(k)) {}
  ~TControlWidget() { ifz_destroy(id); }

  web_controls::Kind kind;
  int id;
  TControl* owner = nullptr;
  TRect bounds;
  bool visible = true;
  std::string caption, accessibleName, accessibleDescription;
  // Sliders.
  int min = 0, max = 100, position = 0;
  bool tabStop = true;
  // The part a held press is on, where it grabbed the thumb [px from the
  // thumb's left edge], and what is left of the wheel's last turn.
  control_rules::TSliderPart pressed = control_rules::TSliderPart::None;
  int grabOffset = 0;
  control_rules::TWheelRest wheelRest;
  // Radio buttons.
  bool checked = false;
  // Paint boxes: the picture and the layer over it, and what changed since
  // they were shown.
  std::vector<std::uint32_t> picture, overlay;
  int pictureWidth = 0, pictureHeight = 0;
  std::unique_ptr<TCanvas> canvas, overlayCanvas;
  TFont font;
  TRect changed;
  // The picture with its layer, as the page shows it, in RGBA bytes (the page
  // reads it again for the canvas's source).
  std::unique_ptr<std::uint32_t[]> shown;
  int shownWidth = 0, shownHeight = 0;
  // Value fields: how far the text is scrolled in the field's last picture.
  int fieldScroll = 0;

  TPixels PixelsOf(std::vector<std::uint32_t>& words, bool alpha) {
    return TPixels{words.data(), pictureWidth, pictureHeight, pictureWidth, alpha};
  }
};

namespace web_controls {
// Every control's element, for finding it by its number on the page.
std::vector<TControlWidget*>& AllWidgets();
TControlWidget* WidgetById(int id);
std::unique_ptr<TControlWidget> NewWidget(Kind kind);
// The program's window (the first made), and the views to flush.
extern TForm* TheForm;
extern std::vector<TPaintBox*> ViewsToFlush;

void ShowAccessible(TControlWidget& w);
// Whether the controls' look is to be drawn anew (drawn_look.cpp).
extern bool ControlsChanged;
void ControlsLookChanged();
void DrawLook(TForm& form);
void ShowScrollBar(TScrollBar& s);
void FitLabel(TControlWidget& w);
void FitPicture(TControlWidget& w);
void QueueFlush(TPaintBox* box);
std::uint32_t Composed(std::uint32_t under, std::uint32_t over);
// A word 0xAARRGGBB as the canvas's RGBA bytes, opaque: the page hands the
// changed rectangles straight from this memory to the canvas.
inline std::uint32_t Rgba(std::uint32_t v) {
  return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
// The tab chain (tab_chain.cpp).
std::vector<TWinControl*>& TabChain();
bool IsTabStop(TWinControl* c);
void ShowTabStops();
TWinControl* NextTabStop(TWinControl* from, bool back);
}  // namespace web_controls
