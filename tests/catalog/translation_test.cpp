// The languages: which one the system's settings choose, the translation files read as gettext
// writes them, every text translated whole into each language with the data it quotes, and the
// Russian source staying what it is.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "catalog/language.h"
#include "catalog/po_file.h"
#include "catalog/texts.h"
#include "orvanta/catalog.h"

namespace orvanta::catalog {
namespace {

std::multiset<std::string> Placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(std::string(text.substr(i, 2)));
    }
    return found;
}

// Sets the language for one test and puts Russian back after it.
struct InLanguage {
    explicit InLanguage(Language language) { SetLanguage(language); }
    ~InLanguage() { SetLanguage(Language::Russian); }
};

TEST(Language, TheLocaleVariablesChooseAsGettextDoes) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    } cases[] = {
        {"", "", "", "", Language::Russian},
        {"", "", "", "C", Language::Russian},
        {"", "", "", "C.UTF-8", Language::Russian},
        {"", "", "", "POSIX", Language::Russian},
        {"", "", "", "uk_UA.UTF-8", Language::Ukrainian},
        {"", "", "", "en_US.UTF-8", Language::English},
        {"", "", "", "ru_RU.UTF-8", Language::Russian},
        {"", "", "", "de_DE.UTF-8", Language::Russian},
        {"", "", "", "uk", Language::Ukrainian},
        {"", "", "", "en_GB@euro", Language::English},
        // The first variable set among LC_ALL, LC_MESSAGES and LANG decides.
        {"", "en_US.UTF-8", "uk_UA.UTF-8", "ru_RU.UTF-8", Language::English},
        {"", "", "uk_UA.UTF-8", "en_US.UTF-8", Language::Ukrainian},
        // LANGUAGE's first language the programs speak, unless the locale is C.
        {"de:uk:en", "", "", "ru_RU.UTF-8", Language::Ukrainian},
        {"en_US:ru", "", "", "uk_UA.UTF-8", Language::English},
        {"fr", "", "", "uk_UA.UTF-8", Language::Ukrainian},
        {"en", "", "", "C.UTF-8", Language::Russian},
        {"uk", "C", "", "en_US.UTF-8", Language::Russian},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfVariables(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
    for (Language language : {Language::Russian, Language::Ukrainian, Language::English}) {
        EXPECT_EQ(ParseLanguage(LanguageCode(language)), language);
    }
    for (const char* wrong : {"", "ua", "RU", "en_US", "russian"}) EXPECT_FALSE(ParseLanguage(wrong)) << wrong;
}

TEST(PoFile, ReadsEntriesAsGettextWritesThem) {
    const PoFile file = ReadPoFile(
        "# comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Language: uk\\n\"\n"
        "\n"
        "#, qt-format\n"
        "msgctxt \"a.key\"\n"
        "msgid \"\"\n"
        "\"Строка \\\"%1\\\"\\n\"\n"
        "\"вторая\"\n"
        "msgstr \"Рядок \\\"%1\\\"\\nдругий\"\n"
        "\r\n"
        "#, fuzzy, qt-format\n"
        "msgctxt \"b.key\"\n"
        "msgid \"%1 запись\"\n"
        "msgid_plural \"%1 записи\"\n"
        "msgstr[0] \"%1 запис\"\n"
        "msgstr[1] \"%1 записи\"\n"
        "msgstr[2] \"%1 записів\"\n"
        "\n"
        "#~ msgctxt \"old.key\"\n"
        "#~ msgid \"Старое\"\n"
        "#~ msgstr \"Старе\"\n");
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.entries.size(), 2u);
    EXPECT_EQ(file.entries[0].context, "a.key");
    EXPECT_EQ(file.entries[0].source, "Строка \"%1\"\nвторая");
    EXPECT_EQ(file.entries[0].translations, std::vector<std::string>{"Рядок \"%1\"\nдругий"});
    EXPECT_FALSE(file.entries[0].fuzzy);
    EXPECT_TRUE(file.entries[1].fuzzy);
    EXPECT_TRUE(file.entries[1].plural);
    EXPECT_EQ(file.entries[1].translations.size(), 3u);
    EXPECT_EQ(file.entries[1].translations[2], "%1 записів");

    for (const char* broken : {"msgid \"unterminated\n", "msgid \"a\"\nmsgstr[1] \"b\"\n", "msgid \"\\q\"\n",
                               "something else\n", "\"a stray line\"\n"}) {
        EXPECT_NE(ReadPoFile(broken).error, "") << broken;
    }
}

