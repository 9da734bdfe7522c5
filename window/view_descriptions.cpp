// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/view_descriptions.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/texts.hpp"
#include "window/unit1.hpp"

namespace {
// Puts into words what the views show at one path difference and over the whole curve. FactsAt
// samples the curve around a position and sorts it into zero, principal maximum, secondary maximum
// or ordinary; the chart, phasor and slider descriptions then word the resulting ViewFacts.
// OverviewNow sorts each position from 0 to Max with the same Classify, and OverviewDescription
// words its lists. Texts are translated first and their placeholders filled afterwards, so a
// translation can put the numbers where its grammar needs them.
std::string Tr(const char* text) { return Translate("ViewDescriptions", text); }
std::string Plural(const char* text, int n) { return TranslatePlural("ViewDescriptions", text, n); }
std::string Str(long long v) { return std::to_string(v); }

// Numbers are written as the interface's language writes them (2,08 or
// 2.08), whatever the system's locale.
std::string Number(double v, int decimals) { return DecimalText(v, decimals); }
// Rounds to whole percent: 0.047 reads 5, 0.0049 reads 0 and 0.005 reads 1, which is why
// kReadsZero lies at 0.005.
std::string Percent(double fraction) { return Str(std::lround(100.0 * fraction)); }
// Uses the wavelength in State at the time of the call, so d should come from a curve taken with
// the same settings. At 120 px, 250 reads 2.08.
std::string InWavelengths(std::int32_t d) {
  return Number(State.WavelengthPx > 0 ? static_cast<double>(d) / State.WavelengthPx : 0, 2);
}

// "0, 120 und 240"
std::string Listed(const std::vector<std::string>& items) {
  if (items.empty()) return std::string();
  std::string text = items.front();
  for (std::size_t i = 1; i + 1 < items.size(); ++i) text += ", " + items[i];
  if (items.size() >= 2) text += Tr(TR_NOOP("ViewDescriptions", " und ")) + items.back();
  return text;
}
std::string ListedPixels(const std::vector<std::int32_t>& ds) {
  std::vector<std::string> items;
  for (std::int32_t d : ds) items.push_back(Str(d));
  return Listed(items);
}
std::string ListedWavelengths(const std::vector<std::int32_t>& ds) {
  std::vector<std::string> items;
  for (std::int32_t d : ds) items.push_back(InWavelengths(d));
  return Listed(items);
}

// How far from a position reading 0 % its zero is looked for [px].
constexpr std::int32_t kNearZeroPx = 20;
// Below this a position reads 0 % (rounded).
constexpr double kReadsZero = 0.005;

double RelativeIntensityAt(std::int32_t d) {
  if (State.ChartScale <= 0) return 0;
  // The clamp keeps the share within 0 to 1, so no text claims more than 100 % and the square root
  // in FactsAt gets no negative value.
  return std::clamp(static_cast<double>(Intensity(d)) / State.ChartScale, 0.0, 1.0);
}

// The relative intensities over positions first..last, as the chart has them.
class Curve {
 public:
  // Works out the stretch once, both ends included, so that looking at neighbours does not call
  // Intensity again.
  Curve(std::int32_t first, std::int32_t last) : first_(first) {
    for (std::int32_t d = first; d <= last; ++d) rel_.push_back(RelativeIntensityAt(d));
  }
  // There is no range check: d must lie in first..last. With first = 79, position 100 is element
  // 21.
  double At(std::int32_t d) const { return rel_[static_cast<std::size_t>(d - first_)]; }

