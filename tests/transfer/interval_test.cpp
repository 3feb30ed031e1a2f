// The coding interval's checks, the rows and records a run goes over, and the texts a run shows.
#include <gtest/gtest.h>

#include "orvanta/transfer.h"
#include "catalog/texts.h"
#include "support/page_kinds.h"

namespace orvanta::transfer {
namespace {

using M = tables::DeviceModel;

// A refused interval says why, under the fixed words the window shows; an accepted one has no refusal.
void ExpectRefusalWords(const IntervalCheck& check, bool accepted, const char* what) {
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep the
    // code below from running on a wrong result.
    ASSERT_EQ(check.refusal.has_value(), !accepted) << what;
    if (!check.refusal) return;
    const std::string words = DescribeIntervalRefusal(*check.refusal);
    // Only the first line is compared; what follows the line break may differ from one refusal to
    // another. With no line break, find gives npos and substr takes the whole text.
    EXPECT_EQ(words.substr(0, words.find('\n')), catalog::kRunBadInterval.source) << what;
}

// The texts are the start row, the end row and the first record, kept as typed so that the parsing
// is tested along with the bounds.
struct IntervalCase {
    const char* what;
    IntervalTexts texts;
    bool accepted;
};

class WriteIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

// The result is checked twice: Ok must match the expectation, and a refusal must be present
// exactly when the interval is not accepted.
TEST_P(WriteIntervalTest, AcceptsOrRefuses) {
    const IntervalCase& c = GetParam();
    const IntervalCheck check = CheckWriteInterval(c.texts);
    EXPECT_EQ(check.Ok(), c.accepted) << c.what;
    ExpectRefusalWords(check, c.accepted, c.what);
}

// The last record is the first record plus end minus start, and may not pass 10000: rows 1 to 3
// from 9998 end at 9998 + 2 = 10000 and pass, while from 9999 they end at 10001 and are refused.
// One leading plus is allowed. A number too large for an int is refused rather than wrapped into
// range.
INSTANTIATE_TEST_SUITE_P(Cases, WriteIntervalTest,
                         ::testing::Values(IntervalCase{"rows 10 to 12 to records from 500", {"10", "12", "500"}, true},
                                           IntervalCase{"the last record exactly 10000", {"1", "3", "9998"}, true},
                                           IntervalCase{"the last record beyond 10000", {"1", "3", "9999"}, false},
                                           IntervalCase{"the whole table", {"1", "10000", "1"}, true},
                                           IntervalCase{"one row", {"7", "7", "7"}, true},
                                           IntervalCase{"end below start", {"5", "4", "1"}, false},
                                           IntervalCase{"first record left empty", {"1", "3", ""}, false},
                                           IntervalCase{"start 0", {"0", "3", "1"}, false},
                                           IntervalCase{"end 10001", {"1", "10001", "1"}, false},
                                           IntervalCase{"first record 10001", {"1", "1", "10001"}, false},
                                           IntervalCase{"a letter", {"1", "3a", "1"}, false},
                                           IntervalCase{"a space", {" 1", "3", "1"}, false},
                                           IntervalCase{"a decimal point", {"1", "3.0", "1"}, false},
                                           IntervalCase{"a plus sign", {"+1", "3", "1"}, true},
                                           IntervalCase{"a minus sign", {"-1", "3", "1"}, false},
                                           IntervalCase{"two signs", {"+-1", "3", "1"}, false},
                                           IntervalCase{"too large for an int", {"1", "99999999999", "1"}, false}));

// A read case also names the model, since the upper bound of a read is that model's count of goods
// records and not a fixed 10000.
struct ReadIntervalCase {
    const char* what;
    M model;
    IntervalTexts texts;
    bool accepted;
};

class ReadIntervalTest : public ::testing::TestWithParam<ReadIntervalCase> {};

TEST_P(ReadIntervalTest, AcceptsOrRefusesByTheModelsGoodsCount) {
    const ReadIntervalCase& c = GetParam();
    const IntervalCheck check = CheckReadInterval(c.texts, c.model);
    EXPECT_EQ(check.Ok(), c.accepted) << c.what;
    ExpectRefusalWords(check, c.accepted, c.what);
}

// With a limit of 5000, rows 1 to 5000 from record 2 are refused because 5000 - 2 = 4998 is less
// than 5000 - 1 = 4999. Unlike a write, a read accepts a start exactly one beyond the end as an
// empty range: 6 to 5 passes, 7 to 5 does not. The start must still lie within the model's limit,
// so 5001 to 5000 is refused for the MP-50 Junior although it holds no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntervalTest,
    ::testing::Values(
        ReadIntervalCase{"MP-50 Junior, rows 1 to 10 from record 100", M::MP50Junior, {"1", "10", "100"}, true},
        ReadIntervalCase{"MP-50 Junior, 5000 - 2 is less than 5000 - 1", M::MP50Junior, {"1", "5000", "2"}, false},
        ReadIntervalCase{"MP-50 Junior, record 5001", M::MP50Junior, {"5001", "5001", "1"}, false},
        ReadIntervalCase{"MP-50.43, its last goods record", M::MP5043, {"1", "1", "5840"}, true},
        ReadIntervalCase{"MP-50.43, beyond it", M::MP5043, {"1", "1", "5841"}, false},
        ReadIntervalCase{"MP-550T, end 10001", M::MP550T, {"1", "10001", "1"}, false},
        ReadIntervalCase{"start 0", M::MP550T, {"0", "5", "1"}, false},
        ReadIntervalCase{"first record left empty", M::MP550T, {"1", "5", ""}, false},
        ReadIntervalCase{"start one beyond the end: an empty range", M::MP550T, {"6", "5", "1"}, true},
        ReadIntervalCase{"empty range before the first record", M::MP50Junior, {"2", "1", "5000"}, true},
        ReadIntervalCase{"empty range past the model's last row", M::MP50Junior, {"5001", "5000", "1"}, false},
        ReadIntervalCase{"start two beyond the end", M::MP550T, {"7", "5", "1"}, false},
        ReadIntervalCase{"start far beyond the end", M::MP550T, {"9", "5", "1"}, false}));

TEST(WriteInterval, BoundIsTenThousandForEveryModel) {
    // A write over rows the MP-50 Junior's grid does not show is still accepted; those records fail
    // at the register, not at the check.
    EXPECT_TRUE(CheckWriteInterval({"1", "8000", "1"}).Ok());
    // The same texts fail as a read, because end row 8000 is beyond the 5000 goods records of this
    // model.
    EXPECT_FALSE(CheckReadInterval({"1", "8000", "1"}, M::MP50Junior).Ok());
}

// The interval is optional, as a run without one goes over the whole table. The expected values
// are first row, last row and first record, in that order.
struct RangeCase {
    const char* what;
    int page;
    M model;
    tables::Transfer transfer;
    std::optional<CodingInterval> interval;
    RunRange expected;
};

class PlanRangeTest : public ::testing::TestWithParam<RangeCase> {};

// PlanRange joins the table's own record range with the coding interval. The interval counts only
// for a write or read of the goods page; in the other cases the range comes from the table and the
// transfer.
TEST_P(PlanRangeTest, RowsAndFirstRecord) {
    const RangeCase& c = GetParam();
    const tables::PageTable* table = tables::FindPageTable(tables::testing::PageNumbered(c.page), c.model);
    // The table is dereferenced in the next call, so a failed lookup has to end the test here.
    ASSERT_NE(table, nullptr) << c.what;
    const RunRange range = PlanRange(*table, c.transfer, c.interval);
    EXPECT_EQ(range.firstRow, c.expected.firstRow) << c.what;
    EXPECT_EQ(range.lastRow, c.expected.lastRow) << c.what;
    EXPECT_EQ(range.firstRecord, c.expected.firstRecord) << c.what;
}

using T = tables::Transfer;
// Without an interval, each row goes to the record of the same number, so the first record equals
// the first row: payment types written for Neon give 2, 4, 2. An interval may shift them, as rows
// 10 to 12 going to records from 500. A clear takes the full 1 to 10000 of the MP-550T even when
// an interval is given.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRangeTest,
    ::testing::Values(
        RangeCase{"goods of the MP-50 Junior", 0, M::MP50Junior, T::Write, std::nullopt, {1, 5000, 1}},
        RangeCase{"goods over an interval", 0, M::MP550T, T::Write, CodingInterval{10, 12, 500}, {10, 12, 500}},
        RangeCase{"goods read over an interval", 0, M::MP50Junior, T::Read, CodingInterval{1, 10, 100}, {1, 10, 100}},
        RangeCase{
            "an interval is ignored off the goods page", 1, M::MP550T, T::Write, CodingInterval{2, 3, 9}, {1, 20, 1}},
        RangeCase{"payment types written for Neon", 2, M::Neon, T::Write, std::nullopt, {2, 4, 2}},
        RangeCase{"payment types read", 2, M::Neon, T::Read, std::nullopt, {1, 5, 1}},
        RangeCase{"operators of the MP-50.43", 1, M::MP5043, T::Read, std::nullopt, {1, 30, 1}},
        RangeCase{"departments cleared for Neon-W", 3, M::NeonW, T::Clear, std::nullopt, {1, 99, 1}},
        RangeCase{"a clear ignores the interval", 0, M::MP550T, T::Clear, CodingInterval{10, 12, 500}, {1, 10000, 1}}));

