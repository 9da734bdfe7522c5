// SPDX-License-Identifier: GPL-3.0-or-later
// The controls in the desktop's look (look/), drawn by the program into the
// window's picture: under the page's elements, and for the window's image
// (GetFormImage) that the desktop's export paints.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/button.hpp"
#include "platform/form.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/picture_file.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/screen.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/web/controls_internal.hpp"
#include "platform/web/look/control_look.hpp"

using namespace web_controls;

namespace web_controls {
bool ControlsChanged = false;

// The controls' look is drawn anew once the event is handled.
void ControlsLookChanged() {
  ControlsChanged = true;
  ifz_queue_flush();
}
}  // namespace web_controls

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
    // A field shows its selection only while it has the focus, as Qt's does.
    const int selection = focused ? ifz_field_selection(w.id) : 0;
    look::DrawSpinEdit(out, w.bounds, field->Text(), focused, ifz_field_cursor(w.id), true, scroll, selection & 0xFFFF,
                       selection >> 16);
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
std::vector<std::uint32_t> LookPicture, LookSpare;
TRect LookRegion;
int LookWidth = 0;
// How far round its bounds a control's look may draw [px].
constexpr int kLookMargin = 8;
}  // namespace

namespace web_controls {
void DrawLook(TForm& form) {
  if (!ifz_drawn_look()) return;
  if (!LookLayer) LookLayer = std::make_unique<TControlWidget>(kLook);
  int width = form.ClientWidth(), height = form.ClientHeight();
  for (TControl* c : form.Controls()) {
    if (!c->Visible()) continue;
    width = std::max(width, c->Widget()->bounds.Right());
    height = std::max(height, c->Widget()->bounds.Bottom());
  }
  // The controls draw within their bounds (and a focus frame just round
  // them); outside those the layer is the window's colour. While the window
  // keeps its size and its controls their places, only that region is
  // drawn anew and compared: at 4K the whole layer is 8 million pixels.
  TRect region;
  for (TControl* c : form.Controls()) {
    if (!c->Visible() || c->Widget()->kind == kPaintBox) continue;
    const TRect& b = c->Widget()->bounds;
    region = region.United(b.Grown(kLookMargin));
  }
  region = region.Intersected({0, 0, width, height});
  const std::size_t n = static_cast<std::size_t>(width) * height;
  const bool again = LookPicture.size() == n && LookWidth == width && LookSpare.size() == n && region == LookRegion;
  std::vector<std::uint32_t>& next = LookSpare;
  if (!again) next.assign(n, 0);
  const TPixels drawn{next.data(), width, height, width, false};
  if (again) {
    look::FillWindow({drawn.Row(region.Top) + region.Left, region.Width, region.Height, width, false});
  } else {
    look::FillWindow(drawn);
  }
  const bool keyboard = ifz_keyboard_focus() != 0;
  for (TControl* c : form.Controls()) {
    if (!c->Visible() || c->Widget()->kind == kPaintBox) continue;
    DrawControl(drawn, c, form.ActiveControl() == c, keyboard, &c->Widget()->fieldScroll);
  }
  // Only what changed goes to the page (a slider dragged changes a strip).
  TRect changed{0, 0, width, height};
  if (LookPicture.size() == next.size() && LookWidth == width) {
    const TRect within = again ? region : TRect{0, 0, width, height};
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = within.Top; y < within.Bottom(); ++y) {
      const std::uint32_t* a = &next[static_cast<std::size_t>(y) * width];
      const std::uint32_t* b = &LookPicture[static_cast<std::size_t>(y) * width];
      for (int x = within.Left; x < within.Right(); ++x) {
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
  // The spare keeps the picture before, the same outside the region; after
  // a whole new drawing, a copy of it.
  std::swap(LookPicture, LookSpare);
  if (!again) LookSpare = LookPicture;
  LookRegion = region;
  LookWidth = width;
  ifz_view_show(LookLayer->id, LookPicture.data(), width, width, height, changed.Left, changed.Top, changed.Width,
                changed.Height);
}
}  // namespace web_controls

// The window as the desktop's export paints it: the views with their layers
// and the controls in the desktop's look, in the window's order, with the
// focus where the page has it. Its size is the desktop window's on a screen
// of the viewport's size and caption, whose borders hang over that screen's
// edges, with the layout's floor (where the page scrolls).
TSize FormImageSize(TForm& form) {
  return TClassicFrame::OuterSizeOn(LayoutScreen({form.ClientWidth(), form.ClientHeight() + TClassicFrame::Caption}));
}

void GetFormImage(TForm& form, TBitmap& picture) {
  const TSize size = FormImageSize(form);
  picture.SetWidth(size.Width);
  picture.SetHeight(size.Height);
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
