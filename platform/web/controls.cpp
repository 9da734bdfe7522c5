// The window and its controls in the browser: each control is an element of
// the page (kit.js makes and places it); the page's viewport is the window's
// client area. Keys reach the focused control here first (interferenz_key),
// then the window's rules in platform/form.cpp, as on the desktop.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/bitmap.hpp"
#include "platform/button.hpp"
#include "platform/form.hpp"
#include "platform/key_codes.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/picture_file.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "platform/whole_number.hpp"
#include "platform/web/controls.hpp"
#include "platform/web/look/control_look.hpp"

extern "C" void interferenz_field_changed(int id);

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
EM_JS(void, ifz_scroll_state, (int id, int min, int max, int pos, const char* unit), {
  InterferenzKit.scrollBarState(id, min, max, pos, UTF8ToString(unit));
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
EM_JS(void, ifz_spin_names, (int id, const char* up, const char* down), {
  InterferenzKit.spinNames(id, UTF8ToString(up), UTF8ToString(down));
});
EM_JS(void, ifz_view_show, (int id, const std::uint32_t* words, int stride, int width, int height, int x, int y, int w, int h), {
  InterferenzKit.viewShow(id, words, stride, width, height, x, y, w, h);
});
// Whether the page shows the controls' drawn look (at a device pixel ratio
// of 1, where the drawing has its pixels), not the elements' own.
EM_JS(int, ifz_drawn_look, (), { return InterferenzKit.drawnLook() ? 1 : 0; });
EM_JS(int, ifz_keyboard_focus, (), { return InterferenzKit.keyboardFocus ? 1 : 0; });
EM_JS(int, ifz_field_cursor, (int id), { return InterferenzKit.fieldCursor(id); });
EM_JS(void, ifz_form_show, (), { InterferenzKit.formShow(); });
EM_JS(void, ifz_watch_viewport, (), { InterferenzKit.watchViewport(); });
EM_JS(int, ifz_viewport_width, (), { return InterferenzKit.viewport()[0]; });
EM_JS(int, ifz_viewport_height, (), { return InterferenzKit.viewport()[1]; });
EM_JS(int, ifz_scrolled_x, (), { return InterferenzKit.scrolled()[0]; });
EM_JS(int, ifz_scrolled_y, (), { return InterferenzKit.scrolled()[1]; });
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
  // The page's program runs: for the tests, and for the first frame's time.
  window.interferenzPage = {ready: true};
  requestAnimationFrame(function () { window.interferenzPage.firstFrameMs = performance.now(); });
});

namespace {
// The kinds of elements, as kit.js numbers them.
enum Kind { kForm, kPaintBox, kScrollBar, kSpinEdit, kButton, kRadio, kGroup, kLabel, kLook };

// The frame the classic desktop draws around the client area: 4 px on each
// side and a 19 px caption; the page's window is its viewport with it.
constexpr int kFrameWidth = 8, kFrameHeight = 27;
}  // namespace

class TControlWidget {
 public:
  explicit TControlWidget(Kind k) : kind(k), id(ifz_create(k)) {}
  ~TControlWidget() { ifz_destroy(id); }

  Kind kind;
  int id;
  TControl* owner = nullptr;
  TRect bounds;
  bool visible = true;
  std::string caption, accessibleName, accessibleDescription;
  // Sliders.
  int min = 0, max = 100, position = 0;
  bool tabStop = true;
  // Radio buttons.
  bool checked = false;
  // Paint boxes: the picture and the layer over it, and what changed since
  // they were shown.
  std::vector<std::uint32_t> picture, overlay;
  int pictureWidth = 0, pictureHeight = 0;
  std::unique_ptr<TCanvas> canvas, overlayCanvas;
  TFont font;
  TRect changed;
  std::vector<std::uint32_t> shown;  // the picture with its layer, as the page shows it
  // Value fields: how far the text is scrolled in the field's last picture.
  int fieldScroll = 0;

  TPixels PixelsOf(std::vector<std::uint32_t>& words, bool alpha) {
    return TPixels{words.data(), pictureWidth, pictureHeight, pictureWidth, alpha};
  }
};

