// SPDX-License-Identifier: GPL-3.0-or-later
// ApplyModeParameters on the real controls: what it reads, what it sets, what
// it writes back, and that each write runs the field's change handler inside it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "window/apply_mode_parameters.hpp"
#include "model/float48.hpp"
#include "platform/radio_button.hpp"
#include "platform/spin_edit.hpp"
#include "window_fixture.hpp"

namespace {

struct ModeCase {
  const char* name;
  int mode;  // 1 ideal grating, 2 single slit, 3 multiple slit
  const char* text1;
  const char* text2;
  int slits;
  int wavesPerSlit;
  Extended openFraction;  // exact Float48 value expected
  const char* shown1;
  const char* shown2;
  int writes1;  // change-handler runs of SpinEdit1 caused by the call
  int writes2;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

const ModeCase kCases[] = {
    {"IdealLeadingZeros", 1, "007", "25", 7, 1, 0.0L, "7", "25", 1, 0},
    {"IdealEmpty", 1, "", "25", 1, 1, 0.0L, "1", "25", 1, 0},
    {"IdealNotANumber", 1, "x1", "25", 1, 1, 0.0L, "1", "25", 1, 0},
    {"IdealPlusSign", 1, "+5", "25", 5, 1, 0.0L, "5", "25", 1, 0},
    {"IdealTextAsWritten", 1, "4", "25", 4, 1, 0.0L, "4", "25", 0, 0},
    {"IdealLeavesSpinEdit2Alone", 1, "100", "", 100, 1, 0.0L, "100", "", 0, 0},
    {"MultipleOneSlitBecomesTwo", 3, "1", "25", 2, 100, 0.25L, "2", "25", 1, 0},
    {"MultipleThreeSlits", 3, "3", "25", 3, 66, 0.25L, "3", "25", 0, 0},
    {"MultipleFourSlits", 3, "4", "25", 4, 50, 0.25L, "4", "25", 0, 0},
    {"MultipleSixtySevenSlits", 3, "67", "25", 67, 2, 0.25L, "67", "25", 0, 0},
    {"MultipleHundredSlits", 3, "100", "25", 100, 2, 0.25L, "100", "25", 0, 0},
    {"MultipleHalfOpen", 3, "2", "50", 2, 100, 0.5L, "2", "50", 0, 0},
    {"MultipleOnePercent", 3, "4", "1", 4, 50, Float48(1 * kOnePercent), "4", "1", 0, 0},
    {"MultipleNinetyNinePercent", 3, "100", "99", 100, 2, Float48(99 * kOnePercent), "100", "99", 0, 0},
    {"MultipleBothEmpty", 3, "", "", 2, 100, Float48(1 * kOnePercent), "2", "1", 1, 1},
    {"MultipleLeadingZeros", 3, "05", "010", 5, 40, Float48(10 * kOnePercent), "5", "10", 1, 1},
    {"SingleSlitReadsNoField", 2, "abc", "x", 1, 50, 1.0L, "abc", "x", 0, 0},
    {"SingleSlitKeepsNumbers", 2, "007", "", 1, 50, 1.0L, "007", "", 0, 0},
};

class ApplyModeParametersTest : public ::testing::TestWithParam<ModeCase> {};

// The mode and the texts (nullptr: left as they are) are set with the
// handlers off, so that only the call under test touches the model.
void Prepare(int mode, const char* text1, const char* text2) {
  TForm1& f = *Form1;
  TRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3};
  for (TRadioButton* r : radios) {
    TNotifyEvent saved = r->OnClick;
    r->OnClick = nullptr;
    r->SetChecked(r == radios[mode - 1]);
    r->OnClick = saved;
  }
  for (auto [field, text] : {std::pair{f.SpinEdit1, text1}, std::pair{f.SpinEdit2, text2}}) {
    if (!text) continue;
    TNotifyEvent saved = field->OnChange;
    field->OnChange = nullptr;
    field->SetText(text);
    field->OnChange = saved;
  }
}

TEST_P(ApplyModeParametersTest, SetsTheModelAndNormalisesTheFields) {
  const ModeCase& c = GetParam();
  FormUnderTest form;
  TForm1& f = *Form1;
  Prepare(c.mode, c.text1, c.text2);
  ASSERT_EQ(f.SpinEdit1->Text(), c.text1);
  ASSERT_EQ(f.SpinEdit2->Text(), c.text2);

  // Marks that only ApplyModeParameters can overwrite; the change handlers
  // note what they see, which tells whether they ran inside the write.
  const Float48 marker(0.125L);
  State.SlitCount = -1;
  State.WavesPerSlit = -1;
  State.OpenFraction = marker;
  struct Seen {
    std::string text;
    int slits;
    int wavesPerSlit;
    Float48 openFraction;
  };
  std::vector<Seen> seen1, seen2;
  EventProbe probe1(f.SpinEdit1->OnChange, {}, [&] {
    seen1.push_back({f.SpinEdit1->Text(), State.SlitCount, State.WavesPerSlit, State.OpenFraction});
  });
  EventProbe probe2(f.SpinEdit2->OnChange, {}, [&] {
    seen2.push_back({f.SpinEdit2->Text(), State.SlitCount, State.WavesPerSlit, State.OpenFraction});
  });

  ApplyModeParameters();

  EXPECT_EQ(State.SlitCount, c.slits);
  EXPECT_EQ(State.WavesPerSlit, c.wavesPerSlit);
  EXPECT_EQ(State.OpenFraction, Float48(c.openFraction));
  EXPECT_EQ(State.OpenFraction.Widen(), c.openFraction);
  EXPECT_EQ(f.SpinEdit1->Text(), c.shown1);
  EXPECT_EQ(f.SpinEdit2->Text(), c.shown2);
  EXPECT_EQ(probe1.Runs(), c.writes1);
  EXPECT_EQ(probe2.Runs(), c.writes2);
  EXPECT_LE(probe1.MaxDepth(), 1);  // the handler finds the value in range and writes nothing
  EXPECT_LE(probe2.MaxDepth(), 1);

  // SpinEdit1 is written right after N is known, before M and p are set
  // (ideal grating: before p; multiple slit: before M and p).
  for (const Seen& s : seen1) {
    EXPECT_EQ(s.text, c.shown1);
    EXPECT_EQ(s.slits, c.slits);
    if (c.mode == 1) {
      EXPECT_EQ(s.wavesPerSlit, 1);
    } else {
      EXPECT_EQ(s.wavesPerSlit, -1);
    }
    EXPECT_EQ(s.openFraction, marker);
  }
  // SpinEdit2 is written after M is known and before p is stored.
  for (const Seen& s : seen2) {
    EXPECT_EQ(s.text, c.shown2);
    EXPECT_EQ(s.wavesPerSlit, c.wavesPerSlit);
    EXPECT_EQ(s.openFraction, marker);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ApplyModeParametersTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyModeParameters, OnePercentIsTheFloat48NearestToIt) {
  FormUnderTest form;
  Prepare(3, "4", "1");
  ApplyModeParameters();
  const Extended p = State.OpenFraction.Widen();
  EXPECT_GT(p, 0.01L);  // slightly above 0.01, as the nearest 40-bit value is
  // Its neighbours one unit in the last of the 40 bits away are farther off.
  const Extended ulp = std::ldexp(1.0L, std::ilogb(p) - 39);
  EXPECT_LT(std::fabs(p - 0.01L), std::fabs(p - ulp - 0.01L));
  EXPECT_LT(std::fabs(p - 0.01L), std::fabs(p + ulp - 0.01L));
  EXPECT_EQ(Float48(p), State.OpenFraction);
}

// The multiple slit raises a slit count of 1 to 2 in the field itself, so the
// ideal grating reads 2 afterwards.
TEST(ApplyModeParameters, TwoSlitsStayAfterSwitchingBackToTheIdealGrating) {
  FormUnderTest form;
  Prepare(3, "1", "25");
  ApplyModeParameters();
  EXPECT_EQ(State.SlitCount, 2);
  EXPECT_EQ(State.WavesPerSlit, 100);
  EXPECT_EQ(Form1->SpinEdit1->Text(), "2");
  Prepare(1, nullptr, nullptr);
  ApplyModeParameters();
  EXPECT_EQ(State.SlitCount, 2);
  EXPECT_EQ(State.WavesPerSlit, 1);
  EXPECT_EQ(State.OpenFraction, Float48(0.0L));
}

}  // namespace
