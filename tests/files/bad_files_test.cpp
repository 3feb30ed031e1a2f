// Table files that are not what they should be: cut short, binary, in another code page, and huge.
// Each must give a clear failure, change nothing it should not, and be read in bounded memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orvanta/files.h"
#include "support/page_kinds.h"
#include "support/bad_table_files.h"
#include "support/peak_memory.h"

namespace orvanta::files {
namespace {

namespace fs = std::filesystem;
using enum DeviceModel;
using testing::GoodsRow;
using testing::GoodsRows;

constexpr const char* kBadFormat = "Неверный формат файла";
constexpr const char* kEarlyEnd = "Незапланированный конец файла";

TableFileKind Kind(tables::Page page) { return TableFileKindOfPage(page).value(); }
TableFileKind Kind(int index) { return Kind(tables::testing::PageNumbered(index)); }

// A grid whose data cells all hold "old", so that a test sees which rows a read reached.
Grid OldGrid(int rows, int columns) {
    Grid grid(rows + 1, columns + 1);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) grid.SetCell(row, column, "old");
    }
    return grid;
}

// What reading one file into one page gives: the failure's title and text (empty: none), and the
// rows or edits filled.
struct Outcome {
    std::string title;
    std::string text;
    int filled = 0;
};

Outcome OutcomeOf(const TableFileRead& read, int filled) {
    if (!read.failure) return {"", "", filled};
    // The quoted bytes stay as the file has them, so that a case names the byte it holds.
    FileFailure fixed = *read.failure;
    fixed.quotedBytes.clear();
    const FileFailureWords words = DescribeFileFailure(fixed);
    return {words.title, words.text + read.failure->quotedBytes, filled};
}

struct BadCase {
    const char* what;
    std::string bytes;
    Outcome goods;    // the goods page, Datecs MP-550T: 10000 lines of 10 fields
    Outcome header;   // the header text page: 12 lines of one field, which needs no ";"
    Outcome receipt;  // the receipt parameters page: one line of 8 fields
};

void ExpectOutcome(const Outcome& got, const Outcome& expected) {
    EXPECT_EQ(got.title, expected.title);
    EXPECT_EQ(got.text, expected.text);
    EXPECT_EQ(got.filled, expected.filled);
}

// Reads a file into a grid page whose cells all hold old texts: the rows before the failure take
// the file's texts, every other row keeps its old ones.
void ExpectGridRead(tables::Page page, const std::string& bytes, const Outcome& expected) {
    const auto kind = Kind(page);
    const auto shape = GridShapeOf(kind, MP550T);
    Grid grid = OldGrid(shape.lines, shape.fields);
    const auto read = ReadTableFile(kind, MP550T, bytes, grid);
    ExpectOutcome(OutcomeOf(read, read.rows), expected);
    for (int row = 1; row <= shape.lines; ++row) {
        EXPECT_EQ(grid.Cell(row, 1) == "old", row > read.rows) << "page " << page << ", row " << row;
    }
}

// Reads each case into the goods and header grids and into the receipt edits, all full of old
// texts; an edit keeps its old text unless the line had a field for it.
void ExpectCases(const std::vector<BadCase>& cases) {
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectGridRead(tables::Page::Goods, c.bytes, c.goods);
        ExpectGridRead(tables::Page::HeaderTexts, c.bytes, c.header);

        EditTexts edits;
        for (const char* edit :
             {"receipt.1", "receipt.2", "receipt.3", "receipt.4", "receipt.5", "receipt.6", "receipt.7", "receipt.8"}) {
            edits[edit] = "old";
        }
        const auto read = ReadTableFile(Kind(tables::Page::ReceiptParameters), MP550T, c.bytes, edits);
        ExpectOutcome(OutcomeOf(read, read.edits), c.receipt);
        int changed = 0;
        for (const auto& [edit, text] : edits) changed += text != "old";
        EXPECT_LE(changed, c.receipt.filled);
    }
}

