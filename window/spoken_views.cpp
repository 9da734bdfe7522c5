#include "window/spoken_views.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QShortcut>

#include "model/experiment_state.hpp"
#include "platform/announcement.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"
#include "window/unit1.hpp"
#include "window/view_descriptions.hpp"

namespace {
// Still for this long, the new state is said; a held key says it at least
// this often [ms].
constexpr int kQuietMs = 300;
constexpr int kLongestMs = 1500;

void SetDescription(QWidget* w, const QString& text) {
  if (w->accessibleDescription() != text) w->setAccessibleDescription(text);
}

// Before the first redraw the model cannot say anything yet.
bool ModelReady() {
  return State.WavelengthPx >= 1 && State.SlitCount >= 1 && State.WavesPerSlit >= 1 && State.ChainLength >= 1 &&
         State.ChartScale > 0;
}

TSpokenViews* Of(TForm1* form) {
  return form ? form->findChild<TSpokenViews*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

TSpokenViews::TSpokenViews(TForm1* form)
    : QObject(form),
      form_(form),
      announcement_(new TAnnouncement(form)),
      chartTail_(form->PaintBox1->accessibleDescription()),
      phasorTail_(form->PaintBox2->accessibleDescription()) {
  for (QTimer* t : {&quiet_, &longest_}) {
    t->setSingleShot(true);
    connect(t, &QTimer::timeout, this, [this] { Speak(); });
  }
  quiet_.setInterval(kQuietMs);
  longest_.setInterval(kLongestMs);
  // F1 is free in every control and does nothing else.
  auto* overview = new QShortcut(QKeySequence(Qt::Key_F1), form);
  overview->setContext(Qt::WindowShortcut);
  connect(overview, &QShortcut::activated, this, [this] {
    if (QAccessible::isActive()) SayOverview();
  });
}

void TSpokenViews::Changed() {
  // The first change after a still moment is described at once; during a
  // run of changes (a held key, playing) only when it is said.
  if (!quiet_.isActive()) Describe();
  quiet_.start();
  if (!longest_.isActive()) longest_.start();
}

void TSpokenViews::Confirm(const QString& text) {
  // An exit event inside Enter's redraw confirms the same value twice.
  if (!confirmations_.contains(text)) confirmations_ << text;
  Changed();
}

bool TSpokenViews::Describe() {
  TForm1& f = *form_;
  if (!ModelReady()) return false;
  const ViewFacts facts = FactsAt(State.PathDiff);
  // What a reader finds when it comes to a control: the state now.
  QString chart = ChartDescription(facts) + u' ' + chartTail_;
  if (State.TheoryCurve) chart += u' ' + OverviewDescription(Overview());
  SetDescription(f.PaintBox1, chart);
  SetDescription(f.PaintBox2, PhasorDescription(facts) + u' ' + phasorTail_);
  SetDescription(f.ScrollBar2, WavelengthDescription(f.ScrollBar2->Position()));
  SetDescription(f.ScrollBar1, PathDifferenceDescription(facts));
  return true;
}

void TSpokenViews::Speak() {
  quiet_.stop();
  longest_.stop();
  if (!Describe()) return;
  // What is said now. Qt 6.4 sends a reader no text with a changed
  // description, so Orca cannot say one; a notification it says.
  QStringList said = confirmations_;
  said << form_->ScrollBar1->accessibleDescription();
  confirmations_.clear();
  announcement_->Say(said.join(u' '));
}

const CurveOverview& TSpokenViews::Overview() {
  // Everything the chart depends on.
  const QString settings = QStringLiteral("%1 %2 %3 %4 %5 %6")
                               .arg(State.SlitCount)
                               .arg(State.WavesPerSlit)
                               .arg(static_cast<double>(static_cast<Extended>(State.OpenFraction)), 0, 'g', 17)
                               .arg(State.WavelengthPx)
                               .arg(State.ChartScale)
                               .arg(form_->ScrollBar1->Max());
  if (settings != overviewFor_) {
    overview_ = OverviewNow();
    overviewFor_ = settings;
  }
  return overview_;
}

void TSpokenViews::SayOverview() {
  if (!Describe()) return;
  confirmations_ << OverviewDescription(Overview());
  Speak();
}

void ViewsChanged() {
  if (!QAccessible::isActive()) return;
  if (TSpokenViews* s = Of(Form1)) s->Changed();
}

void ConfirmSetting(const QString& text) {
  if (!QAccessible::isActive()) return;
  if (TSpokenViews* s = Of(Form1)) s->Confirm(text);
}

void TheoryCurveSwitched(bool on) {
  if (!QAccessible::isActive()) return;
  TSpokenViews* s = Of(Form1);
  if (!s || !ModelReady()) return;
  // The envelope is drawn where slits of several waves stand side by side.
  const bool envelope = State.WavesPerSlit > 1 && State.SlitCount > 1;
  s->Confirm(TheoryCurveDescription(on, envelope, s->Overview()));
}

void PlayingStopped(bool atEnd) {
  ConfirmSetting(atEnd ? QCoreApplication::translate("TForm1", "Abspielen beendet.")
                       : QCoreApplication::translate("TForm1", "Abspielen angehalten."));
}
