// SPDX-License-Identifier: GPL-3.0-or-later
// The page that proves the browser's build until the controls come: the two
// views' pictures with their texts as the desktop draws them (the captions,
// the axis marks), shown in <canvas> elements, with the views' menu of plain
// and checkable items, a timer that plays in step with the display, an
// announcement, the clipboard and the download of a picture. The address
// may ask for English (?lang=en) and another wavelength (?wavelength=N),
// which moves the marks λ and λ/2. The tests in tests/web drive it.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "platform/announcement.hpp"
#include "platform/bitmap.hpp"
#include "platform/call_queue.hpp"
#include "platform/clipboard.hpp"
#include "platform/dialogs.hpp"
#include "platform/picture_file.hpp"
#include "platform/popup_menu.hpp"
#include "platform/screen.hpp"
#include "platform/shortcut.hpp"
#include "platform/texts.hpp"
#include "platform/timer.hpp"
#include "platform/user_input.hpp"
#include "platform/web/text_patches.hpp"

EM_JS(void, proof_show, (const char* id, const std::uint32_t* words, int w, int h, std::ptrdiff_t stride), {
  var name = UTF8ToString(id);
  var canvas = document.getElementById(name);
  var rows = new Uint32Array(w * h);
  for (var y = 0; y < h; ++y) rows.set(HEAPU32.subarray((words >> 2) + y * stride, (words >> 2) + y * stride + w), y * w);
  InterferenzKit.showPixels(canvas, rows, w, h);
});
EM_JS(void, proof_report, (const char* json), {
  var state = JSON.parse(UTF8ToString(json));
  var first = !(window.interferenzProof && window.interferenzProof.ready) && state.ready;
  window.interferenzProof = Object.assign(window.interferenzProof || {}, state);
  // When the first frame with the views is on the screen [ms since the page was asked for].
  if (first) requestAnimationFrame(function () { window.interferenzProof.firstFrameMs = performance.now(); });
  document.getElementById('texts').textContent = state.texts || document.getElementById('texts').textContent;
});
EM_JS(int, proof_lang_en, (), { return new URLSearchParams(location.search).get('lang') === 'en' ? 1 : 0; });
// The wavelength [px] the address asks for (?wavelength=N), 120 without one.
EM_JS(int, proof_wavelength, (), {
  var w = parseInt(new URLSearchParams(location.search).get('wavelength') || '120', 10);
  return w >= 20 && w <= 400 ? w : 120;
});
EM_JS(void, proof_listen, (), {
  // The views where the desktop's window has them on a 1024 x 768 screen.
  var ids = ['chart', 'phasors'], lefts = [8, 532];
  for (var i = 0; i < 2; ++i) {
    var canvas = document.createElement('canvas');
    canvas.id = ids[i];
    canvas.style.position = 'absolute';
    canvas.style.left = lefts[i] + 'px';
    canvas.style.top = '8px';
    document.body.appendChild(canvas);
  }
  var texts = document.createElement('p');
  texts.id = 'texts';
  texts.style.cssText = 'position: absolute; left: 8px; top: 650px; margin: 0';
  document.body.appendChild(texts);
  for (var k = 0; k < 2; ++k) {
    document.getElementById(ids[k]).addEventListener('contextmenu', function (e) {
      e.preventDefault();
      Module._proof_context_menu(e.clientX, e.clientY);
    });
  }
});

