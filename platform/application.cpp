#include "platform/application.hpp"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "embedded_pictures.hpp"  // written at build time
#include "platform/accessibility.hpp"
#include "platform/form.hpp"
#include "platform/session_bus.hpp"

namespace {
// Fusion with the classic desktop's narrower gap between a radio button's
// circle and its caption, so that the captions fit the design widths.
class ClassicMetricsStyle : public QProxyStyle {
 public:
  explicit ClassicMetricsStyle(QStyle* base) : QProxyStyle(base) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) return 3;
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) return 13;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Every text of the window is set in "MS Sans Serif", which stands for
// Liberation Sans (see InitialisePlatformLook), regular; besides ASCII the
// window writes only the lambda of the chart's axis. The context menus of the
// fields and sliders are set in Qt's default "Sans Serif", which Debian's
// configuration makes DejaVu Sans. Debian's fonts-liberation2 and
// fonts-dejavu-core put them here.
constexpr const char* kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::u32string_view kBeyondAscii = U"\u03BB";

// What Debian's default configuration sets for every font
// (conf.d/10-hinting-slight.conf, 10-yes-antialias.conf,
// 11-lcdfilter-default.conf, appended like there so that the same values
// win), and how it reads "Sans Serif" (fonts.conf, 60-latin.conf). The rest of
// it chooses among fonts that are not here.
constexpr char kRendering[] = R"(<fontconfig>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>)";

// The files among conf.d/10-*.conf and 11-*.conf, which set how every font
// is rendered, that Debian enables by default; dpkg-reconfigure
// fontconfig-config swaps them for others.
constexpr std::array<std::string_view, 4> kDefaultRenderingFiles = {
    "10-hinting-slight.conf", "10-scale-bitmap-fonts.conf", "10-yes-antialias.conf", "11-lcdfilter-default.conf"};

bool Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

// Whether the system's configuration renders fonts as kRendering does: its
// rendering files are the defaults, and neither the administrator
// (local.conf) nor the user (~/.config/fontconfig, ~/.fonts.conf) added any.
bool RendersLikeDebiansDefault() {
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string homeDir = home && *home ? home : "";
  const std::string configDir = xdg && *xdg ? xdg : (homeDir.empty() ? "" : homeDir + "/.config");
  if (Exists("/etc/fonts/local.conf")) return false;
  if (!configDir.empty() && (Exists(configDir + "/fontconfig/fonts.conf") || Exists(configDir + "/fontconfig/conf.d"))) {
    return false;
  }
  if (!homeDir.empty() && (Exists(homeDir + "/.fonts.conf") || Exists(homeDir + "/.fonts.conf.d"))) return false;
  DIR* dir = opendir("/etc/fonts/conf.d");
  if (!dir) return false;
  std::vector<std::string> rendering;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, 3) == "10-" || name.substr(0, 3) == "11-") rendering.emplace_back(name);
  }
  closedir(dir);
  std::sort(rendering.begin(), rendering.end());
  return std::equal(rendering.begin(), rendering.end(), kDefaultRenderingFiles.begin(), kDefaultRenderingFiles.end());
}

// The directories of files, with every font in them but those files
// rejected: fontconfig reads what it knows of them from its caches (the
// system's, as fc-cache leaves it, and the user's) instead of opening and
// scanning each file, and scans only where a cache is missing or out of date.
std::string FontsOf(std::initializer_list<const char*> files) {
  const auto escaped = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else out += c;
    }
    return out;
  };
  std::vector<std::string_view> dirs;
  for (const std::string_view f : files) {
    const std::string_view dir = f.substr(0, f.rfind('/'));
    if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(dir);
  }
  std::string xml = "<fontconfig>";
  for (const std::string_view dir : dirs) xml += "<dir>" + escaped(dir) + "</dir>";
  xml += "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>";
  xml += "<selectfont><rejectfont><glob>*</glob></rejectfont><acceptfont>";
  for (const char* f : files) xml += "<glob>" + escaped(f) + "</glob>";
  xml += "</acceptfont></selectfont></fontconfig>";
  return xml;
}

// The font configuration and the session bus's environment go in before the
// QApplication is created.
int& BeforeQt(int& argc) {
  UseOwnFontConfiguration({kLiberationSans, kDejaVuSans}, kBeyondAscii);
  SkipUnreachableSessionBus();
  return argc;
}
}  // namespace

