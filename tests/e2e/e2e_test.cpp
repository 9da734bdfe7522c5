// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on an X server of its own, driven by real X input, with
// its screen checked pixel for pixel against the model.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "expected_views.hpp"
#include "model/phasor_walk.hpp"
#include "model/round_px.hpp"
#include "x_session.hpp"

namespace {
// The chart's "0" caption beside the origin, in client coordinates: PaintBox1
// columns 8 .. 15 (the axis is column 16), rows 603 .. 616.
constexpr QRect kOriginCaption{8 + 8, 8 + 603, 8, 14};

ScreenCheck AllOf(std::vector<ScreenCheck> checks) {
  return [checks = std::move(checks)](const QImage& screen) {
    Problems problems;
    for (const ScreenCheck& c : checks) problems.Append(c(screen));
    return problems;
  };
}

ScreenCheck Chart(const ModelCase& settings, int d, int reached = 0) {
  return [=](const QImage& s) { return CheckChart(s, settings, d, reached); };
}
ScreenCheck PhasorsAtZero(const ModelCase& settings) {
  return [=](const QImage& s) { return CheckPhasorsAtZero(s, settings); };
}
ScreenCheck Fields(Mode mode) {
  return [=](const QImage& s) { return CheckFields(s, mode); };
}
ScreenCheck Same(const QImage& reference, const QRect& client, const std::string& what) {
  return [=](const QImage& s) { return CheckSame(s, reference, client, what); };
}
ScreenCheck Different(const QImage& reference, const QRect& client, const std::string& what) {
  return [=](const QImage& s) { return CheckDifferent(s, reference, client, what); };
}
ScreenCheck Label5Written() {
  return [](const QImage& s) {
    Problems p;
    if (!HasInk(s, kLabel5)) p.Add("Label5 shows nothing");
    return p;
  };
}

// The red resultant ends at the rounded end of the chain.
ScreenCheck ResultantTip(const ModelCase& settings, int d) {
  SetUpModel(settings, kChartScale);
  const ChainEnd end = PhasorWalk(d, NoReport{});
  const int x = RoundPx(end.x);
  const int y = RoundPx(end.y);
  const bool visible = x != State.PhasorOriginX || y != State.PhasorOriginY;  // else too short to show
  return [=](const QImage& s) {
    Problems p;
    if (!visible) return p;
    const QRgb got = ColourAt(s, PaintBox2ToScreen(x, y));
    if (got != kRed) {
      p.Add("resultant tip PaintBox2 (" + std::to_string(x) + ", " + std::to_string(y) + "): " + ColourName(got) +
            ", want #FF0000");
    }
    return p;
  };
}

Problems StartUpView(const QImage& s) {
  return AllOf({Chart(kDesign, 0), PhasorsAtZero(kDesign), Fields(Mode::IdealGrating), Label5Written()})(s);
}

std::string Sanitised(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Each test gets a fresh program, shown and drawn for the design settings.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    ASSERT_TRUE(run_.Start(StartUpView, &whyNot)) << whyNot;
    startUp_ = WaitForStableScreen();
  }

  // Waits until the screen passes the check, keeps the screenshot and fails
  // with what differs if it never does.
  QImage Await(const ScreenCheck& check, const std::string& shot) {
    Awaited a = WaitForScreen(check);
    SaveScreenshot(a.screen, Shot(shot));
    EXPECT_TRUE(a.problems.Empty()) << "after " << shot << ":\n" << a.problems.Text();
    return a.screen;
  }

  std::string Shot(const std::string& what) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info->name();
    if (const auto slash = test.find('/'); slash != std::string::npos) test = test.substr(slash + 1);
    return Sanitised(test + "-" + what);
  }

  // The views as the program shows them for path difference 0 after start.
  ScreenCheck LikeStartUp() const {
    return AllOf({Same(startUp_, kPaintBox1, "PaintBox1"), Same(startUp_, kPaintBox2, "PaintBox2"),
                  Same(startUp_, kLabel5, "Label5")});
  }

  ProgramRun run_;
  QImage startUp_;
};

// ---------------------------------------------------------------------------
// Start-up

using StartUp = ProgramTest;

