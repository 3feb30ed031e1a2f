// A page's table file on the command line: the kind's file where the page has one, the same line
// format where it has none.
#include "orvanta/files.h"
#include "support/page_kinds.h"

#include <gtest/gtest.h>

#include "files/page_lines.h"

namespace orvanta::files {
namespace {

using enum tables::DeviceModel;

// Pages that keep rows give lines and fields with no edits, and pages that keep edits give only
// the edit count, both for NeonW. The last six cases must give no layout: pages 0, 5, 7 and 12
// have a table file kind of their own, and pages 8 and 22 have neither a kind nor rows or edits to
// keep.
TEST(PageLines, PagesWithoutAKindKeepTheirRowsOrEdits) {
    struct Case {
        int page;
        bool hasLayout;
        int lines;
        int fields;
        std::size_t edits;
    };
    const Case cases[] = {
        {15, true, 5, 6, 0}, {17, true, 9, 1, 0},  {23, true, 6, 2, 0}, {10, true, 0, 0, 12},
        {16, true, 0, 0, 9}, {21, true, 0, 0, 3},  {0, false, 0, 0, 0}, {5, false, 0, 0, 0},
        {7, false, 0, 0, 0}, {12, false, 0, 0, 0}, {8, false, 0, 0, 0}, {22, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto layout = files::PageLineLayoutOf(tables::testing::PageNumbered(c.page), NeonW);
        // The presence check comes before the skip, so that a layout that is missing or unexpected
        // fails here instead of being passed over.
        ASSERT_EQ(layout.has_value(), c.hasLayout) << c.page;
        if (!layout) continue;
        EXPECT_EQ(layout->lines, c.lines) << c.page;
        EXPECT_EQ(layout->fields, c.fields) << c.page;
        EXPECT_EQ(layout->edits.size(), c.edits) << c.page;
    }
}

TEST(PageFiles, GridPageWithoutAKindRoundTrips) {
    PageTexts texts = EmptyPageTexts(tables::Page::Barcodes, MP550T);
    texts.grid.SetCell(1, 1, "2");
    texts.grid.SetCell(1, 2, "\xC0\xE1");  // Windows-1251 bytes pass unconverted
    texts.grid.SetCell(6, 2, "9");
    const std::string file = WritePageFile(tables::Page::Barcodes, MP550T, texts);
    // A blank row is written as ";;" and not as an empty line, which would end the file when it is
    // read. So the 9 of row 6 comes back in row 6.
    EXPECT_EQ(file, "2;\xC0\xE1;\r\n;;\r\n;;\r\n;;\r\n;;\r\n;9;\r\n");

    PageTexts back = EmptyPageTexts(tables::Page::Barcodes, MP550T);
    const files::TableFileRead read = ReadPageFile(tables::Page::Barcodes, MP550T, file, back);
    EXPECT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.rows, 6);
    // Writing the page again compares all the cells at once, the blank ones included.
    EXPECT_EQ(WritePageFile(tables::Page::Barcodes, MP550T, back), file);
}

TEST(PageFiles, ParameterPageWithoutAKindIsOneLineOfItsEdits) {
    PageTexts texts;
    texts.edits = {{"ethernet.1", "192.168.0.5"}, {"ethernet.2", "255.255.255.0"}, {"ethernet.3", ""}};
    const std::string file = WritePageFile(tables::Page::Ethernet, Neon, texts);
    // The empty third edit still gets its separator, so the line keeps three fields.
    EXPECT_EQ(file, "192.168.0.5;255.255.255.0;;\r\n");

    PageTexts back;
    const files::TableFileRead read = ReadPageFile(tables::Page::Ethernet, Neon, "10.0.0.1;255.0.0.0\r\n", back);
    // A field without its ";" is not taken, as in a table file of one line.
    EXPECT_EQ(read.edits, 1);
    // The whole map is compared, so the untaken second field may not even appear as an empty edit.
    EXPECT_EQ(back.edits, (files::EditTexts{{"ethernet.1", "10.0.0.1"}}));
}

TEST(PageFiles, PagesWithAKindUseItsFile) {
    PageTexts goods = EmptyPageTexts(tables::Page::Goods, MP5043);
    goods.grid.SetCell(1, 11, "4820000000001");
    const std::string file = WritePageFile(tables::Page::Goods, MP5043, goods);
    // The Datecs MP-50.43 goods file has 5840 lines of eleven fields.
    EXPECT_EQ(file.size(), 5840u * 13u + 13u);
    // Each line is eleven separators and a CR LF, 13 bytes, and the one code adds 13 more: 5840 *
    // 13 + 13 = 75933. The first 27 bytes are ten separators, the 13 digits, their separator, CR
    // LF and the first byte of line two.
    EXPECT_EQ(file.substr(0, 27), ";;;;;;;;;;4820000000001;\r\n;");
}

TEST(PageFiles, AFileThatEndsEarlyIsToldFromABadLine) {
    struct Case {
        const char* what;
        std::string file;
        int rows;
        bool endedEarly;
    };
    // An empty line counts as the end of the file even with rows after it, so row 3 of the second
    // case is never reached. A line with too few fields is an error of its own. In both, only row
    // 1 counts as read.
    const Case cases[] = {
        {"two lines of ten thousand", "1;a;1.00;1;1;1;1;1;0;1;\r\n2;b;2.00;1;1;1;1;1;0;2;\r\n", 2, true},
        {"an empty line", "1;a;1.00;1;1;1;1;1;0;1;\r\n\r\n3;c;;;;;;;;;\r\n", 1, true},
        {"a line of three fields", "1;a;1.00;1;1;1;1;1;0;1;\r\n2;b;2.00\r\n", 1, false},
    };
    for (const auto& c : cases) {
        PageTexts texts = EmptyPageTexts(tables::Page::Goods, MP550T);
        const files::TableFileRead read = ReadPageFile(tables::Page::Goods, MP550T, c.file, texts);
        ASSERT_TRUE(read.failure.has_value()) << c.what;
        EXPECT_EQ(read.rows, c.rows) << c.what;
        EXPECT_EQ(IsEarlyEnd(*read.failure), c.endedEarly) << c.what;
    }
}

}  // namespace
}  // namespace orvanta::files
