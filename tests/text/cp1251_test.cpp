/*
 * Checks the conversion between Windows-1251 and UTF-8 both ways, and how a failed conversion
 * reports the place and the character that stopped it.
 */
#include <gtest/gtest.h>

#include "orvanta/text.h"

namespace orvanta::text {
namespace {

TEST(Cp1251, EveryByteSurvivesTheWayToUtf8AndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const auto back = Utf8ToCp1251(Cp1251ToUtf8(all));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251, KnownCharacters) {
    // Byte 0x98 has no character in Windows-1251; it maps to U+0098, which lets all 256 bytes
    // survive the round trip.
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB2\xBF\x88\x98"), "АяЁёІї€\u0098");
    // The expected literal is split before the 5, which would otherwise be read as another digit
    // of the hex escape.
    EXPECT_EQ(Utf8ToCp1251("Ёлка №5").bytes,
              "\xA8\xEB\xEA\xE0 \xB9"
              "5");
}

TEST(Cp1251, RefusesWhatHasNoByte) {
    struct Case {
        std::string utf8;
        std::size_t index;
        std::string character;
    };
    const Case cases[] = {
        {"ab✓c", 2, "✓"},     {"Ω", 0, "Ω"}, {"x\xFFy", 1, "\xFF"},  // malformed UTF-8
        {"x\xD0", 1, "\xD0"},                                        // cut in the middle of a character
        {"😀", 0, "😀"},
    };
    for (const auto& c : cases) {
        const auto result = Utf8ToCp1251(c.utf8);
        EXPECT_FALSE(result.ok) << c.utf8;
        EXPECT_EQ(result.badIndex, c.index) << c.utf8;
        EXPECT_EQ(result.badCharacter, c.character) << c.utf8;
    }
}

}  // namespace
}  // namespace orvanta::text