std::string EarlyEnd(int read, int expected) {
    return "Число записей в файле=" + std::to_string(read) + ", \nожидаемое число записей=" + std::to_string(expected);
}

std::string NulInLine(int line) {
    return "В строке " + std::to_string(line) + " файла есть нулевой байт: это двоичный файл, а не файл таблицы.";
}

std::string TooLong(int line) {
    return "Строка " + std::to_string(line) + " файла длиннее 1024 байт: это не файл таблицы.";
}

TEST(BadTableFiles, CutShortStopsWhereTheFileEnds) {
    const std::string oneLineEnd = "Конец файла! \n В файле неверное число записей!";
    ExpectCases({
        {"empty file",
         "",
         {kEarlyEnd, EarlyEnd(0, 10000), 0},
         {kEarlyEnd, EarlyEnd(0, 12), 0},
         {kEarlyEnd, oneLineEnd, 0}},
        {"only a line end",
         "\r\n",
         {kEarlyEnd, EarlyEnd(0, 10000), 0},
         {kEarlyEnd, EarlyEnd(0, 12), 0},
         {kEarlyEnd, oneLineEnd, 0}},
        // The last field may run to the end of the file, so a line cut inside it is whole.
        {"cut in the last field",
         GoodsRows(1, 2) + "3;a;1;1;1;1;1;0;0;4820",
         {kEarlyEnd, EarlyEnd(3, 10000), 3},
         {kEarlyEnd, EarlyEnd(3, 12), 3},
         {"", "", 8}},
        {"cut in a middle field",
         GoodsRows(1, 2) + "3;\xD5\xEB\xE5",
         {kBadFormat, "Ошибка чтения данных в файл 3", 2},
         {kEarlyEnd, EarlyEnd(3, 12), 3},
         {"", "", 8}},
        {"cut after a separator",
         GoodsRows(1, 4999) + "5000;\xD5\xEB\xE5\xE1;",
         {kBadFormat, "Ошибка чтения данных в файл 5", 4999},
         {"", "", 12},
         {"", "", 8}},
        {"cut inside a CR LF",
         GoodsRows(1, 2) + GoodsRow(3).substr(0, GoodsRow(3).size() - 1),
         {kEarlyEnd, EarlyEnd(3, 10000), 3},
         {kEarlyEnd, EarlyEnd(3, 12), 3},
         {"", "", 8}},
        {"receipt line cut in its third field",
         "a;b;c",
         {kBadFormat, "Ошибка чтения данных в файл a", 0},
         {kEarlyEnd, EarlyEnd(1, 12), 1},
         {"", "", 2}},
    });
}

// A binary file is refused as a whole before anything is filled, even where its lines would pass
// for lines of one field each.
TEST(BadTableFiles, BinaryFilesChangeNothing) {
    const Outcome firstLine{kBadFormat, NulInLine(1), 0};
    ExpectCases({
        {"random bytes", testing::RandomBytes(1 << 16, 1), firstLine, firstLine, firstLine},
        {"NUL bytes", std::string(5000, '\0'), firstLine, firstLine, firstLine},
        {"NUL in a later line",
         GoodsRows(1, 9) + std::string("10;a\0b;1;1;1;1;1;0;0;4;\r\n", 25) + GoodsRows(11, 10000),
         {kBadFormat, NulInLine(10), 0},
         {kBadFormat, NulInLine(10), 0},
         {"", "", 8}},
        // Its first line, "\x89PNG", has no field at all.
        {"PNG picture",
         testing::PngStart(),
         {kBadFormat, NulInLine(3), 0},
         {kBadFormat, NulInLine(3), 0},
         {kBadFormat, "Ошибка чтения данных в файл \x89", 0}},
        {"ELF program", testing::ElfStart(), firstLine, firstLine, firstLine},
    });
}

