// Windows-1251 byte constants written as readable text in the source.
//
// Records carry Windows-1251 bytes while the source files are UTF-8, so the Cyrillic texts of the
// default records would otherwise have to be spelled as hex escapes. The literal suffix `_cp1251`
// turns a UTF-8 literal into its Windows-1251 bytes while compiling; nothing is converted at run
// time. A character that Windows-1251 does not have stops the compilation.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/codepage.h"

namespace orvanta::text {

template <std::size_t N>
struct Cp1251Literal {
    char bytes[N] = {};
    std::size_t size = 0;

    consteval Cp1251Literal(const char (&utf8)[N]) {
        const std::string_view text(utf8, N - 1);
        std::size_t pos = 0;
        while (pos < text.size()) {
            char32_t code = 0;
            const std::size_t length = DecodeUtf8(text, pos, code);
            if (length == 0) throw "the literal is not well-formed UTF-8";
            const int byte = Cp1251ByteOf(code);
            if (byte < 0) throw "this character has no Windows-1251 byte";
            bytes[size++] = static_cast<char>(byte);
            pos += length;
        }
    }

    constexpr std::string_view View() const { return {bytes, size}; }
};

namespace literals {

// A word in a UTF-8 literal followed by _cp1251 is a std::string_view of its Windows-1251 bytes,
// one a letter. The bytes live in the template parameter object, which has static storage, so the
// view never dangles.
template <Cp1251Literal text>
constexpr std::string_view operator""_cp1251() {
    return text.View();
}

}  // namespace literals

}  // namespace orvanta::text
