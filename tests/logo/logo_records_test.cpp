// A picture cut into logo records for each layout, read answers turned back into pixels, and the
// whole way from a picture to the register and back.
#include "logo/logo_records.h"
#include "orvanta/logo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta::logo {
namespace {

using enum tables::DeviceModel;
using Bytes = std::vector<std::uint8_t>;

// For these models a record is one picture row, and the tests below index records by row on that
// ground. NeonW cuts a continuous byte stream instead, so it belongs only in kAllModels, where
// each test keeps to what holds for both layouts.
constexpr tables::DeviceModel kRowModels[] = {MP550T, MP50Junior, Neon, MP5043};
constexpr tables::DeviceModel kAllModels[] = {MP550T, MP50Junior, Neon, MP5043, NeonW};

// The values of a record text, failing the test unless it has exactly 24 fields each closed by
// ";". An empty field gives -1.
std::vector<int> Values(const std::string& text) {
    std::vector<int> values;
    std::size_t start = 0;
    // `start` moves one past each ";" found, so after the loop it equals text.size() only when
    // nothing follows the last separator. For "5;;" the values are 5 and -1 and `start` ends at 3.
    for (std::size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        const std::string field = text.substr(start, end - start);
        values.push_back(field.empty() ? -1 : std::stoi(field));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "text after the last \";\": " << text;
    // ASSERT_EQ needs a function returning void, so a wrong count is only recorded here and the
    // values found are still returned.
    EXPECT_EQ(values.size(), 24u) << text;
    return values;
}

// Paints the bits of `byte` as dots at x = 8k to 8k + 7 of a row.
void PaintByte(Picture& picture, int row, int k, std::uint8_t byte) {
    for (int bit = 0; bit < 8; ++bit) {
        // The top bit is the leftmost pixel: 0x81 paints dots at 8k and 8k + 7. Clear bits are
        // painted white rather than skipped, so the eight pixels match the byte whatever they held
        // before.
        picture.SetPixel(8 * k + bit, row, (byte & (0x80 >> bit)) != 0 ? kBlack : kWhite);
    }
}

// A deterministic spread of dots with no two rows alike, so that a row landing in the wrong record
// or a byte in the wrong place shows.
std::uint8_t PatternByte(int row, int k) { return static_cast<std::uint8_t>((row * 37 + k * 11 + (row ^ k)) & 0xFF); }

// Works in whole bytes, so the width should be a multiple of 8, as the callers' 192 and 384 are.
// At 192, k runs from 0 to 23 and the last byte ends at x = 191.
Picture PatternPicture(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int k = 0; k * 8 < width; ++k) PaintByte(picture, y, k, PatternByte(y, k));
    }
    return picture;
}

