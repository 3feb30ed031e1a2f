// Parameter pages into RecordText: the edits each model sends, trimming, and the length limit.
#include "orvanta/tables.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::tables {
namespace {

using M = DeviceModel;

// Every edit of the window holding its own number ("Edit24" holds "24"), so a record shows which
// edits it took and in what order.
std::string_view OwnNumber(std::string_view edit) { return edit.substr(4); }

TEST(ParameterRecord, PortPageExampleTrimsEveryField) {
    const EditTexts edits = {
        {"Edit89", " 0"}, {"Edit90", "1 "}, {"Edit91", "0"}, {"Edit92", "5"}, {"Edit93", "1"},
        {"Edit94", "0"},  {"Edit95", ""},   {"Edit96", "0"}, {"Edit97", "3"},
    };
    const RecordResult result = BuildParameterRecord(16, M::NeonW, edits);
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
        // Register parameters: hidden edits of other models are not sent, whatever they hold.
        {5, M::MP550T, "5;6;7;8;9;10;11;12;13;14;19;24;35;"},
        {5, M::MP50Junior, "5;6;7;8;9;10;11;12;13;14;19;"},
        {5, M::Neon, "5;6;7;8;9;10;11;12;13;14;19;24;"},
        {5, M::MP5043, "5;6;7;8;9;10;11;12;13;14;19;"},
        {5, M::NeonW, "5;6;7;8;9;10;11;12;"},
        // Service parameters: eleven fields, Edit37 twelfth for the MP-50 Junior, an empty twelfth
        // field for the models that have no Edit37.
        {7, M::MP550T, "25;26;27;28;29;30;31;32;33;34;36;"},
        {7, M::Neon, "25;26;27;28;29;30;31;32;33;34;36;"},
        {7, M::MP50Junior, "25;26;27;28;29;30;31;32;33;34;36;37;"},
        {7, M::MP5043, "25;26;27;28;29;30;31;32;33;34;36;;"},
        {7, M::NeonW, "25;26;27;28;29;30;31;32;33;34;36;;"},
        // Pages whose edits skip numbers keep their own order.
        {6, M::MP550T, "15;16;17;18;20;21;22;23;"},
        {11, M::MP5043, "59;60;61;62;65;66;67;68;"},
        {13, M::MP5043, "71;72;73;74;75;77;78;79;80;81;"},
        {21, M::NeonW, "125;126;127;"},
    };
    for (const auto& c : cases) {
        const RecordResult result = BuildParameterRecord(c.page, c.model, OwnNumber);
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
        const RecordResult result = BuildParameterRecord(21, M::NeonW, EditTexts{{"Edit125", c.edit}});
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.text, c.field + ";;;");
    }
}

TEST(ParameterRecord, HintWidthsAreNotEnforced) {
    const std::string operatorId(30, 'o');
    const RecordResult result = BuildParameterRecord(20, M::NeonW, EditTexts{{"Edit117", operatorId}});
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.text, ";" + operatorId + ";;;;");
}

TEST(ParameterRecord, RefusesARecordTooLongForOneRequest) {
    // "W16;1;" is 6 bytes and the other four fields add 5 separators: 185 bytes of text just fit.
    const RecordResult fits = BuildParameterRecord(20, M::NeonW, EditTexts{{"Edit117", std::string(185, 'x')}});
    ASSERT_TRUE(fits.Ok());
    EXPECT_EQ(fits.text.size() + 6, 196u);

    const RecordResult tooLong = BuildParameterRecord(20, M::NeonW, EditTexts{{"Edit117", std::string(186, 'x')}});
    ASSERT_FALSE(tooLong.Ok());
    EXPECT_EQ(tooLong.error->kind, RecordError::Kind::TooLong);
    EXPECT_EQ(DescribeRecordError(*tooLong.error, ""), "Запись не помещается в запрос к ЭККА (длиннее 196 символов)");
}

TEST(ParameterRecord, NoRecordForAPageWithoutEdits) {
    for (int page : {0, 8, 9, 22, 23}) {
        const RecordResult result = BuildParameterRecord(page, M::MP550T, OwnNumber);
        ASSERT_FALSE(result.Ok()) << page;
        EXPECT_EQ(result.error->kind, RecordError::Kind::NoTable);
    }
}

}  // namespace
}  // namespace orvanta::tables
