// Windows-1251 byte constants written as readable text in the source.
//
// Records carry Windows-1251 bytes while the source files are UTF-8, so the Cyrillic texts of the
// default records would otherwise have to be spelled as hex escapes. The literal suffix `_cp1251`
// turns a UTF-8 literal into its Windows-1251 bytes while compiling; nothing is converted at run
// time. Only the characters the tables need are known: ASCII, the Russian and Ukrainian letters,
// "№" and the broken bar "¦" (byte 0xA6). Any other character stops the compilation.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanta::tables {

template <std::size_t N>
struct Cp1251Literal {
    char bytes[N] = {};
    std::size_t size = 0;

    consteval Cp1251Literal(const char (&utf8)[N]) {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            char32_t code = 0;
            if (lead < 0x80) {
                code = lead;
                i += 1;
            } else if ((lead & 0xE0) == 0xC0) {
                code = (char32_t{lead} & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
                i += 2;
            } else if ((lead & 0xF0) == 0xE0) {
                code = (char32_t{lead} & 0x0F) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6 |
                       (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
                i += 3;
            } else {
                throw "a character outside the Basic Multilingual Plane has no Windows-1251 byte";
            }
            bytes[size++] = static_cast<char>(ByteOf(code));
        }
    }

    constexpr std::string_view View() const { return {bytes, size}; }

private:
    static consteval unsigned char ByteOf(char32_t code) {
        if (code < 0x80) return static_cast<unsigned char>(code);
        if (code >= 0x0410 && code <= 0x044F) return static_cast<unsigned char>(code - 0x0410 + 0xC0);
        switch (code) {
            case 0x0401: return 0xA8;  // Ё
            case 0x0451: return 0xB8;  // ё
            case 0x0404: return 0xAA;  // Є
            case 0x0454: return 0xBA;  // є
            case 0x0406: return 0xB2;  // І
            case 0x0456: return 0xB3;  // і
            case 0x0407: return 0xAF;  // Ї
            case 0x0457: return 0xBF;  // ї
            case 0x0490: return 0xA5;  // Ґ
            case 0x0491: return 0xB4;  // ґ
            case 0x2116: return 0xB9;  // №
            case 0x00A6: return 0xA6;  // ¦
            default: throw "this character has no Windows-1251 byte known to Cp1251Literal";
        }
    }
};

namespace literals {

// "Товар"_cp1251 is a std::string_view of the five Windows-1251 bytes of the word. The bytes live
// in the template parameter object, which has static storage, so the view never dangles.
template <Cp1251Literal text>
constexpr std::string_view operator""_cp1251() {
    return text.View();
}

}  // namespace literals

}  // namespace orvanta::tables