TEST(EncodeLogo, FullPictureGivesOneRecordOfTwentyFourValuesPerRow) {
    const Picture picture = PatternPicture(192, 200);
    for (const auto model : kRowModels) {
        const std::vector<std::string> records = EncodeLogo(picture, model);
        ASSERT_EQ(records.size(), 200u) << static_cast<int>(model);
        for (int r = 0; r < 200; ++r) {
            const std::vector<int> values = Values(records[r]);
            for (int k = 0; k < 24; ++k)
                ASSERT_EQ(values[k], PatternByte(r, k)) << "record " << r + 1 << " value " << k;
        }
    }
    // Compared as text, because Values would read "0" and "00" as the same number. It also pins
    // that a picture made without a colour encodes as all white.
    const std::string white = EncodeLogo(Picture(192, 1), MP550T).at(0);
    EXPECT_EQ(white, "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
}

// The exact text matters here, so the records are not parsed. Only the first two bytes are
// painted; the other 22 stay white and give the zeros at the end.
TEST(EncodeLogo, BytesTravelAsDecimalDigitsWithoutLeadingZeros) {
    struct Case {
        Bytes bytes;
        std::string text;
    };
    const std::string twentyTwoZeros = "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;";
    const Case cases[] = {
        {{255, 8}, "255;8;" + twentyTwoZeros},
        {{205, 100}, "205;100;" + twentyTwoZeros},
        {{7, 0}, "7;0;" + twentyTwoZeros},
        {{1, 128}, "1;128;" + twentyTwoZeros},
    };
    for (const auto& c : cases) {
        Picture picture(192, 1);
        for (std::size_t k = 0; k < c.bytes.size(); ++k) PaintByte(picture, 0, static_cast<int>(k), c.bytes[k]);
        // The unary plus widens the byte to int, so a failure prints 205 as a number and not as a
        // character.
        EXPECT_EQ(EncodeLogo(picture, MP550T).at(0), c.text) << +c.bytes[0];
    }
}

// Rows are packed from the left and filled up with zero bits: 100 pixels make 12 bytes of 255,
// then 1111 0000 = 240, then 11 zeros. A single pixel is the top bit alone, 128. At 193 the last
// pixel is dropped and starts no further record.
TEST(EncodeLogo, RowModelsPadANarrowPictureAndCutAWideOne) {
    struct Case {
        const char* what;
        int width;
        std::vector<int> values;
    };
    // Every pixel of the picture is a dot, so what is not 255 came from padding.
    const Case cases[] = {
        {"100 wide: 12 full bytes, 4 dots, padding", 100, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                           240, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}},
        {"1 wide", 1, {128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"300 wide: cut at 192", 300, std::vector<int>(24, 255)},
        {"193 wide", 193, std::vector<int>(24, 255)},
    };
    for (const auto& c : cases) {
        for (const auto model : kRowModels) {
            // Three rows, because one could not show pixels running on into the next record. At
            // 100 wide, a continuous stream of dots would fill the first record with 255 and leave
            // no padding in it.
            const std::vector<std::string> records = EncodeLogo(Picture(c.width, 3, kBlack), model);
            ASSERT_EQ(records.size(), 3u) << c.what;
            for (const auto& record : records) EXPECT_EQ(Values(record), c.values) << c.what;
        }
    }
}

// The height is neither cut nor filled up to the 200 rows that a read covers: 199 rows give 199
// records and 250 give 250.
TEST(EncodeLogo, RowModelsGiveOneRecordPerRowWhateverTheHeight) {
    for (const int height : {1, 199, 200, 250}) {
        EXPECT_EQ(EncodeLogo(Picture(192, height), Neon).size(), static_cast<std::size_t>(height)) << height;
    }
}

// 384 pixels are 48 bytes, so 100 rows make 4800 bytes, which is exactly 200 records of 24 with
// none left partly empty.
TEST(EncodeLogo, NeonWStreams384By100IntoTwoHundredRecords) {
    const Picture picture = PatternPicture(384, 100);
    const std::vector<std::string> records = EncodeLogo(picture, NeonW);
    ASSERT_EQ(records.size(), 200u);
    // 48 bytes a row: record 2r + 1 holds the left half of row r, record 2r + 2 the right half.
    for (int r = 0; r < 200; ++r) {
        const std::vector<int> values = Values(records[r]);
        // Index 5, which is record 6, is checked against row 5 / 2 = 2 from byte 1 * 24 = 24 on,
        // that is bytes 24 to 47 of that row.
        for (int k = 0; k < 24; ++k) ASSERT_EQ(values[k], PatternByte(r / 2, (r % 2) * 24 + k)) << r + 1 << ":" << k;
    }
}

TEST(EncodeLogo, NeonWRecordsDoNotFollowRowsAndTheLastIsFilledWithEmptyFields) {
    // 200 wide gives 25 bytes a row; 203 wide too, its last 3 pixels dropped. Row 0 is all dots,
    // row 1 none, row 2 has the pattern.
    for (const int width : {200, 203}) {
        // Three rows of 25 bytes make 75, so the stream is cut into three full records and a
        // fourth with 3 values.
        Picture picture(width, 3, kWhite);
        for (int x = 0; x < width; ++x) picture.SetPixel(x, 0, kBlack);
        for (int k = 0; k < 25; ++k) PaintByte(picture, 2, k, PatternByte(2, k));
        // At 203 wide the three surplus pixels are dots here and in row 0. If they made a 26th
        // byte, the stream would hold 78 bytes and still fill 4 records, so it is the contents
        // below, not the count, that show they were dropped.
        for (int x = 200; x < width; ++x) picture.SetPixel(x, 2, kBlack);

        const std::vector<std::string> records = EncodeLogo(picture, NeonW);
        ASSERT_EQ(records.size(), 4u) << width;
        EXPECT_EQ(Values(records[0]), std::vector<int>(24, 255));
        std::vector<int> second(24, 0);
        second[0] = 255;  // the 25th byte of row 0
        EXPECT_EQ(Values(records[1]), second);
        // Record 3 holds stream bytes 48 to 71. Row 1 occupies bytes 25 to 49, so its last two
        // come first, and row 2 follows from byte 50 with its first 22 bytes.
        std::vector<int> third(24, 0);  // bytes 23 and 24 of row 1, then row 2 from its start
        for (int k = 0; k < 22; ++k) third[2 + k] = PatternByte(2, k);
        EXPECT_EQ(Values(records[2]), third);
        // The three bytes left, 22 to 24 of row 2, are followed by 21 empty fields. Empty is not
        // the same as "0" here, so the record is compared as text.
        std::string last;
        for (int k = 22; k < 25; ++k) last += std::to_string(PatternByte(2, k)) + ";";
        last += std::string(21, ';');
        EXPECT_EQ(records[3], last) << width;
    }
}

TEST(EncodeLogo, EmptyAndTooNarrowPicturesGiveNoRecords) {
    for (const auto model : kAllModels) EXPECT_TRUE(EncodeLogo(Picture(), model).empty());
    // Seven pixels hold no whole byte, so the NeonW stream is empty whatever the height. A row
    // model pads the same seven pixels to a byte and still gives one record for each row, as the
    // last check shows.
    EXPECT_TRUE(EncodeLogo(Picture(7, 100, kBlack), NeonW).empty());
    EXPECT_TRUE(EncodeLogo(Picture(192, 0), Neon).empty());
    EXPECT_EQ(EncodeLogo(Picture(7, 2, kBlack), MP550T).size(), 2u);
}

// A pixel is a dot when the lowest bit of its red value is 0, which has nothing to do with how
// dark it looks: 128 is even and prints, 129 is odd and does not, and the nearly white 254, 255,
// 255 prints too.
TEST(EncodeLogo, DotIsALowRedBitWhateverGreenAndBlue) {
    struct Case {
        const char* what;
        Rgb colour;
        bool dot;
    };
    const Case cases[] = {
        {"black", {0, 0, 0}, true},
        {"white", {255, 255, 255}, false},
        {"cyan", {0, 255, 255}, true},
        {"red", {255, 0, 0}, false},
        {"grey 128", {128, 128, 128}, true},
        {"grey 129", {129, 129, 129}, false},
        {"red 129, green and blue 0", {129, 0, 0}, false},
        {"red 254, green and blue 255", {254, 255, 255}, true},
    };
    for (const auto& c : cases) {
        Picture picture(192, 1);
        // The two ends of the row pin the bit order: x = 0 is the top bit of the first byte, 128,
        // and x = 191 the lowest bit of the 24th, 1. At 192 wide the first NeonW record is also
        // the whole of row 0, so one expectation serves all models.
        picture.SetPixel(0, 0, c.colour);
        picture.SetPixel(191, 0, c.colour);
        for (const auto model : kAllModels) {
            const std::vector<int> values = Values(EncodeLogo(picture, model).at(0));
            EXPECT_EQ(values[0], c.dot ? 128 : 0) << c.what;
            EXPECT_EQ(values[23], c.dot ? 1 : 0) << c.what;
        }
    }
}

TEST(LogoRecordText, WritesTwentyFourFieldsWhateverItIsGiven) {
    // Too few bytes leave empty fields and too many are cut, so the field count stays at 24. The
    // parentheses in Bytes(30, 1) matter: they make thirty ones, while braces would make the two
    // values 30 and 1.
    EXPECT_EQ(LogoRecordText(Bytes{}), std::string(24, ';'));
    EXPECT_EQ(LogoRecordText(Bytes(30, 1)), [] {
        std::string text;
        for (int k = 0; k < 24; ++k) text += "1;";
        return text;
    }());
}

TEST(DecodeLogoRecord, TakesTheFieldsAfterTheTwoLeadingOnes) {
    struct Case {
        const char* what;
        std::string answer;
        std::vector<int> values;
    };
    const std::string thirty = [] {
        std::string text = "136;1;";
        for (int k = 1; k <= 30; ++k) text += std::to_string(k) + ";";
        return text;
    }();
    // Only digits and ";" count. In "1a2" the digits join to 12, and "-5" loses its sign. A value
    // keeps its lowest 8 bits: 1000 = 3 * 256 + 232 gives 232, and 256 gives 0. A field counts
    // only once its ";" has come, so a cut-off answer loses its last value.
    const Case cases[] = {
        {"a plain record", "136;1;255;8;0;", {255, 8, 0}},
        {"an unclosed last field is none", "136;1;255;8", {255}},
        {"only the leading fields", "136;1;", {}},
        {"fewer than two leading fields", "136;", {}},
        {"no field at all", "", {}},
        {"empty fields are 0", "136;1;;5;;", {0, 5, 0}},
        {"8 lowest bits", "136;1;256;1000;205;65535;", {0, 232, 205, 255}},
        {"a long number does not overflow (210 = the number mod 256)", "136;1;123456789012345678901234567890;", {210}},
        {"other characters are passed over", "136;1; 12;-5;1a2;", {12, 5, 12}},
        {"at most 24", thirty, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    for (const auto& c : cases) {
        const Bytes got = DecodeLogoRecord(c.answer);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), c.values) << c.what;
    }
}

TEST(DrawLogoRow, PaintsSetBitsBlackAndClearBitsWhiteAndLeavesTheRest) {
    // Red is neither of the two colours a row is drawn in, so a pixel painted white can be told
    // from one left alone.
    const Rgb red{255, 0, 0};
    Picture picture(12, 3, red);
    // 0x81 sets x = 0 and x = 7, and 0x40 sets x = 8 + 1 = 9. The second byte would reach x = 15,
    // but the picture ends at 11, so its last four bits must be dropped.
    DrawLogoRow(picture, 1, Bytes{0x81, 0x40});
    const Rgb expectedRow[12] = {kBlack, kWhite, kWhite, kWhite, kWhite, kWhite,
                                 kWhite, kBlack, kWhite, kBlack, kWhite, kWhite};
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(picture.Pixel(x, 1), expectedRow[x]) << x;
        EXPECT_EQ(picture.Pixel(x, 0), red) << x;
        EXPECT_EQ(picture.Pixel(x, 2), red) << x;
    }

    // A value that does not reach a column leaves it as it was; a row outside changes nothing.
    Picture wide(30, 1, red);
    DrawLogoRow(wide, 0, Bytes{0xFF});
    EXPECT_EQ(wide.Pixel(7, 0), kBlack);
    EXPECT_EQ(wide.Pixel(8, 0), red);
    const Picture before = wide;
    // A zero byte would paint white over the black and red of row 0, so a row number wrongly
    // clamped into the picture would change it.
    DrawLogoRow(wide, 1, Bytes{0x00});
    DrawLogoRow(wide, -1, Bytes{0x00});
    EXPECT_EQ(wide, before);
}

