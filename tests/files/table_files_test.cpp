// Table files: each kind written and read back for each model, the reading rules at their edges,
// and the Clear-grid command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvanta/files.h"
#include "support/page_kinds.h"
#include "orvanta/text.h"
#include "files/text_lines.h"

namespace orvanta::files {
namespace {

using enum DeviceModel;

// Splits written bytes at CR LF, failing the test on a line end of any other form.
std::vector<std::string> LinesOf(const std::string& bytes) {
    // Gives the lines without their CR LF, in order; empty bytes give no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the last line has no CR LF";
        // Without this break, end + 2 would wrap round to 1 and the loop would never finish.
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        // A lone LF does not split a line here, so it would stay inside one; this finds it.
        EXPECT_EQ(lines.back().find('\n'), std::string::npos);
        start = end + 2;
    }
    return lines;
}

// A text for every cell, distinct by place, with blanks around it and a Cyrillic letter, none of
// which a file may lose.
std::string CellText(int row, int column) { return " " + std::to_string(row) + ":" + std::to_string(column) + "\xE0 "; }

TableFileKind Kind(tables::Page page) {
    const auto kind = TableFileKindOfPage(page);
    EXPECT_TRUE(kind.has_value()) << page;
    // A page without a kind is recorded as a failure and a default kind is returned, so the caller
    // goes on instead of throwing.
    return kind.value_or(TableFileKind{});
}
TableFileKind Kind(int index) { return Kind(tables::testing::PageNumbered(index)); }

// Lines and fields per line of each grid kind for each model.
struct GridCase {
    int page;
    DeviceModel model;
    int lines;
    int fields;
};

// Six pages for each of the five models. The models differ in lines, as in 5000, 5840 or 10000
// goods, and in fields too: MP5043 has eleven for goods and two on page 1, and NeonW has two on
// page 4 where the others have one.
const GridCase kGridCases[] = {
    {0, MP550T, 10000, 10}, {0, MP50Junior, 5000, 10}, {0, Neon, 10000, 10},    {0, MP5043, 5840, 11},
    {0, NeonW, 10000, 10},  {1, MP550T, 20, 3},        {1, MP50Junior, 20, 3},  {1, Neon, 20, 3},
    {1, MP5043, 30, 2},     {1, NeonW, 30, 3},         {2, MP550T, 5, 5},       {2, MP50Junior, 5, 5},
    {2, Neon, 5, 5},        {2, MP5043, 5, 5},         {2, NeonW, 5, 5},        {3, MP550T, 20, 1},
    {3, MP50Junior, 20, 1}, {3, Neon, 20, 1},          {3, MP5043, 20, 1},      {3, NeonW, 99, 1},
    {4, MP550T, 12, 1},     {4, MP50Junior, 12, 1},    {4, Neon, 12, 1},        {4, MP5043, 12, 1},
    {4, NeonW, 20, 2},      {12, MP550T, 14, 1},       {12, MP50Junior, 14, 1}, {12, Neon, 14, 1},
    {12, MP5043, 14, 1},    {12, NeonW, 14, 1},
};

TEST(TableFileRoundTrip, EveryGridKindForEveryModel) {
    for (const auto& c : kGridCases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", model " + std::to_string(static_cast<int>(c.model)));
        const auto kind = Kind(c.page);
        // The source grid holds text beyond the file's lines and fields too: none of it may be written.
        Grid source(3, 3);
        // Row 0 and column 0 are filled as well, since headings and row numbers must not reach the
        // file. The grid is made 3 by 3 and keeps cells set far outside that shape, which this
        // test relies on.
        for (int row = 0; row <= c.lines + 2; ++row) {
            for (int column = 0; column <= c.fields + 2; ++column) source.SetCell(row, column, CellText(row, column));
        }
        const std::string bytes = WriteTableFile(kind, c.model, source);
        const auto lines = LinesOf(bytes);
        // This stops the test on a wrong count, because back() below needs at least one line.
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        std::string expectedLast;
        for (int column = 1; column <= c.fields; ++column) expectedLast += CellText(c.lines, column) + ";";
        // Only the last line is compared as bytes; the other lines are checked through the cells
        // they give when read back.
        EXPECT_EQ(lines.back(), expectedLast);

        Grid target(3, 3);
        const auto read = ReadTableFile(kind, c.model, bytes, target);
        EXPECT_FALSE(read.failure.has_value());
        EXPECT_EQ(read.rows, c.lines);
        // The loops take in the headings and one row and column past the file, where the read must
        // leave every cell empty. The assertion ends the test at the first wrong cell, so that a
        // shift does not print thousands of failures.
        for (int row = 0; row <= c.lines + 1; ++row) {
            for (int column = 0; column <= c.fields + 1; ++column) {
                const bool inFile = row >= 1 && row <= c.lines && column >= 1 && column <= c.fields;
                ASSERT_EQ(target.Cell(row, column), inFile ? CellText(row, column) : "") << row << "," << column;
            }
        }
    }
}

