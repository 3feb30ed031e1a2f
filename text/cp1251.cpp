/*
 * Converts between Windows-1251 bytes and Unicode, and judges whether bytes are UTF-8. Decoding is
 * a direct lookup in kCp1251Unicode; encoding searches a sorted copy of that table's upper half,
 * built on first use. Both functions that read UTF-8 step forward by the length DecodeUtf8 returns
 * and take 0 as malformed input.
 */
#include "orvanta/text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/codepage.h"

namespace orvanta::text {

namespace {

// Code points above 0x7F sorted, with their bytes, for the way back.
std::array<std::pair<char32_t, unsigned char>, 128> MakeReverse() {
    std::array<std::pair<char32_t, unsigned char>, 128> reverse{};
    for (int b = 0x80; b < 0x100; ++b) reverse[b - 0x80] = {kCp1251Unicode[b], static_cast<unsigned char>(b)};
    // Pairs compare by code point first, the order the binary search in UnicodeToCp1251 relies on.
    std::sort(reverse.begin(), reverse.end());
    return reverse;
}

const std::array<std::pair<char32_t, unsigned char>, 128>& Reverse() {
    static const auto reverse = MakeReverse();
    return reverse;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Two-byte form: U+0416 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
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

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) { return kCp1251Unicode[byte]; }

std::optional<unsigned char> UnicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    const auto& reverse = Reverse();
    // Paired with 0, the lowest byte, the key sorts no later than any entry for its code point, so
    // the search cannot step past a match.
    const auto it =
        std::lower_bound(reverse.begin(), reverse.end(), std::make_pair(codePoint, static_cast<unsigned char>(0)));
    if (it == reverse.end() || it->first != codePoint) return std::nullopt;
    return it->second;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) AppendUtf8(out, kCp1251Unicode[static_cast<unsigned char>(b)]);
    return out;
}

Utf8Conversion Utf8ToCp1251(std::string_view utf8) {
    Utf8Conversion result;
    result.bytes.reserve(utf8.size());
    std::size_t index = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++index) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, c);
        const auto byte = length == 0 ? std::nullopt : UnicodeToCp1251(c);
        // One bad character fails the whole text and drops the bytes gathered so far. badIndex
        // counts characters, not bytes, and a malformed sequence is quoted by its first byte
        // alone.
        if (!byte) {
            result.ok = false;
            result.badIndex = index;
            result.badCharacter = std::string(utf8.substr(pos, length == 0 ? 1 : length));
            result.bytes.clear();
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
        pos += length;
    }
    return result;
}

bool LooksLikeUtf8(std::string_view bytes) {
    bool sequences = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, pos, code);
        if (length == 0) return false;
        if (length > 1) {
            // Valid UTF-8 still fails if a character has no Windows-1251 byte; U+FEFF, the byte
            // order mark, is let through.
            if (code != 0xFEFF && !UnicodeToCp1251(code)) return false;
            sequences = true;
        }
        pos += length;
    }
    // Plain ASCII and empty input give false, since they hold no multi-byte sequence.
    return sequences;
}

}  // namespace orvanta::text
