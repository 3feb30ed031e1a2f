// Parameter pages into RecordText: the edits each model sends, trimming, and the length limit.
#include "orvanta/tables.h"

#include <gtest/gtest.h>

#include <string>
#include "support/page_kinds.h"

namespace orvanta::tables {
namespace {

using M = DeviceModel;
using testing::PageNumbered;

// Every field holding its own place in the record ("register.12" holds "12"), so a record shows
// which fields it took and in what order.
std::string_view OwnNumber(std::string_view field) { return field.substr(field.find('.') + 1); }

TEST(ParameterRecord, PortPageExampleTrimsEveryField) {
    const EditTexts edits = {
        {"ports.1", " 0"}, {"ports.2", "1 "}, {"ports.3", "0"}, {"ports.4", "5"}, {"ports.5", "1"},
        {"ports.6", "0"},  {"ports.7", ""},   {"ports.8", "0"}, {"ports.9", "3"},
    };
    const RecordResult result = BuildParameterRecord(tables::Page::Ports, M::NeonW, edits);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.text, "0;1;0;5;1;0;;0;3;");
}

TEST(ParameterRecord, SendsTheEditsOfTheModel) {
    struct Case {
        int page;
        M model;
        std::string expected;
    };
    const Case cases[] = {
        // Register parameters: fields of other models are not sent, whatever they hold.
        {5, M::MP550T, "1;2;3;4;5;6;7;8;9;10;11;12;13;"},
        {5, M::MP50Junior, "1;2;3;4;5;6;7;8;9;10;11;"},
        {5, M::Neon, "1;2;3;4;5;6;7;8;9;10;11;12;"},
        {5, M::MP5043, "1;2;3;4;5;6;7;8;9;10;11;"},
        {5, M::NeonW, "1;2;3;4;5;6;7;8;"},
        // Service parameters: eleven fields, the twelfth for the MP-50 Junior, an empty twelfth
        // field for the models whose register has none.
        {7, M::MP550T, "1;2;3;4;5;6;7;8;9;10;11;"},
        {7, M::Neon, "1;2;3;4;5;6;7;8;9;10;11;"},
        {7, M::MP50Junior, "1;2;3;4;5;6;7;8;9;10;11;12;"},
        {7, M::MP5043, "1;2;3;4;5;6;7;8;9;10;11;;"},
        {7, M::NeonW, "1;2;3;4;5;6;7;8;9;10;11;;"},
        {6, M::MP550T, "1;2;3;4;5;6;7;8;"},
        {11, M::MP5043, "1;2;3;4;5;6;7;8;"},
        {13, M::MP5043, "1;2;3;4;5;6;7;8;9;10;"},
        {21, M::NeonW, "1;2;3;"},
    };
    for (const auto& c : cases) {
        const RecordResult result = BuildParameterRecord(PageNumbered(c.page), c.model, OwnNumber);
        ASSERT_TRUE(result.Ok()) << c.page << " " << ModelName(c.model);
        EXPECT_EQ(result.text, c.expected) << c.page << " " << ModelName(c.model);
    }
}

TEST(ParameterRecord, TrimsControlCodesAtBothEndsOnly) {
    struct Case {
        std::string edit;
        std::string field;
    };
    const Case cases[] = {
        {"   ", ""},
        {"\t7\r\n", "7"},
        {std::string("\0 5\x1F", 4), "5"},
        {" a b ", "a b"},
        {"\xA0"
         "1\xA0",
         "\xA0"
         "1\xA0"},  // the no-break space of Windows-1251 is text, not a blank
        {"1;2", "1;2"},
    };
    for (const auto& c : cases) {
        const RecordResult result =
            BuildParameterRecord(tables::Page::Ethernet, M::NeonW, EditTexts{{"ethernet.1", c.edit}});
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.text, c.field + ";;;");
    }
}

TEST(ParameterRecord, HintWidthsAreNotEnforced) {
    const std::string operatorId(30, 'o');
    const RecordResult result = BuildParameterRecord(tables::Page::Gprs, M::NeonW, EditTexts{{"gprs.2", operatorId}});
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.text, ";" + operatorId + ";;;;");
}

TEST(ParameterRecord, RefusesARecordTooLongForOneRequest) {
    // "W16;1;" is 6 bytes and the other four fields add 5 separators: 185 bytes of text just fit.
    const RecordResult fits =
        BuildParameterRecord(tables::Page::Gprs, M::NeonW, EditTexts{{"gprs.2", std::string(185, 'x')}});
    ASSERT_TRUE(fits.Ok());
    EXPECT_EQ(fits.text.size() + 6, 196u);

    const RecordResult tooLong =
        BuildParameterRecord(tables::Page::Gprs, M::NeonW, EditTexts{{"gprs.2", std::string(186, 'x')}});
    ASSERT_FALSE(tooLong.Ok());
    EXPECT_EQ(tooLong.error->kind, RecordError::Kind::TooLong);
    EXPECT_EQ(DescribeRecordError(*tooLong.error, ""), "Запись не помещается в запрос к ЭККА (длиннее 196 символов)");
}

TEST(ParameterRecord, NoRecordForAPageWithoutEdits) {
    for (const Page page : {Page::Goods, Page::Logo, Page::Spare, Page::Reports, Page::Barcodes}) {
        const RecordResult result = BuildParameterRecord(page, M::MP550T, OwnNumber);
        ASSERT_FALSE(result.Ok()) << page;
        EXPECT_EQ(result.error->kind, RecordError::Kind::NoTable);
    }
}

}  // namespace
}  // namespace orvanta::tables