// The line of each one-line kind for each model; an empty name is a field written empty.
struct LineCase {
    int page;
    DeviceModel model;
    std::vector<std::string> written;
};

// The other register lists are the first 12, 11 and 8 names of this one, so a model with fewer
// fields drops them from the end. They copy from it at start-up and have to stay below it.
const std::vector<std::string> kRegister13 = {"register.1",  "register.2",  "register.3", "register.4", "register.5",
                                              "register.6",  "register.7",  "register.8", "register.9", "register.10",
                                              "register.11", "register.12", "register.13"};
const std::vector<std::string> kRegister12(kRegister13.begin(), kRegister13.begin() + 12);
const std::vector<std::string> kRegister11(kRegister13.begin(), kRegister13.begin() + 11);
const std::vector<std::string> kRegister8(kRegister13.begin(), kRegister13.begin() + 8);
const std::vector<std::string> kReceipt = {"receipt.1", "receipt.2", "receipt.3", "receipt.4",
                                           "receipt.5", "receipt.6", "receipt.7", "receipt.8"};
const std::vector<std::string> kService36 = {"service.1", "service.2",  "service.3", "service.4",
                                             "service.5", "service.6",  "service.7", "service.8",
                                             "service.9", "service.10", "service.11"};
// The eleventh field is still there but holds nothing, so the line has as many separators as the
// full one.
const std::vector<std::string> kServiceEmpty = {"service.1", "service.2",  "service.3", "service.4",
                                                "service.5", "service.6",  "service.7", "service.8",
                                                "service.9", "service.10", ""};

// Three pages for each of the five models. The receipt line is the same for all of them, while the
// register line differs in length and the service line in whether its last field is filled.
const LineCase kLineCases[] = {
    {5, MP550T, kRegister13}, {5, MP50Junior, kRegister11}, {5, Neon, kRegister12},    {5, MP5043, kRegister11},
    {5, NeonW, kRegister8},   {6, MP550T, kReceipt},        {6, MP50Junior, kReceipt}, {6, Neon, kReceipt},
    {6, MP5043, kReceipt},    {6, NeonW, kReceipt},         {7, MP550T, kService36},   {7, MP50Junior, kService36},
    {7, Neon, kServiceEmpty}, {7, MP5043, kServiceEmpty},   {7, NeonW, kServiceEmpty},
};

EditTexts EveryEdit() {
    EditTexts edits;
    // Every field of the three pages with a one-line file, each holding its own id.
    for (const tables::Page page :
         {tables::Page::RegisterParameters, tables::Page::ReceiptParameters, tables::Page::Service}) {
        // The fields of both models are joined. A name that both have is set twice to the same
        // text, which changes nothing.
        for (const auto model : {MP550T, MP50Junior}) {
            for (const std::string_view field : tables::FindPageTable(page, model)->readFields) {
                // The text holds the field's own name, so that two swapped fields show up. The
                // blanks and the byte 0xFF at its end must survive as they are.
                edits[std::string(field)] = " " + std::string(field) + "\xFF ";
            }
        }
    }
    return edits;
}

