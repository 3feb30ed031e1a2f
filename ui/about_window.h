// The About window, TForm2, as data. Its text names the program's version and release date; a
// second label below it, filled in by the window, names the settings file in use. Below both, the
// language of the programs' texts, chosen in a box.
#pragma once

#include <string>

#include "ui/controls.h"

namespace orvanta::ui {

// The lines of the About text, joined by line breaks, with %1 for the version and %2 for the
// release date.
inline constexpr const char* kAboutTextTemplate =
    ORVANTA_TR("Orvanta",
               " \n"
               "ПО Orvanta Версия %1 %2\n"
               "Программирование/считывание \n"
               "таблиц для ЭККА + отчеты\n"
               "Datecs MP-550T, Datecs MP-50 Junior, Neon (включая SD карту),\n"
               "Datecs MP-50.43, Neon-W");

// `text` with %1 and %2 replaced by the version and the release date.
std::string AboutText(const std::string& version, const std::string& releaseDate,
                      const std::string& text = kAboutTextTemplate);

// The language box lists the languages in this order, each named in its own language, so that a
// person who cannot read the current one still finds theirs: Russian, Ukrainian, English, the order
// of catalog::Language.
inline constexpr const char* kLanguageNames[] = {"Русский", "Українська", "English"};

ControlList AboutWindowControls(const std::string& version, const std::string& releaseDate);

}  // namespace orvanta::ui
