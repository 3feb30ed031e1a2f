// Read answers taken apart into grid cells and parameter edits, and records that come back into
// the cells they were built from.
#include "tables/answer_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/tables.h"
#include "support/page_kinds.h"

namespace orvanta::tables {
namespace {

using M = DeviceModel;
using testing::PageNumbered;
using Fields = std::vector<std::string>;

// Each case counts closed fields only: the first two are dropped whatever they hold, and an empty
// field between two semicolons still counts. So ";;;;" is four empty fields, of which two remain,
// while "15;2;" closes just the two dropped ones and gives nothing.
TEST(AnswerSplit, PassesOverTwoLeadingFieldsAndDropsAnUnclosedTail) {
    struct Case {
        std::string answer;
        Fields fields;
    };
    const Case cases[] = {
        {"15;2;a;b;", {"a", "b"}},
        {"15;2;a;;b;", {"a", "", "b"}},
        {"15;2;;", {""}},
        {"a;b;1;2", {"1"}},  // the last 2 has no closing ";"
        {"15;2;", {}},
        {"15;2;tail", {}},
        {"15;", {}},
        {"15", {}},
        {"", {}},
        {";;;;", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitAnswerFields(c.answer), c.fields) << '"' << c.answer << '"';
}

// Copies each edit name and text into owned strings, so that a whole result can be compared with a
// literal list in one EXPECT_EQ, order and length included.
std::vector<std::pair<std::string, std::string>> Edits(const std::vector<EditValue>& values) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& v : values) out.emplace_back(std::string(v.edit), v.text);
    return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Fields 1 to `count` of a parameter page holding a, b, c... in turn, as an answer of consecutive
// letters fills them.
Pairs Lettered(const std::string& page, int count) {
    Pairs fields;
    // With i = 0 the field is page + ".1" holding "a", and with i = 12 it is ".13" holding "m". A
    // count above 26 would run past "z".
    for (int i = 0; i < count; ++i)
        fields.emplace_back(page + "." + std::to_string(i + 1), std::string(1, static_cast<char>('a' + i)));
    return fields;
}

// Values are matched to edits by position, and the shorter side ends the list: three closed values
// fill three edits, while thirteen values on a page with eleven edits fill eleven. Whether an
// empty value becomes "0" depends on the page, so both outcomes have cases here.
TEST(AnswerSplit, FillsParameterEditsAsFarAsTheAnswerGoes) {
    struct Case {
        const char* what;
        int page;
        M model;
        std::string answer;
        Pairs edits;
    };
    // After the two leading fields come a to m, as many values as the longest register list below
    // takes. The answer therefore never limits the result in the register cases that use it, and
    // the number of edits shows the length of the model's own read list.
    const std::string thirteen = "1;1;a;b;c;d;e;f;g;h;i;j;k;l;m;";
    const Case cases[] = {
        {"fewer fields than edits",
         6,
         M::MP550T,
         "a;b;1;2;3;",
         {{"receipt.1", "1"}, {"receipt.2", "2"}, {"receipt.3", "3"}}},
        {"an unclosed last field is none", 6, M::MP550T, "a;b;1;2", {{"receipt.1", "1"}}},
        {"empty shows 0 on the service type page",
         10,
         M::MP5043,
         "1;1;;5;",
         {{"service-type.1", "0"}, {"service-type.2", "5"}}},
        {"empty shows 0 on the port page", 16, M::NeonW, "1;1;3;;", {{"ports.1", "3"}, {"ports.2", "0"}}},
        {"empty stays empty on the register page", 5, M::MP550T, "1;1;;7;", {{"register.1", ""}, {"register.2", "7"}}},
        {"fields are not trimmed", 21, M::NeonW, "1;1; 10.0.0.1 ;", {{"ethernet.1", " 10.0.0.1 "}}},
        {"register page, MP-50.43: eleven edits", 5, M::MP5043, thirteen, Lettered("register", 11)},
        {"register page, Neon: twelve with Edit24", 5, M::Neon, thirteen, Lettered("register", 12)},
        {"register page, MP-550T: all thirteen", 5, M::MP550T, thirteen, Lettered("register", 13)},
        // Neon-W writes eight register fields but reads like the MP-50 family.
        {"register page, Neon-W: eleven edits", 5, M::NeonW, thirteen, Lettered("register", 11)},
        {"service page reads Edit37 for the MP-50 Junior only", 7, M::MP50Junior, "1;1;a;b;c;d;e;f;g;h;i;j;k;l;",
         Lettered("service", 12)},
        {"service page, Neon-W: eleven", 7, M::NeonW, "1;1;a;b;c;d;e;f;g;h;i;j;k;l;", Lettered("service", 11)},
    };
    for (const auto& c : cases) {
        const PageTable* table = FindPageTable(PageNumbered(c.page), c.model);
        // The assertion must stay fatal, because the next line dereferences the table.
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(Edits(SplitParameterAnswer(*table, c.answer)), c.edits) << c.what;
    }
}

// A surplus field does not by itself make an answer malformed. The third operator field is dropped
// quietly for the MP-50.43, while a fourth one for the MP-550T sets the flag. In both cases the
// cells before it are still delivered, which is why cells and flag are stated separately in each
// case.
TEST(AnswerSplit, PutsGridFieldsIntoTheirColumns) {
    struct Case {
        const char* what;
        int page;
        M model;
        std::string answer;
        Fields cells;
        bool malformed;
    };
    const Case cases[] = {
        {"operators with a fourth field", 1, M::MP550T, "1;1;p;n;1;x;", {"p", "n", "1"}, true},
        {"operators, MP-50.43 grid has two columns", 1, M::MP5043, "1;1;n;p;1;", {"n", "p"}, false},
        {"payment types, six fields", 2, M::Neon, "1;1;1;0;a;0;0;extra;", {"1", "0", "a", "0", "0"}, true},
        {"barcode parameters: empty shows 0", 23, M::MP550T, "a;b;;7;", {"0", "7"}, false},
        {"departments: empty stays empty", 3, M::MP550T, "a;b;;", {""}, false},
        {"goods, MP-550T: an eleventh field has no column and is dropped",
         0,
         M::MP550T,
         "1;1;c;n;1.00;2.000;1;2;3;4;5;b;b2;;;",
         {"c", "n", "1.00", "2.000", "1", "2", "3", "4", "5", "b"},
         false},
        {"goods, MP-50.43: eleven fields, the two trailing ones unused",
         0,
         M::MP5043,
         "1;1;c;n;1.00;2.000;1;2;3;4;5;b;b2;;;",
         {"c", "n", "1.00", "2.000", "1", "2", "3", "4", "5", "b", "b2"},
         false},
        {"departments: a second field among the first eleven", 3, M::NeonW, "1;1;d;x;", {"d"}, true},
        {"Neon-W header: two columns", 4, M::NeonW, "1;1;0;text;", {"0", "text"}, false},
        {"no fields", 17, M::Neon, "1;1;", {}, false},
    };
    for (const auto& c : cases) {
        const PageTable* table = FindPageTable(PageNumbered(c.page), c.model);
        ASSERT_NE(table, nullptr) << c.what;
        const GridAnswer answer = SplitGridAnswer(*table, c.answer);
        EXPECT_EQ(answer.cells, c.cells) << c.what;
        EXPECT_EQ(answer.malformed, c.malformed) << c.what;
    }
}

TEST(AnswerSplit, FieldsAfterTheEleventhAreNeverLookedAt) {
    // A long goods answer is used up to its eleventh field and never refused for its length.
    std::string answer = "1;1;";
    // Each value is its own place after the two leading fields, so the text of the last cell tells
    // which field was used last: "11" for the MP-50.43, "10" for the Neon.
    for (int k = 1; k <= 20; ++k) answer += std::to_string(k) + ";";
    for (M model : {M::MP5043, M::Neon}) {
        const PageTable* goods = FindPageTable(tables::Page::Goods, model);
        ASSERT_NE(goods, nullptr);
        const GridAnswer split = SplitGridAnswer(*goods, answer);
        EXPECT_FALSE(split.malformed);
        // Fatal, so that back() is not called on an empty vector if the split gives no cells.
        ASSERT_EQ(split.cells.size(), model == M::MP5043 ? 11u : 10u);
        EXPECT_EQ(split.cells.back(), model == M::MP5043 ? "11" : "10");
    }
}

// A sample row for a page: every column the layout takes holds a value that the layout sends
// unchanged (short texts, formatted numbers, one-character flags).
std::vector<std::string> SampleRow(const PageTable& table) {
    // Indexes 0 to 11 cover the widest grid tested here, the eleven goods columns of the MP-50.43.
    // A layout with a column 12 would need a longer row, since the indexing below is unchecked.
    std::vector<std::string> row(12);
    for (const GridField& field : table.fields) {
        if (field.column == 0) continue;
        std::string& cell = row[static_cast<std::size_t>(field.column)];
        switch (field.rule) {
            // Already in the form the record uses, two decimals for a price and three for a
            // quantity. A value such as "12.5" would come back as "12.50" and fail the comparison.
            case FieldRule::Price: cell = "12.50"; break;
            case FieldRule::Quantity: cell = "0.125"; break;
            // A field of width 1 gets a single character, so that nothing is cut. Wider fields get
            // a text naming their column, such as "t2", so two swapped columns would show up as a
            // mismatch.
            default: cell = field.width == 1 ? "1" : "t" + std::to_string(field.column); break;
        }
    }
    return row;
}

TEST(AnswerSplit, EveryGridRecordReadsBackIntoItsCells) {
    for (const PageInfo& info : Pages()) {
        const Page page = info.page;
        for (int m = 0; m < kModelCount; ++m) {
            const PageTable* table = FindPageTable(page, static_cast<M>(m));
            if (table == nullptr || table->kind != PageKind::Grid) continue;
            const std::vector<std::string> row = SampleRow(*table);
            const RecordResult record = BuildGridRecord(page, table->model, row, 3, 3);
            ASSERT_TRUE(record.Ok()) << "page " << page << ", model " << m;

            // The record holds only its own fields, so two are put in front for the split to pass
            // over. Their values do not matter to the result.
            const GridAnswer answer = SplitGridAnswer(*table, "7;3;" + record.text);
            EXPECT_FALSE(answer.malformed) << "page " << page << ", model " << m;
            // Column 0 is left out because the split gives no cell for it, and gridColumns counts
            // it, so gridColumns - 1 cells are expected. A column that no field of the layout
            // fills is expected back empty.
            const std::vector<std::string> expected(row.begin() + 1, row.begin() + table->gridColumns);
            EXPECT_EQ(answer.cells, expected) << "page " << page << ", model " << m;
        }
    }
}

TEST(AnswerSplit, EveryParameterRecordReadsBackIntoItsEdits) {
    // What a write sends from an edit, a read puts back into the same edit; the read and write
    // lists may differ in length (Neon-W's register page, the empty twelfth service field) but
    // never in order.
    for (const PageInfo& info : Pages()) {
        const Page page = info.page;
        for (int m = 0; m < kModelCount; ++m) {
            const PageTable* table = FindPageTable(page, static_cast<M>(m));
            if (table == nullptr || table->kind != PageKind::Parameters) continue;
            // Each field holds its place in the record ("register.12" holds "12").
            const auto ownPlace = [](std::string_view field) { return field.substr(field.find('.') + 1); };
            // The lambda serves as the reader of edits: for "register.12" the dot is at 8, so the
            // text from 9 on, "12", is sent as the value.
            const RecordResult record = BuildParameterRecord(*table, ownPlace);
            ASSERT_TRUE(record.Ok()) << "page " << page << ", model " << m;

            const std::vector<EditValue> values = SplitParameterAnswer(*table, "1;1;" + record.text);
            // Only the places that both lists have can be compared. For the Neon-W register page
            // that is eight, the number written, although eleven are read.
            const std::size_t both = std::min(table->writtenFields.size(), table->readFields.size());
            // Fatal, because the loop below indexes values up to this count. The split may give
            // more values than that, and those are not compared.
            ASSERT_GE(values.size(), both) << "page " << page << ", model " << m;
            for (std::size_t k = 0; k < both; ++k) {
                if (table->writtenFields[k].empty()) continue;  // a field always sent empty
                // The value carries the place it was written from and the edit name the place it
                // was read into, so a shift by one would show "register.3" holding "2".
                EXPECT_EQ(ownPlace(values[k].edit), values[k].text) << "page " << page << ", model " << m;
            }
        }
    }
}

}  // namespace
}  // namespace orvanta::tables