namespace {
// The desktop's layout for a 1024 x 768 screen: the views' sizes.
constexpr int kChartWidth = 516, kChartHeight = 636, kPhasorWidth = 486, kPhasorHeight = 636;
constexpr int kPlaySteps = 60;

struct Proof {
  TBitmap chart, phasors;
  std::unique_ptr<TPopupMenu> menu;
  TMenuItem* theory = nullptr;
  TMenuItem* play = nullptr;
  std::unique_ptr<TAnnouncement> announcement;
  std::unique_ptr<TUserInputWatch> watch;
  std::unique_ptr<TShortCut> shortcut;
  TTimer timer;
  TCallQueue queue;
  int played = 0;
  int frames = 0;
  bool showQueued = false;
};
Proof* proof = nullptr;

std::string Tr(const char* context, const char* german) { return Translate(context, german); }

void Report() {
  char json[512];
  std::snprintf(json, sizeof json,
                "{\"ready\":true,\"missing\":%d,\"played\":%d,\"theory\":%s,\"screen\":[%d,%d],\"lang\":\"%s\"}",
                MissingTextPatches(), proof->played, proof->theory->Checked() ? "true" : "false", TScreen::Width(),
                TScreen::Height(), InterfaceLanguage().c_str());
  proof_report(json);
}

void Show() {
  const TPixels c = proof->chart.Pixels(), p = proof->phasors.Pixels();
  proof_show("chart", c.Bits, c.Width, c.Height, c.Stride);
  proof_show("phasors", p.Bits, p.Width, p.Height, p.Stride);
  Report();
}

// Drawn at once, shown once the event is handled, as the paint boxes do.
void ShowLater() {
  if (proof->showQueued) return;
  proof->showQueued = true;
  proof->queue.Queue([] {
    proof->showQueued = false;
    Show();
  });
}

// The texts of the chart's background and its marks, where the desktop puts them.
void DrawViews() {
  for (TBitmap* b : {&proof->chart, &proof->phasors}) {
    TCanvas& c = *b->Canvas();
    c.Font.Name = "MS Sans Serif";
    c.Font.SetSize(8);
    c.Font.Color = clBlack;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
  }
  TCanvas& c = *proof->chart.Canvas();
  const int w = kChartWidth, b = kChartHeight - 37;
  c.MoveTo(16, kChartHeight - 5);
  c.LineTo(16, 20);
  c.TextOut(21, 0, Tr("Backgrounds", "Amplitudenquadrat"));
  const std::string axis = "Wegdifferenz", caption = Tr("Backgrounds", "Wegdifferenz");
  c.TextOut(w - 65 + c.TextWidth(axis) - c.TextWidth(caption), b + 16, caption);
  c.TextOut(8, b + 4, "0");
  c.Brush.Style = bsClear;
  const int lambda = proof_wavelength();
  c.TextOut(lambda + 16, b + 4, "\u03BB");
  c.TextOut(lambda / 2 + 10, b + 4, "\u03BB/2");
  proof->phasors.Canvas()->TextOut(5, 0, Tr("Backgrounds", "Zeigerbild"));
}

void DrawTheory(bool on) {
  TCanvas& c = *proof->phasors.Canvas();
  c.Pen.Color = on ? clRed : clWhite;
  c.MoveTo(20, 300);
  c.LineTo(kPhasorWidth - 20, 300);
  ShowLater();
}

void SetPlaying(bool on) {
  proof->timer.SetEnabled(on);
  proof->play->SetCaption(on ? Tr("TViewMenu", "Anhalten") : Tr("TViewMenu", "Abspielen"));
}

// One step of play: one more black column under the line.
void Step() {
  TCanvas& c = *proof->phasors.Canvas();
  c.Pen.Color = clBlack;
  c.MoveTo(100 + proof->played, 320);
  c.LineTo(100 + proof->played, 330);
  if (++proof->played >= kPlaySteps) SetPlaying(false);
  ShowLater();
}

void BuildMenu() {
  proof->menu = std::make_unique<TPopupMenu>(nullptr);
  TPopupMenu& m = *proof->menu;
  m.Add(Tr("TViewMenu", "Bild kopieren"))->OnClick = [](TObject*) { Clipboard()->Assign(proof->phasors); };
  m.Add(Tr("TViewMenu", "Bild speichern \u2026"))->OnClick = [](TObject*) {
    TSavePictureDialog dialog(nullptr);
    dialog.DefaultExt = "png";
    dialog.FileName = "zeigerbild";
    std::string reason;
    if (dialog.Execute()) WritePng(proof->phasors, dialog.FileName, &reason);
  };
  m.Add("-");
  proof->theory = m.Add(Tr("TViewMenu", "Theoriekurve"));
  proof->theory->SetAutoCheck(true);
  proof->theory->OnClick = [](TObject*) {
    DrawTheory(proof->theory->Checked());
    proof->announcement->Say(proof->theory->Checked() ? "Theoriekurve an" : "Theoriekurve aus");
  };
  proof->play = m.Add(Tr("TViewMenu", "Abspielen"));
  proof->play->OnClick = [](TObject*) {
    if (!proof->timer.Enabled()) proof->played = 0;
    SetPlaying(!proof->timer.Enabled());
  };
  m.OnPopup = [](TObject*) { Report(); };
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void proof_context_menu(int x, int y) { proof->menu->Popup(x, y); }

// The model's part of End on a 3840 x 2160 screen with three slits at 40 %,
// as bench/model_speed.cpp times it natively: Intensity for every column,
// d = 0 to 1892 [ms], the fastest of rounds.
EMSCRIPTEN_KEEPALIVE double proof_end_sweep_ms(int rounds) {
  const ExperimentState before = State;
  State = ExperimentState{};
  State.ChainLength = 1422;
  State.PhasorOriginX = 315;
  State.PhasorOriginY = 1004;
  State.ChartScale = 1951;
  State.WavelengthPx = 120;
  State.SlitCount = 3;
  State.WavesPerSlit = 66;
  State.OpenFraction = Float48(40.0L * kOnePercent);
  double best = 1e30;
  volatile long double sink = 0;
  for (int r = 0; r < rounds; ++r) {
    const double start = emscripten_get_now();
    for (std::int32_t d = 0; d <= 1892; ++d) sink = sink + Intensity(d);
    best = std::min(best, emscripten_get_now() - start);
  }
  State = before;
  return best;
}
}

int main() {
  if (proof_lang_en()) InstallLanguage("en");
  proof = new Proof;
  proof->chart.SetWidth(kChartWidth);
  proof->chart.SetHeight(kChartHeight);
  proof->phasors.SetWidth(kPhasorWidth);
  proof->phasors.SetHeight(kPhasorHeight);
  DrawViews();
  BuildMenu();
  proof->announcement = std::make_unique<TAnnouncement>(nullptr);
  proof->timer.SetInterval(16);
  proof->timer.OnTimer = [](TObject*) { Step(); };
  proof->watch = std::make_unique<TUserInputWatch>(nullptr, [](const TUserInput& in) {
    if (in.Kind != TUserInputKind::MenuKey) return false;
    proof->menu->Popup(540, 40);
    return true;
  });
  proof->shortcut = std::make_unique<TShortCut>(nullptr, 'T', ssAlt);
  proof->shortcut->OnExecute = [](TObject*) { proof->theory->Click(); };
  proof_listen();
  char texts[256];
  std::snprintf(texts, sizeof texts, "{\"texts\":\"%s | %s | %s\"}", DecimalText(2.08, 2).c_str(),
                DecimalText(12345.5, 1).c_str(), TranslatePlural("ViewDescriptions",
                "Zwischen zwei Hauptmaxima liegen je %n Nullstellen.", 1).c_str());
  proof_report(texts);
  Show();
  return 0;
}