TEST(BadTableFiles, TextInAnotherCodePageChangesNothing) {
    const Outcome utf8{
        kBadFormat,
        "Файл записан в кодировке UTF-8. Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней.", 0};
    const Outcome utf16{
        kBadFormat,
        "Файл записан в кодировке UTF-16. Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней.", 0};
    const Outcome nul{kBadFormat, NulInLine(1), 0};
    const std::u16string line = u"1;Хлеб;12.50;1.000;1;2;1;0;0;482;\r\n";
    ExpectCases({
        {"UTF-8 Cyrillic", testing::Utf8GoodsRows(10000), utf8, utf8, utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + testing::Utf8GoodsRows(10000), utf8, utf8, utf8},
        {"UTF-16 with its mark", testing::Utf16Le(line + line, true), utf16, utf16, utf16},
        {"UTF-16 without a mark", testing::Utf16Le(line + line, false), nul, nul, nul},
    });
}

// Windows-1251 text must never be taken for UTF-8: every letter, Ё and the Ukrainian letters
// included, and the bytes above 0x7F that are no letters.
TEST(BadTableFiles, Windows1251TextIsNeverTakenForAnotherCodePage) {
    std::string letters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) letters.push_back(static_cast<char>(byte));
    const std::string names[] = {
        letters,
        "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6",               // АБВГДЕЁЖ
        "\xB2\xED\xF2\xE5\xF0\xED\xE5\xF2 \xAF\xE6\xE0",  // Інтернет Їжа
        "\xB9 5 \xAB\xCC\xE8\xF0\xBB",                    // № 5 «Мир»
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Grid grid(10001, 11);
        const std::string bytes = "1;" + name + ";1;1;1;1;1;0;0;2;\r\n" + GoodsRows(2, 10000);
        const auto read = ReadTableFile(Kind(tables::Page::Goods), MP550T, bytes, grid);
        EXPECT_FALSE(read.failure.has_value()) << DescribeFileFailure(*read.failure).text;
        EXPECT_EQ(grid.Cell(1, 2), name);
    }
}

TEST(BadTableFiles, OverlongLineStopsTheReadThere) {
    ExpectCases({
        {"a line of 1024 bytes is read",
         GoodsRows(1, 2) + testing::LongGoodsRow(1024) + GoodsRows(4, 10000),
         {"", "", 10000},
         {"", "", 12},
         {"", "", 8}},
        {"a line of 1025 bytes is not",
         GoodsRows(1, 2) + testing::LongGoodsRow(1025) + GoodsRows(4, 10000),
         {kBadFormat, TooLong(3), 2},
         {kBadFormat, TooLong(3), 2},
         {"", "", 8}},
        {"a first line of 5000 bytes",
         testing::LongGoodsRow(5000),
         {kBadFormat, TooLong(1), 0},
         {kBadFormat, TooLong(1), 0},
         {kBadFormat, TooLong(1), 0}},
    });
}

class HugeTableFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { files_ = new testing::HugeGoodsFiles; }
    static void TearDownTestSuite() {
        delete files_;
        files_ = nullptr;
    }

    struct Read {
        std::size_t bytes = 0;  // bytes taken from the file
        TableFileRead read;
        long peakKb = -1;
    };
    // Opens a file as the window and the command line do: only the lines the page takes.
    static Read Open(const fs::path& path, int page, GridCells* grid, EditTexts* edits) {
        Read result;
        const auto kind = Kind(page);
        const auto peak = testing::PeakGrowthKb([&] {
            const auto bytes = ReadFileLines(path, LinesReadOf(kind, MP550T), kLongestTableLine);
            ASSERT_TRUE(bytes.has_value());
            result.bytes = bytes->size();
            result.read = grid != nullptr ? ReadTableFile(kind, MP550T, *bytes, *grid)
                                          : ReadTableFile(kind, MP550T, *bytes, *edits);
        });
        result.peakKb = peak.value_or(-1);
        return result;
    }

    static testing::HugeGoodsFiles* files_;
};

testing::HugeGoodsFiles* HugeTableFiles::files_ = nullptr;