// The template in translations/ is what the catalog makes: a text added or changed without the
// translation files updated fails here. scripts/update-translations.sh writes the fresh template
// (ORVANTA_TEMPLATE_OUT names where) and merges it into the languages' files.
TEST(Translations, TheTemplateIsCurrent) {
    const std::string made = CatalogTemplate();
    if (const char* out = std::getenv("ORVANTA_TEMPLATE_OUT")) std::ofstream(out, std::ios::binary) << made;
    std::ifstream in(ORVANTA_SOURCE_DIR "/translations/catalog.pot", std::ios::binary);
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_TRUE(stored.str() == made) << "translations/catalog.pot is out of date: run scripts/update-translations.sh";
    // The template reads back as the catalog.
    const PoFile file = ReadPoFile(made);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.entries.size(), AllTexts().size() + AllPluralTexts().size());
}

// Every text has a finished translation in each language, quoting every piece of data the
// Russian quotes, no more and no fewer, and a text that follows a count has the language's forms.
TEST(Translations, EveryTextIsTranslatedWithItsData) {
    const struct {
        const char* name;
        std::string_view po;
        std::size_t forms;
    } languages[] = {{"uk", kUkrainianPo, 3}, {"en", kEnglishPo, 2}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        const PoFile file = ReadPoFile(language.po);
        ASSERT_EQ(file.error, "");
        std::map<std::string_view, const PoEntry*> byKey;
        for (const PoEntry& entry : file.entries) byKey[entry.context] = &entry;
        const auto check = [&](std::string_view key, std::string_view source, bool plural) {
            const auto it = byKey.find(key);
            if (it == byKey.end()) {
                ADD_FAILURE() << key << ": no translation";
                return;
            }
            const PoEntry& entry = *it->second;
            EXPECT_FALSE(entry.fuzzy) << key << ": marked unfinished (fuzzy)";
            EXPECT_EQ(entry.source, source) << key << ": translates an earlier Russian text";
            EXPECT_EQ(entry.translations.size(), plural ? language.forms : 1) << key;
            for (const std::string& form : entry.translations) {
                EXPECT_FALSE(form.empty()) << key << ": untranslated";
                EXPECT_EQ(Placeholders(form), Placeholders(source)) << key << ": \"" << form << "\"";
            }
        };
        for (const Text* text : AllTexts()) check(text->key, text->source, false);
        for (const PluralText* text : AllPluralTexts()) check(text->key, text->one, true);
    }
}

TEST(Translations, SayAndWordsFollowTheLanguage) {
    constexpr Text kNotInTheFiles{"test.not-in-the-files", "Только по-русски: %1"};
    {
        InLanguage uk(Language::Ukrainian);
        EXPECT_NE(Say(kRunNotConnected), "ЭККА не подключен");
        EXPECT_EQ(Say(kNotInTheFiles, {"x"}), "Только по-русски: x");
        // Ukrainian counts as Russian does: 1 and 21 take one form, 5 and 11 another.
        const auto form = [](long long n) {
            std::string words = Say(kProfileRead, n, {"N"});
            return words;
        };
        EXPECT_EQ(form(1), form(21));
        EXPECT_EQ(form(5), form(11));
        EXPECT_NE(form(1), form(5));
    }
    {
        InLanguage en(Language::English);
        // English has one form for 1 and another for every other count.
        const auto form = [](long long n) { return Say(kProfileRead, n, {"N"}); };
        EXPECT_NE(form(1), form(2));
        EXPECT_EQ(form(2), form(5));
        EXPECT_EQ(form(21), form(5));
    }
    EXPECT_EQ(Say(kRunNotConnected), "ЭККА не подключен");
    EXPECT_EQ(Words(kRunNotConnected), kRunNotConnected.source);
}

}  // namespace
}  // namespace orvanta::catalog