namespace {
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
TForm* TheForm = nullptr;
std::vector<TPaintBox*> ViewsToFlush;

void ShowAccessible(TControlWidget& w) {
  ifz_accessible(w.id, w.accessibleName.c_str(), w.accessibleDescription.c_str());
}

bool ControlsChanged = false;
void ControlsLookChanged();

void ShowScrollBar(TScrollBar& s) {
  ControlsLookChanged();
  TControlWidget& w = *s.Widget();
  ifz_scroll_state(w.id, w.min, w.max, w.position, s.AccessibleUnit.c_str());
}

// A label takes the size of its text, as the desktop's font measures it
// (whether or not the page's font has loaded).
void FitLabel(TControlWidget& w) {
  const TPoint size = look::LabelSize(w.caption);
  w.bounds.Width = size.x;
  w.bounds.Height = size.y;
}

// Fits a paint box's pictures to its size: what was drawn stays, new pixels
// are white (the layer's transparent).
void FitPicture(TControlWidget& w) {
  const int width = std::max(0, w.bounds.Width), height = std::max(0, w.bounds.Height);
  if (width == w.pictureWidth && height == w.pictureHeight) return;
  const auto refit = [&](std::vector<std::uint32_t>& words, std::uint32_t fill) {
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, fill);
    for (int y = 0; y < std::min(height, w.pictureHeight); ++y) {
      for (int x = 0; x < std::min(width, w.pictureWidth); ++x) {
        next[static_cast<std::size_t>(y) * width + x] = words[static_cast<std::size_t>(y) * w.pictureWidth + x];
      }
    }
    words = std::move(next);
  };
  refit(w.picture, 0xFFFFFFFFu);
  if (!w.overlay.empty()) refit(w.overlay, 0);
  w.pictureWidth = width;
  w.pictureHeight = height;
  w.changed = {0, 0, width, height};
}

void QueueFlush(TPaintBox* box) {
  if (std::find(ViewsToFlush.begin(), ViewsToFlush.end(), box) == ViewsToFlush.end()) ViewsToFlush.push_back(box);
  ifz_queue_flush();
}

