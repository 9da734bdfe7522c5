#pragma once
// What a screen reader is told as the views change: the descriptions of both
// views and both sliders follow the model, and confirmations of a setting
// ("Vielfachspalt gewählt") are said with them; F1 says an overview of the
// chart. Nothing runs while no assistive technology listens.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "window/view_descriptions.hpp"

class TAnnouncement;
class TForm1;

class TSpokenViews : public QObject {
  Q_OBJECT

 public:
  // Belongs to the window; the descriptions it finds on the two views at
  // this point stay as their second part.
  explicit TSpokenViews(TForm1* form);

  // The views or the settings changed. The texts are said once things have
  // been still for a moment, or after a while of steady change, never for
  // every step of a held key; the last state is always said. While the views
  // change steadily, the descriptions too follow only then, so that a
  // reader is not flooded with events and drops the announcement.
  void Changed();
  // A setting now applies; said before the next description of the views.
  void Confirm(const QString& text);
  // Says what is pending now (the timers call it).
  void Speak();
  // Says the overview of the chart now, with the state (F1).
  void SayOverview();
  // The overview for the settings now, computed once for them.
  const CurveOverview& Overview();

 private:
  // Brings the descriptions to the state now; false before the first redraw.
  bool Describe();

  TForm1* form_;
  TAnnouncement* announcement_;
  QString chartTail_;
  QString phasorTail_;
  QStringList confirmations_;
  QTimer quiet_;
  QTimer longest_;
  // The settings the overview was computed for.
  QString overviewFor_;
  CurveOverview overview_;
};

// For the window's handlers: the spoken views of Form1, if anyone listens.
void ViewsChanged();
void ConfirmSetting(const QString& text);
// The theory curve was switched (on: described by the overview).
void TheoryCurveSwitched(bool on);
// Playing stopped, at the end of the chart or before it.
void PlayingStopped(bool atEnd);