 private:
  std::int32_t first_;
  std::vector<double> rel_;
};

// What position d is, as the pixel steps of the slider meet the curve; the
// curve holds d's neighbours inside 0..max.
CurvePoint Classify(const Curve& c, std::int32_t d, std::int32_t max) {
  const double here = c.At(d);
  const double before = d > 0 ? c.At(d - 1) : -1;
  // The tests below run in order and the first match wins. The limit for a zero is set on the
  // resultant: 2 % of its full length is 0.0004 in intensity. Equal neighbours are allowed, so
  // each pixel of a flat bottom counts as a zero.
  const double after = d < max ? c.At(d + 1) : -1;
  // A zero: the resultant is nearly gone and no smaller at either neighbour.
  if (here <= 0.02 * 0.02 && (d == 0 || before >= here) && (d == max || after >= here)) return CurvePoint::Zero;
  // Every slit's chain points the same way where the path difference is a
  // whole number of wavelengths; a single slit has its one maximum at 0.
  // Where the slits' own chains nearly close there (a missing order), it is
  // dark and no maximum.
  if (here >= 0.01 && (State.SlitCount >= 2 ? State.WavelengthPx > 0 && d % State.WavelengthPx == 0 : d == 0)) {
    // With several slits and a wavelength of 120 px, positions 0, 120 and 240 end here if bright
    // enough. Testing this before the peak test keeps them from being reported as secondary
    // maxima.
    return CurvePoint::PrincipalMaximum;
  }
  // Any other peak of the chart, between two of its ends.
  if (d > 0 && d < max && here >= 0.001 && here > before && here >= after) return CurvePoint::SecondaryMaximum;
  // Slopes end here, as do peaks below 0.1 % of the maximum. Of a flat top only the leftmost pixel
  // passes the peak test, since it must exceed the one before it, so one peak is not counted
  // twice.
  return CurvePoint::Ordinary;
}

std::string IntensitySentence(const ViewFacts& f) {
  if (f.Point != CurvePoint::Zero && f.RelativeIntensity < kReadsZero) {
    // Rounding would give a dim point the same 0 % as a true zero, so a share of 0.004 is worded
    // as under 1 %.
    return Tr(TR_NOOP("ViewDescriptions", "Amplitudenquadrat unter 1 % des Maximums."));
  }
  return FormatText(Tr(TR_NOOP("ViewDescriptions", "Amplitudenquadrat %1 % des Maximums.")),
                    {Percent(f.RelativeIntensity)});
}

// What the chart and the slider say of the point.
std::string PointSentence(const ViewFacts& f) {
  switch (f.Point) {
    case CurvePoint::PrincipalMaximum:
      return Tr(TR_NOOP("ViewDescriptions", "Hauptmaximum."));
    case CurvePoint::SecondaryMaximum:
      return Tr(TR_NOOP("ViewDescriptions", "Nebenmaximum."));
    case CurvePoint::Zero:
      return FormatText(Tr(TR_NOOP("ViewDescriptions", "Nullstelle bei %1 Wellenlängen.")),
                        {Number(f.Wavelengths, 2)});
    case CurvePoint::Ordinary:
      break;
  }
  // A negative NearZero means that FactsAt found no zero close by; the empty result then makes
  // Joined add nothing.
  if (f.NearZero >= 0) {
    return FormatText(Tr(TR_NOOP("ViewDescriptions", "Die Nullstelle liegt bei %1 Wellenlängen, %2 Pixel.")),
                      {Number(f.WavelengthPx > 0 ? static_cast<double>(f.NearZero) / f.WavelengthPx : 0, 2),
                       Str(f.NearZero)});
  }
  return std::string();
}

// Only b may be empty; an empty a would leave a leading space.
std::string Joined(const std::string& a, const std::string& b) { return b.empty() ? a : a + ' ' + b; }
}  // namespace

ViewFacts FactsAt(std::int32_t d) {
  ViewFacts f;
  f.PathDiff = d;
  f.WavelengthPx = State.WavelengthPx;
  f.Wavelengths = State.WavelengthPx > 0 ? static_cast<double>(d) / State.WavelengthPx : 0;
  f.Phasors = State.SlitCount * State.WavesPerSlit;
  // A d past the slider's Max stretches the range, so that the curve still holds d. A negative d
  // is not covered.
  const std::int32_t max = std::max(Form1->ScrollBar1->Max(), d);
  // The window reaches one pixel past the search distance, so a candidate 20 px away still has
  // both neighbours. For d = 100 and a Max of 288 it runs from 79 to 121; near 0 or Max it is cut
  // short.
  const std::int32_t first = std::max(0, d - kNearZeroPx - 1);
  const std::int32_t last = std::min(max, d + kNearZeroPx + 1);
  const Curve c(first, last);
  f.RelativeIntensity = c.At(d);
  // Intensity is the square of the amplitude, so the root gives the phasor length: 0.25 means half
  // the greatest length.
  f.RelativeResultant = std::sqrt(f.RelativeIntensity);
  f.Point = Classify(c, d, max);
  if (f.Point == CurvePoint::Ordinary && f.RelativeIntensity < kReadsZero) {
    // The nearest zero among the neighbours that read 0 % as well.
    for (std::int32_t step = 1; step <= kNearZeroPx && f.NearZero < 0; ++step) {
      // Steps go outward and stop at the first hit, so the nearest zero wins; at equal distance
      // the lower position does, being tried first.
      for (std::int32_t z : {d - step, d + step}) {
        const std::int32_t lo = std::min(d, z), hi = std::max(d, z);
        // In a window cut short, z can land on or beyond an end, where the reads below could leave
        // the curve.
        if (z <= first || z >= last || f.NearZero >= 0) continue;
        bool dim = true;
        // The whole way from d to z must read 0 %. A zero behind a brighter stretch belongs to
        // another dip and is not offered.
        for (std::int32_t x = lo; x <= hi; ++x) dim = dim && c.At(x) < kReadsZero;
        if (dim && Classify(c, z, max) == CurvePoint::Zero) f.NearZero = z;
      }
    }
  }
  return f;
}

