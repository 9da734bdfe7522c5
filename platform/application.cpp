#include "platform/application.hpp"

#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "platform/form.hpp"

void InitialisePlatformLook() {
  // The program names a face that Linux does not have; Liberation Sans has
  // nearly its widths, DejaVu Sans stands in where it is missing.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  if (QStyle* fusion = QStyleFactory::create("Fusion")) {
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
  }
}

TApplication::TApplication(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
  QApplication::setWindowIcon(QIcon(":/interferenz.png"));
  QGuiApplication::setDesktopFileName("interferenz");
  InitialisePlatformLook();
}

TApplication::~TApplication() { delete main_; }

int TApplication::Run() {
  if (main_) main_->show();
  return QApplication::exec();
}
