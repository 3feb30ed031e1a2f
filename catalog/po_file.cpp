/*
 * Turns PO text into entries and, the other way, the catalog's texts into a PO template. The
 * reader goes line by line: a keyword line picks the string of the current entry that target
 * points to, quoted lines after it add to the same string, and a blank line or a new entry's
 * keyword stores the entry. The first line that cannot be read ends the loop. The writer's Quoted
 * applies the escapes that Unquote undoes.
 */
#include "catalog/po_file.h"

#include <algorithm>
#include <string>

#include "orvanta/catalog.h"

namespace orvanta::catalog {

namespace {

// The string between the quotation marks of `rest`, its escapes undone. False when `rest` is not
// one quoted string.
bool Unquote(std::string_view rest, std::string& out) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    // The size check matters for a lone quotation mark, which is both front and back.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
    rest = rest.substr(1, rest.size() - 2);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '"') return false;
        if (c == '\\') {
            // A backslash just before the closing mark has nothing left to escape, so "abc\" is
            // refused.
            if (++i == rest.size()) return false;
            switch (rest[i]) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case '"': c = '"'; break;
                case '\\': c = '\\'; break;
                default: return false;
            }
        }
        // Appends without clearing, so "ab" continued by "cd" gives abcd.
        out += c;
    }
    return true;
}

}  // namespace

PoFile ReadPoFile(std::string_view text) {
    PoFile file;
    PoEntry entry;
    bool started = false;  // the entry has a msgctxt or a msgid
    bool fuzzyNext = false;
    std::string* target = nullptr;  // the string the next continuation line adds to
    const auto finish = [&] {
        // The header has an empty msgid and is dropped here. A blank line before any keyword
        // leaves started false and stores nothing.
        if (started && !entry.source.empty()) file.entries.push_back(std::move(entry));
        entry = PoEntry{};
        started = false;
        target = nullptr;
    };
    int number = 0;
    std::size_t at = 0;
    // With <=, text ending in a line break gives one more empty line, which only finishes the
    // entry. Without a final break, at becomes size + 1 and the loop ends.
    while (at <= text.size() && file.error.empty()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fail = [&] { file.error = "line " + std::to_string(number) + ": " + std::string(line); };
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            // The flag comes before its entry's keywords, so it is kept until that entry starts.
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzyNext = true;
            continue;
        }
        if (line.front() == '"') {
            // A blank line clears target, so a quoted line after it is an error.
            if (target == nullptr || !Unquote(line, *target)) fail();
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
        if (word == "msgctxt") {
            finish();
            target = &entry.context;
        } else if (word == "msgid") {
            // An entry that follows the last one without a blank line between them.
            if (!entry.translations.empty()) finish();
            target = &entry.source;
        } else if (word == "msgid_plural") {
            entry.plural = true;
            target = &entry.sourcePlural;
        } else if (word == "msgstr" || word.starts_with("msgstr[")) {
            std::size_t index = 0;
            if (word != "msgstr") {
                // Exactly one digit fits: "msgstr[0]" has 9 characters, the digit at 7 and the
                // bracket at 8.
                if (word.size() != 9 || word[8] != ']' || word[7] < '0' || word[7] > '9') {
                    fail();
                    continue;
                }
                index = static_cast<std::size_t>(word[7] - '0');
            }
            // Forms must come in order from 0: msgstr[1] first fails (1 against 0), and so does a
            // second plain msgstr (0 against 1).
            if (index != entry.translations.size()) {
                fail();
                continue;
            }
            // Growing the vector may move the earlier strings, so target is set anew to the added
            // one.
            target = &entry.translations.emplace_back();
        } else {
            fail();
            continue;
        }
        // Only the entry's first keyword sets these, so a msgid after its msgctxt keeps the
        // msgctxt's line.
        if (!started) {
            entry.fuzzy = fuzzyNext;
            entry.line = number;
            fuzzyNext = false;
        }
        started = true;
        if (!Unquote(rest, *target)) fail();
    }
    // Stores the last entry when no blank line follows it; after an error, also the entry under
    // way.
    finish();
    return file;
}

}  // namespace orvanta::catalog

namespace orvanta::catalog {

namespace {

// A PO string: quoted and escaped, broken after each "\n" inside it as PO files usually are.
std::string Quoted(std::string_view text) {
    std::string lines;
    std::string line;
    int count = 0;
    for (char c : text) {
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '"': line += "\\\""; break;
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            default: line += c;
        }
        if (c == '\n') {
            lines += "\n\"" + line + "\"";
            line.clear();
            ++count;
        }
    }
    // Empty text still needs its pair of marks, hence count == 0. "a\nb" gives three lines: "",
    // "a\n" and "b".
    if (!line.empty() || count == 0) lines += "\n\"" + line + "\"";
    // One line when it is one line; else an empty first line and one line each.
    return count == 0 || (count == 1 && line.empty()) ? lines.substr(1) : "\"\"" + lines;
}

}  // namespace

std::string CatalogTemplate() {
    std::string out =
        "# The texts of Orvanta's programs, in Russian, for translation.\n"
        "# Each entry's context is the text's key in the catalog; %1..%9 stand for quoted data.\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: orvanta\\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const Text* text : AllTexts()) {
        out += "\n#, qt-format\nmsgctxt " + Quoted(text->key) + "\nmsgid " + Quoted(text->source) + "\nmsgstr \"\"\n";
    }
    for (const PluralText* text : AllPluralTexts()) {
        // PO has room for two source forms, so the third goes into a translator comment.
        out += "\n#. The Russian forms: one, few (2 to 4), many: " + std::string(text->many) +
               "\n#, qt-format\nmsgctxt " + Quoted(text->key) + "\nmsgid " + Quoted(text->one) + "\nmsgid_plural " +
               Quoted(text->few) + "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
    }
    return out;
}

}  // namespace orvanta::catalog