TEST(LogoRoundTrip, WrittenRecordsReadBackIntoTheSameDots) {
    // 192 wide, every model's records are whole rows, so the register's answers can be read back
    // record for row. The source has colours; the read gives black where they were dots.
    Picture source = PatternPicture(192, 200);
    // Cyan counts as a dot and red does not, so the source holds dots that are not black and
    // blanks that are not white. That is why the result is compared with IsDot and not with the
    // source colours.
    for (int y = 0; y < 200; y += 7) source.SetPixel(y % 192, y, Rgb{0, 255, 255});
    for (int y = 3; y < 200; y += 11) source.SetPixel((y * 5) % 192, y, Rgb{255, 0, 0});
    for (const auto model : kAllModels) {
        const std::vector<std::string> records = EncodeLogo(source, model);
        ASSERT_EQ(records.size(), 200u);
        // A new picture for each model, so that dots drawn for the one before cannot hide a
        // missing row.
        Picture read = NewLogoPicture();
        ASSERT_EQ(read.Width(), 192);
        ASSERT_EQ(read.Height(), 200);
        for (int r = 1; r <= 200; ++r) {
            // Records are numbered from 1 while rows and the vector count from 0, so record r is
            // records[r - 1] and is drawn at row r - 1. The two leading fields stand for the table
            // and record number that decoding skips.
            const std::string answer = "136;" + std::to_string(r) + ";" + records[r - 1];
            DrawLogoRow(read, r - 1, DecodeLogoRecord(answer));
        }
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 192; ++x) {
                ASSERT_EQ(read.Pixel(x, y), source.IsDot(x, y) ? kBlack : kWhite) << x << "," << y;
            }
        }
    }
}

TEST(LogoRoundTrip, ShortNeonWRecordReadsBackWithEmptyFieldsAsBlank) {
    Picture picture(200, 3, kBlack);
    const std::vector<std::string> records = EncodeLogo(picture, NeonW);
    const Bytes last = DecodeLogoRecord("136;4;" + records.back());
    // The 75 bytes of the picture leave 3 for record 4. Its 21 empty fields decode to 0 and are
    // not left out, so drawing this record would paint those columns white.
    EXPECT_EQ(last, Bytes({255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace orvanta::logo
