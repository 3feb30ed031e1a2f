// The catalog stays whole: every key once, the forms of a plural text quoting the same data, the
// arguments put in by position; and every result has a number and a key of its own.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "orvanta/catalog.h"
#include "status/result_list.h"

namespace orvanta::catalog {
namespace {

// The placeholders a text quotes, as a set of their digits.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text[i + 1]);
    }
    return found;
}

// %1..%N with none left out: a gap means a text that quotes data nobody passes.
bool NumberedInOrder(const std::set<char>& placeholders) {
    char expected = '1';
    for (char digit : placeholders) {
        if (digit != expected++) return false;
    }
    return true;
}

TEST(Catalog, KeysAreUniqueAndPlaceholdersNumberedInOrder) {
    std::set<std::string_view> keys;
    for (const Text* text : AllTexts()) {
        EXPECT_TRUE(keys.insert(text->key).second) << "key used twice: " << text->key;
        EXPECT_FALSE(text->source.empty()) << text->key;
        EXPECT_TRUE(NumberedInOrder(Placeholders(text->source))) << text->key;
    }
    for (const PluralText* text : AllPluralTexts()) {
        EXPECT_TRUE(keys.insert(text->key).second) << "key used twice: " << text->key;
        const std::set<char> one = Placeholders(text->one);
        EXPECT_TRUE(NumberedInOrder(one)) << text->key;
        EXPECT_EQ(Placeholders(text->few), one) << text->key;
        EXPECT_EQ(Placeholders(text->many), one) << text->key;
    }
}

TEST(Catalog, ArgumentsGoInByPositionAndCountsTakeTheirForm) {
    constexpr Text kSwapped{"test.swapped", "%2 — %1, 100% %3"};
    EXPECT_EQ(Say(kSwapped, {"a", "b"}), "b — a, 100% %3");
    constexpr PluralText kRecords{"test.records", "%1 запись", "%1 записи", "%1 записей"};
    const struct {
        long long count;
        const char* words;
    } cases[] = {{1, "1 запись"},    {2, "2 записи"},   {4, "4 записи"},   {5, "5 записей"},     {11, "11 записей"},
                 {12, "12 записей"}, {21, "21 запись"}, {22, "22 записи"}, {111, "111 записей"}, {0, "0 записей"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Say(kRecords, c.count, {std::to_string(c.count)}), c.words) << c.count;
    }
}

TEST(Results, EveryResultHasANumberAndAKeyOfItsOwn) {
    std::set<int> numbers;
    std::set<std::string_view> keys;
    for (const StatusEntry& entry : AllStatuses()) {
        EXPECT_TRUE(numbers.insert(static_cast<int>(entry.status)).second)
            << "number used twice: " << static_cast<int>(entry.status);
        EXPECT_TRUE(keys.insert(entry.key).second) << "key used twice: " << entry.key;
        EXPECT_EQ(StatusKey(entry.status), entry.key);
    }
}

}  // namespace
}  // namespace orvanta::catalog
