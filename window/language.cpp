#include "window/language.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// A translator owned by the application, or none when the file is missing
// (Qt's own translations come with qt6-translations-l10n).
void Install(const QString& file, const QString& directory) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, directory)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
}  // namespace

bool InstallLanguage(const QString& lang) {
  const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (lang == u"de") {
    // The program's texts are German already; Qt's own are not.
    Install(QStringLiteral("qtbase_de"), qtDirectory);
    return true;
  }
  if (lang == u"en") {
    // Qt's own texts are English already.
    Install(QStringLiteral("interferenz_en"), QStringLiteral(":/i18n"));
    return true;
  }
  return false;
}
