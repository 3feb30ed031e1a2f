// Grid rows into RecordText: the worked examples, cuts and substitutes by model, number fields,
// and the rows that must not become a record.
#include "orvanta/tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "text/cp1251_literal.h"
#include "support/page_kinds.h"

namespace orvanta::tables {
namespace {

using namespace text::literals;
using M = DeviceModel;
using Cells = std::map<int, std::string>;  // grid column -> text; other columns empty

// The row as the window holds it: a vector indexed by grid column, column 0 the row caption.
std::vector<std::string> Row(const Cells& cells) {
    std::vector<std::string> row(12);
    row[0] = "caption, never read";
    for (const auto& [column, text] : cells) row[static_cast<std::size_t>(column)] = text;
    return row;
}

RecordResult Build(Page page, M model, const Cells& cells, int row = 1, int record = 1) {
    return BuildGridRecord(page, model, Row(cells), row, record);
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

struct RecordCase {
    const char* what;
    int page;
    M model;
    Cells cells;
    std::string expected;
};

TEST(GridRecord, BuildsTheRecordOfTheRow) {
    const std::string bread = std::string("Хлеб"_cp1251);
    const Cells breadRow = {{1, "15"}, {2, bread}, {3, "12.5"}, {5, "1"}, {6, "2"}, {7, "1"}, {8, "0"}, {9, "0"}};
    Cells breadMp5043 = breadRow;
    breadMp5043[10] = "123";

    const RecordCase cases[] = {
        {"goods, MP-550T", 0, M::MP550T, breadRow, "15;" + bread + ";12.50;0.000;1;2;1;0;0;0;"},
        {"goods, MP-50.43: barcode whole, empty second barcode, two empty fields", 0, M::MP5043, breadMp5043,
         "15;" + bread + ";12.50;0.000;1;2;1;0;0;123;;;;"},
        {"empty goods row, MP-550T", 0, M::MP550T, {}, ";;0.00;0.000;;;;;;0;"},
        {"empty goods row, MP-50.43", 0, M::MP5043, {}, ";;0.00;0.000;;;;;;;;;;"},
        {"payment type",
         2,
         M::MP550T,
         {{1, "1"}, {2, ""}, {3, std::string("Картка"_cp1251)}, {4, "0"}, {5, ""}},
         std::string("1;0;Картка;0;0;"_cp1251)},
        {"operator, Neon-W",
         1,
         M::NeonW,
         {{1, "1234567890"}, {2, std::string("Касир"_cp1251)}, {3, "1"}},
         std::string("12345678;Касир;1;"_cp1251)},
        {"operator, MP-50.43: name then password",
         1,
         M::MP5043,
         {{1, "ABCDEFGHIJKL"}, {2, "1234567890"}, {3, "1"}},
         "ABCDEFGHIJ;12345678;"},
        {"Neon-W header with an empty width",
         4,
         M::NeonW,
         {{2, std::string("Україна"_cp1251)}},
         "\xA6;" + std::string("Україна;"_cp1251)},
        {"Neon-W header width and a 40-byte text",
         4,
         M::NeonW,
         {{1, "10"}, {2, Repeat('h', 40)}},
         "1;" + Repeat('h', 32) + ";"},
        {"weight barcode formats", 15, M::Neon, {{1, "21"}, {3, "5"}, {6, "x"}}, "2;0;5;0;0;x;"},
        {"barcode parameters", 23, M::MP5043, {{2, "3"}}, "0;3;"},
        {"department", 3, M::NeonW, {{1, Repeat('d', 30)}}, Repeat('d', 22) + ";"},
        {"header, 38 bytes", 4, M::MP550T, {{1, Repeat('h', 45)}}, Repeat('h', 38) + ";"},
        {"header of the MP-50.43 page, 32 bytes", 12, M::MP5043, {{1, Repeat('h', 45)}}, Repeat('h', 32) + ";"},
        {"refund operation, 32 bytes", 17, M::NeonW, {{1, Repeat('r', 45)}}, Repeat('r', 32) + ";"},
        {"payment type name of 15 bytes is whole",
         2,
         M::Neon,
         {{3, Repeat('n', 15)}},
         "0;0;" + Repeat('n', 15) + ";0;0;"},
        {"payment type name cut to 20", 2, M::Neon, {{3, Repeat('n', 25)}}, "0;0;" + Repeat('n', 20) + ";0;0;"},
        {"cells are not trimmed and a ; is not escaped", 3, M::MP550T, {{1, " a;b "}}, " a;b ;"},
    };
    for (const auto& c : cases) {
        const RecordResult result = Build(testing::PageNumbered(c.page), c.model, c.cells);
        ASSERT_TRUE(result.Ok()) << c.what;
        EXPECT_EQ(result.text, c.expected) << c.what;
    }
}

TEST(GridRecord, CutsTextFieldsByModel) {
    struct CutCase {
        M model;
        std::size_t name;          // bytes of a 45-byte goods name that are sent
        std::size_t barcode;       // bytes of a 14-digit barcode that are sent
        std::size_t operatorName;  // bytes of a 25-byte operator name that are sent
    };
    const CutCase cases[] = {
        {M::MP550T, 32, 13, 10}, {M::MP50Junior, 32, 13, 10}, {M::Neon, 40, 13, 10},
        {M::MP5043, 22, 14, 10}, {M::NeonW, 40, 13, 20},
    };
    const std::string name = Repeat('N', 45);
    const std::string barcode = "12345678901234";
    for (const auto& c : cases) {
        const RecordResult goods = Build(Page::Goods, c.model, {{2, name}, {10, barcode}});
        ASSERT_TRUE(goods.Ok());
        EXPECT_NE(goods.text.find(";" + name.substr(0, c.name) + ";"), std::string::npos) << ModelName(c.model);
        EXPECT_EQ(goods.text.find(name.substr(0, c.name + 1)), std::string::npos) << ModelName(c.model);
        EXPECT_NE(goods.text.find(";" + barcode.substr(0, c.barcode) + ";"), std::string::npos) << ModelName(c.model);

        // The MP-50.43 operator record starts with the name; the others put the password first.
        const RecordResult op = Build(Page::Operators, c.model, {{1, Repeat('A', 25)}, {2, Repeat('A', 25)}});
        ASSERT_TRUE(op.Ok());
        const std::string expected = c.model == M::MP5043 ? Repeat('A', 10) + ";" + Repeat('A', 8) + ";"
                                                          : Repeat('A', 8) + ";" + Repeat('A', c.operatorName) + ";;";
        EXPECT_EQ(op.text, expected) << ModelName(c.model);
    }
}

TEST(GridRecord, EmptyCellsTakeTheirSubstitutesOnly) {
    // The barcode "0" and an empty barcode send the same field; a cell of one space is not empty.
    EXPECT_EQ(Build(Page::Goods, M::Neon, {{10, "0"}}).text, Build(Page::Goods, M::Neon, {}).text);
    EXPECT_EQ(Build(Page::Goods, M::Neon, {{10, " "}}).text, ";;0.00;0.000;;;;;; ;");
    // The MP-50.43 barcodes have no substitute.
    EXPECT_EQ(Build(Page::Goods, M::MP5043, {}).text, ";;0.00;0.000;;;;;;;;;;");
    // A flag's substitute is the digit, the Neon-W width's the byte 0xA6.
    EXPECT_EQ(Build(Page::Barcodes, M::MP550T, {}).text, "0;0;");
    EXPECT_EQ(Build(Page::HeaderTexts, M::NeonW, {}).text, "\xA6;;");
    // Cells that the layout does not name are never read.
    EXPECT_EQ(Build(Page::Departments, M::MP550T, {{2, "x"}, {11, "y"}}).text, ";");
}

TEST(GridRecord, ReadsCellsThroughAReader) {
    // The window reads its cells by column; columns it lacks read as empty.
    const auto cell = [](int column) -> std::string_view { return column == 2 ? "Name" : ""; };
    const RecordResult result = BuildGridRecord(tables::Page::Goods, M::MP550T, cell, 1, 1);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.text, ";Name;0.00;0.000;;;;;;0;");
    // A short vector, as a file line with few fields gives, is padded with empty cells.
    const std::vector<std::string> shortRow = {"", "7"};
    EXPECT_EQ(BuildGridRecord(tables::Page::Goods, M::MP550T, shortRow, 1, 1).text, "7;;0.00;0.000;;;;;;0;");
}

TEST(GridRecord, FormatsPriceAndQuantityFromTheirText) {
    struct NumberCase {
        std::string price;
        std::string quantity;
        std::string fields;  // the two number fields as sent
    };
    const NumberCase cases[] = {
        {"1234567.89", "1.5", "1234567.89;1.500"},
        {"9999999.99", "2.0005", "9999999.99;2.001"},
        {"2.675", "", "2.68;0.000"},
        {"0.125", "-3", "0.13;-3.000"},
        {"", "12", "0.00;12.000"},
        {" 12.50 ", "1e3", "12.50;1000.000"},
        {"-1.005", "-0.0004", "-1.01;0.000"},
    };
    for (const auto& c : cases) {
        for (M model : {M::MP550T, M::MP5043}) {
            const RecordResult result = Build(Page::Goods, model, {{3, c.price}, {4, c.quantity}});
            ASSERT_TRUE(result.Ok()) << c.price << " " << c.quantity;
            EXPECT_EQ(result.text.substr(0, 2 + c.fields.size() + 1), ";;" + c.fields + ";") << c.price;
        }
    }
}

TEST(GridRecord, RefusesANumberCellThatIsNoNumber) {
    struct BadCase {
        int column;
        std::string text;
        std::string message;
    };
    const BadCase cases[] = {
        {3, "abc", "Строка 12, столбец 3 (Цена): \"abc\" не является числом"},
        {3, "12,5", "Строка 12, столбец 3 (Цена): \"12,5\" не является числом"},
        {3, " ", "Строка 12, столбец 3 (Цена): \" \" не является числом"},
        {4, "1e", "Строка 12, столбец 4 (Количество): \"1e\" не является числом"},
        {4, "1 000", "Строка 12, столбец 4 (Количество): \"1 000\" не является числом"},
    };
    for (const auto& c : cases) {
        const RecordResult result = Build(Page::Goods, M::Neon, {{1, "5"}, {c.column, c.text}}, 12, 512);
        ASSERT_FALSE(result.Ok()) << c.text;
        EXPECT_TRUE(result.text.empty());
        EXPECT_EQ(result.error->kind, RecordError::Kind::NotANumber);
        EXPECT_EQ(result.error->row, 12);
        EXPECT_EQ(result.error->column, c.column);
        EXPECT_EQ(result.error->value, c.text);
        EXPECT_EQ(DescribeRecordError(*result.error, result.error->value), c.message);
    }
    // The value is shown as the caller converted it for display.
    const RecordResult cyrillic = Build(Page::Goods, M::Neon, {{3, std::string("сто"_cp1251)}}, 3, 3);
    ASSERT_FALSE(cyrillic.Ok());
    EXPECT_EQ(cyrillic.error->value, "сто"_cp1251);
    EXPECT_EQ(DescribeRecordError(*cyrillic.error, "сто"), "Строка 3, столбец 3 (Цена): \"сто\" не является числом");
}

TEST(GridRecord, RefusesARecordTooLongForOneRequest) {
    // An empty MP-550T goods row is 20 bytes; "W0;1;" adds 5, so a code of 171 bytes just fits.
    const std::string code(171, '7');
    const RecordResult fits = Build(Page::Goods, M::MP550T, {{1, code}}, 1, 1);
    ASSERT_TRUE(fits.Ok());
    EXPECT_EQ(fits.text.size() + 5, 196u);
    EXPECT_TRUE(FitsOneRequest(0, 1, fits.text));

    // The same row written to record 10 needs one byte more.
    const RecordResult tooLong = Build(Page::Goods, M::MP550T, {{1, code}}, 4, 10);
    ASSERT_FALSE(tooLong.Ok());
    EXPECT_TRUE(tooLong.text.empty());
    EXPECT_EQ(tooLong.error->kind, RecordError::Kind::TooLong);
    EXPECT_EQ(tooLong.error->row, 4);
    EXPECT_EQ(DescribeRecordError(*tooLong.error, ""),
              "Строка 4: запись не помещается в запрос к ЭККА (длиннее 196 символов)");

    // A price with a huge exponent is a number, but no record has room for it.
    const RecordResult hugePrice = Build(Page::Goods, M::MP550T, {{3, "1e300"}});
    ASSERT_FALSE(hugePrice.Ok());
    EXPECT_EQ(hugePrice.error->kind, RecordError::Kind::TooLong);
}

TEST(GridRecord, NoRecordForAPageWithoutGrid) {
    for (const Page page : {Page::RegisterParameters, Page::Logo, Page::Spare, Page::Reports}) {
        const RecordResult result = Build(page, M::MP550T, {{1, "x"}});
        ASSERT_FALSE(result.Ok()) << page;
        EXPECT_EQ(result.error->kind, RecordError::Kind::NoTable) << page;
    }
}

}  // namespace
}  // namespace orvanta::tables