TEST_F(HugeTableFiles, ValidRowsAreReadUpToTheModelsCountAndNoFurther) {
    ASSERT_EQ(fs::file_size(files_->Rows()), testing::kHugeFileSize);
    Grid grid(10001, 11);
    const Read got = Open(files_->Rows(), 0, &grid, nullptr);
    EXPECT_FALSE(got.read.failure.has_value());
    EXPECT_EQ(got.read.rows, 10000);
    EXPECT_EQ(grid.Cell(10000, 1), "100");
    EXPECT_EQ(got.bytes, GoodsRows(1, 100).size() * 100);
    if (got.peakKb >= 0) {
        EXPECT_LT(got.peakKb, 16 * 1024);
    }
}

TEST_F(HugeTableFiles, LongRowsFillTheGridInBoundedMemory) {
    Grid grid(10001, 11);
    const Read got = Open(files_->Long(), 0, &grid, nullptr);
    EXPECT_FALSE(got.read.failure.has_value());
    EXPECT_EQ(grid.Cell(10000, 2).size(), 1000u - (GoodsRow(1).size() - 2) + 6);
    EXPECT_EQ(got.bytes, 10000u * 1002u);
    // The ten million bytes of the rows, the cells made of them, and nothing of the rest.
    if (got.peakKb >= 0) {
        EXPECT_LT(got.peakKb, 48 * 1024);
    }
}

TEST_F(HugeTableFiles, TextWithoutLineEndsIsRefusedAfterItsFirstKilobytes) {
    const std::string tooLong = TooLong(1);
    Grid grid = OldGrid(10000, 10);
    const Read goods = Open(files_->Flat(), 0, &grid, nullptr);
    ASSERT_TRUE(goods.read.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*goods.read.failure).text, tooLong);
    EXPECT_EQ(grid.Cell(1, 1), "old");
    EXPECT_LE(goods.bytes, kLongestTableLine + 2 + 65536);
    if (goods.peakKb >= 0) {
        EXPECT_LT(goods.peakKb, 8 * 1024);
    }

    EditTexts edits;
    const Read receipt = Open(files_->Flat(), 6, nullptr, &edits);
    ASSERT_TRUE(receipt.read.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*receipt.read.failure).text, tooLong);
    EXPECT_TRUE(edits.empty());
}

// A device that never ends: the read stops after a block, and the bytes are refused as binary.
TEST(ReadFileLines, ADeviceWithoutEndIsReadOnlyAsFarAsALineCanGo) {
    const auto zeros = ReadFileLines("/dev/zero", 10000, kLongestTableLine);
    ASSERT_TRUE(zeros.has_value());
    EXPECT_LE(zeros->size(), kLongestTableLine + 2 + 65536);
    Grid grid(10001, 11);
    const auto read = ReadTableFile(Kind(tables::Page::Goods), MP550T, *zeros, grid);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*read.failure).title, kBadFormat);
}

TEST(ReadFileLines, StopsAfterTheLinesOrTheBytesAskedFor) {
    const fs::path dir = testing::MakeTempFolder(fs::temp_directory_path(), "orvanta-lines");
    const std::string text = "a;\r\nb;\nc;\r\nd;";
    std::ofstream(dir / "four.txt", std::ios::binary) << text;
    struct Case {
        int lines;
        std::string expected;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "a;\r\n"}, Case{2, "a;\r\nb;\n"}, Case{4, text}, Case{9, text}}) {
        EXPECT_EQ(ReadFileLines(dir / "four.txt", c.lines, kLongestTableLine), c.expected) << c.lines;
    }
    EXPECT_FALSE(ReadFileLines(dir / "missing.txt", 1, kLongestTableLine).has_value());
    EXPECT_FALSE(ReadFileLines(dir, 1, kLongestTableLine).has_value());
    EXPECT_EQ(ReadFileStart(dir / "four.txt", 5), text.substr(0, 5));
    EXPECT_EQ(ReadFileStart(dir / "four.txt", 1000), text);
    EXPECT_EQ(ReadFileStart("/dev/zero", 100000), std::string(100000, '\0'));
    EXPECT_FALSE(ReadFileStart(dir, 1).has_value());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace orvanta::files
