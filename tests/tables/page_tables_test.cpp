// What the page tables say about records and translation, through the situations a transfer
// meets: which records a write, read or clear goes over, and when the link translates.
#include "orvanta/tables.h"

#include <gtest/gtest.h>

#include "support/page_kinds.h"

namespace orvanta::tables {
namespace {

using M = DeviceModel;
using testing::KindOfPage;
using testing::PageNumbered;

// Each page is looked up with every model, because a table is found by page and model together and
// one stray entry would be enough to give such a page a table.
TEST(PageTables, PagesWithoutATableHaveNone) {
    for (const Page page : {Page::Logo, Page::Spare, Page::Reports}) {
        EXPECT_EQ(KindOfPage(page), PageKind::None) << page;
        for (int m = 0; m < kModelCount; ++m) EXPECT_EQ(FindPageTable(page, static_cast<M>(m)), nullptr);
    }
    // A number outside the pages names no page, so no table can be asked of it.
    for (int index : {-1, 24}) {
        // The numbers -1 and 24 lie just outside the page numbers on either side, so an off-by-one
        // in the bounds check shows here. PageAt answers with an empty optional, so a bad number
        // never becomes a Page.
        EXPECT_EQ(KindOfPage(index), PageKind::None) << index;
        EXPECT_FALSE(PageAt(index).has_value()) << index;
    }
    // Goods has a table for each model below kModelCount, so the null here comes from the model
    // number alone: the lookup has to check both of its arguments.
    EXPECT_EQ(FindPageTable(tables::Page::Goods, static_cast<M>(5)), nullptr);
}

// A table that is found must also carry the page, model and kind it was asked for, so an entry
// filed under the wrong page or model fails even though the lookup gives something.
TEST(PageTables, EveryTablePageHasOneForEveryModel) {
    for (const PageInfo& info : Pages()) {
        const Page page = info.page;
        for (int m = 0; m < kModelCount; ++m) {
            const PageTable* table = FindPageTable(page, static_cast<M>(m));
            // The lookup comes before this skip, so FindPageTable is also called for pages without
            // a table and must answer null for them.
            if (KindOfPage(page) == PageKind::None) continue;
            ASSERT_NE(table, nullptr) << page;
            EXPECT_EQ(table->page, page);
            EXPECT_EQ(static_cast<int>(table->model), m);
            EXPECT_EQ(table->kind, KindOfPage(page));
        }
    }
}

// One expected range. The page number and the register's table number are separate things: page 1
// is table 2 for the MP-50.43 but table 3 for Neon-W. Both first and last belong to the range.
struct RangeCase {
    const char* what;
    int page;
    M model;
    Transfer transfer;
    int table;
    int first;
    int last;
};

// The range depends on page, model and transfer together. Payment types are read from record 1 but
// written and cleared from record 2, and the end moves too: for the MP-50.43 a write goes up to
// record 5 while a clear ends at 4, and for Neon a write ends at 4.
TEST(PageTables, RecordsEachTransferGoesOver) {
    const RangeCase cases[] = {
        {"payment types written for Neon", 2, M::Neon, Transfer::Write, 9, 2, 4},
        {"payment types written for the MP-50.43", 2, M::MP5043, Transfer::Write, 9, 2, 5},
        {"payment types read, record 1 included", 2, M::Neon, Transfer::Read, 9, 1, 5},
        {"payment types cleared for the MP-50.43", 2, M::MP5043, Transfer::Clear, 9, 2, 4},
        {"payment types cleared for Neon-W", 2, M::NeonW, Transfer::Clear, 9, 2, 5},
        {"goods of the MP-50 Junior", 0, M::MP50Junior, Transfer::Clear, 0, 1, 5000},
        {"goods of the MP-50.43", 0, M::MP5043, Transfer::Read, 0, 1, 5840},
        {"operators of the MP-50.43 live in table 2", 1, M::MP5043, Transfer::Read, 2, 1, 30},
        {"operators of Neon-W", 1, M::NeonW, Transfer::Write, 3, 1, 30},
        {"operators of the MP-550T", 1, M::MP550T, Transfer::Write, 3, 1, 20},
        {"departments of Neon-W", 3, M::NeonW, Transfer::Clear, 10, 1, 99},
        {"MP-550T header: twelve records though seven rows show", 4, M::MP550T, Transfer::Write, 6, 1, 12},
        {"Neon-W header", 4, M::NeonW, Transfer::Clear, 6, 1, 20},
        {"MP-50.43 header page", 12, M::MP5043, Transfer::Clear, 6, 1, 14},
        {"register parameters", 5, M::NeonW, Transfer::Write, 2, 1, 1},
        {"MP-50.43 service parameters", 13, M::MP5043, Transfer::Read, 15, 1, 1},
        {"acquirer of Neon-W, the same table number", 19, M::NeonW, Transfer::Read, 15, 1, 1},
    };
    for (const auto& c : cases) {
        const PageTable* table = FindPageTable(PageNumbered(c.page), c.model);
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(table->table, c.table) << c.what;
        const RecordRange range = table->Records(c.transfer);
        EXPECT_EQ(range.first, c.first) << c.what;
        EXPECT_EQ(range.last, c.last) << c.what;
    }
}

// A page without default records has no cleared range, and Records then gives a range of Count 0
// for a clear, so a loop over it touches nothing.
TEST(PageTables, OnlyGridPagesWithDefaultsCanBeCleared) {
    for (const Page page :
         {Page::WeightBarcodes, Page::Refunds, Page::Barcodes, Page::RegisterParameters, Page::Ports}) {
        const PageTable* table = FindPageTable(page, M::NeonW);
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->cleared.has_value()) << page;
        EXPECT_EQ(table->Records(Transfer::Clear).Count(), 0) << page;
    }
    // The same page can be cleared for one model and not for another: the MP-50.43 header page has
    // a clear range for its own model, but none when asked for Neon-W.
    EXPECT_FALSE(FindPageTable(tables::Page::HeaderTextsMP5043, M::NeonW)->cleared.has_value());
}

// For a write or read, the model, the DOS setting and the page must all agree. A clear drops the
// page condition: page 2 of the MP-50.43 is written untranslated but cleared translated. Without
// the DOS setting, or for another model, a clear is not translated either.
TEST(PageTables, TranslationOnlyForTheMp5043WithDosEncoding) {
    struct Case {
        int page;
        M model;
        Transfer transfer;
        bool dos;
        bool translates;
    };
    const Case cases[] = {
        {0, M::MP5043, Transfer::Write, true, true},
        {1, M::MP5043, Transfer::Read, true, true},
        {12, M::MP5043, Transfer::Write, true, true},
        {23, M::MP5043, Transfer::Read, true, true},
        {0, M::MP5043, Transfer::Write, false, false},
        {0, M::MP550T, Transfer::Write, true, false},
        {2, M::MP5043, Transfer::Write, true, false},
        {4, M::MP5043, Transfer::Read, true, false},
        {15, M::MP5043, Transfer::Write, true, false},
        // A clear translates every page it clears.
        {2, M::MP5043, Transfer::Clear, true, true},
        {3, M::MP5043, Transfer::Clear, true, true},
        {4, M::MP5043, Transfer::Clear, true, true},
        {3, M::MP5043, Transfer::Clear, false, false},
        {3, M::Neon, Transfer::Clear, true, false},
        // Parameter pages never.
        {10, M::MP5043, Transfer::Write, true, false},
        {13, M::MP5043, Transfer::Read, true, false},
    };
    for (const auto& c : cases) {
        const PageTable* table = FindPageTable(PageNumbered(c.page), c.model);
        ASSERT_NE(table, nullptr);
        // The page, model and transfer go into the message because the cases carry no description
        // of their own; the transfer shows as its number.
        EXPECT_EQ(Translates(*table, c.transfer, c.dos), c.translates)
            << "page " << c.page << ", " << ModelName(c.model) << ", transfer " << static_cast<int>(c.transfer);
    }
}

}  // namespace
}  // namespace orvanta::tables