TEST(TableFileRoundTrip, EveryEditKindForEveryModel) {
    const EditTexts source = EveryEdit();
    for (const auto& c : kLineCases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", model " + std::to_string(static_cast<int>(c.model)));
        const auto kind = Kind(c.page);
        const std::string bytes = WriteTableFile(kind, c.model, source);
        std::string expected;
        // An empty name adds just a separator. For example, the Neon service line ends with the
        // tenth text, its separator and one more. The at() call throws if a listed name has no
        // source text.
        for (const auto& edit : c.written) expected += (edit.empty() ? "" : source.at(edit)) + ";";
        EXPECT_EQ(bytes, expected + "\r\n");

        // Read back with the same model, every stored edit comes back and nothing else is set.
        EditTexts target;
        const auto read = ReadTableFile(kind, c.model, bytes, target);
        EXPECT_FALSE(read.failure.has_value());
        // The count includes edits that were set to an empty text, so it equals the size of a map
        // that was empty before the read.
        EXPECT_EQ(read.edits, static_cast<int>(target.size()));
        for (const auto& edit : c.written) {
            if (!edit.empty()) {
                EXPECT_EQ(target[edit], source.at(edit)) << edit;
            }
        }
        for (const auto& [edit, text] : target) {
            // A field written empty may come back as an empty edit whose name is not in the list,
            // so only edits with text are looked up.
            if (text.empty()) continue;
            EXPECT_NE(std::find(c.written.begin(), c.written.end(), edit), c.written.end()) << edit;
        }
    }
}

// A goods line of ten fields whose first is `code`.
std::string GoodsLine(const std::string& code, const char* end = "\r\n") {
    // The code appears in fields 1, 2 and 10, so that both ends of a row can be checked: code 7
    // gives "7;name 7;1.00;0;1;1;1;0;0;4827;". The last field has its separator too.
    return code + ";name " + code + ";1.00;0;1;1;1;0;0;482" + code + ";" + end;
}

// Codes run from 1, so in a file read from its start the first cell of a row equals the row's
// number.
std::string GoodsFile(int lines, const char* end = "\r\n") {
    std::string bytes;
    for (int i = 1; i <= lines; ++i) bytes += GoodsLine(std::to_string(i), end);
    return bytes;
}

// A short file is reported as a failure, yet the rows before its end stay in the grid. A caller
// that sees a failure must not assume that the grid is unchanged.
TEST(ReadTableFile, GoodsFileShorterThanTheModelFillsWhatItHasAndSaysHowMany) {
    Grid grid(10001, 11);
    const auto read = ReadTableFile(Kind(0), MP550T, GoodsFile(5000), grid);
    // With a failure, this is the number of rows filled before it.
    EXPECT_EQ(read.rows, 5000);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(DescribeFileFailure(*read.failure).text, "Число записей в файле=5000, \nожидаемое число записей=10000");
    EXPECT_EQ(DescribeFileFailure(*read.failure).title, "Незапланированный конец файла");
    EXPECT_EQ(read.failure->kind, Status::FileRecordCount);
    EXPECT_EQ(grid.Cell(5000, 1), "5000");
    EXPECT_EQ(grid.Cell(5001, 1), "");
}

// Surplus lines are no error: the read takes the 5000 lines of this model and ignores the other
// 5000.
TEST(ReadTableFile, GoodsFileLongerThanTheModelStopsQuietlyAtTheModelsCount) {
    Grid grid(5001, 11);
    const auto read = ReadTableFile(Kind(0), MP50Junior, GoodsFile(10000), grid);
    EXPECT_EQ(read.rows, 5000);
    EXPECT_FALSE(read.failure.has_value());
    // The tenth field is 482 followed by the code, here 5000, so the last row taken is the right
    // one to its end.
    EXPECT_EQ(grid.Cell(5000, 10), "4825000");
    EXPECT_EQ(grid.Cell(5001, 1), "");
}

