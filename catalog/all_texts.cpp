// The texts the programs show themselves, and the list of every text, both made from the
// catalog's files by subject.
#include <algorithm>
#include <array>

#include "catalog/texts.h"

namespace orvanta::catalog {

#define ORVANTA_TEXT(name, ...)
#define ORVANTA_SHOWN(name, ...) constexpr Text name{__VA_ARGS__};
#define ORVANTA_PLURAL(name, ...)
#include "catalog/texts.def"
#undef ORVANTA_TEXT
#undef ORVANTA_SHOWN
#undef ORVANTA_PLURAL

namespace {

// Every entry in the order of the subject files: a text, or a plural text. The kind is told by a
// flag, not by comparing the pointers with null: a sanitizer build cannot do that at compile time.
struct Entry {
    const Text* text = nullptr;
    const PluralText* plural = nullptr;
    bool isPlural = false;
};

#define ORVANTA_TEXT(name, ...) Entry{&name, nullptr, false},
#define ORVANTA_SHOWN(name, ...) Entry{&name, nullptr, false},
#define ORVANTA_PLURAL(name, ...) Entry{nullptr, &name, true},
constexpr Entry kEntries[] = {
#include "catalog/texts.def"
};
#undef ORVANTA_TEXT
#undef ORVANTA_SHOWN
#undef ORVANTA_PLURAL

// The entries of one kind, by the member that holds them.
template <typename T, T* Entry::*Member, bool Plural>
constexpr auto Gather() {
    constexpr auto count = std::ranges::count(kEntries, Plural, &Entry::isPlural);
    std::array<T*, count> list{};
    std::size_t at = 0;
    for (const Entry& entry : kEntries) {
        if (entry.isPlural == Plural) list[at++] = entry.*Member;
    }
    return list;
}

constexpr auto kAll = Gather<const Text, &Entry::text, false>();
constexpr auto kAllPlural = Gather<const PluralText, &Entry::plural, true>();

}  // namespace

std::span<const Text* const> AllTexts() { return kAll; }
std::span<const PluralText* const> AllPluralTexts() { return kAllPlural; }

}  // namespace orvanta::catalog
