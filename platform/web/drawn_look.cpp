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
// A control other than a view in the desktop's look, into a picture whose
// top left is the window's point origin; focused: it has the window's focus,
// which a menu open over the window keeps; keyboard: the keyboard moved the
// focus last. scroll: the field's scroll, kept from picture to picture.
void DrawControl(const TPixels& out, TPoint origin, TControl* c, bool focused, bool keyboard, int* scroll) {
  TControlWidget& w = *c->Widget();
  const TRect& at = w.bounds;
  const TRect bounds{at.Left - origin.x, at.Top - origin.y, at.Width, at.Height};
  const bool marked = focused && keyboard;
  if (auto* label = dynamic_cast<TLabel*>(c)) {
    look::DrawLabel(out, bounds, label->Caption());
  } else if (auto* bar = dynamic_cast<TScrollBar*>(c)) {
    // Its shades follow its place in the window.
    look::DrawSlider(out, bounds, bar->Min(), bar->Max(), bar->Position(), focused, at.Top);
  } else if (auto* field = dynamic_cast<TSpinEdit*>(c)) {
    // A field shows its selection only while it has the focus, as Qt's does.
    const int selection = focused ? ifz_field_selection(w.id) : 0;
    look::DrawSpinEdit(out, bounds, field->Text(), focused, ifz_field_cursor(w.id), true, scroll, selection & 0xFFFF,
                       selection >> 16);
  } else if (auto* button = dynamic_cast<TButton*>(c)) {
    look::DrawButton(out, bounds, button->Caption(), marked);
  } else if (dynamic_cast<TRadioGroup*>(c)) {
    look::DrawRadioGroup(out, bounds);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
    look::DrawRadioButton(out, bounds, radio->Caption(), radio->Checked(), marked);
  }
}

// The window's picture without its views, drawn under the page's controls,
// which then only take input and speak. The controls draw within their
// bounds (clipped to them); outside those the layer is the window's colour,
// the page's background under it: the program draws, keeps and compares only
// the region round its controls (at 4K the whole layer is 8 million pixels,
// the region a few hundred thousand).
std::unique_ptr<TControlWidget> LookLayer;
std::vector<std::uint32_t> LookPicture, LookSpare;  // the region's, in RGBA bytes
TRect LookRegion;
int LookWidth = 0, LookHeight = 0;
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
  TRect region;
  for (TControl* c : form.Controls()) {
    if (!c->Visible() || c->Widget()->kind == kPaintBox) continue;
    region = region.United(c->Widget()->bounds.Grown(kLookMargin));
  }
  region = region.Intersected({0, 0, width, height});
  if (region.Empty()) region = {};
  const std::size_t n = static_cast<std::size_t>(region.Width) * region.Height;
  // While the window keeps its size and its controls their places, only
  // what changed in the region goes to the page (a slider dragged changes a
  // strip); else the whole layer anew.
  const bool again = LookPicture.size() == n && LookWidth == width && LookHeight == height && region == LookRegion;
  std::vector<std::uint32_t>& next = LookSpare;
  next.resize(n);
  const TPixels drawn{next.data(), region.Width, region.Height, region.Width, false};
  look::FillWindow(drawn);
  const bool keyboard = ifz_keyboard_focus() != 0;
  for (TControl* c : form.Controls()) {
    if (!c->Visible() || c->Widget()->kind == kPaintBox) continue;
    DrawControl(drawn, {region.Left, region.Top}, c, form.ActiveControl() == c, keyboard, &c->Widget()->fieldScroll);
  }
  for (std::uint32_t& p : next) p = Rgba(p);
  TRect changed = region;
  if (again) {
    int left = region.Width, top = region.Height, right = 0, bottom = 0;
    for (int y = 0; y < region.Height; ++y) {
      const std::uint32_t* a = &next[static_cast<std::size_t>(y) * region.Width];
      const std::uint32_t* b = &LookPicture[static_cast<std::size_t>(y) * region.Width];
      for (int x = 0; x < region.Width; ++x) {
        if (a[x] == b[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
    if (right <= left) return;
    changed = {region.Left + left, region.Top + top, right - left, bottom - top};
  }
  std::swap(LookPicture, LookSpare);
  LookRegion = region;
  LookWidth = width;
  LookHeight = height;
  ifz_look_show(LookLayer->id, LookPicture.data(), region.Left, region.Top, region.Width, region.Height,
                changed.Left, changed.Top, changed.Width, changed.Height, again ? 0 : 1, Rgba(look::WindowColour()));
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
      DrawControl(out, {0, 0}, c, form.ActiveControl() == c, keyboard, &scroll);
    }
  }
}
