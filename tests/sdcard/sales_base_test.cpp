// The SD-card sales base: joining "upload.art" and "sales.art" and exporting the grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "orvanta/files.h"
#include "orvanta/sdcard.h"
#include "support/temp_dir.h"

namespace orvanta::sdcard {
namespace {

// A goods line: leading field, then ten fields.
std::string UploadLine(int n, const std::string& end = "\r\n") {
    const auto s = std::to_string(n);
    return "u" + s + ";" + s + ";name\x96" + s + ";1.00;0;1;1;1;0;0;48" + s + ";" + end;
}
// A sales line: leading field, then six counters.
std::string SalesLine(int n, const std::string& end = "\r\n") {
    const auto s = std::to_string(n);
    return "s" + s + ";" + s + ";" + s + "0;1;2;3;4;" + end;
}

std::string UploadFile(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += UploadLine(n);
    return bytes;
}
std::string SalesFile(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += SalesLine(n);
    return bytes;
}

// Columns 1 to 10 take the goods fields and 11 to 16 the sales counters. Row 0 and column 0 are
// outside the loaded data, which leaves rows 1 to 10000.
files::Grid SalesGrid() { return files::Grid(10001, 17); }

void ExpectRow(const files::GridCells& grid, int row, int goods, int sales) {
    const auto g = std::to_string(goods);
    const auto s = std::to_string(sales);
    EXPECT_EQ(grid.Cell(row, 1), g) << row;
    EXPECT_EQ(grid.Cell(row, 2), "name " + g) << row;
    EXPECT_EQ(grid.Cell(row, 10), "48" + g) << row;
    EXPECT_EQ(grid.Cell(row, 11), s) << row;
    EXPECT_EQ(grid.Cell(row, 12), s + "0") << row;
    EXPECT_EQ(grid.Cell(row, 16), "4") << row;
}

TEST(LoadSalesBase, JoinsTheFilesLineByLine) {
    auto grid = SalesGrid();
    const auto load = LoadSalesBase(UploadFile(10000), SalesFile(10000), grid);
    EXPECT_FALSE(load.failure.has_value());
    EXPECT_EQ(load.goodsRows, 10000);
    EXPECT_EQ(load.salesRows, 10000);
    for (const int row : {1, 2, 5000, 10000}) ExpectRow(grid, row, row, row);
}

TEST(LoadSalesBase, EmptyLinesAreSkippedWithoutShiftingRows) {
    std::string upload;
    // Blank lines stand before the first sales line, after the third one and after each thousandth
    // goods line, the last included. Goods lines also alternate between LF and CR LF. If a blank
    // line took up a row, the goods and sales numbers would drift apart in the rows checked below.
    std::string sales = "\n\r\n";
    for (int n = 1; n <= 10000; ++n) {
        upload += UploadLine(n, n % 2 ? "\n" : "\r\n");
        if (n % 1000 == 0) upload += "\r\n\n";
        sales += SalesLine(n);
        if (n == 3) sales += "\n";
    }
    auto grid = SalesGrid();
    const auto load = LoadSalesBase(upload, sales, grid);
    EXPECT_FALSE(load.failure.has_value());
    for (const int row : {1, 3, 4, 1000, 1001, 10000}) ExpectRow(grid, row, row, row);
}

TEST(LoadSalesBase, ShortSalesFileFillsGoodsAndReportsTheEnd) {
    auto grid = SalesGrid();
    // Marks a sales cell in the first row that the short file does not reach. The mark must
    // survive, which shows that the load does not clear the rows it has no data for.
    grid.SetCell(9001, 11, "old");
    // The goods are loaded in full before the sales run out, so the caller gets a usable grid
    // along with the failure. The two row counts tell how far each file got.
    const auto load = LoadSalesBase(UploadFile(10000), SalesFile(9000), grid);
    EXPECT_EQ(load.goodsRows, 10000);
    EXPECT_EQ(load.salesRows, 9000);
    ASSERT_TRUE(load.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*load.failure).text, "Конец файла! \n В файле неверное число записей!");
    EXPECT_EQ(DescribeFileFailure(*load.failure).title, "Незапланированный конец файла");
    ExpectRow(grid, 9000, 9000, 9000);
    EXPECT_EQ(grid.Cell(10000, 1), "10000");
    EXPECT_EQ(grid.Cell(9001, 11), "old");
}

TEST(LoadSalesBase, LeadingFieldOfTheSalesFileHasAtLeastOneCharacter) {
    // ";7;" is the sales line's leading field: the search for its ";" starts at the second character.
    std::string sales = ";7;1;2;3;4;5;6\r\n" + SalesFile(10000);
    auto grid = SalesGrid();
    const auto load = LoadSalesBase(UploadFile(10000), sales, grid);
    EXPECT_FALSE(load.failure.has_value());
    EXPECT_EQ(grid.Cell(1, 11), "1");
    EXPECT_EQ(grid.Cell(1, 16), "6");
    ExpectRow(grid, 2, 2, 1);
}

TEST(LoadSalesBase, MalformedLineStopsTheLoadNamingFileAndLine) {
    struct Case {
        const char* what;
        std::string upload;
        std::string sales;
        std::string text;
        int goodsRows;
        int salesRows;
    };
    const std::string bad = "no separator at all\r\n";
    const Case cases[] = {
        {"goods line without ;", UploadFile(3) + "\r\n" + bad + UploadFile(10), SalesFile(10000),
         "Неверный формат строки 5 в файле upload.art", 3, 0},
        {"goods line of three fields", UploadFile(2) + "u;1;2;3\r\n" + UploadFile(10000), SalesFile(10000),
         "Неверный формат строки 3 в файле upload.art", 2, 0},
        {"sales line of one character", UploadFile(10000), SalesFile(7) + ";\r\n",
         "Неверный формат строки 8 в файле sales.art", 10000, 7},
        {"sales line of five counters", UploadFile(10000), "s;1;2;3;4;5\r\n",
         "Неверный формат строки 1 в файле sales.art", 10000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = SalesGrid();
        const auto load = LoadSalesBase(c.upload, c.sales, grid);
        ASSERT_TRUE(load.failure.has_value());
        EXPECT_EQ(DescribeFileFailure(*load.failure).text, c.text);
        EXPECT_EQ(DescribeFileFailure(*load.failure).title, "Незапланированный конец файла");
        EXPECT_EQ(load.goodsRows, c.goodsRows);
        EXPECT_EQ(load.salesRows, c.salesRows);
        // The row after the last good one must stay empty. With 10000 goods rows this asks for row
        // 10001, which is past the end of the grid, and an empty string is expected there too.
        EXPECT_EQ(grid.Cell(c.goodsRows + 1, 1), "");
    }
}

TEST(SalesFilePath, OneSeparatorBetweenDirectoryAndName) {
    EXPECT_EQ(SalesFilePath("/media/card", "upload.art"), "/media/card/upload.art");
    EXPECT_EQ(SalesFilePath("/media/card/", "upload.art"), "/media/card/upload.art");
    EXPECT_EQ(SalesFilePath("/media/c", "sales.art"), "/media/c/sales.art");
}

TEST(LoadSalesBaseFromDirectory, OpensBothFilesBeforeLoadingAny) {
    const std::filesystem::path dir = testing::MakeTempFolder(::testing::TempDir(), "orvanta-sdcard");
    auto grid = SalesGrid();

    // With both files absent, the goods file is the one named.
    auto load = LoadSalesBaseFromDirectory(dir.string(), grid);
    ASSERT_TRUE(load.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*load.failure).text, "Ошибка открытия файла upload.art");
    EXPECT_EQ(DescribeFileFailure(*load.failure).title, "Файл отсутствует или неверный формат");

    // ReplaceFile returns a failure if there was one, so an empty result means the file was
    // written.
    ASSERT_FALSE(files::ReplaceFile(dir / "upload.art", UploadFile(10000)).has_value());
    load = LoadSalesBaseFromDirectory(dir.string() + "/", grid);
    ASSERT_TRUE(load.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*load.failure).text, "Ошибка открытия файла sales.art");
    // The goods file could be read by now, yet none of it may be in the grid, because the sales
    // file failed to open.
    EXPECT_EQ(grid.Cell(1, 1), "");

