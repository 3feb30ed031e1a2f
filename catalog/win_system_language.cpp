#include <windows.h>

#include "catalog/language.h"

namespace orvanta::catalog {

// The language of the user's interface (what Windows' own windows are shown in), not the locale of
// numbers and dates: an engineer may well keep Ukrainian formats with an English system.
Language SystemLanguage() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
        case LANG_UKRAINIAN: return Language::Ukrainian;
        case LANG_ENGLISH: return Language::English;
        default: return Language::Russian;
    }
}

}  // namespace orvanta::catalog
