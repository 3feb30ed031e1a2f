// The one-bit BMP file of a logo: its headers, and its pixels read back bit by bit.
#include "logo/logo_records.h"
#include "orvanta/logo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvanta::logo {
namespace {

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// Reads a file written by EncodeMonochromeBmp back through its own headers and palette.
Picture ReadBack(const std::string& bmp) {
    const auto offset = Le(bmp, 10, 4);
    const auto width = static_cast<int>(Le(bmp, 18, 4));
    const auto height = static_cast<int>(Le(bmp, 22, 4));
    const std::size_t stride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const bool bit =
                (static_cast<unsigned char>(bmp.at(row + static_cast<std::size_t>(x / 8))) & (0x80 >> (x % 8))) != 0;
            const std::size_t entry = 54 + (bit ? 4 : 0);
            picture.SetPixel(
                x, y,
                Rgb{static_cast<std::uint8_t>(bmp.at(entry + 2)), static_cast<std::uint8_t>(bmp.at(entry + 1)),
                    static_cast<std::uint8_t>(bmp.at(entry))});
        }
    }
    return picture;
}

TEST(MonochromeBmp, HeadersDescribeAOneBitBottomUpPicture) {
    struct Case {
        int width;
        int height;
        std::uint32_t stride;
    };
    const Case cases[] = {{192, 200, 24}, {1, 1, 4}, {33, 2, 8}, {384, 100, 48}};
    for (const auto& c : cases) {
        const std::string bmp = EncodeMonochromeBmp(Picture(c.width, c.height));
        ASSERT_EQ(bmp.size(), 62 + c.stride * static_cast<std::uint32_t>(c.height)) << c.width;
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
        EXPECT_EQ(Le(bmp, 10, 4), 62u);
        EXPECT_EQ(Le(bmp, 14, 4), 40u);
        EXPECT_EQ(Le(bmp, 18, 4), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Le(bmp, 22, 4), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(Le(bmp, 26, 2), 1u);
        EXPECT_EQ(Le(bmp, 28, 2), 1u);
        EXPECT_EQ(Le(bmp, 30, 4), 0u);
        EXPECT_EQ(Le(bmp, 34, 4), c.stride * static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(Le(bmp, 46, 4), 2u);
        EXPECT_EQ(bmp.substr(54, 8), std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8));
    }
    EXPECT_TRUE(EncodeMonochromeBmp(Picture()).empty());
    EXPECT_TRUE(EncodeMonochromeBmp(Picture(5, 0)).empty());
}

TEST(MonochromeBmp, ReadLogoKeepsItsBlackAndWhiteExactly) {
    // A picture as a read leaves it, with dots along both diagonals and in the corners, so that a
    // flipped row order or bit order shows.
    Picture read = NewLogoPicture();
    for (int y = 0; y < 200; ++y) {
        read.SetPixel(y % 192, y, kBlack);
        read.SetPixel(191 - y % 192, y, kBlack);
    }
    read.SetPixel(0, 0, kBlack);
    read.SetPixel(191, 199, kBlack);
    EXPECT_EQ(ReadBack(EncodeMonochromeBmp(read)), read);

    // A width that leaves padding bits in the last byte of each row.
    Picture narrow(13, 3);
    narrow.SetPixel(12, 0, kBlack);
    narrow.SetPixel(0, 2, kBlack);
    EXPECT_EQ(ReadBack(EncodeMonochromeBmp(narrow)), narrow);
}

TEST(MonochromeBmp, ColoursAreSavedByTheDotRule) {
    Picture picture(4, 1);
    picture.SetPixel(0, 0, Rgb{0, 255, 255});
    picture.SetPixel(1, 0, Rgb{255, 0, 0});
    picture.SetPixel(2, 0, Rgb{128, 128, 128});
    picture.SetPixel(3, 0, Rgb{129, 129, 129});
    const Picture back = ReadBack(EncodeMonochromeBmp(picture));
    EXPECT_EQ(back.Pixel(0, 0), kBlack);
    EXPECT_EQ(back.Pixel(1, 0), kWhite);
    EXPECT_EQ(back.Pixel(2, 0), kBlack);
    EXPECT_EQ(back.Pixel(3, 0), kWhite);
}

}  // namespace
}  // namespace orvanta::logo
