// The catalog of texts: every sentence the programs show a person, in one folder.
//
// A text has a key that never changes ("file.open-failed") and its source words in Russian, the
// programs' own language. Quoted data goes in by position, %1 to %9, so that a translation may put
// it where its own word order wants it. A text whose words follow a count has the three forms
// Russian needs (one, few, many: 1 запись, 2 записи, 5 записей); a language with fewer forms uses
// fewer. The wording code next to this header builds messages from these texts only; nothing
// outside this folder holds a sentence of its own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::catalog {

struct Text {
    std::string_view key;
    std::string_view source;  // UTF-8; "\n" breaks the line; %1..%9 for quoted data
};

struct PluralText {
    std::string_view key;
    // The forms for a count ending in 1 (not 11), in 2 to 4 (not 12 to 14), and the rest; %1..%9
    // as in Text, the count itself among them where the words show it.
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

// The text with %1..%9 replaced by the arguments in their order. A % not followed by a digit that
// names an argument stays as it is.
std::string Say(const Text& text, std::initializer_list<std::string_view> args = {});
// The form for `count`, with its arguments put in as Say does.
std::string Say(const PluralText& text, long long count, std::initializer_list<std::string_view> args = {});

// Which of the forms a count takes in the source language: 0 one, 1 few, 2 many.
int PluralForm(long long count);

// Every text of the catalog, for the checks that keep it whole (keys unique, placeholders in
// order) and for the translations that follow it.
std::span<const Text* const> AllTexts();
std::span<const PluralText* const> AllPluralTexts();

}  // namespace orvanta::catalog