bool UseOwnFontConfiguration(std::initializer_list<const char*> files, std::u32string_view characters) {
  // Whoever names a configuration wants it.
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    const char* value = std::getenv(name);
    if (value && *value) return false;
  }
  if (files.size() == 0 || !RendersLikeDebiansDefault()) return false;
  for (const char* f : files) {
    // Absolute, not in the root (whose directories would all be read), and
    // without the characters of fontconfig's patterns.
    if (f[0] != '/' || std::strrchr(f, '/') == f || std::strpbrk(f, "*?") || access(f, R_OK) != 0) return false;
  }
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  const std::string fonts = FontsOf(files);
  bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRendering), FcTrue) &&
            FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(fonts.c_str()), FcTrue) &&
            FcConfigBuildFonts(config);
  const FcFontSet* set = ok ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  ok = set != nullptr;
  // Each file gave a font.
  for (const char* f : files) {
    bool found = false;
    for (int i = 0; ok && !found && i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      found = FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
              std::strcmp(reinterpret_cast<const char*>(file), f) == 0;
    }
    ok = ok && found;
  }
  // Fontconfig would fall back to another font for a missing character; here
  // there is none to fall back to.
  for (const char32_t c : characters) {
    bool found = false;
    for (int i = 0; ok && !found && i < set->nfont; ++i) {
      FcCharSet* chars = nullptr;
      found = FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, c);
    }
    ok = ok && found;
  }
  // Nothing here changes while the program runs.
  ok = ok && FcConfigSetRescanInterval(config, 0);
  ok = ok && FcConfigSetCurrent(config);
  // The current configuration holds a reference of its own.
  FcConfigDestroy(config);
  return ok;
}

namespace {
// A PNG file read by Qt's own PNG reader. Reading a picture with the format
// guessed, as QIcon and QPixmap do, first loads every image format plugin
// (a library each) to ask whether it would rather read it.
QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// A picture embedded at build time, without a copy of its pixels.
QImage Pixels(const EmbeddedPicture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height, picture.width * 4,
                QImage::Format_ARGB32);
}

// The cache key under which QPixmap::load keeps the picture of a file: its
// path, its time and size as bytes in hexadecimal (low digit first), and the
// pixel type (0, a pixmap).
QString LoadedPixmapKey(const QFileInfo& info) {
  const auto hex = [](const void* value, int bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString text;
    const auto* b = static_cast<const unsigned char*>(value);
    for (int i = 0; i < bytes; ++i) {
      text += QLatin1Char(kDigits[b[i] & 0xF]);
      text += QLatin1Char(kDigits[b[i] >> 4]);
    }
    return text;
  };
  const auto time = static_cast<quint32>(info.lastModified().toSecsSinceEpoch());
  const auto size = static_cast<quint64>(info.size());
  const quint32 pixmapType = 0;
  return QStringLiteral("qt_pixmap") + info.absoluteFilePath() + hex(&time, 4) + hex(&size, 8) +
         hex(&pixmapType, 4);
}
}  // namespace

void PreloadStylePictures() {
  // Fusion draws the frame of a group box from this picture, through
  // QPixmap::load, which looks in the pixmap cache first. Should the key ever
  // differ from Qt's, Fusion reads the file itself, only more slowly. The
  // pixels embedded at build time stand for the file as long as it is the
  // same file (size and time); otherwise it is read.
  const QFileInfo frame(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
  const bool embedded = frame.size() == kGroupBoxFrame.fileSize &&
                        frame.lastModified().toSecsSinceEpoch() == kGroupBoxFrame.fileTime;
  const QImage image = embedded ? Pixels(kGroupBoxFrame) : ReadPng(frame.filePath());
  if (!image.isNull()) QPixmapCache::insert(LoadedPixmapKey(frame), QPixmap::fromImage(image));
}

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(Pixels(kIcon))); }

void InitialisePlatformLook() {
  // The program names a face that Linux does not have; Liberation Sans has
  // nearly its widths, DejaVu Sans stands in where it is missing.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setPalette(fusion->standardPalette());
    QApplication::setStyle(new ClassicMetricsStyle(fusion));
    PreloadStylePictures();
  }
}

void LimitPaintThreads() {
  // Qt's raster engine hands a fill of more than 96 spans (the half-
  // transparent lines of a scroll bar, say) to its global thread pool, one
  // task for each 64, and waits for them; a pool as wide as the machine
  // starts a thread for each task and wakes them all. The program's fills are
  // small: one helper thread, the least Qt will use, waits less than many.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

TApplication::TApplication(int& argc, char** argv) : app_(std::make_unique<QApplication>(BeforeQt(argc), argv)) {
  LimitPaintThreads();
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName("interferenz");
  InitialisePlatformLook();
  InstallAccessibility();
}

TApplication::~TApplication() { delete main_; }

int TApplication::Run() {
  if (main_) main_->show();
  return QApplication::exec();
}
