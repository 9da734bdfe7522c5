// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the page's window: each is an element of the page
// (kit/controls.js makes and places it), found again by its number. The
// calls into the page's kit are defined here, in the file every page links
// (a part of the library that only defined them would be left out), and
// declared for the other files in controls_internal.hpp.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.hpp"
#include "platform/form.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/web/controls_internal.hpp"

EM_JS(int, ifz_create, (int kind), { return InterferenzKit.controlCreate(kind); });
EM_JS(void, ifz_destroy, (int id), { InterferenzKit.controlDestroy(id); });
EM_JS(void, ifz_bounds, (int id, int l, int t, int w, int h), { InterferenzKit.controlBounds(id, l, t, w, h); });
EM_JS(void, ifz_visible, (int id, int on), { InterferenzKit.controlVisible(id, on); });
EM_JS(void, ifz_font, (int id, int px), { InterferenzKit.controlFont(id, px); });
EM_JS(void, ifz_caption, (int id, const char* text), { InterferenzKit.controlCaption(id, UTF8ToString(text)); });
EM_JS(void, ifz_focus, (int id), { InterferenzKit.controlFocus(id); });
EM_JS(void, ifz_tab_index, (int id, int index), { InterferenzKit.controlTabIndex(id, index); });
EM_JS(void, ifz_accessible, (int id, const char* name, const char* description), {
  InterferenzKit.controlAccessible(id, UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, ifz_label_for, (int label, int target), { InterferenzKit.controlLabelFor(label, target); });
EM_JS(void, ifz_scroll_state, (int id, int min, int max, int pos, int spokenMin, int arrow, int thumbLeft, int thumbLength), {
  InterferenzKit.scrollBarState(id, min, max, pos, spokenMin, arrow, thumbLeft, thumbLength);
});
EM_JS(void, ifz_radio_checked, (int id, int on), { InterferenzKit.radioChecked(id, on); });
EM_JS(char*, ifz_field_text, (int id), {
  var t = InterferenzKit.fieldText(id);
  var n = lengthBytesUTF8(t) + 1;
  var p = _malloc(n);
  stringToUTF8(t, p, n);
  return p;
});
EM_JS(void, ifz_field_set_text, (int id, const char* text), { InterferenzKit.fieldSetText(id, UTF8ToString(text)); });
EM_JS(void, ifz_field_value, (int id, int value, int min, int max), { InterferenzKit.fieldValue(id, value, min, max); });
EM_JS(void, ifz_field_insert, (int id, int code), { InterferenzKit.fieldInsert(id, code); });
EM_JS(void, ifz_field_select_all, (int id), { InterferenzKit.fieldSelectAll(id); });
EM_JS(void, ifz_spin_names, (int id, const char* up, const char* down), {
  InterferenzKit.spinNames(id, UTF8ToString(up), UTF8ToString(down));
});
EM_JS(void, ifz_look_show, (int id, const std::uint32_t* rgba, int rx, int ry, int rw, int rh, int x, int y, int w,
                            int h, int whole, std::uint32_t colour), {
  InterferenzKit.lookShow(id, rgba, rx, ry, rw, rh, x, y, w, h, whole, colour);
});
EM_JS(void, ifz_view_show_rgba, (int id, const std::uint32_t* rgba, int width, int height, int x, int y, int w, int h), {
  InterferenzKit.viewShowRgba(id, rgba, width, height, x, y, w, h);
});
// Whether the page shows the controls' drawn look (at a device pixel ratio
// of 1, where the drawing has its pixels), not the elements' own.
EM_JS(int, ifz_drawn_look, (), { return InterferenzKit.drawnLook() ? 1 : 0; });
EM_JS(int, ifz_keyboard_focus, (), { return InterferenzKit.keyboardFocus ? 1 : 0; });
EM_JS(int, ifz_field_cursor, (int id), { return InterferenzKit.fieldCursor(id); });
EM_JS(int, ifz_field_selection, (int id), { return InterferenzKit.fieldSelection(id); });
EM_JS(void, ifz_form_show, (), { InterferenzKit.formShow(); });
EM_JS(void, ifz_watch_viewport, (), { InterferenzKit.watchViewport(); });
EM_JS(int, ifz_viewport_width, (), { return InterferenzKit.viewport()[0]; });
EM_JS(int, ifz_viewport_height, (), { return InterferenzKit.viewport()[1]; });
EM_JS(int, ifz_scrolled_x, (), { return InterferenzKit.scrolled()[0]; });
EM_JS(int, ifz_scrolled_y, (), { return InterferenzKit.scrolled()[1]; });
// A length in the program's pixels as the page's CSS pixels (more of them
// below a device pixel ratio of 1).
EM_JS(int, ifz_to_css, (int length), { return Math.round(length * InterferenzKit.scale()); });
EM_JS(void, ifz_form_close, (const char* ended, const char* again), {
  InterferenzKit.formClose(UTF8ToString(ended), UTF8ToString(again));
});
EM_JS(void, ifz_queue_flush, (), {
  if (InterferenzKit.flushQueued) return;
  InterferenzKit.flushQueued = true;
  // Right after the event at hand, before the browser draws its next frame.
  queueMicrotask(function () { InterferenzKit.flushQueued = false; Module._interferenz_flush_views(); });
});
EM_JS(void, ifz_ready, (), {
  // The page's program runs, and has the focus where it starts (see
  // kit.afterStartFocus): for the tests, and for the first frame's time.
  var page = window.interferenzPage = {ready: false};
  requestAnimationFrame(function () { page.firstFrameMs = performance.now(); });
  InterferenzKit.afterStartFocus(function () { page.ready = true; });
});

using namespace web_controls;

namespace web_controls {
std::vector<TControlWidget*>& AllWidgets() {
  static std::vector<TControlWidget*> all;
  return all;
}
TControlWidget* WidgetById(int id) {
  for (TControlWidget* w : AllWidgets()) {
    if (w->id == id) return w;
  }
  return nullptr;
}
std::unique_ptr<TControlWidget> NewWidget(Kind kind) {
  auto w = std::make_unique<TControlWidget>(kind);
  AllWidgets().push_back(w.get());
  return w;
}

void ShowAccessible(TControlWidget& w) {
  ifz_accessible(w.id, w.accessibleName.c_str(), w.accessibleDescription.c_str());
}
}  // namespace web_controls

// --- TControl

TControl::TControl(TForm* form, std::unique_ptr<TControlWidget> widget) : form_(form), widget_(std::move(widget)) {
  widget_->owner = this;
  if (form_) form_->Keep(this);
}

TControl::~TControl() {
  if (form_) form_->Forget(this);
  std::erase(AllWidgets(), widget_.get());
  std::erase_if(TabChain(), [this](TWinControl* c) { return static_cast<TControl*>(c) == this; });
  std::erase_if(ViewsToFlush, [this](TPaintBox* b) { return static_cast<TControl*>(b) == this; });
}

int TControl::Left() const { return widget_->bounds.Left; }
int TControl::Top() const { return widget_->bounds.Top; }
int TControl::Width() const { return widget_->bounds.Width; }
int TControl::Height() const { return widget_->bounds.Height; }
void TControl::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void TControl::SetBounds(int left, int top, int width, int height) {
  TControlWidget& w = *widget_;
  if (w.kind == kLabel) {
    width = w.bounds.Width;
    height = w.bounds.Height;
  }
  w.bounds = {left, top, width, height};
  if (w.kind == kPaintBox) FitPicture(w);
  ifz_bounds(w.id, left, top, width, height);
  if (w.kind == kScrollBar) ShowScrollBar(static_cast<TScrollBar&>(*this));
  if (w.kind == kPaintBox) QueueFlush(static_cast<TPaintBox*>(this)); else ControlsLookChanged();
}

bool TControl::Visible() const { return widget_->visible; }
void TControl::SetVisible(bool v) {
  widget_->visible = v;
  ifz_visible(widget_->id, v);
  ControlsLookChanged();
  if (!TabChain().empty()) ShowTabStops();
}

void TControl::SetFont(const TFont& font) {
  widget_->font = font;
  ifz_font(widget_->id, font.PixelHeight());
  if (widget_->kind == kLabel) FitLabel(*widget_);
}

// The page is the screen: a point's place in the viewport, in CSS pixels as
// the pointer's places are.
TPoint TControl::ClientToScreen(TPoint p) const {
  return {ifz_to_css(Left() + p.x - ifz_scrolled_x()), ifz_to_css(Top() + p.y - ifz_scrolled_y())};
}

std::string TControl::AccessibleName() const { return widget_->accessibleName; }
void TControl::SetAccessibleName(const std::string& name) {
  if (name == widget_->accessibleName) return;
  widget_->accessibleName = name;
  ShowAccessible(*widget_);
}
std::string TControl::AccessibleDescription() const { return widget_->accessibleDescription; }
void TControl::SetAccessibleDescription(const std::string& text) {
  if (text == widget_->accessibleDescription) return;
  widget_->accessibleDescription = text;
  ShowAccessible(*widget_);
}
