// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the page: the page's viewport is its client area, and the
// browser decides its size. Its keys come from control_input.cpp, then go to
// the window's rules in platform/form.cpp, as on the desktop.
#include <string>

#include "platform/form.hpp"
#include "platform/screen.hpp"
#include "platform/texts.hpp"
#include "platform/web/controls_internal.hpp"

using namespace web_controls;

namespace web_controls {
TForm* TheForm = nullptr;
}  // namespace web_controls

namespace {
std::string Tr(const char* german) { return Translate("WebPage", german); }
}  // namespace

// --- TForm

TForm::TForm() : TControl(nullptr, NewWidget(kForm)) {
  if (!TheForm) TheForm = this;
  Widget()->bounds = {0, 0, ifz_viewport_width() + TClassicFrame::Width, ifz_viewport_height() + TClassicFrame::Height};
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
  return {0, 0, ClientWidth() + TClassicFrame::Width, ClientHeight() + TClassicFrame::Height};
}
void TForm::SetClientSize(int, int) {}
void TForm::SetFixedFrame(bool) {}
void TForm::SetNoFrame() {}

void TForm::ShowOffscreen() { Show(); }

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

extern "C" {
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