    ASSERT_FALSE(files::ReplaceFile(dir / "sales.art", SalesFile(10000)).has_value());
    load = LoadSalesBaseFromDirectory(dir.string(), grid);
    EXPECT_FALSE(load.failure.has_value());
    ExpectRow(grid, 10000, 10000, 10000);
    std::filesystem::remove_all(dir);
}

TEST(WriteSalesExport, WithoutALoadEveryLineIsEmptyFields) {
    auto grid = SalesGrid();
    // Numbers in column 0 show that the export starts at column 1: they must not appear in the
    // output.
    for (int row = 1; row <= 10000; ++row) grid.SetCell(row, 0, std::to_string(row));
    std::string expected;
    // One ";" for each of columns 1 to 16, as each field is followed by its separator, the last
    // one included.
    for (int row = 1; row <= 10000; ++row) expected += ";;;;;;;;;;;;;;;;\r\n";
    EXPECT_EQ(WriteSalesExport(grid), expected);
}

TEST(WriteSalesExport, LoadedNamesAreExportedWithSpaces) {
    auto grid = SalesGrid();
    ASSERT_FALSE(LoadSalesBase(UploadFile(10000), SalesFile(10000), grid).failure.has_value());
    const auto bytes = WriteSalesExport(grid);
    EXPECT_TRUE(bytes.starts_with("1;name 1;1.00;0;1;1;1;0;0;481;1;10;1;2;3;4;\r\n2;name 2;"));
    EXPECT_TRUE(bytes.ends_with("\r\n10000;name 10000;1.00;0;1;1;1;0;0;4810000;10000;100000;1;2;3;4;\r\n"));
    // The export keeps the spaces made by the load and does not turn them back into 0x96, unlike
    // the goods base.
    EXPECT_EQ(bytes.find('\x96'), std::string::npos);
}

}  // namespace
}  // namespace orvanta::sdcard