TEST(ReadTableFile, EmptyLineEndsTheFileWhateverTheLineEnd) {
    for (const char* end : {"\r\n", "\n"}) {
        Grid grid(21, 4);
        // Two lines, an empty one, and a fourth that is well formed. The read must stop at the
        // empty line and not step over it, so the failure counts two records and rows 3 and 4 stay
        // empty.
        const std::string bytes = "1;a;b;" + std::string(end) + "2;c;d;" + end + end + "4;e;f;" + end;
        const auto read = ReadTableFile(Kind(1), MP550T, bytes, grid);
        EXPECT_EQ(read.rows, 2);
        ASSERT_TRUE(read.failure.has_value());
        EXPECT_EQ(DescribeFileFailure(*read.failure).text, "Число записей в файле=2, \nожидаемое число записей=20");
        EXPECT_EQ(grid.Cell(3, 1), "");
        EXPECT_EQ(grid.Cell(4, 1), "");
    }
}

TEST(ReadTableFile, LinesAreTheSameWithCrLfAndLf) {
    Grid crlf(10001, 11);
    Grid lf(10001, 11);
    const auto a = ReadTableFile(Kind(0), Neon, GoodsFile(10000, "\r\n"), crlf);
    const auto b = ReadTableFile(Kind(0), Neon, GoodsFile(10000, "\n"), lf);
    ASSERT_FALSE(a.failure.has_value());
    ASSERT_FALSE(b.failure.has_value());
    // The first row, the last and one between them are compared, as a slip at one line end would
    // shift all the rows after it.
    for (const int row : {1, 777, 10000}) {
        for (int column = 1; column <= 10; ++column) EXPECT_EQ(crlf.Cell(row, column), lf.Cell(row, column));
    }
    // Comparing the two grids would also pass if both were wrong in the same way. This fixes the
    // value: 482 followed by 10000.
    EXPECT_EQ(crlf.Cell(10000, 10), "48210000");
}

// One goods line, what the ten fields become or the failure it gives.
struct GoodsLineCase {
    const char* what;
    std::string line;
    std::vector<std::string> fields;  // empty when the line is a format error
    std::string quoted;               // the first character the error quotes
};

