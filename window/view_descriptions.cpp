#include "window/view_descriptions.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"

namespace {
std::string Tr(const char* text) { return Translate("ViewDescriptions", text); }

// text with %1, %2, ... (up to %9) replaced by args in turn.
std::string Arg(std::string text, std::initializer_list<std::string> args) {
  char n = '1';
  for (const std::string& a : args) {
    const std::string mark{'%', n++};
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

// Numbers are written as the interface's language writes them (2,08 or
// 2.08), whatever the system's locale.
std::string Number(double v, int decimals) { return DecimalText(v, decimals); }
std::string Percent(double fraction) { return std::to_string(std::lround(100.0 * fraction)); }

double RelativeIntensityAt(std::int32_t d) {
  if (State.ChartScale <= 0) return 0;
  return std::clamp(static_cast<double>(Intensity(d)) / State.ChartScale, 0.0, 1.0);
}

// A zero as the pixel steps of the slider meet it: the resultant is nearly
// gone and no smaller at either neighbouring position.
bool IsZero(std::int32_t d, double here) {
  if (here > 0.02 * 0.02) return false;
  const std::int32_t max = Form1->ScrollBar1->Max();
  if (d > 0 && RelativeIntensityAt(d - 1) < here) return false;
  if (d < max && RelativeIntensityAt(d + 1) < here) return false;
  return true;
}

// Every slit's chain points the same way where the path difference is a
// whole number of wavelengths; a single slit has its one maximum at 0. Where
// the slits' own chains nearly close there (a missing order), it is dark and
// no maximum.
bool IsPrincipalMaximum(std::int32_t d, double here) {
  if (here < 0.01) return false;
  if (State.SlitCount >= 2) return State.WavelengthPx > 0 && d % State.WavelengthPx == 0;
  return d == 0;
}
}  // namespace

ViewFacts FactsAt(std::int32_t d) {
  ViewFacts f;
  f.PathDiff = d;
  f.WavelengthPx = State.WavelengthPx;
  f.Wavelengths = State.WavelengthPx > 0 ? static_cast<double>(d) / State.WavelengthPx : 0;
  f.RelativeIntensity = RelativeIntensityAt(d);
  f.RelativeResultant = std::sqrt(f.RelativeIntensity);
  f.Phasors = State.SlitCount * State.WavesPerSlit;
  if (IsZero(d, f.RelativeIntensity)) {
    f.Point = CurvePoint::Zero;
  } else if (IsPrincipalMaximum(d, f.RelativeIntensity)) {
    f.Point = CurvePoint::PrincipalMaximum;
  }
  return f;
}

std::string ChartDescription(const ViewFacts& f) {
  std::string text = Arg(Tr(TR_NOOP("ViewDescriptions",
                                    "Wegdifferenz %1 Pixel, das sind %2 Wellenlängen. "
                                    "Amplitudenquadrat %3 % des Maximums.")),
                         {std::to_string(f.PathDiff), Number(f.Wavelengths, 2), Percent(f.RelativeIntensity)});
  if (f.Point == CurvePoint::PrincipalMaximum) text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Hauptmaximum."));
  if (f.Point == CurvePoint::Zero) text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Nullstelle."));
  return text;
}

std::string PhasorDescription(const ViewFacts& f) {
  std::string text =
      Arg(TranslatePlural("ViewDescriptions",
                          TR_N_NOOP("ViewDescriptions",
                                    "Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge."),
                          f.Phasors),
          {Percent(f.RelativeResultant)});
  if (f.Point == CurvePoint::PrincipalMaximum) {
    text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Hauptmaximum: alle Zeiger zeigen in dieselbe Richtung."));
  }
  if (f.Point == CurvePoint::Zero) {
    text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Nullstelle: die Zeigerkette schließt sich."));
  }
  return text;
}

std::string PathDifferenceDescription(const ViewFacts& f) {
  std::string text =
      Arg(Tr(TR_NOOP("ViewDescriptions", "%1 Pixel, das sind %2 Wellenlängen. Amplitudenquadrat %3 % des Maximums.")),
          {std::to_string(f.PathDiff), Number(f.Wavelengths, 2), Percent(f.RelativeIntensity)});
  if (f.Point == CurvePoint::PrincipalMaximum) text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Hauptmaximum."));
  if (f.Point == CurvePoint::Zero) {
    text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Nullstelle: die Zeigerkette schließt sich."));
  }
  return text;
}

std::string WavelengthDescription(std::int32_t wavelengthPx) {
  return Arg(Tr(TR_NOOP("ViewDescriptions",
                        "%1 Pixel, mindestens 20. Die Wellenlänge ist die Einheit der Wegdifferenz; jede "
                        "Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.")),
             {std::to_string(wavelengthPx)});
}
