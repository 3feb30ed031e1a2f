// Reading the catalog's translations, kept as gettext PO files: each entry's context is the key of
// a catalog text, its msgid the Russian source and its msgstr the translation (msgstr[0..] for a
// text that follows a count).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::catalog {

struct PoEntry {
    std::string context;                    // msgctxt: the catalog key
    std::string source;                     // msgid, unescaped
    std::string sourcePlural;               // msgid_plural, for a text that follows a count
    std::vector<std::string> translations;  // msgstr, or msgstr[0], msgstr[1]...
    bool fuzzy = false;                     // marked "#, fuzzy": not to be used
    bool plural = false;                    // has msgid_plural
    int line = 0;                           // where the entry starts, for the checks' messages
};

struct PoFile {
    std::vector<PoEntry> entries;  // the header entry (empty msgid) left out
    std::string error;             // the first line that could not be read, empty when none
};

// Reads a PO file's text. Obsolete entries ("#~") and comments are skipped.
PoFile ReadPoFile(std::string_view text);

}  // namespace orvanta::catalog

namespace orvanta::catalog {

// The template of the translation files (a gettext POT file) made from every text of the catalog:
// what scripts/update-translations.sh merges into each language's file.
std::string CatalogTemplate();

}  // namespace orvanta::catalog