std::string ChartDescription(const ViewFacts& f) {
  const std::string text = FormatText(Tr(TR_NOOP("ViewDescriptions", "Wegdifferenz %1 Pixel, das sind %2 Wellenlängen.")),
                                      {Str(f.PathDiff), Number(f.Wavelengths, 2)});
  return Joined(Joined(text, IntensitySentence(f)), PointSentence(f));
}

std::string PhasorDescription(const ViewFacts& f) {
  // Plural settles %n before FormatText fills %1. The percentage is of length, not intensity, so a
  // point classed as a zero can still read up to 2 % here.
  std::string text = FormatText(
      Plural(TR_N_NOOP("ViewDescriptions",
                       "Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge."),
             f.Phasors),
      {Percent(f.RelativeResultant)});
  switch (f.Point) {
    case CurvePoint::PrincipalMaximum:
      return Joined(text, Tr(TR_NOOP("ViewDescriptions",
                                               "Hauptmaximum: alle Zeiger zeigen in dieselbe Richtung.")));
    case CurvePoint::SecondaryMaximum:
      return Joined(text, Tr(TR_NOOP("ViewDescriptions", "Nebenmaximum.")));
    case CurvePoint::Zero:
      return Joined(text, Tr(TR_NOOP("ViewDescriptions", "Nullstelle: die Zeigerkette schließt sich.")));
    case CurvePoint::Ordinary:
      break;
  }
  if (f.NearZero >= 0) {
    text = Joined(text, FormatText(Tr(TR_NOOP("ViewDescriptions", "Ganz schließt sich die Zeigerkette bei %1 Pixel.")),
                                   {Str(f.NearZero)}));
  }
  return text;
}

std::string PathDifferenceDescription(const ViewFacts& f) {
  const std::string text = FormatText(Tr(TR_NOOP("ViewDescriptions", "%1 Pixel, das sind %2 Wellenlängen.")),
                                      {Str(f.PathDiff), Number(f.Wavelengths, 2)});
  std::string point = PointSentence(f);
  // At a zero the chart's wording is replaced by one that also mentions the closed phasor chain.
  if (f.Point == CurvePoint::Zero) {
    point = FormatText(
        Tr(TR_NOOP("ViewDescriptions", "Nullstelle bei %1 Wellenlängen: die Zeigerkette schließt sich.")),
        {Number(f.Wavelengths, 2)});
  }
  return Joined(Joined(text, IntensitySentence(f)), point);
}

std::string WavelengthDescription(std::int32_t wavelengthPx) {
  // The 20 is part of the text and has to match the lower limit in TForm1::ScrollBar2Change and
  // ScrollBar2's AccessibleMinimum.
  return FormatText(Tr(TR_NOOP("ViewDescriptions",
                               "%1 Pixel, mindestens 20. Die Wellenlänge ist die Einheit der Wegdifferenz; jede "
                               "Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.")),
                    {Str(wavelengthPx)});
}

CurveOverview OverviewNow() {
  CurveOverview o;
  o.Max = Form1->ScrollBar1->Max();
  o.WavelengthPx = State.WavelengthPx;
  const Curve c(0, o.Max);
  // Walking upwards leaves the lists in ascending order, which EachBetween and the front() and
  // back() calls in OverviewDescription depend on.
  for (std::int32_t d = 0; d <= o.Max; ++d) {
    switch (Classify(c, d, o.Max)) {
      case CurvePoint::PrincipalMaximum:
        o.PrincipalMaxima.push_back(d);
        break;
      case CurvePoint::SecondaryMaximum:
        o.SecondaryMaxima.push_back(d);
        o.HighestSecondary = std::max(o.HighestSecondary, c.At(d));
        break;
      case CurvePoint::Zero:
        o.Zeros.push_back(d);
        break;
      case CurvePoint::Ordinary:
        break;
    }
  }
  return o;
}

namespace {
// How many of points lie between each two neighbouring principal maxima, if
// that is the same everywhere; else -1.
int EachBetween(const std::vector<std::int32_t>& principal, const std::vector<std::int32_t>& points) {
  if (principal.size() < 2) return -1;
  int each = -1;
  for (std::size_t i = 1; i < principal.size(); ++i) {
    // Both bounds are strict, and points past the last principal maximum are not counted. With
    // maxima at 0, 120 and 240 and zeros at 30, 60, 90, 150, 180 and 210, each gap holds 3, so the
    // result is 3; with 210 missing it is -1.
    const auto n = static_cast<int>(std::count_if(points.begin(), points.end(), [&](std::int32_t d) {
      return d > principal[i - 1] && d < principal[i];
    }));
    if (each >= 0 && n != each) return -1;
    each = n;
  }
  return each;
}

// Lists of more than this many points are summed up.
constexpr std::size_t kListed = 6;
}  // namespace

