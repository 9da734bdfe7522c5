#pragma once
// The two views in words, for screen readers: what the chart and the phasor
// picture show at a path difference, from the model's numbers. Texts go
// through the kit's translation (context "ViewDescriptions") and are UTF-8.
#include <cstdint>
#include <string>

// Where a path difference lies on the curve.
enum class CurvePoint { Ordinary, PrincipalMaximum, Zero };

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
