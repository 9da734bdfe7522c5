#pragma once
// The language of the interface: German, the program's own, unless English is
// asked for. Qt's own texts (the fields' and sliders' context menus) follow.
#include <QString>

// Installs the translations for lang ("de" or "en") into the running
// application; call it before the window is created. False, and nothing
// installed, for any other language.
bool InstallLanguage(const QString& lang);
