// The default records a clear writes, against their stated texts.
#include "orvanta/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251_literal.h"
#include "support/page_kinds.h"

namespace orvanta::tables {
namespace {

using namespace text::literals;
using M = DeviceModel;
using testing::PageNumbered;

struct DefaultCase {
    int page;
    M model;
    int record;
    std::string_view expected;
};

TEST(DefaultRecords, EveryStatedTextOfEveryModel) {
    const DefaultCase cases[] = {
        {0, M::MP550T, 1, "1;Товар1;0.00;0.000;1;1;1;1;0;0;"_cp1251},
        {0, M::MP50Junior, 20, "20;Товар20;0.00;0.000;1;1;1;1;0;0;"_cp1251},
        {0, M::Neon, 21, "0; ;0.00;0.000;1;1;1;1;0;0;"},
        {0, M::NeonW, 10000, "0; ;0.00;0.000;1;1;1;1;0;0;"},
        {0, M::MP50Junior, 5000, "0; ;0.00;0.000;1;1;1;1;0;0;"},
        {0, M::MP5043, 1, "1;Товар1;0.00;0.000;1;1;1;1;0;0;0;"_cp1251},
        {0, M::MP5043, 5840, "0; ;0.00;0.000;1;1;1;1;0;0;0;"},

        {1, M::MP550T, 1, "0000;Оператор1;0;"_cp1251},
        {1, M::NeonW, 30, "0000;Оператор30;0;"_cp1251},
        {1, M::MP5043, 7, "Оператор7;0000;"_cp1251},

        {2, M::MP550T, 2, "1;1;Чек;0;0;"_cp1251},
        {2, M::Neon, 3, "1;1;Кредит;0;0;"_cp1251},
        {2, M::MP5043, 4, "1;1;Картка;0;0;"_cp1251},
        {2, M::NeonW, 5, "1;1;Переказ;0;0;"_cp1251},

        {3, M::MP550T, 7, "Відділ 7"_cp1251},
        {3, M::NeonW, 99, "Відділ 99"_cp1251},

        {4, M::MP550T, 1, "            Україна;"_cp1251},
        {4, M::MP50Junior, 2, "            м.Київ;"_cp1251},
        {4, M::MP550T, 3, "            МР-550Т;"_cp1251},
        {4, M::MP50Junior, 3, "         MP-50 Junior;"},
        {4, M::Neon, 3, "                 Neon;"},
        {4, M::MP5043, 3, "        Datecs MP-50.43;"},
        {4, M::Neon, 4, ";"},
        {4, M::MP550T, 12, ";"},
        {12, M::MP5043, 1, "            Україна;"_cp1251},
        {12, M::MP5043, 3, "        Datecs MP-50.43;"},
        {12, M::MP5043, 14, ";"},

        {4, M::NeonW, 1, "0;            Україна;"_cp1251},
        {4, M::NeonW, 2, "0;             м.Київ;"_cp1251},
        {4, M::NeonW, 3, "0;             Neon-W;"},
        {4, M::NeonW, 4, "0;;"},
        {4, M::NeonW, 20, "0;;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultRecordText(PageNumbered(c.page), c.model, c.record, kDefaultClearPassword), c.expected)
            << "page " << c.page << ", " << ModelName(c.model) << ", record " << c.record;
    }
}

TEST(DefaultRecords, TheMp550TSampleNameIsCyrillic) {
    // "МР-550Т" is spelled with the Cyrillic letters М, Р and Т, not the Latin M, P and T.
    EXPECT_EQ(DefaultRecordText(tables::Page::HeaderTexts, M::MP550T, 3, kDefaultClearPassword),
              std::string(12, ' ') + "\xCC\xD0-550\xD2;");
}

TEST(DefaultRecords, OperatorPasswordComesFromTheCaller) {
    EXPECT_EQ(DefaultRecordText(tables::Page::Operators, M::Neon, 2, "12345678"), "12345678;Оператор2;0;"_cp1251);
    EXPECT_EQ(DefaultRecordText(tables::Page::Operators, M::MP5043, 2, "4321"), "Оператор2;4321;"_cp1251);
    // The operators layout keeps 8 characters of a password; a clear sends no more.
    EXPECT_EQ(DefaultRecordText(tables::Page::Operators, M::NeonW, 1, "123456789"), "12345678;Оператор1;0;"_cp1251);
}

TEST(DefaultRecords, NoneWhereNothingIsCleared) {
    const DefaultCase cases[] = {
        {2, M::MP550T, 1, {}},  // the first payment type is never written
        {2, M::MP550T, 6, {}},  {0, M::MP550T, 0, {}}, {5, M::MP550T, 1, {}},  // a parameter page
        {15, M::Neon, 1, {}},                                                  // a grid page without defaults
        {12, M::NeonW, 1, {}},  // the MP-50.43 header page has no Neon-W lines
        {22, M::MP550T, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultRecordText(PageNumbered(c.page), c.model, c.record, kDefaultClearPassword), std::nullopt)
            << "page " << c.page << ", record " << c.record;
    }
}

TEST(DefaultRecords, EveryRecordOfEveryClearHasAText) {
    // A clear walks the page's clear range and must find a default record at every step, and each
    // must fit one request.
    for (const PageInfo& info : Pages()) {
        const Page page = info.page;
        for (int m = 0; m < kModelCount; ++m) {
            const PageTable* table = FindPageTable(page, static_cast<M>(m));
            if (table == nullptr || !table->cleared) continue;
            for (int record = table->cleared->first; record <= table->cleared->last; ++record) {
                const auto text = DefaultRecordText(page, table->model, record, kDefaultClearPassword);
                ASSERT_TRUE(text.has_value()) << "page " << page << ", model " << m << ", record " << record;
                ASSERT_TRUE(FitsOneRequest(table->table, record, *text));
            }
        }
    }
}

}  // namespace
}  // namespace orvanta::tables
