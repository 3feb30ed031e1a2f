/*
 * Checks that the _cp1251 literal turns Ukrainian and Russian letters and signs into one
 * Windows-1251 byte each, while ASCII digits, spaces and punctuation keep their own byte values.
 */
#include "text/cp1251_literal.h"

#include <gtest/gtest.h>

namespace orvanta::text {
namespace {

using namespace literals;

TEST(Cp1251Literal, GivesTheWindows1251Bytes) {
    EXPECT_EQ("Україна"_cp1251, "\xD3\xEA\xF0\xE0\xBF\xED\xE0");
    EXPECT_EQ("м.Київ"_cp1251, "\xEC.\xCA\xE8\xBF\xE2");
    EXPECT_EQ("Відділ 7"_cp1251, "\xC2\xB3\xE4\xE4\xB3\xEB 7");
    EXPECT_EQ("АЯаяЁё№ЄєІіЇїҐґ¦"_cp1251, "\xC0\xDF\xE0\xFF\xA8\xB8\xB9\xAA\xBA\xB2\xB3\xAF\xBF\xA5\xB4\xA6");
    EXPECT_EQ("MP-50 Junior;"_cp1251, "MP-50 Junior;");
    EXPECT_EQ(""_cp1251, "");
}

}  // namespace
}  // namespace orvanta::text