TEST(ReadTableFile, GoodsLineFields) {
    // The first nine fields each need a separator, while the tenth may end at a separator, a line
    // end or the end of the file. So nine separators give ten empty fields, and with eight the
    // ninth field has no end and the line is refused. CRs just before a separator or a line end
    // are dropped, blanks are kept, and fields after the tenth are ignored.
    const GoodsLineCase cases[] = {
        {"three fields, the third without ;", "1;a;b\r\n", {}, "1"},
        {"three fields and seven separators", "1;a;b;;;;;;;;\r\n", {"1", "a", "b", "", "", "", "", "", "", ""}, ""},
        {"tenth field up to a CR LF",
         "1;2;3;4;5;6;7;8;9;10\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         ""},
        {"tenth field up to a LF", "1;2;3;4;5;6;7;8;9;10\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, ""},
        {"tenth field at the end of the file",
         "1;2;3;4;5;6;7;8;9;10",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         ""},
        {"stray CRs before a separator and the line end",
         "1\r\r;2;3;4;5;6;7;8;9;10\r\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         ""},
        {"fields after the tenth",
         "1;2;3;4;5;6;7;8;9;10;11;12;\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         ""},
        {"blanks kept", " 1 ; a b ;;;;;;;;\r\n", {" 1 ", " a b ", "", "", "", "", "", "", "", ""}, ""},
        {"nine separators and nothing more", ";;;;;;;;;\r\n", {"", "", "", "", "", "", "", "", "", ""}, ""},
        {"eight separators", ";;;;;;;;\r\n", {}, ";"},
        {"Cyrillic first character quoted as its byte", "\xCF\xE8\xE2\xEE;x\r\n", {}, "\xCF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(10001, 11);
        // Old texts in row 2 show whether a refused line changed its row.
        for (int column = 1; column <= 10; ++column) grid.SetCell(2, column, "old");
        const auto read = ReadTableFile(Kind(0), MP550T, GoodsLine("0") + c.line, grid);
        // Every case fails, because two lines are far fewer than the 10000 expected. Which failure
        // it is tells a bad line from a good one.
        ASSERT_TRUE(read.failure.has_value());
        if (c.fields.empty()) {
            EXPECT_EQ(read.rows, 1);
            // The fixed words, then the quoted character as the message shows it.
            EXPECT_EQ(DescribeFileFailure(*read.failure).text,
                      "Ошибка чтения данных в файл " + text::Cp1251ToUtf8(c.quoted));
            EXPECT_EQ(DescribeFileFailure(*read.failure).title, "Неверный формат файла");
            // The failure keeps the raw Windows-1251 byte; it becomes UTF-8 only in the words.
            EXPECT_EQ(read.failure->quotedBytes, c.quoted);
            // The quoted character rarely finds the line; its number follows the fixed words.
            EXPECT_EQ(DescribeFileFailure(*read.failure).detail, "Строка 2 файла: полей в ней меньше, чем нужно");
            // The fields before the missing one are not stored either: a row is filled whole or
            // left alone.
            EXPECT_EQ(grid.Cell(2, 1), "old");
        } else {
            // The line is complete: only the missing third line stops the read.
            EXPECT_EQ(read.rows, 2);
            EXPECT_EQ(DescribeFileFailure(*read.failure).title, "Незапланированный конец файла");
            // Columns count from 1 and the expected fields from 0.
            for (int column = 1; column <= 10; ++column) EXPECT_EQ(grid.Cell(2, column), c.fields[column - 1u]);
        }
    }
}

TEST(ReadTableFile, LongLineIsOneLine) {
    // 300 letters are more than a 255-byte buffer can hold and still well inside the longest line
    // allowed.
    const std::string name(300, '\xE0');
    const std::string bytes = "1;" + name + ";;;;;;;;;\r\n" + GoodsFile(9999);
    Grid grid(10001, 11);
    const auto read = ReadTableFile(Kind(0), MP550T, bytes, grid);
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(grid.Cell(1, 2), name);
    // The long line is row 1, so the rows after it are one ahead of their codes: row 2 holds code
    // 1 and row 10000 holds code 9999. A long line cut in two would shift them further.
    EXPECT_EQ(grid.Cell(2, 1), "1");
    EXPECT_EQ(grid.Cell(10000, 1), "9999");
}

TEST(ReadTableFile, CellsOutsideTheGridsShapeAreKeptForTheNextSave) {
    struct Case {
        int page;
        DeviceModel openedWith;
        DeviceModel savedWith;
        Grid grid;
    };
    // The Datecs MP-550T header grid shows 7 of the file's 12 lines; the goods grid before a switch
    // to Datecs MP-50.43 shows 10 of its 11 columns.
    Case cases[] = {{4, MP550T, MP550T, Grid(8, 2)}, {0, MP5043, MP5043, Grid(10001, 11)}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.page);
        // This grid only serves to build a full file; its own shape does not matter, as cells
        // outside it are written too.
        Grid full(1, 1);
        const auto shape = GridShapeOf(Kind(c.page), c.openedWith);
        for (int row = 1; row <= shape.lines; ++row) {
            for (int column = 1; column <= shape.fields; ++column) full.SetCell(row, column, CellText(row, column));
        }
        const std::string opened = WriteTableFile(Kind(c.page), c.openedWith, full);
        // The read must store every field of the file, including those for which the grid has no
        // visible row or column.
        ASSERT_FALSE(ReadTableFile(Kind(c.page), c.openedWith, opened, c.grid).failure.has_value());
        // Equal bytes prove that the hidden cells were kept. With rows 8 to 12 of the header lost,
        // the second file would have empty fields there.
        EXPECT_EQ(WriteTableFile(Kind(c.page), c.savedWith, c.grid), opened);
    }
}

// The shorter line has eight fields, each with its separator. The read takes those and ends
// without a failure, and the edits it has no field for keep their texts, so the page then holds a
// mix of file and old values.
TEST(ReadTableFile, NeonWRegisterParametersOpenedWithMP550TLeaveTheRestAlone) {
    const auto kind = Kind(5);
    const std::string bytes = WriteTableFile(kind, NeonW, EveryEdit());
    EditTexts edits;
    for (const auto* edit : {"register.9", "register.10", "register.11", "register.12", "register.13"})
        edits[edit] = "old";
    const auto read = ReadTableFile(kind, MP550T, bytes, edits);
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.edits, 8);
    EXPECT_EQ(edits["register.1"], " register.1\xFF ");
    EXPECT_EQ(edits["register.8"], " register.8\xFF ");
    for (const auto* edit : {"register.9", "register.10", "register.11", "register.12", "register.13"})
        EXPECT_EQ(edits[edit], "old");
}

// The MP550T line has 13 fields and NeonW writes only 8, yet reading with NeonW takes 11. The
// count read is therefore not the count written, and register.12 and register.13 are left out.
TEST(ReadTableFile, LongerRegisterLineReadWithNeonWFillsEditsTheModelHides) {
    const std::string bytes = WriteTableFile(Kind(5), MP550T, EveryEdit());
    EditTexts edits;
    const auto read = ReadTableFile(Kind(5), NeonW, bytes, edits);
    EXPECT_EQ(read.edits, 11);
    EXPECT_EQ(edits["register.11"], " register.11\xFF ");
    // count() is used because indexing the map would add the very edit that must be absent.
    EXPECT_EQ(edits.count("register.12"), 0u);
}

TEST(ReadTableFile, ServiceLineOfNeonEndsInTwoSeparatorsAndClearsEdit36OfMP550T) {
    const std::string bytes = WriteTableFile(Kind(7), Neon, EveryEdit());
    // The first separator ends the tenth field and the second ends the empty eleventh.
    EXPECT_TRUE(bytes.ends_with(" service.10\xFF ;;\r\n"));
    EditTexts edits{{"service.11", "old"}};
    const auto read = ReadTableFile(Kind(7), MP550T, bytes, edits);
    EXPECT_EQ(read.edits, 11);
    // An empty field that has its separator is a value and replaces the old text. A field the line
    // does not have leaves the old text alone.
    EXPECT_EQ(edits["service.11"], "");
}

// In a one-line file the last field needs its separator too, unlike the tenth field of a goods
// line. So "c" is not taken and its edit stays, and since two fields were read there is no
// failure.
TEST(ReadTableFile, EditLineStopsAtAFieldWithoutSeparator) {
    EditTexts edits{{"receipt.3", "old"}};
    const auto read = ReadTableFile(Kind(6), MP550T, "a;b;c\r\n", edits);
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.edits, 2);
    EXPECT_EQ(edits["receipt.1"], "a");
    EXPECT_EQ(edits["receipt.2"], "b");
    EXPECT_EQ(edits["receipt.3"], "old");
}

TEST(ReadTableFile, EmptyEditFileIsAnEarlyEnd) {
    // The last case has a good second line, but a one-line file is judged by its first line alone,
    // and that one is empty. No edit may be added in any case.
    for (const char* bytes : {"", "\r\n", "\n", "\r\na;b;\r\n"}) {
        EditTexts edits;
        const auto read = ReadTableFile(Kind(6), Neon, bytes, edits);
        ASSERT_TRUE(read.failure.has_value()) << bytes;
        EXPECT_EQ(DescribeFileFailure(*read.failure).text, "Конец файла! \n В файле неверное число записей!");
        EXPECT_EQ(DescribeFileFailure(*read.failure).title, "Незапланированный конец файла");
        EXPECT_TRUE(edits.empty());
    }
}

TEST(TableFileRoundTrip, EveryHighByteSurvives) {
    // All 128 bytes from 0x80 to 0xFF. They include 0xA0, the no-break space, which trimming of
    // blanks could remove, and they begin with a byte that cannot start a UTF-8 character.
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high.push_back(static_cast<char>(b));
    Grid grid(10001, 11);
    grid.SetCell(1, 2, high);
    // The last field of the last line, where an error in finding the end would show.
    grid.SetCell(10000, 10, high);
    const auto bytes = WriteTableFile(Kind(0), MP550T, grid);
    Grid back(10001, 11);
    ASSERT_FALSE(ReadTableFile(Kind(0), MP550T, bytes, back).failure.has_value());
    EXPECT_EQ(back.Cell(1, 2), high);
    EXPECT_EQ(back.Cell(10000, 10), high);
}

// A file whose only letters are a capital before a Ukrainian letter is Windows-1251 text whose
// bytes are also well-formed UTF-8 (of "ó", "Ͳ", ...): the file the program saved must open again.
// The same words saved as UTF-8 are still refused.
TEST(TableFileRoundTrip, CapitalBeforeAUkrainianLetterIsNotTakenForUtf8) {
    // The capitals here, 0xC2 to 0xCD, are also lead bytes of two-byte UTF-8 characters, and the
    // letters after them, 0xB2, 0xB3 and 0xBA, are continuation bytes. The last name makes one
    // three-byte character, led by 0xE2. Being well-formed UTF-8 is therefore not enough reason to
    // refuse a file.
    const std::string names[] = {
        "\xC3\xB3",      // Гі
        "\xCD\xB2",      // НІ
        "\xC2\xB3 1",    // Ві 1
        "\xC4\xBA",      // Дє
        "\xE2\xB3\xBA",  // віє
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Grid grid(6, 6);
        // The name is the only text in the file, so no other letter helps to tell the code page.
        grid.SetCell(2, 3, name);
        const auto bytes = WriteTableFile(Kind(2), MP550T, grid);
        Grid back(6, 6);
        const auto read = ReadTableFile(Kind(2), MP550T, bytes, back);
        // The message reads the failure, which works because it is evaluated only when the check
        // fails, and then there is one.
        EXPECT_FALSE(read.failure.has_value()) << DescribeFileFailure(*read.failure).text;
        EXPECT_EQ(back.Cell(2, 3), name);
    }
    Grid utf8(6, 6);
    // "Ні" in UTF-8 on the first of the five lines.
    const std::string file = "1;1;\xD0\x9D\xD1\x96;0;0;\r\n;;;;;\r\n;;;;;\r\n;;;;;\r\n;;;;;\r\n";
    // The file has the full five lines of five fields, so its code page is the only thing left to
    // refuse. Taken as Windows-1251, the two letters would be four characters: Рќ and С–.
    const auto read = ReadTableFile(Kind(2), MP550T, file, utf8);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_NE(DescribeFileFailure(*read.failure).text.find("UTF-8"), std::string::npos);
}

TEST(ClearTableGrid, EmptiesTheDataAndNumbersTheRows) {
    Grid grid(10001, 11);
    // Row 0 holds the headings, which clearing must leave, with the one above the row numbers.
    for (int column = 0; column <= 10; ++column) grid.SetCell(0, column, "header " + std::to_string(column));
    // The step of 999 visits rows 1, 1000, 1999 and so on up to 9991, enough to sample the grid
    // without filling every cell.
    for (int row = 1; row <= 10000; row += 999) {
        for (int column = 0; column <= 10; ++column) grid.SetCell(row, column, "x");
    }
    ASSERT_TRUE(ClearTableGrid(tables::Page::Goods, MP550T, grid));
    for (int column = 0; column <= 10; ++column) EXPECT_EQ(grid.Cell(0, column), "header " + std::to_string(column));
    for (int row = 1; row <= 10000; row += 999) {
        // Column 0 held "x" before, so the row numbers are written over whatever was there.
        EXPECT_EQ(grid.Cell(row, 0), std::to_string(row));
        for (int column = 1; column <= 10; ++column) EXPECT_EQ(grid.Cell(row, column), "");
    }
    // The steps end at 9991, so the last row is checked on its own.
    EXPECT_EQ(grid.Cell(10000, 0), "10000");
}

TEST(ClearTableGrid, LeavesNothingOutOfSightForTheNextSave) {
    // The header grid of Datecs MP-550T shows rows 1 to 7 and its file has 12 lines.
    Grid grid(8, 2);
    // Rows 8 to 12 lie outside the visible shape but are kept by the grid and written by a save.
    // Clearing only the visible rows would bring their old texts back in the next file.
    for (int row = 1; row <= 12; ++row) grid.SetCell(row, 1, "text");
    ASSERT_TRUE(ClearTableGrid(tables::Page::HeaderTexts, MP550T, grid));
    std::string empty;
    // An empty one-field line is a separator and a CR LF, and the file still has all twelve.
    for (int line = 0; line < 12; ++line) empty += ";\r\n";
    EXPECT_EQ(WriteTableFile(Kind(4), MP550T, grid), empty);
    // The hidden rows are numbered as well, up to the file's count of lines and not the grid's.
    EXPECT_EQ(grid.Cell(12, 0), "12");
}

// Register parameters and HeaderTextsMP5043 have a table file kind and are still not cleared, so
// having a kind is not the condition for this command.
TEST(ClearTableGrid, DoesNothingOffTheFirstFivePages) {
    for (const tables::Page page : {tables::Page::RegisterParameters, tables::Page::Logo,
                                    tables::Page::HeaderTextsMP5043, tables::Page::Reports, tables::Page::Barcodes}) {
        Grid grid(15, 2);
        grid.SetCell(1, 1, "keep");
        EXPECT_FALSE(ClearTableGrid(page, MP5043, grid));
        EXPECT_EQ(grid.Cell(1, 1), "keep");
        // A refused page does not get row numbers either.
        EXPECT_EQ(grid.Cell(1, 0), "");
    }
}

TEST(TableFileKinds, PagesWithoutAKind) {
    for (const tables::PageInfo& info : tables::Pages()) {
        const tables::Page page = info.page;
        // The comparison rests on the order of the page values: those up to Service are the pages
        // with a kind, and HeaderTextsMP5043 is the one exception further on. A page added before
        // Service would be expected to have a kind.
        const bool hasKind = page <= tables::Page::Service || page == tables::Page::HeaderTextsMP5043;
        EXPECT_EQ(TableFileKindOfPage(page).has_value(), hasKind) << page;
    }
}

// A failure is a kind and the data its words quote; the words are made from them alone, and whether
// the lines before the failure are whole depends on the kind, not on any title.
TEST(FileFailures, KindsCarryTheirDataAndTellAnEarlyEnd) {
    // The name is the file's extension without its dot, otherPage is the page the file belongs to,
    // and page is the one it was opened for. The words need all three.
    FileFailure otherPage{Status::FileOtherPage};
    otherPage.name = "opr";
    otherPage.otherPage = tables::Page::Operators;
    otherPage.page = tables::Page::Goods;
    FileFailure tooMany{Status::FileTooManyFields};
    tooMany.line = 3;
    tooMany.count = 12;
    tooMany.limit = 4;
    tooMany.page = tables::Page::Operators;
    // Only the first two kinds are early ends. The third quotes just the first character of "7;",
    // and its 4 does not appear in the fixed text.
    const struct {
        FileFailure failure;
        bool earlyEnd;
        const char* title;
        const char* text;
    } cases[] = {
        {RecordCountFailure(2, 20), true, "Незапланированный конец файла",
         "Число записей в файле=2, \nожидаемое число записей=20"},
        {EndOfFileFailure(), true, "Незапланированный конец файла", "Конец файла! \n В файле неверное число записей!"},
        {FieldCountFailure("7;", 4), false, "Неверный формат файла", "Ошибка чтения данных в файл 7"},
        {LongLineFailure(9, 600), false, "Неверный формат файла",
         "Строка 9 файла длиннее 600 байт: это не файл таблицы."},
        {otherPage, false, "Неверный формат файла",
         "Файл .opr — файл страницы 1 \"Операторы\", а не страницы 0 \"Товары\""},
        {tooMany, false, "Неверный формат файла",
         "В строке 3 файла полей: 12, а в записях страницы 1 \"Операторы\" их не больше 4: это файл другой страницы"},
        {CreateFailure(), false, "Ошибка работы с файлом", "Ошибка открытия файла"},
    };
    for (const auto& c : cases) {
        // The early end is asked of the failure itself, apart from its words, so rewording a title
        // cannot change the answer.
        EXPECT_EQ(IsEarlyEnd(c.failure), c.earlyEnd) << c.text;
        const FileFailureWords words = DescribeFileFailure(c.failure);
        EXPECT_EQ(words.title, c.title);
        EXPECT_EQ(words.text, c.text);
    }
    // A failure worded like an early end but of another kind is no early end.
    EXPECT_FALSE(IsEarlyEnd(FileFailure{Status::FileUtf8}));
}

}  // namespace
}  // namespace orvanta::files
