/*
 * Shows the form once with its defaults and spot-checks the model, one pixel of each view, and the
 * slider's focus through both ActiveControl and hasFocus.
 */
#include <gtest/gtest.h>

#include "../support/form_fixture.hpp"
#include "platform/paint_box.hpp"
#include "platform/scroll_bar.hpp"

TEST(Smoke, FirstShowDrawsBothViews) {
  FormUnderTest form;
  EXPECT_EQ(State.WavelengthPx, 120);
  EXPECT_EQ(State.SlitCount, 4);
  EXPECT_EQ(Form1->PaintBox1->Width(), 516);
  EXPECT_EQ(Form1->PaintBox1->Canvas()->Pixel(16, 300), clBlack);
  EXPECT_EQ(Form1->PaintBox2->Canvas()->Pixel(300, 318), clRed);
  EXPECT_EQ(Form1->ActiveControl(), static_cast<TWinControl*>(Form1->ScrollBar1));
  EXPECT_TRUE(Form1->ScrollBar1->hasFocus());
}
