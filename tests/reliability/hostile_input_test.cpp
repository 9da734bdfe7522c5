// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and odd text pasted into the value fields of the real window, in the
// multiple-slit mode, where the redraw reads both fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "model/experiment_state.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "view_invariants.hpp"
#include "platform/qt/widgets.hpp"

namespace {
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct FieldOutcome {
  int value;            // Value right after the paste
  std::string pasted;   // the text right after the paste
  std::string redrawn;  // the text after Enter has been released in the field
};

struct HostileText {
  const char* name;
  std::string text;  // UTF-8
  FieldOutcome slits;     // SpinEdit1: 1..100, at least 2 in this mode
  FieldOutcome fraction;  // SpinEdit2: 1..99
};

const std::string kTenThousandDigits = Repeat("1234567890", 1000);

// Text that is no whole number in the 32-bit range reads as MinValue (1) and
// stays until the redraw writes the value used back; whole numbers out of the
// field's range are clamped the moment they appear.
const HostileText kHostile[] = {
    {"ElevenNines", "99999999999", {1, "99999999999", "2"}, {1, "99999999999", "1"}},
    {"Negative", "-5", {1, "1", "2"}, {1, "1", "1"}},
    {"PlusSign", "+7", {7, "+7", "7"}, {7, "+7", "7"}},
    {"LeadingSpace", " 7", {1, " 7", "2"}, {1, " 7", "1"}},
    {"TrailingSpace", "7 ", {1, "7 ", "2"}, {1, "7 ", "1"}},
    {"Hexadecimal", "0x10", {1, "0x10", "2"}, {1, "0x10", "1"}},
    {"Exponent", "1e3", {1, "1e3", "2"}, {1, "1e3", "1"}},
    {"ArabicIndicThree", "\u0663", {1, "\u0663", "2"}, {1, "\u0663", "1"}},
    {"Emoji", "\U0001F600", {1, "\U0001F600", "2"}, {1, "\U0001F600", "1"}},
    {"TenThousandDigits", kTenThousandDigits, {1, kTenThousandDigits, "2"}, {1, kTenThousandDigits, "1"}},
    {"Empty", "", {1, "", "2"}, {1, "", "1"}},
    {"LeadingZeros", "007", {7, "007", "7"}, {7, "007", "7"}},
    {"Zero", "0", {1, "1", "2"}, {1, "1", "1"}},
    {"AboveRange", "150", {100, "100", "100"}, {99, "99", "99"}},
    {"Int32Max", "2147483647", {100, "100", "100"}, {99, "99", "99"}},
    {"Int32MaxPlusOne", "2147483648", {1, "2147483648", "2"}, {1, "2147483648", "1"}},
    {"Int32Min", "-2147483648", {1, "1", "2"}, {1, "1", "1"}},
    {"One", "1", {1, "1", "2"}, {1, "1", "1"}},
    {"Plain", "3", {3, "3", "3"}, {3, "3", "3"}},
};

struct HostileCase {
  const HostileText* row;
  int field;  // 1 or 2
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) {
  return out << c.row->name << " into SpinEdit" << c.field;
}

std::vector<HostileCase> AllCases() {
  std::vector<HostileCase> cases;
  for (const HostileText& row : kHostile) {
    for (int field : {1, 2}) cases.push_back({&row, field});
  }
  return cases;
}

std::string Shorten(const std::string& s) { return s.size() > 40 ? s.substr(0, 20) + "...(" + std::to_string(s.size()) + " bytes)" : s; }

class HostilePaste : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePaste, ReadsThenRedrawsWhatTheFieldShows) {
  const HostileText& row = *GetParam().row;
  const bool first = GetParam().field == 1;
  const FieldOutcome& expected = first ? row.slits : row.fraction;
  FormUnderTest form;
  TForm1& f = *Form1;
  QTest::mouseClick(QtWidget(*f.RadioButton3), Qt::LeftButton, {}, QPoint(6, QtWidget(*f.RadioButton3)->height() / 2));
  ASSERT_TRUE(f.RadioButton3->Checked());
  TSpinEdit* field = first ? f.SpinEdit1 : f.SpinEdit2;
  TSpinEdit* other = first ? f.SpinEdit2 : f.SpinEdit1;
  const std::string otherText = other->Text();

  QTest::mouseClick(QtWidget(*field), Qt::LeftButton, {}, QPoint(10, QtWidget(*field)->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), QtWidget(*field));
  QTest::keyClick(QtWidget(*field), Qt::Key_A, Qt::ControlModifier);
  const QString clip = QString::fromStdString(row.text);
  QGuiApplication::clipboard()->setText(clip);
  ASSERT_EQ(QGuiApplication::clipboard()->text(), clip);
  QTest::keyClick(QtWidget(*field), Qt::Key_V, Qt::ControlModifier);

  EXPECT_EQ(field->Value(), expected.value) << "read right after the paste";
  EXPECT_EQ(Shorten(field->Text()), Shorten(expected.pasted)) << "text right after the paste";
  EXPECT_EQ(other->Text(), otherText);

  QTest::keyClick(QtWidget(*field), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(field->Text(), expected.redrawn) << "after Enter released in the field";
  EXPECT_EQ(other->Text(), otherText);
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*f.ScrollBar1));

  // The model uses what the fields show.
  const int n = f.SpinEdit1->Value();
  const int v = f.SpinEdit2->Value();
  EXPECT_EQ(f.SpinEdit1->Text(), std::to_string(n));
  EXPECT_EQ(State.SlitCount, n);
  EXPECT_EQ(State.WavesPerSlit, 200 / n);
  EXPECT_EQ(State.OpenFraction, Float48(static_cast<Extended>(v) * kOnePercent));

  // Column 0 reaches up to y = 20, the resultant lies red on the chain's row.
  const TCanvas& chart = *f.PaintBox1->Canvas();
  for (int y = 20; y < State.ChartBaseline; ++y) ASSERT_EQ(chart.Pixel(16, y), clBlack) << "y = " << y;
  const TCanvas& phasors = *f.PaintBox2->Canvas();
  for (int x = State.PhasorOriginX + 1; x < State.PhasorOriginX + State.ChainLength; ++x) {
    ASSERT_EQ(phasors.Pixel(x, State.PhasorOriginY), clRed) << "x = " << x;
  }

  // Both views as a whole, at path difference 0 and over the whole slider.
  ViewReference reference;
  EXPECT_EQ(CheckBetweenEvents(reference, true), "");
  QTest::keyClick(QtWidget(*f.ScrollBar1), Qt::Key_End);
  EXPECT_EQ(State.PathDiff, f.ScrollBar1->Max());
  EXPECT_EQ(CheckBetweenEvents(reference, false), "");
}

INSTANTIATE_TEST_SUITE_P(Fields, HostilePaste, ::testing::ValuesIn(AllCases()), [](const auto& info) {
  return std::string(info.param.row->name) + "_SpinEdit" + std::to_string(info.param.field);
});
}  // namespace
