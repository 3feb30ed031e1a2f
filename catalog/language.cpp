#include "catalog/language.h"

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/po_file.h"

namespace orvanta::catalog {

namespace {

// The language part of a locale name: "uk" of "uk_UA.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

std::optional<Language> LanguageOfPart(std::string_view part) {
    if (part == "uk") return Language::Ukrainian;
    if (part == "en") return Language::English;
    if (part == "ru") return Language::Russian;
    return std::nullopt;
}

std::atomic<Language> current{Language::Russian};

// One text's translation, with the source it translates: a translation whose Russian has changed
// since is stale and is not used.
struct Translation {
    std::string source;
    std::vector<std::string> forms;
};
using Table = std::map<std::string, Translation, std::less<>>;

Table ReadTable(std::string_view poText) {
    Table table;
    for (PoEntry& entry : ReadPoFile(poText).entries) {
        if (entry.fuzzy || entry.context.empty() || entry.translations.empty()) continue;
        bool whole = true;
        for (const std::string& form : entry.translations) whole = whole && !form.empty();
        if (!whole) continue;
        table.emplace(std::move(entry.context), Translation{std::move(entry.source), std::move(entry.translations)});
    }
    return table;
}

// The translations of a language other than Russian, read from the compiled-in file at first use.
const Table& TableOf(Language language) {
    static std::once_flag once;
    static std::array<Table, 2> tables;
    std::call_once(once, [] {
        tables[0] = ReadTable(kUkrainianPo);
        tables[1] = ReadTable(kEnglishPo);
    });
    return tables[language == Language::Ukrainian ? 0 : 1];
}

const Translation* Find(Language language, std::string_view key, std::string_view source) {
    if (language == Language::Russian) return nullptr;
    const Table& table = TableOf(language);
    const auto it = table.find(key);
    if (it == table.end() || it->second.source != source) return nullptr;
    return &it->second;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::Ukrainian: return "uk";
        case Language::English: return "en";
        case Language::Russian: break;
    }
    return "ru";
}

std::optional<Language> ParseLanguage(std::string_view code) {
    for (Language language : {Language::Russian, Language::Ukrainian, Language::English}) {
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    return LanguageOfPart(LanguagePart(locale)).value_or(Language::Russian);
}

Language LanguageOfVariables(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                             std::string_view lang) {
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string_view part = LanguagePart(locale);
    if (!part.empty() && part != "C" && part != "POSIX") {
        // The first language of the list that the programs speak.
        while (!language.empty()) {
            const std::size_t colon = language.find(':');
            if (const auto chosen = LanguageOfPart(LanguagePart(language.substr(0, colon)))) return *chosen;
            language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
        }
    }
    return LanguageOfLocale(locale);
}

void SetLanguage(Language language) { current.store(language, std::memory_order_relaxed); }

Language CurrentLanguage() { return current.load(std::memory_order_relaxed); }

std::string_view Words(const Text& text) {
    const Translation* translation = Find(CurrentLanguage(), text.key, text.source);
    return translation != nullptr ? std::string_view(translation->forms.front()) : text.source;
}

std::string_view PluralWords(const PluralText& text, long long count) {
    const Language language = CurrentLanguage();
    const Translation* translation = Find(language, text.key, text.one);
    if (translation == nullptr) {
        switch (PluralForm(count)) {
            case 0: return text.one;
            case 1: return text.few;
            default: return text.many;
        }
    }
    // English has two forms: one, and every other count. Ukrainian counts as Russian does.
    const std::size_t form = language == Language::English ? (count == 1 || count == -1 ? 0 : 1)
                                                           : static_cast<std::size_t>(PluralForm(count));
    return translation->forms[std::min(form, translation->forms.size() - 1)];
}

}  // namespace orvanta::catalog
