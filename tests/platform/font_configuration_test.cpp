// UseOwnFontConfiguration: with the program's fonts at hand fontconfig knows
// those and nothing else, and text comes out exactly as under the system's
// configuration, metrics and pixels; otherwise (a file missing, no font in
// it, a character missing, a configuration named or written by the user)
// fontconfig keeps its own. Each case runs in a process of its own
// (font_configuration_probe), as the real program does, with an empty home.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#ifndef FONT_PROBE
#error "FONT_PROBE must name the probe program"
#endif

namespace {

constexpr const char* kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Probe {
  std::map<std::string, std::string> values;
  QImage picture;
  std::string output;
};

class FontConfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kLiberationSans, R_OK) != 0) GTEST_SKIP() << kLiberationSans << " is not installed (fonts-liberation2)";
    char pattern[] = "/tmp/font_configuration_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "/home/.config'").c_str()), 0);
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // Runs the probe with the arguments after its picture, with an empty home
  // and no fontconfig configuration named, unless env says otherwise.
  Probe Run(const std::string& args, const std::string& env = "") {
    const std::string png = dir_ + "/" + std::to_string(++runs_) + ".png";
    const std::string command = "env -u FONTCONFIG_FILE -u FONTCONFIG_PATH -u FONTCONFIG_SYSROOT "
                                "QT_QPA_PLATFORM=offscreen HOME='" + dir_ + "/home' XDG_CONFIG_HOME='" + dir_ +
                                "/home/.config' " + env + " '" + FONT_PROBE + "' " + ModeOf(args) + " '" + png +
                                "' " + RestOf(args) + " 2>&1";
    Probe p;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::fgets(buffer, sizeof buffer, pipe)) p.output += buffer;
      pclose(pipe);
    }
    std::size_t start = 0;
    while (start < p.output.size()) {
      const std::size_t end = p.output.find('\n', start);
      const std::string line = p.output.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::size_t eq = line.find('=');
      if (eq != std::string::npos) p.values[line.substr(0, eq)] = line.substr(eq + 1);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    p.picture = QImage(QString::fromStdString(png));
    return p;
  }

  static std::string ModeOf(const std::string& args) { return args.substr(0, args.find(' ')); }
  static std::string RestOf(const std::string& args) {
    const std::size_t space = args.find(' ');
    return space == std::string::npos ? "" : args.substr(space + 1);
  }

  std::string dir_;
  int runs_ = 0;
};

