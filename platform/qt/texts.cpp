// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texts.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace {
// The language chosen last; German before any choice, as the program's texts are.
std::string& Chosen() {
  static std::string lang = "de";
  return lang;
}

// The translators installed for the language chosen last.
std::vector<QPointer<QTranslator>>& Installed() {
  static std::vector<QPointer<QTranslator>> translators;
  return translators;
}

// A translator owned by the application, or none when the file is missing
// (Qt's own translations come with qt6-translations-l10n).
void Install(const QString& file, const QString& directory) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, directory)) {
    QCoreApplication::installTranslator(translator);
    Installed().emplace_back(translator);
  } else {
    delete translator;
  }
}

// Takes back the translators of an earlier choice.
void Uninstall() {
  for (const QPointer<QTranslator>& t : Installed()) {
    if (!t) continue;
    QCoreApplication::removeTranslator(t);
    delete t.data();
  }
  Installed().clear();
}

QLocale NumberLocale() {
  return Chosen() == "en" ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                          : QLocale(QLocale::German, QLocale::Germany);
}
}  // namespace

std::string Translate(const char* context, const char* german) {
  return QCoreApplication::translate(context, german).toStdString();
}

std::string TranslatePlural(const char* context, const char* german, int n) {
  return QCoreApplication::translate(context, german, nullptr, n).toStdString();
}

bool InstallLanguage(const std::string& lang) {
  if (lang != "de" && lang != "en") return false;
  Uninstall();
  const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (lang == "de") {
    // The program's texts are German already, but for their plural forms;
    // Qt's own are not.
    Install(QStringLiteral("interferenz_de"), QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase_de"), qtDirectory);
  } else {
    // Qt's own texts are English already.
    Install(QStringLiteral("interferenz_en"), QStringLiteral(":/i18n"));
  }
  Chosen() = lang;
  return true;
}

std::string InterfaceLanguage() { return Chosen(); }

std::string DecimalText(double v, int decimals) {
  return NumberLocale().toString(v, 'f', decimals).toStdString();
}
