// The SD-card goods base written from the goods grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/sdcard.h"

namespace orvanta::sdcard {
namespace {

// Splits at CR LF and drops the terminators, so "a\r\nb\r\n" gives two lines with no empty third
// one. A tail without CR LF is recorded as a failure and left out. ADD_FAILURE does not stop the
// test, hence the break.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(WriteGoodsBase, OneFilledRowGivesTenThousandLines) {
    files::Grid goods(10001, 11);
    const char* row[] = {"1", "Milk 1l", "12.50", "3", "1", "2", "1", "0", "0", "4820000000001"};
    // Grid row 0 and column 0 hold no goods data, so 10001 by 11 cells make 10000 rows of ten
    // fields.
    for (int column = 1; column <= 10; ++column) goods.SetCell(1, column, row[column - 1]);
    const auto lines = Lines(WriteGoodsBase(goods));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[0],
              "1;Milk\x96"
              "1l;12.50;3;1;2;1;0;0;4820000000001;");
    for (std::size_t i = 1; i < lines.size(); ++i) ASSERT_EQ(lines[i], ";;;;;;;;;;") << i;
    // The grid keeps its spaces: the goods page goes on showing and saving the name as typed.
    EXPECT_EQ(goods.Cell(1, 2), "Milk 1l");
}

TEST(WriteGoodsBase, SpacesBecomeTheDashInTheNameOnly) {
    struct Case {
        std::string code, name, barcode;
        std::string line;
    };
    // Two spaces become two 0x96 bytes, while the spaces in " 5 " and "48 20" stay. The literals
    // are split after \x96 because a hex escape would swallow a following "b" or "1" as another
    // digit.
    const Case cases[] = {
        {"1", "\xCC\xEE\xEB\xEE\xEA\xEE \xE4\xE5\xF2", "48", "1;\xCC\xEE\xEB\xEE\xEA\xEE\x96\xE4\xE5\xF2;;;;;;;;48;"},
        {"2", "a  b", "48",
         "2;a\x96\x96"
         "b;;;;;;;;48;"},
        {"3", " ab ", "48",
         "3;\x96"
         "ab\x96;;;;;;;;48;"},
        {"4", "ab", "48", "4;ab;;;;;;;;48;"},
        {" 5 ", "", "48 20", " 5 ;;;;;;;;;48 20;"},
    };
    files::Grid goods(10001, 11);
    for (int i = 0; i < 5; ++i) {
        goods.SetCell(i + 1, 1, cases[i].code);
        goods.SetCell(i + 1, 2, cases[i].name);
        goods.SetCell(i + 1, 10, cases[i].barcode);
    }
    const auto lines = Lines(WriteGoodsBase(goods));
    ASSERT_EQ(lines.size(), 10000u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], cases[i].line) << i;
}

TEST(WriteGoodsBase, ElevenColumnsAndFewerRowsStillGiveTheFixedFile) {
    // The goods grid of Datecs MP-50.43: 5840 rows and a second barcode column.
    files::Grid goods(5841, 12);
    // Row 5840 is the grid's last and lands at index 5839. Its "c11" must not reach the file, and
    // the lines after it are padded with empty fields up to 10000.
    for (int column = 1; column <= 11; ++column) goods.SetCell(5840, column, "c" + std::to_string(column));
    const auto lines = Lines(WriteGoodsBase(goods));
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[5839], "c1;c2;c3;c4;c5;c6;c7;c8;c9;c10;");
    EXPECT_EQ(lines[5840], ";;;;;;;;;;");
}

}  // namespace
}  // namespace orvanta::sdcard
