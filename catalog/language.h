// The choice of the language from the locale variables, shared by the platform layers, and the
// translated forms of a text that follows a count.
#pragma once

#include <string_view>

#include "orvanta/catalog.h"

namespace orvanta::catalog {

// The language the messages' locale asks for, from the variables gettext reads: LANGUAGE, a list of
// languages by priority separated by colons, counts unless the locale (the first of LC_ALL,
// LC_MESSAGES, LANG that is set) is "C" or "POSIX"; then the locale itself. Unset variables are
// empty.
Language LanguageOfVariables(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                             std::string_view lang);

// The words of the form `count` takes in the current language.
std::string_view PluralWords(const PluralText& text, long long count);

// The compiled-in translation files (gettext PO text), made at build time from translations/.
extern const std::string_view kUkrainianPo;
extern const std::string_view kEnglishPo;

}  // namespace orvanta::catalog
