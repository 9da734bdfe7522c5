// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window drawn by the renderer, each control at its bounds and the
// views' pixels between them, against the program's --export of the same
// settings and screen: the picture the browser's "Bild speichern …" writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../support/form_fixture.hpp"
#include "look_fixture.hpp"
#include "platform/button.hpp"
#include "platform/label.hpp"
#include "platform/paint_box.hpp"
#include "platform/radio_button.hpp"
#include "platform/radio_group.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "platform/texts.hpp"
#include "window/start_options.hpp"

namespace {

// Runs the program with --export for each case, builds the same window in this process, redraws
// that window with the look:: functions and expects the two pictures to be equal pixel for pixel.
// A case holds its settings twice, as command-line arguments for the program and as StartOptions
// for this process; the two must say the same, or the pictures show different windows. Exported
// supplies the first picture and Composed the second, from the live form's controls. The live
// window needs time to reach its settings, so the test watches the shared State and composes the
// picture only after the wanted path difference is there.
struct WindowCase {
  const char* name;
  int width, height;  // of the screen [px]
  std::vector<std::string> arguments;
  StartOptions options;  // the same settings
};
// GoogleTest finds this overload through the argument's type and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// An empty optional stands for an option that is not on the command line: the arguments "--slits 7
// --wavelength 90 --path-difference 200" correspond to Options(std::nullopt, 7, std::nullopt, 90,
// 200).
StartOptions Options(std::optional<StartMode> mode, std::optional<int> slits, std::optional<int> open,
                     std::optional<int> wavelength, std::optional<int> pathDifference, bool theory = false,
                     std::string language = "de") {
  StartOptions o;
  o.mode = mode;
  o.slits = slits;
  o.openPercent = open;
  o.wavelength = wavelength;
  o.pathDifference = pathDifference;
  o.theory = theory;
  o.language = std::move(language);
  return o;
}

// The program's export of a case, as a picture.
QImage Exported(const WindowCase& c, const QString& folder) {
  const QString file = folder + "/window.png";
  QStringList args{"--export", file, "--screen", QString("%1x%2").arg(c.width).arg(c.height)};
  for (const std::string& a : c.arguments) args << QString::fromStdString(a);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The program is started without these variables, so the display and platform plugin chosen for
  // this test run are not handed on to it.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(INTERFERENZ_PROGRAM), args);
  // A function that returns a value cannot use ASSERT, so the code runs on after a failure. If no
  // picture was written, the image loads as null, stays null through the conversion, and the
  // caller's assertion ends the test.
  EXPECT_TRUE(p.waitForFinished(60000)) << "no end";
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Every control of the window drawn by the renderer where it stands, over
// the views as the window shows them, in the order the window paints them.
QImage Composed(TForm1& f) {
  WindowPixels window(f.ClientWidth(), f.ClientHeight());
  const TPixels pixels = window.Pixels();
  // For push buttons and radio buttons the focus is drawn only if the keyboard brought it, so they
  // get both conditions; sliders and fields are drawn with the plain focus.
  const bool keyboardFocus = QtWidget(f)->testAttribute(Qt::WA_KeyboardFocusChange);
  for (TControl* control : f.Controls()) {
    QWidget* widget = QtWidget(*control);
    if (!widget->isVisible()) continue;
    const QRect g = widget->geometry();
    const TRect bounds{g.x(), g.y(), g.width(), g.height()};
    const bool focused = widget->hasFocus();
    if (auto* view = dynamic_cast<TPaintBox*>(control)) {
      const QImage shown = ComposedOf(*view).convertToFormat(QImage::Format_RGB32);
      // A view that reaches past the window's right or bottom edge is cut there, because setPixel
      // accepts only coordinates inside the image. Its left and top are not tested, so a view must
      // not begin at negative coordinates.
      for (int y = 0; y < shown.height() && g.y() + y < window.image.height(); ++y) {
        for (int x = 0; x < shown.width() && g.x() + x < window.image.width(); ++x) {
          window.image.setPixel(g.x() + x, g.y() + y, shown.pixel(x, y));
        }
      }
    } else if (auto* label = dynamic_cast<TLabel*>(control)) {
      look::DrawLabel(pixels, bounds, label->Caption());
    } else if (auto* bar = dynamic_cast<TScrollBar*>(control)) {
      look::DrawSlider(pixels, bounds, bar->Min(), bar->Max(), bar->Position(), focused);
    } else if (auto* field = dynamic_cast<TSpinEdit*>(control)) {
      look::DrawSpinEdit(pixels, bounds, field->Text(), focused, QtWidget(*field)->cursorPosition());
    } else if (auto* button = dynamic_cast<TButton*>(control)) {
      look::DrawButton(pixels, bounds, button->Caption(), focused && keyboardFocus);
    } else if (dynamic_cast<TRadioGroup*>(control)) {
      look::DrawRadioGroup(pixels, bounds);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
      look::DrawRadioButton(pixels, bounds, radio->Caption(), radio->Checked(), focused && keyboardFocus);
    } else {
      // A new kind of control in the window ends up here and needs a branch of its own above. The
      // failure is not fatal, so the remaining controls are still drawn and the comparison still
      // runs.
      ADD_FAILURE() << "a control the renderer does not know: " << widget->metaObject()->className();
    }
  }
  return window.image;
}

class WindowLook : public ::testing::TestWithParam<WindowCase> {
 protected:
  // The language is installed for the process, not for one form, so an English case would
  // otherwise pass its texts on to the tests after it.
  void TearDown() override { InstallLanguage("de"); }
};

TEST_P(WindowLook, EqualsTheExport) {
  const WindowCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QImage exported = Exported(c, folder.path());
  ASSERT_FALSE(exported.isNull());

  // The same start as the export's, in this process.
  InstallLanguage(c.options.language);
  FormUnderTest form(c.width, c.height, false);
  ApplyStartOptions(c.options);
  Form1->SetNoFrame();
  form.Show();
  // The slider cannot go beyond its maximum, so a larger request ends there and waiting for the
  // requested number would never succeed. Without a path difference in the options the target is
  // 0.
  const int target = std::min(c.options.pathDifference.value_or(0), Form1->ScrollBar1->Max());
  QDeadlineTimer deadline(20000);
  // Events are processed in slices of at most 20 ms until the state has arrived, for 20 s at the
  // longest; after a timeout the assertion that follows shows the path difference reached instead.
  while (!(State.WavelengthPx >= 20 && State.PathDiff == target) && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_EQ(State.PathDiff, target);
  // One more round lets repaints requested by the last step happen before Composed reads the
  // views.
  QApplication::processEvents();

  EXPECT_EQ(Difference(Composed(*Form1), exported), "");
}

// The case names become part of the test names, where GoogleTest permits only letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(
    Look, WindowLook,
    ::testing::Values(
        WindowCase{"plain_640x480", 640, 480, {}, {}},
        WindowCase{"plain_1024x768", 1024, 768, {}, {}},
        WindowCase{"grating_800x600", 800, 600, {"--slits", "7", "--wavelength", "90", "--path-difference", "200"},
                   Options(std::nullopt, 7, std::nullopt, 90, 200)},
        WindowCase{"single_1280x1024", 1280, 1024, {"--mode", "single", "--path-difference", "484"},
                   Options(StartMode::SingleSlit, std::nullopt, std::nullopt, std::nullopt, 484)},
        WindowCase{"multi_1366x768", 1366, 768,
                   {"--mode", "multi", "--slits", "3", "--open", "40", "--path-difference", "350"},
                   Options(StartMode::MultipleSlit, 3, 40, std::nullopt, 350)},
        WindowCase{"multi_theory_1920x1080", 1920, 1080,
                   {"--mode", "multi", "--slits", "12", "--open", "25", "--wavelength", "60", "--path-difference",
                    "123", "--theory"},
                   Options(StartMode::MultipleSlit, 12, 25, 60, 123, true)},
        WindowCase{"grating_english_1600x900", 1600, 900,
                   {"--slits", "100", "--wavelength", "288", "--path-difference", "752", "--lang", "en"},
                   Options(std::nullopt, 100, std::nullopt, 288, 752, false, "en")},
        WindowCase{"single_english_2560x1440", 2560, 1440,
                   {"--mode", "single", "--wavelength", "57", "--lang", "en"},
                   Options(StartMode::SingleSlit, std::nullopt, std::nullopt, 57, std::nullopt, false, "en")},
        WindowCase{"multi_english_3840x2160", 3840, 2160,
                   {"--mode", "multi", "--slits", "2", "--open", "99", "--path-difference", "1892", "--lang", "en"},
                   Options(StartMode::MultipleSlit, 2, 99, std::nullopt, 1892, false, "en")},
        WindowCase{"grating_one_slit_641x481", 641, 481, {"--slits", "1", "--wavelength", "20", "--path-difference", "1"},
                   Options(std::nullopt, 1, std::nullopt, 20, 1)}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
