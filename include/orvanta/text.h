// Windows-1251 text and UTF-8.
//
// The library works on bytes: std::string holding Windows-1251 text, exactly as table files and the
// register carry it. These conversions are for showing such text and for taking text typed by a
// person. Every byte 0x00..0xFF maps to one character and back, so a file or record passes through
// a display and an edit unchanged. The one byte the code page leaves unassigned, 0x98, shows as the
// control character U+0098.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::text {

// The Unicode code point of a Windows-1251 byte.
char32_t Cp1251ToUnicode(unsigned char byte);
// The Windows-1251 byte of a code point, or nothing when the code page has none.
std::optional<unsigned char> UnicodeToCp1251(char32_t codePoint);

std::string Cp1251ToUtf8(std::string_view bytes);

struct Utf8Conversion {
    std::string bytes;  // the Windows-1251 text, when every character converted
    bool ok = true;
    std::size_t badIndex = 0;  // otherwise: index (in characters) of the first character without a byte
    std::string badCharacter;  // and that character, in UTF-8
};
// Converts UTF-8 text; a character without a Windows-1251 byte (or malformed UTF-8) is refused,
// never replaced.
Utf8Conversion Utf8ToCp1251(std::string_view utf8);

// Whether every byte above 0x7F belongs to a well-formed UTF-8 sequence of a character that
// Windows-1251 has (or of the byte order mark), there being at least one: text saved as UTF-8
// rather than Windows-1251.
bool LooksLikeUtf8(std::string_view bytes);

#if defined(_WIN32)
// UTF-16 text as Windows hands it over (the command line's arguments, the system's messages) in
// UTF-8, the encoding of every text the library takes.
std::string Utf8FromWide(std::wstring_view text);
#endif

}  // namespace orvanta::text