// Every pixel of got equals the one of expected.
::testing::AssertionResult SamePixels(const QImage& got, const QImage& expected) {
  if (got.isNull() || expected.isNull()) return ::testing::AssertionFailure() << "a picture is missing";
  if (got.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < got.height(); ++y) {
    for (int x = 0; x < got.width(); ++x) {
      if (got.pixel(x, y) != expected.pixel(x, y)) {
        if (differing++ == 0) first = QPoint(x, y);
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                       << first.y() << "): " << QString::number(got.pixel(first), 16).toStdString()
                                       << " instead of " << QString::number(expected.pixel(first), 16).toStdString();
}

const std::string kLambda = "\u03BB";

TEST_F(FontConfiguration, KnowsOnlyTheGivenFontAndRendersItAsTheSystemDoes) {
  const Probe own = Run(std::string("own ") + kLambda + " " + kLiberationSans);
  const Probe system = Run("system");
  ASSERT_EQ(own.values.count("saved"), 1u) << own.output;
  ASSERT_EQ(system.values.count("saved"), 1u) << system.output;
  EXPECT_EQ(own.values.at("own"), "1");
  EXPECT_EQ(own.values.at("fonts"), "1");
  EXPECT_GT(std::stoi(system.values.at("fonts")), 1);
  EXPECT_EQ(own.values.at("family"), "Liberation Sans");
  EXPECT_EQ(system.values.at("family"), "Liberation Sans");
  // Antialiasing, hinting, LCD filter, subpixel order: what fontconfig tells
  // Qt for the face, and the face's file.
  EXPECT_EQ(own.values.at("rendering11"), system.values.at("rendering11"));
  EXPECT_EQ(own.values.at("rendering13"), system.values.at("rendering13"));
  EXPECT_NE(own.values.at("rendering11").find(std::string("file:") + kLiberationSans), std::string::npos);
}

// With the face of the window and the one Debian gives Qt's default font, the
// window's texts and those of the context menus come out pixel for pixel.
TEST_F(FontConfiguration, LeavesTextMetricsAndPixelsAsUnderTheSystemConfiguration) {
  if (access(kDejaVuSans, R_OK) != 0) GTEST_SKIP() << kDejaVuSans << " is not installed (fonts-dejavu-core)";
  const Probe own = Run(std::string("own ") + kLambda + " " + kLiberationSans + " " + kDejaVuSans);
  const Probe system = Run("system");
  ASSERT_EQ(own.values.at("own"), "1") << own.output;
  EXPECT_EQ(own.values.at("default_family"), system.values.at("default_family"));
  EXPECT_EQ(own.values.at("metrics11"), system.values.at("metrics11"));
  EXPECT_EQ(own.values.at("metrics13"), system.values.at("metrics13"));
  EXPECT_NE(own.values.at("metrics11").find("lambda:1"), std::string::npos) << own.values.at("metrics11");
  EXPECT_TRUE(SamePixels(own.picture, system.picture));
  // The pictures hold text, not only white.
  int dark = 0;
  for (int y = 0; y < own.picture.height(); ++y) {
    for (int x = 0; x < own.picture.width(); ++x) dark += qGray(own.picture.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 1000);
}

// The application starts with Liberation Sans for the window and DejaVu Sans
// for Qt's default "Sans Serif" (its context menus), as Debian resolves them.
TEST_F(FontConfiguration, IsWhatTheApplicationStartsWith) {
  if (access(kDejaVuSans, R_OK) != 0) GTEST_SKIP() << kDejaVuSans << " is not installed (fonts-dejavu-core)";
  const Probe application = Run("application");
  const Probe system = Run("system");
  ASSERT_EQ(application.values.count("saved"), 1u) << application.output;
  EXPECT_EQ(application.values.at("fonts"), "2");
  EXPECT_EQ(application.values.at("family"), "Liberation Sans");
  EXPECT_EQ(system.values.at("default_family"), "DejaVu Sans");
  EXPECT_EQ(application.values.at("default_family"), system.values.at("default_family"));
  EXPECT_EQ(application.values.at("rendering11"), system.values.at("rendering11"));
  EXPECT_EQ(application.values.at("metrics11"), system.values.at("metrics11"));
  EXPECT_EQ(application.values.at("metrics13"), system.values.at("metrics13"));
  EXPECT_TRUE(SamePixels(application.picture, system.picture));
}

TEST_F(FontConfiguration, FallsBackToTheSystemWhenAFileIsMissing) {
  const Probe own = Run(std::string("own ") + kLambda + " " + kLiberationSans + " " + dir_ + "/missing.ttf");
  const Probe system = Run("system");
  ASSERT_EQ(own.values.count("saved"), 1u) << own.output;
  EXPECT_EQ(own.values.at("own"), "0");
  EXPECT_EQ(own.values.at("fonts"), system.values.at("fonts"));
  EXPECT_EQ(own.values.at("family"), "Liberation Sans");
  EXPECT_EQ(own.values.at("metrics11"), system.values.at("metrics11"));
  EXPECT_TRUE(SamePixels(own.picture, system.picture));
}

// Where fontconfig has no cache of a font's directory it reads the file itself.
TEST_F(FontConfiguration, ReadsAFontWhoseDirectoryHasNoCache) {
  const std::string copy = dir_ + "/fonts/LiberationSans-Regular.ttf";
  ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "/fonts' && cp '" + kLiberationSans + "' '" + copy + "'").c_str()), 0);
  const Probe own = Run(std::string("own ") + kLambda + " " + copy);
  const Probe system = Run("system");
  ASSERT_EQ(own.values.count("saved"), 1u) << own.output;
  EXPECT_EQ(own.values.at("own"), "1");
  EXPECT_EQ(own.values.at("fonts"), "1");
  EXPECT_NE(own.values.at("rendering11").find("file:" + copy), std::string::npos) << own.values.at("rendering11");
  EXPECT_EQ(own.values.at("metrics11"), system.values.at("metrics11"));
  EXPECT_EQ(own.values.at("metrics13"), system.values.at("metrics13"));
}

TEST_F(FontConfiguration, FallsBackToTheSystemWhenAFileHoldsNoFont) {
  const std::string notAFont = dir_ + "/not-a-font.ttf";
  std::ofstream(notAFont) << "no font in here\n";
  const Probe own = Run(std::string("own ") + kLambda + " " + notAFont);
  const Probe system = Run("system");
  ASSERT_EQ(own.values.count("saved"), 1u) << own.output;
  EXPECT_EQ(own.values.at("own"), "0");
  EXPECT_EQ(own.values.at("fonts"), system.values.at("fonts"));
  EXPECT_EQ(own.values.at("family"), "Liberation Sans");
}

TEST_F(FontConfiguration, FallsBackToTheSystemWhenTheFontsLackACharacter) {
  // U+4E00, a CJK ideograph, is in neither Liberation Sans nor DejaVu Sans.
  const Probe lacking = Run(std::string("own ") + kLambda + "\u4E00 " + kLiberationSans);
  const Probe system = Run("system");
  ASSERT_EQ(lacking.values.count("saved"), 1u) << lacking.output;
  EXPECT_EQ(lacking.values.at("own"), "0");
  EXPECT_EQ(lacking.values.at("fonts"), system.values.at("fonts"));
  // A second file may supply what the first lacks: U+2200 is in DejaVu Sans only.
  if (access(kDejaVuSans, R_OK) == 0) {
    const Probe two = Run(std::string("own ") + kLambda + "\u2200 " + kLiberationSans + " " + kDejaVuSans);
    EXPECT_EQ(two.values.at("own"), "1") << two.output;
    EXPECT_EQ(two.values.at("fonts"), "2");
  }
}

TEST_F(FontConfiguration, LeavesAConfigurationNamedByTheUserAlone) {
  for (const char* env : {"FONTCONFIG_FILE=/etc/fonts/fonts.conf", "FONTCONFIG_PATH=/etc/fonts", "FONTCONFIG_SYSROOT=/"}) {
    const Probe named = Run(std::string("own ") + kLambda + " " + kLiberationSans, env);
    ASSERT_EQ(named.values.count("saved"), 1u) << named.output;
    EXPECT_EQ(named.values.at("own"), "0") << env;
    EXPECT_GT(std::stoi(named.values.at("fonts")), 1) << env;
  }
}

// A configuration of the user's may render otherwise; it is kept, wherever
// fontconfig looks for it.
TEST_F(FontConfiguration, LeavesAConfigurationOfTheUsersAlone) {
  const std::string personal[] = {"home/.config/fontconfig/fonts.conf", "home/.config/fontconfig/conf.d/",
                                  "home/.fonts.conf", "elsewhere/fontconfig/fonts.conf"};
  for (const std::string& where : personal) {
    const std::string path = dir_ + "/" + where;
    const std::string parent = where.back() == '/' ? path : path.substr(0, path.rfind('/'));
    ASSERT_EQ(std::system(("mkdir -p '" + parent + "'").c_str()), 0);
    if (where.back() != '/') std::ofstream(path) << "<fontconfig><match><edit name=\"rgba\"><const>rgb</const></edit></match></fontconfig>\n";
    const std::string env = where.rfind("elsewhere", 0) == 0 ? "XDG_CONFIG_HOME='" + dir_ + "/elsewhere'" : "";
    const Probe probe = Run(std::string("own ") + kLambda + " " + kLiberationSans, env);
    ASSERT_EQ(probe.values.count("saved"), 1u) << probe.output;
    EXPECT_EQ(probe.values.at("own"), "0") << where;
    EXPECT_GT(std::stoi(probe.values.at("fonts")), 1) << where;
    ASSERT_EQ(std::system(("rm -rf '" + dir_ + "/home' '" + dir_ + "/elsewhere' && mkdir -p '" + dir_ + "/home/.config'").c_str()), 0);
  }
  // With an empty home it is ours again.
  EXPECT_EQ(Run(std::string("own ") + kLambda + " " + kLiberationSans).values.at("own"), "1");
}

}  // namespace