TEST_F(StartUp, ShowsTheDesignSettings) {
  SaveScreenshot(startUp_, Shot("views"));
  // The check that Start waited for, once more, for its message.
  EXPECT_TRUE(StartUpView(startUp_).Empty()) << StartUpView(startUp_).Text();

  // The landmarks one by one: axes, column 0 up to the intensity tick, ticks.
  auto colour = [&](int x, int y) { return ColourAt(startUp_, PaintBox1ToScreen(x, y)); };
  EXPECT_EQ(colour(16, 300), kBlack) << "vertical axis";
  EXPECT_EQ(colour(300, kChartBaseline), kBlack) << "horizontal axis";
  EXPECT_EQ(colour(16, 20), kBlack) << "column 0, up to y = 20, lies on the axis line";
  EXPECT_EQ(colour(17, 300), kWhite) << "no column 1";
  EXPECT_EQ(colour(12, 20), kBlack) << "intensity tick";
  EXPECT_EQ(colour(20, 20), kWhite) << "intensity tick ends before x = 20";
  for (int x : {76, 136}) {
    EXPECT_EQ(colour(x, kChartBaseline - 4), kBlack) << "tick at " << x;
    EXPECT_EQ(colour(x, kChartBaseline + 3), kBlack) << "tick at " << x;
    EXPECT_EQ(colour(x, kChartBaseline - 5), kWhite) << "tick at " << x;
  }
  auto phasor = [&](int x, int y) { return ColourAt(startUp_, PaintBox2ToScreen(x, y)); };
  EXPECT_EQ(phasor(82, kPhasorRow), kRed) << "resultant starts after its tail pixel";
  EXPECT_EQ(phasor(446, kPhasorRow), kRed) << "resultant tip";
  EXPECT_EQ(phasor(447, kPhasorRow), kWhite);
  for (int x : {164, 256, 347}) EXPECT_EQ(phasor(x, kPhasorRow - 2), kBlack) << "barb of the phasor ending near " << x + 8;

  // Label5 shows "0": the same glyph as the chart's own "0" beside the origin.
  // (On a scaled screen the label's text is drawn at the screen's resolution
  // and the chart's as blocks, so only the unscaled screen compares them.)
  if (Options().scale > 1) return;
  const std::string label = InkMask(startUp_, kLabel5);
  const std::string caption = InkMask(startUp_, kOriginCaption);
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(label, caption) << "Label5 does not show the digit 0";
}

