/*
 * Converts text between single-byte Windows-1251 and UTF-8 through one table of 256 code points.
 * Going to UTF-8, each byte indexes the table and its code point is written out as UTF-8. Going
 * back, each character is decoded and looked up in a sorted copy of the table's upper half, which
 * is built on first use. That direction is all or nothing: the first malformed or unmappable
 * character ends it, with its place reported and no bytes kept.
 */
#include "ui/cp1251.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanta::ui {

namespace {

// The index is the byte, so entries must never move: 0xC0 gives 0x0410. The first 128 entries
// equal their index, which UnicodeToCp1251 relies on when it skips the search for them.
constexpr std::array<char16_t, 256> kUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Code points above 0x7F sorted, with their bytes, for the way back.
std::array<std::pair<char32_t, unsigned char>, 128> MakeReverse() {
    std::array<std::pair<char32_t, unsigned char>, 128> reverse{};
    // The counter is an int because an unsigned char could never reach 0x100 and the loop would
    // not end.
    for (int b = 0x80; b < 0x100; ++b) reverse[b - 0x80] = {kUnicode[b], static_cast<unsigned char>(b)};
    // The table's upper half is not in code point order (0x201A stands before 0x0453), and the
    // binary search in UnicodeToCp1251 needs it to be.
    std::sort(reverse.begin(), reverse.end());
    return reverse;
}

const std::array<std::pair<char32_t, unsigned char>, 128>& Reverse() {
    // A function-local static is built once, on the first call, and the language makes that safe
    // across threads.
    static const auto reverse = MakeReverse();
    return reverse;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For 0x0410 the upper bits are 0x10 and the lower six are 0x10, so the bytes are 0xD0
        // 0x90.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 character at text[pos]; returns its length, or 0 when the bytes are malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c) {
    // Plain char may be signed, so without the cast bytes from 0x80 up could turn negative and
    // pass for ASCII. The caller must keep pos inside the text.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the text counts as malformed; this check also keeps the
    // loop below inside the text.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: 0xD0 0x90 starts as 0x10 and becomes (0x10 << 6) |
        // 0x10 = 0x0410.
        c = (c << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) { return kUnicode[byte]; }

std::optional<unsigned char> UnicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    const auto& reverse = Reverse();
    // Pairs compare by code point, then byte, so pairing with byte 0 finds the first entry not
    // below the code point, whichever byte it carries.
    const auto it = std::lower_bound(reverse.begin(), reverse.end(), std::make_pair(codePoint, static_cast<unsigned char>(0)));
    // The search stops at the next larger entry when there is no exact match, hence the second
    // test.
    if (it == reverse.end() || it->first != codePoint) return std::nullopt;
    return it->second;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) AppendUtf8(out, kUnicode[static_cast<unsigned char>(b)]);
    return out;
}

Utf8Conversion Utf8ToCp1251(std::string_view utf8) {
    Utf8Conversion result;
    result.bytes.reserve(utf8.size());
    std::size_t index = 0;
    // pos counts bytes while index counts characters, so badIndex is a character position: a bad
    // character after two Cyrillic letters has index 2 at byte 4.
    for (std::size_t pos = 0; pos < utf8.size(); ++index) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, c);
        const auto byte = length == 0 ? std::nullopt : UnicodeToCp1251(c);
        if (!byte) {
            result.ok = false;
            result.badIndex = index;
            // A malformed sequence has no known length, so just its first byte is reported.
            result.badCharacter = std::string(utf8.substr(pos, length == 0 ? 1 : length));
            result.bytes.clear();
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
        pos += length;
    }
    return result;
}

}  // namespace orvanta::ui
