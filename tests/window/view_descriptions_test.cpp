// SPDX-License-Identifier: GPL-3.0-or-later
// The views in words: what FactsAt finds at characteristic points of every
// mode, and the German sentences it makes of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include "platform/qt/announcement.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "window/view_descriptions.hpp"
#include "window_fixture.hpp"
#include "platform/qt/widgets.hpp"

namespace {

// Back to the program's own German texts and numbers, with no translation.
void RemoveTranslations() {
  InstallLanguage("de");
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

struct PointCase {
  const char* name;
  int mode;        // 1 ideal grating, 2 single slit, 3 multiple slit
  int slits;       // SpinEdit1
  int open;        // SpinEdit2 [%]
  int wavelength;  // ScrollBar2 [px]
  int d;           // [px]
  CurvePoint point;
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

const PointCase kPoints[] = {
    {"GratingAtZero", 1, 4, 25, 120, 0, CurvePoint::PrincipalMaximum},
    {"GratingFirstOrder", 1, 4, 25, 120, 120, CurvePoint::PrincipalMaximum},
    {"GratingQuarterWave", 1, 4, 25, 120, 30, CurvePoint::Zero},
    {"GratingBesideAZero", 1, 4, 25, 120, 29, CurvePoint::Ordinary},
    // The chart's own peak between the zeros at 30 and 60 lies at 44.
    {"GratingSecondaryMaximum", 1, 4, 25, 120, 44, CurvePoint::SecondaryMaximum},
    {"GratingBesideItsSecondaryMaximum", 1, 4, 25, 120, 45, CurvePoint::Ordinary},
    {"SingleSlitSecondaryMaximum", 2, 4, 25, 120, 168, CurvePoint::SecondaryMaximum},
    {"GratingOfOneSlitHasNoZero", 1, 1, 25, 120, 60, CurvePoint::Ordinary},
    {"SingleSlitAtZero", 2, 4, 25, 120, 0, CurvePoint::PrincipalMaximum},
    // 50 elementary waves over one wavelength close their chain at 49/50 of it.
    {"SingleSlitFirstZero", 2, 4, 25, 100, 98, CurvePoint::Zero},
    {"SingleSlitAtAWavelength", 2, 4, 25, 100, 100, CurvePoint::Ordinary},
    {"MultipleSlitFirstOrder", 3, 4, 25, 120, 120, CurvePoint::PrincipalMaximum},
    {"MultipleSlitZeroBetweenOrders", 3, 4, 25, 120, 30, CurvePoint::Zero},
    // Half open: the slits' own chains nearly close at the second order,
    // which is dark and no maximum.
    {"MultipleSlitMissingOrder", 3, 4, 50, 120, 240, CurvePoint::Ordinary},
    {"MultipleSlitThirdOrder", 3, 4, 50, 120, 360, CurvePoint::PrincipalMaximum},
};

class ViewFactsAt : public ::testing::TestWithParam<PointCase> {
 protected:
  FormUnderTest form;
};

TEST_P(ViewFactsAt, FindsTheCharacteristicPoint) {
  const PointCase& c = GetParam();
  Form1->SpinEdit1->SetValue(c.slits);
  Form1->SpinEdit2->SetValue(c.open);
  // Through another mode, so that the chosen one reads the fields anew; the
  // single slit reads none.
  ClickMode(c.mode == 2 ? 1 : 2);
  ClickMode(c.mode);
  Form1->ScrollBar2->SetPosition(c.wavelength);
  Form1->ScrollBar1->SetPosition(c.d);
  ASSERT_EQ(State.WavelengthPx, c.wavelength);
  ASSERT_EQ(State.PathDiff, c.d);
  const ViewFacts f = FactsAt(c.d);
  EXPECT_EQ(f.Point, c.point) << "relative intensity " << f.RelativeIntensity;
  EXPECT_EQ(f.Phasors, State.SlitCount * State.WavesPerSlit);
  EXPECT_NEAR(f.RelativeResultant * f.RelativeResultant, f.RelativeIntensity, 1e-12);
  if (c.point == CurvePoint::PrincipalMaximum) {
    EXPECT_GE(f.RelativeIntensity, 0.01);
  }
  if (c.point == CurvePoint::Zero) {
    EXPECT_LT(f.RelativeIntensity, 0.001);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewFactsAt, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  ViewFacts facts;
  const char* chart;
  const char* phasors;
  const char* slider;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTexts[] = {
    {"Ordinary", {250, 120, 250.0 / 120, 0.1234, 0.3513, 4, CurvePoint::Ordinary},
     "Wegdifferenz 250 Pixel, das sind 2,08 Wellenlängen. Amplitudenquadrat 12 % des Maximums.",
     "Zeigerkette aus 4 Zeigern; die Resultierende hat 35 % der größten Länge.",
     "250 Pixel, das sind 2,08 Wellenlängen. Amplitudenquadrat 12 % des Maximums."},
    {"PrincipalMaximum", {0, 120, 0, 1, 1, 200, CurvePoint::PrincipalMaximum},
     "Wegdifferenz 0 Pixel, das sind 0,00 Wellenlängen. Amplitudenquadrat 100 % des Maximums. Hauptmaximum.",
     "Zeigerkette aus 200 Zeigern; die Resultierende hat 100 % der größten Länge. Hauptmaximum: alle Zeiger "
     "zeigen in dieselbe Richtung.",
     "0 Pixel, das sind 0,00 Wellenlängen. Amplitudenquadrat 100 % des Maximums. Hauptmaximum."},
    {"Zero", {30, 120, 0.25, 0, 0, 4, CurvePoint::Zero},
     "Wegdifferenz 30 Pixel, das sind 0,25 Wellenlängen. Amplitudenquadrat 0 % des Maximums. Nullstelle bei 0,25 "
     "Wellenlängen.",
     "Zeigerkette aus 4 Zeigern; die Resultierende hat 0 % der größten Länge. Nullstelle: die Zeigerkette "
     "schließt sich.",
     "30 Pixel, das sind 0,25 Wellenlängen. Amplitudenquadrat 0 % des Maximums. Nullstelle bei 0,25 Wellenlängen: "
     "die Zeigerkette schließt sich."},
    {"SecondaryMaximum", {44, 120, 44.0 / 120, 0.0741, 0.2722, 4, CurvePoint::SecondaryMaximum},
     "Wegdifferenz 44 Pixel, das sind 0,37 Wellenlängen. Amplitudenquadrat 7 % des Maximums. Nebenmaximum.",
     "Zeigerkette aus 4 Zeigern; die Resultierende hat 27 % der größten Länge. Nebenmaximum.",
     "44 Pixel, das sind 0,37 Wellenlängen. Amplitudenquadrat 7 % des Maximums. Nebenmaximum."},
    // Beside a zero the intensity reads 0 % after rounding; it says where the
    // zero itself is.
    {"NearAZero", {120, 120, 1, 0.0003, 0.0173, 50, CurvePoint::Ordinary, 118},
     "Wegdifferenz 120 Pixel, das sind 1,00 Wellenlängen. Amplitudenquadrat unter 1 % des Maximums. Die Nullstelle "
     "liegt bei 0,98 Wellenlängen, 118 Pixel.",
     "Zeigerkette aus 50 Zeigern; die Resultierende hat 2 % der größten Länge. Ganz schließt sich die Zeigerkette "
     "bei 118 Pixel.",
     "120 Pixel, das sind 1,00 Wellenlängen. Amplitudenquadrat unter 1 % des Maximums. Die Nullstelle liegt bei 0,98 "
     "Wellenlängen, 118 Pixel."},
    {"OnePhasor", {60, 120, 0.5, 1, 1, 1, CurvePoint::Ordinary},
     "Wegdifferenz 60 Pixel, das sind 0,50 Wellenlängen. Amplitudenquadrat 100 % des Maximums.",
     "Zeigerkette aus einem Zeiger; die Resultierende hat 100 % der größten Länge.",
     "60 Pixel, das sind 0,50 Wellenlängen. Amplitudenquadrat 100 % des Maximums."},
};

// The program always starts with its language installed: German has its
// plural forms there ("einem Zeiger").
class ViewTexts : public ::testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallLanguage("de")); }
  void TearDown() override { RemoveTranslations(); }
};

TEST_P(ViewTexts, SayTheNumbersInGerman) {
  const TextCase& c = GetParam();
  EXPECT_EQ(ChartDescription(c.facts), c.chart);
  EXPECT_EQ(PhasorDescription(c.facts), c.phasors);
  EXPECT_EQ(PathDifferenceDescription(c.facts), c.slider);
}

INSTANTIATE_TEST_SUITE_P(Points, ViewTexts, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The same sentences in English: its plural forms, and numbers as English
// writes them.
struct EnglishCase {
  const char* name;
  ViewFacts facts;
  const char* chart;
  const char* phasors;
};
void PrintTo(const EnglishCase& c, std::ostream* os) { *os << c.name; }

const EnglishCase kEnglish[] = {
    {"FourPhasors", {250, 120, 250.0 / 120, 0.12, 0.35, 4, CurvePoint::Ordinary},
     "Path difference 250 pixels, that is 2.08 wavelengths. Squared amplitude 12% of the maximum.",
     "Chain of 4 phasors; the resultant has 35% of the greatest length."},
    {"OnePhasor", {60, 120, 0.5, 1, 1, 1, CurvePoint::Ordinary},
     "Path difference 60 pixels, that is 0.50 wavelengths. Squared amplitude 100% of the maximum.",
     "Chain of one phasor; the resultant has 100% of the greatest length."},
};

class ViewTextsInEnglish : public ::testing::TestWithParam<EnglishCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallLanguage("en")); }
  void TearDown() override { RemoveTranslations(); }
};