std::string OverviewDescription(const CurveOverview& o) {
  std::vector<std::string> s;
  s.push_back(FormatText(
      Tr(TR_NOOP("ViewDescriptions",
                 "Überblick über den Intensitätsverlauf von 0 bis %1 Pixel, das sind %2 Wellenlängen.")),
      {Str(o.Max), InWavelengths(o.Max)}));
  const auto& p = o.PrincipalMaxima;
  // No principal maximum adds no sentence. Up to six are listed; from seven on, only their count
  // and the last position are given.
  if (p.size() == 1) {
    s.push_back(FormatText(Tr(TR_NOOP("ViewDescriptions", "Ein Hauptmaximum, bei %1 Pixel.")), {Str(p.front())}));
  } else if (p.size() > 1 && p.size() <= kListed) {
    s.push_back(FormatText(Tr(TR_NOOP("ViewDescriptions", "Hauptmaxima bei %1 Pixel.")), {ListedPixels(p)}));
  } else if (p.size() > kListed) {
    s.push_back(FormatText(Tr(TR_NOOP("ViewDescriptions",
                                      "%1 Hauptmaxima an ganzen Vielfachen der Wellenlänge, von 0 bis %2 Pixel.")),
                           {Str(static_cast<long long>(p.size())), Str(p.back())}));
  }
  const auto& z = o.Zeros;
  if (z.empty()) {
    s.push_back(Tr(TR_NOOP("ViewDescriptions", "Keine Nullstelle.")));
  } else if (z.size() == 1) {
    s.push_back(FormatText(
        Tr(TR_NOOP("ViewDescriptions", "Eine Nullstelle, bei %1 Pixel, das sind %2 Wellenlängen.")),
        {Str(z.front()), InWavelengths(z.front())}));
  } else if (z.size() <= kListed) {
    s.push_back(FormatText(Tr(TR_NOOP("ViewDescriptions", "Nullstellen bei %1 Pixel, das sind %2 Wellenlängen.")),
                           {ListedPixels(z), ListedWavelengths(z)}));
  } else {
    s.push_back(FormatText(
        Tr(TR_NOOP("ViewDescriptions", "%1 Nullstellen, die erste bei %2 Pixel, das sind %3 Wellenlängen.")),
        {Str(static_cast<long long>(z.size())), Str(z.front()), InWavelengths(z.front())}));
  }
  const int zerosEach = EachBetween(p, z);
  // Leaves out -1, for uneven gaps or none, as well as 0, for gaps without a zero.
  if (zerosEach >= 1) {
    s.push_back(Plural(TR_N_NOOP("ViewDescriptions", "Zwischen zwei Hauptmaxima liegen je %n Nullstellen."),
                       zerosEach));
  }
  const auto& n = o.SecondaryMaxima;
  if (n.size() == 1) {
    s.push_back(FormatText(
        Tr(TR_NOOP("ViewDescriptions", "Ein Nebenmaximum, bei %1 Pixel, mit %2 % des Maximums.")),
        {Str(n.front()), Percent(o.HighestSecondary)}));
  } else if (n.size() > 1) {
    s.push_back(FormatText(Tr(TR_NOOP("ViewDescriptions", "%1 Nebenmaxima; das höchste hat %2 % des Maximums.")),
                           {Str(static_cast<long long>(n.size())), Percent(o.HighestSecondary)}));
    // Asked only for two or more secondary maxima, as a single one has already been given by its
    // position.
    const int each = EachBetween(p, n);
    if (each >= 1) {
      s.push_back(Plural(TR_N_NOOP("ViewDescriptions", "Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima."), each));
    }
  }
  std::string text;
  for (const std::string& sentence : s) text += (text.empty() ? "" : " ") + sentence;
  return text;
}

std::string TheoryCurveDescription(bool on, bool envelope, const CurveOverview& o) {
  if (!on) return Tr(TR_NOOP("ViewDescriptions", "Theoriekurve ausgeblendet."));
  std::string text = Tr(TR_NOOP("ViewDescriptions",
                                "Theoriekurve eingeblendet: eine Linie über den ganzen Intensitätsverlauf, die "
                                "berechnete Intensität der Anordnung."));
  if (envelope) text += ' ' + Tr(TR_NOOP("ViewDescriptions", "Gestrichelt dazu die Einhüllende des Einzelspalts."));
  return text + ' ' + OverviewDescription(o);
}
