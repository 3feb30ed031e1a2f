/*
 * Gives the POSIX system language from four environment variables.
 */
#include <cstdlib>

#include "catalog/language.h"

namespace orvanta::catalog {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, which a string_view cannot be built from.
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

Language SystemLanguage() {
    return LanguageOfVariables(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}

}  // namespace orvanta::catalog