TEST_P(ViewTextsInEnglish, SayTheNumbersAsEnglishWritesThem) {
  const EnglishCase& c = GetParam();
  EXPECT_EQ(ChartDescription(c.facts), c.chart);
  EXPECT_EQ(PhasorDescription(c.facts), c.phasors);
}

INSTANTIATE_TEST_SUITE_P(Points, ViewTextsInEnglish, ::testing::ValuesIn(kEnglish),
                         [](const auto& info) { return std::string(info.param.name); });

// The single slit of 50 waves closes its chain at 49/50 of a wavelength: at
// 118 px for 120. The positions beside it that read 0 % say where it lies.
TEST(NearAZero, PositionsThatReadZeroPercentPointToTheZero) {
  FormUnderTest form;
  ClickMode(2);
  ASSERT_EQ(State.WavelengthPx, 120);
  EXPECT_EQ(FactsAt(118).Point, CurvePoint::Zero);
  for (int d : {116, 117, 119, 120}) {
    SCOPED_TRACE(d);
    const ViewFacts f = FactsAt(d);
    EXPECT_EQ(f.Point, CurvePoint::Ordinary);
    EXPECT_EQ(f.NearZero, 118);
  }
  EXPECT_EQ(FactsAt(60).NearZero, -1);
}

// The overview lists what FactsAt finds position by position.
TEST(Overview, GratingOfSixSlits) {
  FormUnderTest form;
  Form1->SpinEdit1->SetValue(6);
  ClickMode(2);
  ClickMode(1);
  const CurveOverview o = OverviewNow();
  ASSERT_GE(o.Max, 480);
  EXPECT_EQ(o.PrincipalMaxima, (std::vector<std::int32_t>{0, 120, 240, 360, 480}));
  EXPECT_EQ(o.Zeros.size(), 20u);
  EXPECT_EQ(o.SecondaryMaxima.size(), 16u);
  const std::string text = OverviewDescription(o);
  EXPECT_NE(text.find("Hauptmaxima bei 0, 120, 240, 360 und 480 Pixel."), std::string::npos) << text;
  EXPECT_NE(text.find("Zwischen zwei Hauptmaxima liegen je 5 Nullstellen."), std::string::npos) << text;
  EXPECT_NE(text.find("Zwischen zwei Hauptmaxima liegen je 4 Nebenmaxima."), std::string::npos) << text;
}