TEST_F(StartUp, OffersTheWindowManagerTheProgramIcon) {
  const QImage icon = WindowIcon(run_.Window());
  ASSERT_FALSE(icon.isNull()) << "the window has no icon";
  const QImage expected = QImage(PROGRAM_ICON);
  ASSERT_FALSE(expected.isNull()) << PROGRAM_ICON;
  // Premultiplied, so that the colour of a fully transparent pixel is moot.
  EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// ---------------------------------------------------------------------------
// The path-difference slider: the chart grows and shrinks column by column.

struct SliderStep {
  QStringList keys;
  int pathDiff;
};
struct SliderCase {
  const char* name;
  std::vector<SliderStep> steps;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

QStringList Repeat(const char* key, int n) {
  QStringList keys;
  for (int i = 0; i < n; ++i) keys << key;
  return keys;
}

class SliderKeys : public ProgramTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderKeys, DrawExactlyTheColumnsUpToThePathDifference) {
  int n = 0;
  int reached = 0;  // no step of the table passes beyond its own end
  for (const SliderStep& step : GetParam().steps) {
    ASSERT_TRUE(run_.Keys(step.keys));
    reached = std::max(reached, step.pathDiff);
    const std::string shot = "step" + std::to_string(++n) + "-at-" + std::to_string(step.pathDiff);
    if (step.pathDiff == 0) {
      // The phasor picture is erased stroke for stroke, back to the first one.
      Await(AllOf({Chart(kDesign, 0, reached), reached == 0 ? LikeStartUp() : Same(startUp_, kPaintBox2, "PaintBox2"),
                   Same(startUp_, kLabel5, "Label5")}),
            shot);
    } else {
      Await(AllOf({Chart(kDesign, step.pathDiff, reached), ResultantTip(kDesign, step.pathDiff), Label5Written(),
                   Different(startUp_, kLabel5, "Label5")}),
            shot);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    E2e, SliderKeys,
    ::testing::Values(SliderCase{"one_right", {{{"Right"}, 1}}},
                      SliderCase{"five_rights", {{Repeat("Right", 5), 5}}},
                      SliderCase{"rights_one_at_a_time", {{{"Right"}, 1}, {{"Right"}, 2}, {{"Right"}, 3}}},
                      SliderCase{"down_moves_forward", {{Repeat("Down", 3), 3}}},
                      SliderCase{"page_down_moves_by_one", {{Repeat("Next", 2), 2}}},
                      SliderCase{"back_with_left", {{Repeat("Right", 7), 7}, {Repeat("Left", 3), 4}}},
                      SliderCase{"end_builds_the_whole_chart", {{{"End"}, kMaxPathDiff}}},
                      SliderCase{"end_then_left", {{{"End"}, kMaxPathDiff}, {Repeat("Left", 4), kMaxPathDiff - 4}}},
                      SliderCase{"end_then_home", {{{"End"}, kMaxPathDiff}, {{"Home"}, 0}}},
                      SliderCase{"right_at_the_end_stays", {{{"End"}, kMaxPathDiff}, {{"Right", "Left"}, kMaxPathDiff - 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Modes and value fields: every change redraws both views for path
// difference 0 with the new settings.

struct Input {
  QStringList xdotool;  // the arguments after "xdotool"
  std::optional<ModelCase> expect;  // the settings the views show afterwards
};
struct ModeCase {
  const char* name;
  std::vector<Input> inputs;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

QStringList Key(const char* key) { return {"key", key}; }
QStringList TypeText(const char* text) { return {"type", "--delay", "20", text}; }
QStringList ClickAt(QPoint client) {
  const QPoint p = ClientToScreen(client.x(), client.y());
  return {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"};
}
// Into a value field, left of its spin buttons.
QStringList ClickAt(const QRect& field) { return ClickAt(QPoint(field.x() + 20, field.y() + field.height() / 2)); }

QStringList MovedRight(int steps) { return QStringList{"key", "--delay", "5"} + Repeat("Right", steps); }

constexpr ModelCase Ideal(int slits) { return {Mode::IdealGrating, slits, 25, 120}; }
constexpr ModelCase Single() { return {Mode::SingleSlit, 4, 25, 120}; }
constexpr ModelCase Multiple(int slits, int percent) { return {Mode::MultipleSlit, slits, percent, 120}; }

class Modes : public ProgramTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, RedrawBothViewsForTheNewSettings) {
  std::optional<ModelCase> last;
  int n = 0;
  for (const Input& input : GetParam().inputs) {
    ++n;
    ASSERT_TRUE(Xdotool(input.xdotool));
    if (!input.expect) continue;
    const ModelCase& m = *input.expect;
    last = m;
    const ScreenCheck label1 = m.mode == Mode::IdealGrating ? Same(startUp_, kLabel1, "Label1")
                                                            : Different(startUp_, kLabel1, "Label1");
    Await(AllOf({Fields(m.mode), PhasorsAtZero(m), Chart(m, 0), label1, Same(startUp_, kLabel5, "Label5")}),
          "input" + std::to_string(n));
  }
  ASSERT_TRUE(last.has_value());
  // The whole chart for the settings that the last input applied.
  ASSERT_TRUE(run_.Keys({"End"}));
  Await(AllOf({Chart(*last, kMaxPathDiff), ResultantTip(*last, kMaxPathDiff), Fields(last->mode)}), "end");
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Modes,
    ::testing::Values(
        ModeCase{"alt_s_single_slit", {{Key("alt+s"), Single()}}},
        ModeCase{"s_single_slit", {{Key("s"), Single()}}},
        ModeCase{"alt_v_multiple_slit", {{Key("alt+v"), Multiple(4, 25)}}},
        ModeCase{"v_multiple_slit", {{Key("v"), Multiple(4, 25)}}},
        ModeCase{"single_then_multiple", {{Key("s"), Single()}, {Key("v"), Multiple(4, 25)}}},
        ModeCase{"multiple_then_alt_i_ideal", {{Key("v"), Multiple(4, 25)}, {Key("alt+i"), Ideal(4)}}},
        ModeCase{"single_then_i_ideal", {{Key("alt+s"), Single()}, {Key("i"), Ideal(4)}}},
        // A mode change after the slider has moved takes it back to 0.
        ModeCase{"moved_then_single_slit", {{MovedRight(5), {}}, {Key("s"), Single()}}},
        ModeCase{"moved_then_multiple_slit", {{MovedRight(5), {}}, {Key("alt+v"), Multiple(4, 25)}}},
        ModeCase{"two_slits_typed",
                 {{Key("s"), Single()},
                  {Key("v"), Multiple(4, 25)},
                  {Key("i"), Ideal(4)},
                  {ClickAt(kSpinEdit1), {}},
                  {Key("ctrl+a"), {}},
                  {TypeText("2"), {}},
                  {Key("Return"), Ideal(2)}}},
        ModeCase{"ten_slits_then_multiple",
                 {{ClickAt(kSpinEdit1), {}},
                  {Key("ctrl+a"), {}},
                  {TypeText("10"), {}},
                  {Key("Return"), Ideal(10)},
                  {Key("alt+v"), Multiple(10, 25)}}},
        ModeCase{"open_fraction_typed",
                 {{Key("v"), Multiple(4, 25)},
                  {ClickAt(kSpinEdit2), {}},
                  {Key("ctrl+a"), {}},
                  {TypeText("50"), {}},
                  {Key("Return"), Multiple(4, 50)}}},
        ModeCase{"slit_count_clamped_to_100",
                 {{ClickAt(kSpinEdit1), {}}, {Key("ctrl+a"), {}}, {TypeText("150"), {}}, {Key("Return"), Ideal(100)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A repaint after moving the slider: both views for path difference 0.

// An X window of the driver's own, solid blue, that covers part of PaintBox1.
class Cover : public QRasterWindow {
 public:
  Cover() {
    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    const int k = Options().scale;  // the driver itself runs unscaled
    setGeometry(150 * k, 200 * k, 200 * k, 150 * k);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 0, 255)); }
};

enum class Uncover { OwnWindowClosed, ProgramWindowUnmappedAndMapped };

struct ExposeCase {
  const char* name;
  Uncover how;
};
void PrintTo(const ExposeCase& c, std::ostream* os) { *os << c.name; }

class Expose : public ProgramTest, public ::testing::WithParamInterface<ExposeCase> {};

TEST_P(Expose, RedrawsForPathDifferenceZero) {
  ASSERT_TRUE(run_.Keys(Repeat("Right", 200)));
  Await(AllOf({Chart(kDesign, 200), Different(startUp_, kLabel5, "Label5")}), "at-200");

  if (GetParam().how == Uncover::OwnWindowClosed) {
    Cover cover;
    cover.show();
    Await(
        [](const QImage& s) {
          Problems p;
          if (ColourAt(s, {250, 275}) != 0x0000FF) p.Add("the covering window is not shown");
          return p;
        },
        "covered");
    cover.close();
  } else {
    ASSERT_TRUE(Xdotool({"windowunmap", "--sync", run_.Window()}));
    Await(
        [](const QImage& s) {
          Problems p;
          // The bare root window shows where the chart's white was.
          if (ColourAt(s, PaintBox1ToScreen(300, 100)) == kWhite) p.Add("the window is still shown");
          return p;
        },
        "unmapped");
    ASSERT_TRUE(Xdotool({"windowmap", "--sync", run_.Window()}));
    ASSERT_TRUE(run_.FocusWindow());  // what a window manager does on restoring it
  }
  Await(AllOf({Chart(kDesign, 0), LikeStartUp()}), "uncovered");

  // The slider has the focus again and starts from 0.
  ASSERT_TRUE(run_.Keys({"Right"}));
  Await(AllOf({Chart(kDesign, 1), Different(startUp_, kLabel5, "Label5")}), "one-right");
}

INSTANTIATE_TEST_SUITE_P(E2e, Expose,
                         ::testing::Values(ExposeCase{"cover_closed", Uncover::OwnWindowClosed},
                                           ExposeCase{"unmap_map", Uncover::ProgramWindowUnmappedAndMapped}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Ending the program.

struct EndCase {
  const char* name;
  bool wholeChartFirst;  // End first, and the chart built up to 484
  QStringList ending;
  int withinMs;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class Ending : public ProgramTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, EndsWithExitCodeZero) {
  if (GetParam().wholeChartFirst) {
    ASSERT_TRUE(run_.Keys({"End"}));
    Await(Chart(kDesign, kMaxPathDiff), "before");
  }
  QElapsedTimer timer;
  timer.start();
  ASSERT_TRUE(Xdotool(GetParam().ending));
  ASSERT_TRUE(run_.WaitForExit(GetParam().withinMs))
      << "still running " << GetParam().withinMs << " ms after " << GetParam().ending.join(' ').toStdString();
  EXPECT_LE(timer.elapsed(), GetParam().withinMs);
  EXPECT_TRUE(run_.ExitedNormally());
  EXPECT_EQ(run_.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, Ending,
    // Each must end the program, not hang; how fast is no test's business
    // (a loaded machine with sanitizers takes its time).
    ::testing::Values(EndCase{"escape", false, Key("Escape"), 10000},
                      EndCase{"escape_after_end", true, Key("Escape"), 10000},
                      EndCase{"alt_e", false, Key("alt+e"), 10000},
                      EndCase{"e", false, Key("e"), 10000},
                      EndCase{"click_ende", false, ClickAt(kButton1Centre), 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys that must not end it: afterwards the slider still moves the views.
struct KeepCase {
  const char* name;
  std::vector<QStringList> inputs;
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class NotEnding : public ProgramTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(NotEnding, KeepsRunning) {
  for (const QStringList& input : GetParam().inputs) ASSERT_TRUE(Xdotool(input));
  ASSERT_TRUE(run_.Keys({"Right"}));
  Await(AllOf({Chart(kDesign, 1), Different(startUp_, kLabel5, "Label5")}), "one-right");
  EXPECT_TRUE(run_.Running());
}

INSTANTIATE_TEST_SUITE_P(
    E2e, NotEnding,
    ::testing::Values(KeepCase{"shift_escape", {Key("shift+Escape")}},
                      KeepCase{"ctrl_escape", {Key("ctrl+Escape")}},
                      // Enter released in the field redraws and gives the slider the focus.
                      KeepCase{"escape_in_slit_field", {ClickAt(kSpinEdit1), Key("Escape"), Key("Return")}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a scaled screen the cases run again where the scale can change what
// they see: the layout and its landmarks, the views' pixels as blocks (every
// grab checks them), drawing and erasing columns and phasors, the fields'
// text, mouse positions, windows over the program's, the menu's place and
// the saved picture's resolution. How keys, modes and the timer act is the
// same at every scale.
constexpr const char* kScaledCases[] = {
    "StartUp.ShowsTheDesignSettings",
    "StartUp.OffersTheWindowManagerTheProgramIcon",
    "E2e/SliderKeys.DrawExactlyTheColumnsUpToThePathDifference/one_right",
    "E2e/SliderKeys.DrawExactlyTheColumnsUpToThePathDifference/end_then_left",
    "E2e/SliderKeys.DrawExactlyTheColumnsUpToThePathDifference/end_then_home",
    "E2e/Modes.RedrawBothViewsForTheNewSettings/single_then_multiple",
    "E2e/Modes.RedrawBothViewsForTheNewSettings/two_slits_typed",
    "E2e/Modes.RedrawBothViewsForTheNewSettings/open_fraction_typed",
    "E2e/Modes.RedrawBothViewsForTheNewSettings/slit_count_clamped_to_100",
    "E2e/Expose.RedrawsForPathDifferenceZero/cover_closed",
    "E2e/Expose.RedrawsForPathDifferenceZero/unmap_map",
    "E2e/Ending.EndsWithExitCodeZero/click_ende",
    "E2e/NotEnding.KeepsRunning/escape_in_slit_field",
    "ViewMenuE2e.RightClickOpensTheMenuAndEscapeClosesIt",
    "ViewMenuE2e.TheoryCurveShowsAndGoesAgain",
    "ViewMenuE2e.KeyboardOpensTheSameMenu",
    "ViewMenuE2e.SavePictureWritesThePngOfTheViews",
    "E2e/Launch.StartsWithTheLessonStep/multiple_slit_at_484",
};

// The filter that runs the scaled cases; empty (with a message) when one of
// them names no test, so that a renamed case cannot drop out unnoticed.
std::string ScaledCasesFilter() {
  std::vector<std::string> registered;
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      registered.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  std::string filter;
  for (const char* name : kScaledCases) {
    if (std::find(registered.begin(), registered.end(), name) == registered.end()) {
      std::fprintf(stderr, "e2e: the scaled case %s is no test\n", name);
      return {};
    }
    filter += (filter.empty() ? "" : ":") + std::string(name);
  }
  return filter;
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bool everyCase = false;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith("--program=")) Options().program = arg.mid(10);
    if (arg.startsWith("--screenshots=")) Options().screenshotDir = arg.mid(14);
    if (arg.startsWith("--scale=")) Options().scale = std::max(1, arg.mid(8).toInt());
    if (arg == "--every-case") everyCase = true;
  }
  if (Options().scale > 1) Options().crispAreas = {ClientToScreen(kPaintBox1), ClientToScreen(kPaintBox2)};
  if (Options().program.isEmpty()) {
    std::fprintf(stderr, "usage: %s --program=PATH [--screenshots=DIR] [--scale=N [--every-case]] [gtest options]\n",
                 argv[0]);
    return 2;
  }
  // A filter given on the command line wins.
  if (Options().scale > 1 && !everyCase && GTEST_FLAG_GET(filter) == "*") {
    const std::string filter = ScaledCasesFilter();
    if (filter.empty()) return 1;
    GTEST_FLAG_SET(filter, filter);
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  ClearScreenshots();
  return RUN_ALL_TESTS();
}
