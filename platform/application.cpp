#include "platform/application.hpp"

#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include "platform/accessibility.hpp"
#include "platform/form.hpp"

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
}  // namespace

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/interferenz.png")); }

void InitialisePlatformLook() {
  // The program names a face that Linux does not have; Liberation Sans has
  // its widths (the package depends on it).
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setPalette(fusion->standardPalette());
    QApplication::setStyle(new ClassicMetricsStyle(fusion));
  }
}

TApplication::TApplication(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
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
