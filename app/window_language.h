// The language the window speaks. Its texts stand in the code in Russian, the source language,
// marked with ORVANTA_TR (ui/controls.h) for the translation tools; the Ukrainian and English
// translations (translations/orvanta_uk.ts, orvanta_en.ts) are compiled into the program, and each
// text is translated where it reaches a control or a box. The core's messages follow
// catalog::SetLanguage on their own.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/catalog.h"
#include "ui/controls.h"

class QTranslator;

namespace orvanta::app {

// The one translation context of the window's texts, the first argument of every ORVANTA_TR.
inline constexpr char kTextContext[] = "Orvanta";

// A window text in the language installed: its translation, or the Russian source itself when
// there is none. `source` is the UTF-8 text as it stands in the code; lines broken with CR LF come
// back broken with LF alone, as Qt breaks them.
QString Tr(std::string_view source);
// A row label of a word and a number ("Заголовок 1"): the word translated, the number kept.
QString TrRowLabel(std::string_view label);

// A window text in `language`, whichever is installed: for a message about that language itself.
QString TranslateIn(catalog::Language language, const char* source);

// The language chosen for the window: `option`, the value of --lang, when it is given; else the
// settings file's Interface/Language in `settingsDir`; else the system's (catalog::SystemLanguage).
// A --lang value that names no language gives nothing and sets `mistake` to the sentence the
// program prints ("unknown language 'xx'.").
std::optional<catalog::Language> ChooseLanguage(const std::optional<QString>& option, const std::string& settingsDir,
                                                QString* mistake);

// The folder of the settings file the window reads when no other is given (see
// settings::SettingsDirectory), ending in a separator.
std::string StartSettingsDirectory();

// The translations of one language: the window's own, compiled in, and the toolkit's (the message
// boxes' standard buttons, the file dialogs), Qt's "qtbase_ru" or "qtbase_uk" from
// `toolkitDirectory` (Qt's translations folder when empty); English needs neither. Made, it sets
// the catalog's language; installed, the application's texts follow it. The translators leave
// the application when this goes.
class WindowLanguage {
public:
    explicit WindowLanguage(catalog::Language language, const QString& toolkitDirectory = QString());
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    catalog::Language language() const { return language_; }
    // A window text translated before the application object exists (the --help text).
    QString Translate(const char* source) const;
    // Installs the translators in the application, which must exist by now.
    void Install();
    // Whether the toolkit's translation was found and installed.
    bool HasToolkitTranslation() const { return toolkit_ != nullptr; }

private:
    catalog::Language language_;
    std::unique_ptr<QTranslator> window_;
    std::unique_ptr<QTranslator> toolkit_;
};

// Stores `language` in the settings file in `settingsDir` for the next start, the file's other
// lines kept as they are. False when the file could not be written.
bool StoreLanguageChoice(const std::string& settingsDir, catalog::Language language);

}  // namespace orvanta::app
