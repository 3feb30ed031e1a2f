// Clearing grid tables against the simulated register: the default records, the operator
// password, and a refused record passed over without the prompt.
#include <gtest/gtest.h>

#include "text/cp1251_literal.h"
#include "transfer_harness.h"
#include "catalog/texts.h"

namespace orvanta::transfer {
namespace {

using namespace text::literals;
using namespace testing;

// A clear of payment types starts at record 2, so record 1 stays as it was, here never stored. The
// four default records 2 to 5 follow one overwrite question and end in a single notice.
TEST(Clear, WritesTheDefaultPaymentTypesButNeverRecordOne) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::PaymentTypes;
    const Outcome outcome = bench.Clear();

    EXPECT_EQ(outcome.status, Status::TableDone);
    EXPECT_EQ(bench.Stored(9, 1), std::nullopt);
    EXPECT_EQ(bench.Stored(9, 2), std::string("1;1;Чек;0;0;"_cp1251));
    EXPECT_EQ(bench.Stored(9, 5), std::string("1;1;Переказ;0;0;"_cp1251));
    EXPECT_EQ(bench.sink.questions, Calls{OverwriteQuestion("Типы оплат")});
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunGridDone.source)});
    EXPECT_EQ(bench.sink.notices[0].caption, catalog::kRunCaption.source);
    // The clear's progress bar counts records: its maximum is the last one, and it starts before the first.
    EXPECT_EQ(bench.view.starts[0].progressMaximum, 5);
    // The position starts at 1, one before record 2, and the last step brings it to 5, equal to
    // the maximum, so the bar ends full.
    EXPECT_EQ(bench.view.starts[0].progressPosition, 1);
    EXPECT_EQ(bench.view.steps.back().progressPosition, 5);
    EXPECT_EQ(bench.view.CursorTexts(), (Calls{"00002", "00003", "00004", "00005"}));
}

// The password setting becomes the first field of each operator record, and the record number is
// appended to the default name. Records 1 and 20 are the two ends of the MP-550T range.
TEST(Clear, OperatorsGetThePasswordSetting) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::Operators;
    bench.Clear("12345678");
    EXPECT_EQ(bench.Stored(3, 1), std::string("12345678;Оператор1;0;"_cp1251));
    EXPECT_EQ(bench.Stored(3, 20), std::string("12345678;Оператор20;0;"_cp1251));
}

class ClearPasswordTest : public ::testing::TestWithParam<const char*> {};

// The password is checked first: a bad one ends the clear before the overwrite question is asked
// and before a byte reaches the line.
TEST_P(ClearPasswordTest, BadPasswordIsRefusedBeforeAnythingIsSent) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::Operators;
    const Outcome outcome = bench.Clear(GetParam());
    EXPECT_EQ(outcome.status, Status::BadPassword);
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunBadPassword.source)});
    EXPECT_TRUE(bench.sink.questions.empty());
    EXPECT_TRUE(bench.line.wire.empty());
}

// Eight digits are accepted in the test above and nine are refused here. A leading space and a
// minus sign are refused too, so the text must be digits throughout, not merely something that
// parses as a number.
INSTANTIATE_TEST_SUITE_P(Cases, ClearPasswordTest, ::testing::Values("", "12a4", "123456789", " 1234", "-1"));

// Default department records hold no password, so the same kind of text that stops an operators
// clear is not even looked at here.
TEST(Clear, PasswordMattersOnlyWhereItIsUsed) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::Departments;
    EXPECT_EQ(bench.Clear("not digits").status, Status::TableDone);
}

TEST(Clear, RefusedRecordIsPassedOverWithoutThePrompt) {
    // The simulated register refuses record 3 of table 10 and takes the others.
    Bench bench(M::MP550T, {{10, 3}});
    bench.run.page = tables::Page::Departments;
    const Outcome outcome = bench.Clear();

    // Ten attempts have nine pauses between them, 9 x 1000 = 9000 ms; there is no pause after the
    // last attempt.
    EXPECT_EQ(bench.log.Count("W10;3 t0"), 10);
    EXPECT_EQ(bench.log.Count("pause 1000"), 9);
    EXPECT_EQ(bench.platform.sleptMs, 9000);
    EXPECT_TRUE(bench.prompt.asked.empty());
    EXPECT_EQ(bench.log.Count("reopen"), 0);
    EXPECT_EQ(bench.Stored(10, 3), std::nullopt);
    // The clear goes on after giving up: record 4 is stored, and the 20 departments come out as 19
    // done and 1 given up.
    EXPECT_EQ(bench.Stored(10, 4), std::string("Відділ 4"_cp1251));
    EXPECT_EQ(outcome.status, Status::ClearIncomplete);
    EXPECT_EQ(outcome.recordsGivenUp, 1);
    EXPECT_EQ(outcome.recordsDone, 19);
    EXPECT_EQ(outcome.recordsSkipped, std::vector<int>{3});
    // The end says how many records the register did not take instead of "успешно", and which.
    EXPECT_EQ(bench.sink.Texts(), Calls{"Операция завершена, но ЭККА не принял записей: 1. Эти записи не очищены.\n"
                                        "Пропущено записей: 1 (3)"});
    EXPECT_EQ(bench.sink.notices.back().status, Status::ClearIncomplete);
}

// The stop flag must be reset when a clear begins; left set, it would end this one before its
// first record. Record 12 is the last of the header table, so finding it stored shows the clear
// ran to its end.
TEST(Clear, StopLeftByAnEarlierTransferDoesNotEndIt) {
    Bench bench(M::MP550T);
    bench.flags.StopRequested = true;
    bench.run.page = tables::Page::HeaderTexts;
    EXPECT_EQ(bench.Clear().status, Status::TableDone);
    EXPECT_EQ(bench.Stored(6, 12), ";");
}

TEST(Clear, StopEndsItBeforeTheNextRecord) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::Departments;
    // The stop comes from inside the view's pump callback, while the clear is running. Record 1
    // has already gone out by the second pump, so it counts as done, and record 2 is never sent.
    bench.view.onPump = [&](int pump) {
        if (pump == 2) bench.engine.Stop();
    };
    const Outcome outcome = bench.Clear();
    EXPECT_EQ(bench.log.Distinct(), (Calls{"W10;1 t0", "stop"}));
    EXPECT_EQ(outcome.status, Status::TableStopped);
    EXPECT_EQ(outcome.firstRecordDone, 1);
    EXPECT_EQ(outcome.lastRecordDone, 1);
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunStopped.source) + "\nОчищено в ЭККА записей: 1 (1)"});
    // The flag is down again once the clear has returned.
    EXPECT_FALSE(bench.flags.StopRequested);
}

// Payment types are not translated when written, so this page shows the rule peculiar to a clear.
// The t1 in the log marks a translated request, where the other tests log t0. The records end at
// 4, the MP-50.43's clear range.
TEST(Clear, DosEncodingTranslatesEveryPageOfTheMp5043) {
    Bench bench(M::MP5043);
    bench.run.page = tables::Page::PaymentTypes;
    bench.run.dosEncoding = true;
    bench.Clear();
    EXPECT_EQ(bench.log.Distinct(), (Calls{"W9;2 t1", "W9;3 t1", "W9;4 t1"}));
}

}  // namespace
}  // namespace orvanta::transfer
