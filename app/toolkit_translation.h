// Qt's own texts in Russian: the standard buttons of the message boxes ("Да", "Нет", "Отмена"),
// the file and folder dialogs and the context menus of the edits, which the window uses as the
// toolkit makes them.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace orvanta::app {

// Loads Qt's Russian catalog "qtbase_ru" from `directory` (Qt's own translations folder when
// empty) and installs it in the application, which owns it. Without the catalog (the system's Qt
// translations are not installed) Qt's English texts stay and nothing is installed: the window
// works either way. Returns the installed translator, or null.
QTranslator* InstallToolkitTranslation(QCoreApplication& application, const QString& directory = QString());

}  // namespace orvanta::app
