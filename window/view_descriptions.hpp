// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two views in words, for screen readers: what the chart and the phasor
// picture show at a path difference, and an overview of the whole chart,
// from the model's numbers. Texts go through the kit's translation (context
// "ViewDescriptions") and are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

// Where a path difference lies on the curve.
enum class CurvePoint { Ordinary, PrincipalMaximum, SecondaryMaximum, Zero };

// The numbers the texts say, for path difference d [px]; the model must be set
// up (a first RedrawAll has run).
struct ViewFacts {
  std::int32_t PathDiff = 0;      // [px]
  std::int32_t WavelengthPx = 0;  // [px]
  double Wavelengths = 0;         // PathDiff / WavelengthPx
  double RelativeIntensity = 0;   // 0 to 1, the chart height over its scale
  double RelativeResultant = 0;   // 0 to 1, the resultant over the aligned chain
  std::int32_t Phasors = 0;       // N x M
  CurvePoint Point = CurvePoint::Ordinary;
  // Where the intensity reads 0 % without being the zero: the zero beside it
  // [px], else -1.
  std::int32_t NearZero = -1;
};
ViewFacts FactsAt(std::int32_t d);

// "Wegdifferenz 250 Pixel, das sind 2,08 Wellenlängen. Amplitudenquadrat 12 % des Maximums."
std::string ChartDescription(const ViewFacts& f);
// "Zeigerkette aus 4 Zeigern; die Resultierende hat 35 % der größten Länge."
std::string PhasorDescription(const ViewFacts& f);
// What the path-difference slider says of its position: the value with its
// unit, what it is in wavelengths, the intensity there.
std::string PathDifferenceDescription(const ViewFacts& f);
// What the wavelength slider says of its position [px].
std::string WavelengthDescription(std::int32_t wavelengthPx);

// The whole chart for the settings now, 0 to the slider's Max [px].
struct CurveOverview {
  std::int32_t Max = 0;           // [px]
  std::int32_t WavelengthPx = 0;  // [px]
  std::vector<std::int32_t> PrincipalMaxima, SecondaryMaxima, Zeros;  // [px], ascending
  double HighestSecondary = 0;    // 0 to 1
};
CurveOverview OverviewNow();
// Where the principal maxima, the zeros and the secondary maxima lie.
std::string OverviewDescription(const CurveOverview& o);
// What is said when the theory curve is switched on or off; on, the curve
// is described by the overview.
std::string TheoryCurveDescription(bool on, bool envelope, const CurveOverview& o);
