#include "orvanta/catalog.h"

#include "catalog/language.h"

namespace orvanta::catalog {

namespace {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

int PluralForm(long long count) {
    const long long n = count < 0 ? -count : count;
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
    return 2;
}

std::string Say(const Text& text, std::initializer_list<std::string_view> args) { return Fill(Words(text), args); }

std::string Say(const PluralText& text, long long count, std::initializer_list<std::string_view> args) {
    return Fill(PluralWords(text, count), args);
}

}  // namespace orvanta::catalog