TEST(Overview, SingleSlitListsItsZerosInWavelengths) {
  FormUnderTest form;
  ClickMode(2);
  const std::string text = OverviewDescription(OverviewNow());
  EXPECT_NE(text.find("Ein Hauptmaximum, bei 0 Pixel. Nullstellen bei 118, 235, 353 und 470 Pixel, das sind 0,98, "
                      "1,96, 2,94 und 3,92 Wellenlängen."),
            std::string::npos)
      << text;
}
}  // namespace

namespace {
// Without a screen reader F1 does nothing: no pixel, no focus, no setting
// changes, and nothing is announced.
TEST(Overview, F1WithoutAReaderChangesNothing) {
  FormUnderTest form;
  ASSERT_FALSE(QAccessible::isActive());
  Form1->ScrollBar1->SetPosition(100);
  const QImage chart = Snapshot(*Form1->PaintBox1);
  const QImage phasors = Snapshot(*Form1->PaintBox2);
  QWidget* focus = QApplication::focusWidget();
  PressKey(Qt::Key_F1);
  EXPECT_EQ(Snapshot(*Form1->PaintBox1), chart);
  EXPECT_EQ(Snapshot(*Form1->PaintBox2), phasors);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(Form1->ScrollBar1->Position(), 100);
  int notes = 0;
  for (const QWidget* w : QtWidget(*Form1)->findChildren<QWidget*>()) {
    if (!dynamic_cast<const TAnnouncementWidget*>(w)) continue;
    ++notes;
    EXPECT_TRUE(w->accessibleName().isEmpty());
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(notes, 1);
}
}  // namespace