// The layer over the picture as the screen shows it: a pixel of the layer
// that is opaque covers the picture's, a transparent one leaves it.
std::uint32_t Composed(std::uint32_t under, std::uint32_t over) {
  const std::uint32_t a = over >> 24;
  if (a == 0) return under;
  if (a == 255) return over;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t u = (under >> shift) & 255, o = (over >> shift) & 255;
    out |= ((o * a + u * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

void Flush(TPaintBox& box) {
  TControlWidget& w = *box.Widget();
  const TRect area = w.changed.Intersected({0, 0, w.pictureWidth, w.pictureHeight});
  w.changed = {};
  if (area.Empty()) return;
  const std::size_t n = static_cast<std::size_t>(w.pictureWidth) * w.pictureHeight;
  if (w.shown.size() != n) w.shown.assign(n, 0xFFFFFFFFu);
  for (int y = area.Top; y < area.Bottom(); ++y) {
    for (int x = area.Left; x < area.Right(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w.pictureWidth + x;
      w.shown[i] = w.overlay.empty() ? w.picture[i] : Composed(w.picture[i], w.overlay[i]);
    }
  }
  ifz_view_show(w.id, w.shown.data(), w.pictureWidth, w.pictureWidth, w.pictureHeight, area.Left, area.Top, area.Width,
                area.Height);
}

// The controls' look is drawn anew once the event is handled.
void ControlsLookChanged() {
  ControlsChanged = true;
  ifz_queue_flush();
}

void Changed(TPaintBox* box, const TRect& r) {
  TControlWidget& w = *box->Widget();
  w.changed = w.changed.United(r);
  QueueFlush(box);
}

// The next tab stop after (or before) the active control, round the window.
std::vector<TWinControl*>& TabChain() {
  static std::vector<TWinControl*> chain;
  return chain;
}
bool IsTabStop(TWinControl* c) {
  if (!c->Visible()) return false;
  if (auto* s = dynamic_cast<TScrollBar*>(c)) return s->TabStop();
  if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->Checked();
  return true;
}
void ShowTabStops() {
  for (TWinControl* c : TabChain()) ifz_tab_index(c->Widget()->id, IsTabStop(c) ? 0 : -1);
}
TWinControl* NextTabStop(TWinControl* from, bool back) {
  const auto& chain = TabChain();
  const int n = static_cast<int>(chain.size());
  if (n == 0) return nullptr;
  int at = static_cast<int>(std::find(chain.begin(), chain.end(), from) - chain.begin());
  if (at >= n) at = back ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    TWinControl* c = chain[static_cast<std::size_t>(((at + (back ? -k : k)) % n + n) % n)];
    if (IsTabStop(c)) return c;
  }
  return nullptr;
}

std::string Tr(const char* german) { return Translate("WebPage", german); }
}  // namespace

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

// The page is the screen: a point's place in the viewport.
TPoint TControl::ClientToScreen(TPoint p) const {
  return {Left() + p.x - ifz_scrolled_x(), Top() + p.y - ifz_scrolled_y()};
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

// --- TForm

TForm::TForm() : TControl(nullptr, NewWidget(kForm)) {
  if (!TheForm) TheForm = this;
  Widget()->bounds = {0, 0, ifz_viewport_width() + kFrameWidth, ifz_viewport_height() + kFrameHeight};
  ifz_watch_viewport();
}

TForm::~TForm() {
  ReleaseAll();
  if (TheForm == this) TheForm = nullptr;
}

std::string TForm::Caption() const { return Widget()->caption; }
void TForm::SetCaption(const std::string& caption) {
  Widget()->caption = caption;
  ifz_caption(Widget()->id, caption.c_str());
}

// The browser decides the window's size: the bounds asked for change nothing.
void TForm::SetBounds(int, int, int, int) {}
TRect TForm::OuterBounds() const {
  return {0, 0, ClientWidth() + kFrameWidth, ClientHeight() + kFrameHeight};
}
void TForm::SetClientSize(int, int) {}
void TForm::SetFixedFrame(bool) {}
void TForm::SetNoFrame() {}

void TForm::Show() {
  // Shown before the layout, so that the labels measure their texts as shown,
  // and again after it, for the page's scrolled extent and the thumbs.
  ifz_form_show();
  if (OnResize) OnResize(this);
  ifz_form_show();
  Exposed({TRect{0, 0, 1 << 20, 1 << 20}});
  if (ActiveControl()) FocusWidget(ActiveControl());
  ControlsLookChanged();
  ifz_ready();
}

void TForm::Close() {
  ifz_form_close(Tr(TR_NOOP("WebPage", "Das Programm ist beendet.")).c_str(),
                 Tr(TR_NOOP("WebPage", "Neu starten")).c_str());
}

bool TForm::Managed() const { return true; }
// The layout has a floor (window/unit1.cpp); below it the page scrolls.
int TForm::ClientWidth() const { return ifz_viewport_width(); }
int TForm::ClientHeight() const { return ifz_viewport_height(); }
TPoint TForm::Scrolled() const { return {ifz_scrolled_x(), ifz_scrolled_y()}; }

void TForm::FocusWidget(TWinControl* control) {
  if (control) ifz_focus(control->Widget()->id);
}

void TForm::ChainTabStops(const std::vector<TWinControl*>& order) {
  TabChain() = order;
  ShowTabStops();
}

namespace {
// A control other than a view in the desktop's look, into the window's
// picture; focused: it has the window's focus, which a menu open over the
// window keeps; keyboard: the keyboard moved the focus last. scroll: the
// field's scroll, kept from picture to picture.
void DrawControl(const TPixels& out, TControl* c, bool focused, bool keyboard, int* scroll) {
  TControlWidget& w = *c->Widget();
  const bool marked = focused && keyboard;
  if (auto* label = dynamic_cast<TLabel*>(c)) {
    look::DrawLabel(out, w.bounds, label->Caption());
  } else if (auto* bar = dynamic_cast<TScrollBar*>(c)) {
    look::DrawSlider(out, w.bounds, bar->Min(), bar->Max(), bar->Position(), focused);
  } else if (auto* field = dynamic_cast<TSpinEdit*>(c)) {
    look::DrawSpinEdit(out, w.bounds, field->Text(), focused, ifz_field_cursor(w.id), true, scroll);
  } else if (auto* button = dynamic_cast<TButton*>(c)) {
    look::DrawButton(out, w.bounds, button->Caption(), marked);
  } else if (dynamic_cast<TRadioGroup*>(c)) {
    look::DrawRadioGroup(out, w.bounds);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
    look::DrawRadioButton(out, w.bounds, radio->Caption(), radio->Checked(), marked);
  }
}

// The window's picture without its views, drawn under the page's controls,
// which then only take input and speak to assistive technology.
std::unique_ptr<TControlWidget> LookLayer;
std::vector<std::uint32_t> LookPicture;
int LookWidth = 0;

void DrawLook(TForm& form) {
  if (!ifz_drawn_look()) return;
  if (!LookLayer) LookLayer = std::make_unique<TControlWidget>(kLook);
  int width = form.ClientWidth(), height = form.ClientHeight();
  for (TControl* c : form.Controls()) {
    if (!c->Visible()) continue;
    width = std::max(width, c->Widget()->bounds.Right());
    height = std::max(height, c->Widget()->bounds.Bottom());
  }
  std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, 0);
  const TPixels out{next.data(), width, height, width, false};
  look::FillWindow(out);
  const bool keyboard = ifz_keyboard_focus() != 0;
  for (TControl* c : form.Controls()) {
    if (!c->Visible() || c->Widget()->kind == kPaintBox) continue;
    DrawControl(out, c, form.ActiveControl() == c, keyboard, &c->Widget()->fieldScroll);
  }
  // Only what changed goes to the page (a slider dragged changes a strip).
  TRect changed{0, 0, width, height};
  if (LookPicture.size() == next.size() && LookWidth == width) {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* a = &next[static_cast<std::size_t>(y) * width];
      const std::uint32_t* b = &LookPicture[static_cast<std::size_t>(y) * width];
      for (int x = 0; x < width; ++x) {
        if (a[x] == b[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
    if (right <= left) return;
    changed = {left, top, right - left, bottom - top};
  }
  LookPicture = std::move(next);
  LookWidth = width;
  ifz_view_show(LookLayer->id, LookPicture.data(), width, width, height, changed.Left, changed.Top, changed.Width,
                changed.Height);
}
}  // namespace

// The window as the desktop's export paints it: the views with their layers
// and the controls in the desktop's look, in the window's order, with the
// focus where the page has it. Its size is the desktop window's on a screen
// of the viewport's size and caption, which is 8 px larger than that screen
// each way (the classic window hangs over the edges), and has the layout's
// floor below 640 x 300, where the page scrolls.
void GetFormImage(TForm& form, TBitmap& picture) {
  int width = form.ClientWidth(), height = form.ClientHeight() + kFrameHeight - kFrameWidth;
  if (width < 640 || height < 300) {
    width = std::max(width, 640);
    height = std::max(height, 480);
  }
  picture.SetWidth(width + kFrameWidth);
  picture.SetHeight(height + kFrameWidth);
  const TPixels out = picture.Pixels();
  look::FillWindow(out);
  const bool keyboard = ifz_keyboard_focus() != 0;
  for (TControl* c : form.Controls()) {
    if (!c->Visible()) continue;
    TControlWidget& w = *c->Widget();
    if (auto* box = dynamic_cast<TPaintBox*>(c)) {
      for (int y = 0; y < w.pictureHeight; ++y) {
        const int oy = box->Top() + y;
        if (oy < 0 || oy >= out.Height) continue;
        for (int x = 0; x < w.pictureWidth; ++x) {
          const int ox = box->Left() + x;
          if (ox < 0 || ox >= out.Width) continue;
          const std::size_t i = static_cast<std::size_t>(y) * w.pictureWidth + x;
          out.Row(oy)[ox] = w.overlay.empty() ? w.picture[i] : Composed(w.picture[i], w.overlay[i]);
        }
      }
    } else {
      int scroll = w.fieldScroll;  // as the screen shows it
      DrawControl(out, c, form.ActiveControl() == c, keyboard, &scroll);
    }
  }
}

// --- TPaintBox

TPaintBox::TPaintBox(TForm* form) : TControl(form, NewWidget(kPaintBox)) {}

TCanvas* TPaintBox::Canvas() {
  TControlWidget& w = *Widget();
  if (!w.canvas) {
    w.canvas = std::make_unique<TCanvas>([&w] { return w.PixelsOf(w.picture, false); },
                                         [this](const TRect& r) { Changed(this, r); });
    w.canvas->Font = w.font;
  }
  return w.canvas.get();
}

void TPaintBox::SetFont(const TFont& font) {
  TControl::SetFont(font);
  if (Widget()->canvas) Widget()->canvas->Font = font;
}

TCanvas* TPaintBox::OverlayCanvas() {
  TControlWidget& w = *Widget();
  if (!w.overlayCanvas) {
    w.overlay.assign(static_cast<std::size_t>(w.pictureWidth) * w.pictureHeight, 0);
    w.overlayCanvas = std::make_unique<TCanvas>([&w] { return w.PixelsOf(w.overlay, true); },
                                                [this](const TRect& r) { Changed(this, r); });
    w.overlayCanvas->Font = w.font;
  }
  return w.overlayCanvas.get();
}

void TPaintBox::ClearOverlay() {
  TControlWidget& w = *Widget();
  if (!w.overlayCanvas) return;
  w.overlayCanvas.reset();
  w.overlay.clear();
  Changed(this, {0, 0, w.pictureWidth, w.pictureHeight});
}

bool TPaintBox::HasOverlay() const { return Widget()->overlayCanvas != nullptr; }

// --- TScrollBar

TScrollBar::TScrollBar(TForm* form) : TWinControl(form, NewWidget(kScrollBar)) { ShowScrollBar(*this); }

int TScrollBar::Min() const { return Widget()->min; }
int TScrollBar::Max() const { return Widget()->max; }
void TScrollBar::SetMax(int v) {
  TControlWidget& w = *Widget();
  w.max = std::max(v, w.min);
  ShowScrollBar(*this);
  if (w.position > w.max) SetPosition(w.max);
}
int TScrollBar::Position() const { return Widget()->position; }
void TScrollBar::SetPosition(int v) {
  TControlWidget& w = *Widget();
  v = std::clamp(v, w.min, w.max);
  if (v == w.position) return;
  w.position = v;
  ShowScrollBar(*this);
  if (OnChange) OnChange(this);
}
bool TScrollBar::TabStop() const { return Widget()->tabStop; }
void TScrollBar::SetTabStop(bool on) {
  Widget()->tabStop = on;
  if (!TabChain().empty()) ShowTabStops();
}

// --- TSpinEdit

TSpinEdit::TSpinEdit(TForm* form) : TWinControl(form, NewWidget(kSpinEdit)) {}

std::string TSpinEdit::Text() const {
  char* t = ifz_field_text(Widget()->id);
  std::string text(t);
  std::free(t);
  return text;
}

void TSpinEdit::SetText(const std::string& t) {
  if (t == Text()) return;
  ifz_field_set_text(Widget()->id, t.c_str());
  ControlsLookChanged();
  ifz_field_value(Widget()->id, Value(), MinValue, MaxValue);
  if (OnChange) OnChange(this);
}

int TSpinEdit::Value() const {
  const std::string t = Text();
  // The field takes what is typed and pasted; anything but ASCII is no digit.
  std::u16string u;
  for (const unsigned char c : t) u.push_back(c < 0x80 ? c : u'\uFFFD');
  return ParseWholeNumber(u).value_or(MinValue);
}

void TSpinEdit::SetValue(long long v) {
  if (MinValue != MaxValue) v = std::clamp<long long>(v, MinValue, MaxValue);
  SetText(std::to_string(v));
}

void TSpinEdit::DoExit() {
  TWinControl::DoExit();
  const int v = Value();
  if (v < MinValue || v > MaxValue) SetValue(v);
}

void TSpinEdit::SetStepButtonNames(const std::string& up, const std::string& down) {
  ifz_spin_names(Widget()->id, up.c_str(), down.c_str());
}

// --- TButton, TRadioButton, TRadioGroup, TLabel

TButton::TButton(TForm* form) : TWinControl(form, NewWidget(kButton)) {}
std::string TButton::Caption() const { return Widget()->caption; }
void TButton::SetCaption(const std::string& caption) {
  ControlsLookChanged();
  Widget()->caption = caption;
  ifz_caption(Widget()->id, caption.c_str());
}
void TButton::Click() {
  if (OnClick) OnClick(this);
}

TRadioButton::TRadioButton(TForm* form) : TWinControl(form, NewWidget(kRadio)) {}
std::string TRadioButton::Caption() const { return Widget()->caption; }
void TRadioButton::SetCaption(const std::string& caption) {
  ControlsLookChanged();
  Widget()->caption = caption;
  ifz_caption(Widget()->id, caption.c_str());
}
bool TRadioButton::Checked() const { return Widget()->checked; }
void TRadioButton::SetChecked(bool on) {
  TControlWidget& w = *Widget();
  if (on == w.checked) return;
  w.checked = on;
  ifz_radio_checked(w.id, on);
  ControlsLookChanged();
  if (on && Form()) {
    for (TControl* c : Form()->Controls()) {
      auto* r = dynamic_cast<TRadioButton*>(c);
      if (r && r != this && r->Checked()) {
        r->Widget()->checked = false;
        ifz_radio_checked(r->Widget()->id, false);
      }
    }
  }
  if (!TabChain().empty()) ShowTabStops();
  if (on && OnClick) OnClick(this);
}

TRadioGroup::TRadioGroup(TForm* form) : TControl(form, NewWidget(kGroup)) {}

TLabel::TLabel(TForm* form) : TControl(form, NewWidget(kLabel)) {}
std::string TLabel::Caption() const { return Widget()->caption; }
void TLabel::SetCaption(const std::string& caption) {
  TControlWidget& w = *Widget();
  if (caption == w.caption) return;
  w.caption = caption;
  ifz_caption(w.id, caption.c_str());
  FitLabel(w);
  ControlsLookChanged();
  ifz_bounds(w.id, w.bounds.Left, w.bounds.Top, w.bounds.Width, w.bounds.Height);
}
void TLabel::SetFocusControl(TWinControl* control) {
  ifz_label_for(Widget()->id, control ? control->Widget()->id : 0);
}

// --- TApplication: the browser's own event loop runs the program.

class TApplicationLoop {};

TApplication::TApplication(int&, char**) : loop_(std::make_unique<TApplicationLoop>()) {}
TApplication::~TApplication() = default;

int TApplication::Run() {
  if (main_) main_->Show();
  // Back to the browser, which calls in for every event from now on; the
  // stack below stays as it is, so the caller's objects live on.
  emscripten_exit_with_live_runtime();
  return 0;
}

// The page's events come only from the browser's own loop.
void TApplication::ProcessMessages() {}
bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, int) { return done(); }

// --- What the page hands in.

namespace {
TWinControl* WinControlOf(int id) {
  TControlWidget* w = WidgetById(id);
  return w ? dynamic_cast<TWinControl*>(w->owner) : nullptr;
}

// The slider's keys: Up and Left back, Down and Right forward, Home and End
// to the ends, the Page keys by one [whether taken].
bool ScrollBarKey(TScrollBar& s, std::uint16_t key, TShiftState shift) {
  const bool plain = !(shift & (ssAlt | ssCtrl));
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      if (!plain) return false;
      s.SetPosition(s.Position() - 1);
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      if (!plain) return false;
      s.SetPosition(s.Position() + 1);
      return true;
    case VK_HOME:
      s.SetPosition(s.Min());
      return true;
    case VK_END:
      s.SetPosition(s.Max());
      return true;
    case VK_PRIOR:
      s.SetPosition(s.Position() - 1);
      return true;
    case VK_NEXT:
      s.SetPosition(s.Position() + 1);
      return true;
    default:
      return false;
  }
}

// The radio buttons' arrow keys: the focus to the next visible one, which is
// selected when this one was, focus first, as on the classic desktop.
bool RadioKey(TRadioButton& r, std::uint16_t key, TShiftState shift) {
  if (key == VK_SPACE && !(shift & (ssAlt | ssCtrl))) {
    if (!r.Checked()) r.SetChecked(true);
    return true;
  }
  const bool back = key == VK_LEFT || key == VK_UP;
  if (!(back || key == VK_RIGHT || key == VK_DOWN) || (shift & (ssAlt | ssCtrl)) || !r.Form()) return false;
  std::vector<TRadioButton*> group;
  for (TControl* c : r.Form()->Controls()) {
    if (auto* b = dynamic_cast<TRadioButton*>(c); b && b->Visible()) group.push_back(b);
  }
  const auto self = std::find(group.begin(), group.end(), &r);
  if (group.size() < 2 || self == group.end()) return false;
  const std::size_t n = group.size(), i = static_cast<std::size_t>(self - group.begin());
  TRadioButton* next = group[(i + (back ? n - 1 : 1)) % n];
  const bool select = r.Checked();
  next->SetFocus();
  if (select && !next->Checked()) next->SetChecked(true);
  return true;
}

// Flags for the page: the key's default action is prevented, or not.
constexpr int kLetThrough = 0, kTaken = 1;

int SpinEditKey(TSpinEdit& f, std::uint16_t key, TShiftState shift, char32_t ch, bool& toWindow) {
  if (shift & ssAlt) {
    toWindow = true;  // accelerators belong to the window
    return kTaken;
  }
  if (key == VK_UP || key == VK_DOWN) {
    f.SetValue(static_cast<long long>(f.Value()) + (key == VK_UP ? 1 : -1));
    return kTaken;
  }
  // Clipboard and editing shortcuts stay the field's; pasted text is not filtered.
  if ((shift & ssCtrl) || ch == 0) return kLetThrough;
  if (!SpinEditAcceptsChar(ch, U'.')) return kTaken;
  char typed = ch < 0x100 ? static_cast<char>(ch) : '?';
  if (f.OnKeyPress) f.OnKeyPress(&f, typed);
  if (typed == 0) return kTaken;
  const unsigned char replaced = static_cast<unsigned char>(typed);
  if (replaced == ch || ch >= 0x100) return ch == 0x08 || ch >= 0x20 ? kLetThrough : kTaken;
  if (replaced == 0x08 || replaced >= 0x20) {
    ifz_field_insert(f.Widget()->id, replaced);
    interferenz_field_changed(f.Widget()->id);
  }
  return kTaken;
}
}  // namespace

extern "C" {
// A key pressed in the control id (0: none has the focus): the control's
// own keys first, then Tab and the window's keys [1: the page does nothing more with it].
EMSCRIPTEN_KEEPALIVE int interferenz_key(int id, int keyCode, int shiftState, int typed, int letter, int /*repeated*/) {
  TForm* form = TheForm;
  if (!form) return 0;
  const auto key = static_cast<std::uint16_t>(keyCode);
  const auto shift = static_cast<TShiftState>(shiftState);
  TWinControl* control = WinControlOf(id);
  if (key == VK_TAB && !(shift & (ssAlt | ssCtrl))) {
    if (TWinControl* next = NextTabStop(control ? control : form->ActiveControl(), shift & ssShift)) {
      next->SetFocus();
      // The platform's focus follows even where the control was active already.
      if (form->ActiveControl() == next) ifz_focus(next->Widget()->id);
    }
    return 1;
  }
  bool toWindow = false;
  int result = kTaken;
  if (auto* s = dynamic_cast<TScrollBar*>(control)) {
    toWindow = !ScrollBarKey(*s, key, shift);
  } else if (auto* f = dynamic_cast<TSpinEdit*>(control)) {
    result = SpinEditKey(*f, key, shift, static_cast<char32_t>(typed), toWindow);
  } else if (auto* r = dynamic_cast<TRadioButton*>(control)) {
    toWindow = !RadioKey(*r, key, shift);
  } else if (auto* b = dynamic_cast<TButton*>(control)) {
    if (key == VK_SPACE && !(shift & (ssAlt | ssCtrl))) {
      b->Click();
    } else {
      toWindow = true;
    }
  } else {
    toWindow = true;
  }
  if (!toWindow) return result;
  if (form->KeyNotTaken(key, static_cast<char32_t>(letter), shift)) return 1;
  // Enter on a button is no click here, as on the desktop.
  return dynamic_cast<TButton*>(control) && key == VK_RETURN ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int interferenz_key_up(int id, int keyCode, int shiftState) {
  auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id));
  if (!f) return 0;
  std::uint16_t key = static_cast<std::uint16_t>(keyCode);
  if (f->OnKeyUp) f->OnKeyUp(f, key, static_cast<TShiftState>(shiftState));
  return 1;
}

// The page's focus has come to control id.
EMSCRIPTEN_KEEPALIVE void interferenz_focus(int id) {
  TWinControl* control = WinControlOf(id);
  if (control && control->Form()) control->Form()->FocusArrived(control);
  ControlsLookChanged();
}

// What the controls show changed in the page (a field's caret, the focus's
// look, the device pixel ratio).
EMSCRIPTEN_KEEPALIVE void interferenz_controls_changed() { ControlsLookChanged(); }

// A click on a button, or on a radio button (which selects it).
EMSCRIPTEN_KEEPALIVE void interferenz_click(int id) {
  TWinControl* control = WinControlOf(id);
  if (auto* b = dynamic_cast<TButton*>(control)) b->Click();
  if (auto* r = dynamic_cast<TRadioButton*>(control); r && !r->Checked()) r->SetChecked(true);
}

EMSCRIPTEN_KEEPALIVE void interferenz_field_changed(int id) {
  auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id));
  if (!f) return;
  ifz_field_value(id, f->Value(), f->MinValue, f->MaxValue);
  if (f->OnChange) f->OnChange(f);
}

// A press on a spin button, which takes no focus, gives it to the field; the
// exit event of the control left may send it on elsewhere.
EMSCRIPTEN_KEEPALIVE void interferenz_spin_pressed(int id) {
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) f->SetFocus();
}
EMSCRIPTEN_KEEPALIVE void interferenz_spin_step(int id, int delta) {
  if (auto* f = dynamic_cast<TSpinEdit*>(WinControlOf(id))) f->SetValue(static_cast<long long>(f->Value()) + delta);
}