// A row's record is the first record plus its distance from the first row: row 12 gives 500 + (12
// - 10) = 502. Both ends count, so the range holds 12 - 10 + 1 = 3 rows.
TEST(RunRange, RowGoesToItsRecord) {
    const RunRange range{10, 12, 500};
    EXPECT_EQ(range.RecordOf(10), 500);
    EXPECT_EQ(range.RecordOf(12), 502);
    EXPECT_EQ(range.Count(), 3);
}

// Five digits is a minimum width, not a limit: 7 is filled up to 00007, while 123456 keeps all six
// digits instead of being cut.
TEST(RunTexts, RecordCursorIsFiveZeroFilledDigits) {
    EXPECT_EQ(FormatRecordCursor(7), "00007");
    EXPECT_EQ(FormatRecordCursor(500), "00500");
    EXPECT_EQ(FormatRecordCursor(10000), "10000");
    EXPECT_EQ(FormatRecordCursor(123456), "123456");
    EXPECT_EQ(FormatRecordCursor(0), "00000");
}

// The clear tests build their expected question with this same function, so they would follow a
// change of wording unnoticed; the literal here is what pins the text, odd spacing included.
TEST(RunTexts, OverwriteQuestionHasTwoSpacesAndASpacedQuestionMark) {
    EXPECT_EQ(OverwriteQuestion("Типы оплат"), "Таблица \"Типы оплат\"  в ЭККА будет перезаписана. Продолжить ?");
}

}  // namespace
}  // namespace orvanta::transfer
