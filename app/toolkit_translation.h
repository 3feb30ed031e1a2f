// Qt's own texts in the window's language: the standard buttons of the message boxes ("Да", "Нет",
// "Отмена"), the file and folder dialogs and the context menus of the edits, which the window uses
// as the toolkit makes them.
#pragma once

#include <QString>

#include <memory>

#include "orvanta/catalog.h"

class QCoreApplication;
class QTranslator;

namespace orvanta::app {

// Qt's catalog of `language` ("qtbase_ru", "qtbase_uk") from `directory` (Qt's own translations
// folder when empty), loaded and not installed. Nothing for English, Qt's own language, and
// nothing without the catalog (the system's Qt translations are not installed): Qt's English
// texts stay then, and the window works either way.
std::unique_ptr<QTranslator> LoadToolkitTranslation(catalog::Language language, const QString& directory = QString());

// Loads Qt's Russian catalog as above and installs it in the application, which owns it. Returns
// the installed translator, or null.
QTranslator* InstallToolkitTranslation(QCoreApplication& application, const QString& directory = QString());

}  // namespace orvanta::app