EMSCRIPTEN_KEEPALIVE void interferenz_scroll_step(int id, int delta) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(s->Position() + delta);
}
EMSCRIPTEN_KEEPALIVE void interferenz_scroll_drag(int id, int position) {
  if (auto* s = dynamic_cast<TScrollBar*>(WinControlOf(id))) s->SetPosition(position);
}

EMSCRIPTEN_KEEPALIVE void interferenz_view_menu(int id, int x, int y) {
  TControlWidget* w = WidgetById(id);
  auto* box = w ? dynamic_cast<TPaintBox*>(w->owner) : nullptr;
  if (box && box->OnContextPopup) box->OnContextPopup(box, {x, y});
}

// What the views drew goes to the page once the event is handled.
EMSCRIPTEN_KEEPALIVE void interferenz_flush_views() {
  const std::vector<TPaintBox*> boxes = std::move(ViewsToFlush);
  ViewsToFlush.clear();
  for (TPaintBox* b : boxes) Flush(*b);
  if (ControlsChanged && TheForm) {
    ControlsChanged = false;
    DrawLook(*TheForm);
  }
}

// The viewport has another size: the window is laid out anew and drawn.
EMSCRIPTEN_KEEPALIVE void interferenz_viewport_changed() {
  TForm* form = TheForm;
  if (!form) return;
  if (form->OnResize) form->OnResize(form);
  ifz_form_show();
  form->Exposed({TRect{0, 0, 1 << 20, 1 << 20}});
  ControlsLookChanged();
}
}

TWinControl* WebControl(int id) { return id ? WinControlOf(id) : nullptr; }
