// Grid and parameter page writes against the simulated register: what lands in the register, what
// the engineer is asked and shown, and what the prompt's answers do to the rest of the run.
#include <gtest/gtest.h>

#include "link/link_codes.h"
#include "support/page_kinds.h"
#include "link/frame.h"
#include "transfer_harness.h"
#include "catalog/texts.h"

namespace orvanta::transfer {
namespace {

using namespace testing;

// Neon's payment types: rows 2 to 4 are written as records 2 to 4 of table 9.
struct PaymentTypes {
    // Rows 1 and 5 hold full data on purpose: they lie just outside the written range, so a record
    // 1 or 5 in the register would show that the range had slipped. Row 3 mixes given and blank
    // cells to show how blanks are filled.
    PaymentTypes() {
        grid.SetRow(1, {"1", "1", "First", "0", "0"});
        grid.SetRow(2, {"1", "0", "Cash", "1", "0"});
        grid.SetRow(3, {"0", "", "Card", "", ""});
        grid.SetRow(4, {"1", "1", "Credit", "0", "1"});
        grid.SetRow(5, {"1", "1", "Fifth", "0", "0"});
    }
    // Record 3 as sent: each field ends with a semicolon, and the blank second, fourth and fifth
    // cells of row 3 go out as 0.
    static constexpr const char* kRecord3 = "0;0;Card;0;0;";
    // Data rows count from 1, so six rows leave room for rows 1 to 5 beside row 0.
    MemoryGrid grid{6, 6};
};

// Sets the page alone and hands back the same bench, so that a test can choose the page and call
// Write in one expression. The model comes from the Bench constructor.
Bench& OnPaymentTypes(Bench& bench) {
    bench.run.page = tables::Page::PaymentTypes;
    return bench;
}

TEST(GridWrite, RowsLandInTheRegisterWithProgress) {
    Bench bench(M::Neon);
    PaymentTypes page;
    const Outcome outcome = OnPaymentTypes(bench).Write({&page.grid});

    EXPECT_EQ(outcome.status, Status::TableDone);
    EXPECT_EQ(outcome.recordsDone, 3);
    EXPECT_EQ(bench.Stored(9, 1), std::nullopt);
    EXPECT_EQ(bench.Stored(9, 2), "1;0;Cash;1;0;");
    EXPECT_EQ(bench.Stored(9, 3), PaymentTypes::kRecord3);
    EXPECT_EQ(bench.Stored(9, 4), "1;1;Credit;0;1;");
    EXPECT_EQ(bench.Stored(9, 5), std::nullopt);

    // The overwrite question is asked once for the run, however many records follow.
    EXPECT_EQ(bench.sink.questions, Calls{OverwriteQuestion("Типы оплат")});
    ASSERT_EQ(bench.sink.notices.size(), 1u);
    EXPECT_EQ(bench.sink.notices[0].status, Status::TableDone);
    EXPECT_EQ(bench.sink.notices[0].text, catalog::kRunGridDone.source);
    EXPECT_EQ(bench.sink.notices[0].caption, catalog::kRunCaption.source);

    ASSERT_EQ(bench.view.starts.size(), 1u);
    // The maximum is the distance from the first record to the last, 4 - 2 = 2, not the count of
    // three. The last step below reports position 3, the number of records done.
    EXPECT_EQ(bench.view.starts[0].progressMaximum, 2);
    EXPECT_EQ(bench.view.starts[0].progressPosition, 0);
    // The cursor text is the record number padded to five digits, one for each record sent.
    EXPECT_EQ(bench.view.CursorTexts(), (Calls{"00002", "00003", "00004"}));
    EXPECT_EQ(bench.view.steps.back().progressPosition, 3);
    EXPECT_EQ(bench.engine.RecordCursor(), 0);
}

// The interval gives the first row, the last row and the first record, so row r goes to record 500
// + (r - 10): row 12 lands in record 502.
TEST(GridWrite, GoodsIntervalPutsRowsAtTheFirstRecord) {
    Bench bench(M::MP550T);
    MemoryGrid grid(10001, 11);
    // Nine cells: the blank quantity becomes 0.000, the missing tenth cell becomes 0, and the
    // price 12.5 is padded to 12.50.
    grid.SetRow(10, {"15", "Bread", "12.5", "", "1", "2", "1", "0", "0"});
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so the expected 0.13 pins
    // down that halves round up; rounding to the even digit would give 0.12.
    grid.SetRow(11, {"16", "Milk", "0.125", "3", "1", "2", "1", "0", "0", "4820000000001"});
    // A row of two cells still yields ten fields: price and quantity turn into 0.00 and 0.000, the
    // next five stay empty and the last becomes 0.
    grid.SetRow(12, {"17", "Salt"});
    bench.run.page = tables::Page::Goods;
    bench.run.interval = IntervalTexts{"10", "12", "500"};
    bench.Write({&grid});

    EXPECT_EQ(bench.log.Distinct(), (Calls{"W0;500 t0", "W0;501 t0", "W0;502 t0"}));
    EXPECT_EQ(bench.Stored(0, 500), "15;Bread;12.50;0.000;1;2;1;0;0;0;");
    EXPECT_EQ(bench.Stored(0, 501), "16;Milk;0.13;3.000;1;2;1;0;0;4820000000001;");
    EXPECT_EQ(bench.Stored(0, 502), "17;Salt;0.00;0.000;;;;;;0;");
    EXPECT_EQ(bench.view.CursorTexts(), (Calls{"00500", "00501", "00502"}));
    EXPECT_EQ(bench.view.starts[0].progressMaximum, 2);
    // The row under way is kept five rows below the top of the grid.
    EXPECT_EQ(bench.view.steps[0].topRow, 5);
    EXPECT_EQ(bench.view.steps[2].topRow, 7);
}

// Record 3 is answered "E" to every attempt until the register is healed.
struct PromptCase {
    const char* what;
    PromptChoice choice;
    Calls calls;
    bool record3Stored;
    bool record4Stored;
    // Counts the first opening too, so 1 means that the link was not reopened.
    int opens;
    Status status;
    // Full text of the single notice that ends the run, with its line on skipped or written
    // records.
    std::string closingText;
};

// The fixture holds nothing: each case builds its own Bench, so neither a healed register nor a
// used-up script carries over to the next case.
class GridWritePromptTest : public ::testing::TestWithParam<PromptCase> {};

// Four answers are tried against the same failure in the middle of the range: record 2 is already
// stored by then, and record 4 shows whether the run went on.
TEST_P(GridWritePromptTest, AnswerDecidesWhatIsSentNext) {
    const PromptCase& c = GetParam();
    // The second argument lists the table and record pairs that the register refuses, here record
    // 3 of table 9.
    Bench bench(M::Neon, {{9, 3}});
    PaymentTypes page;
    bench.prompt.script = {c.choice};
    std::size_t wireAtPrompt = 0;
    // The hook runs after the failed attempts and before the engine acts on the answer, so the
    // wire length taken here splits the traffic into before and after. Healing on Retry lets the
    // repeated record pass; without it record 3 would fail again and a second prompt would follow.
    bench.prompt.onAsk = [&](PromptChoice choice) {
        wireAtPrompt = bench.line.wire.size();
        if (choice == PromptChoice::Retry) bench.line.Heal();
    };
    const Outcome outcome = OnPaymentTypes(bench).Write({&page.grid});

    // Distinct() folds repeats that follow each other, so the many attempts at record 3 show as
    // one entry. After a retry "W9;3 t0" is listed twice because "reopen" stands between.
    EXPECT_EQ(bench.log.Distinct(), c.calls) << c.what;
    EXPECT_EQ(bench.Stored(9, 3).has_value(), c.record3Stored) << c.what;
    EXPECT_EQ(bench.Stored(9, 4).has_value(), c.record4Stored) << c.what;
    EXPECT_EQ(bench.line.opens, c.opens) << c.what;
    EXPECT_EQ(outcome.status, c.status) << c.what;
    ASSERT_EQ(bench.sink.notices.size(), 1u) << c.what;
    EXPECT_EQ(bench.sink.notices[0].text, c.closingText) << c.what;

    // Ten attempts by the engine, each of them ten "E" answers inside the link, before the prompt.
    ASSERT_EQ(bench.prompt.asked.size(), 1u) << c.what;
    EXPECT_EQ(bench.prompt.asked[0].record, 3) << c.what;
    EXPECT_EQ(bench.prompt.asked[0].code, link::kRefused) << c.what;
    // Whole frames are counted as bytes on the wire, so the repeats made inside the link are seen
    // as well as the engine's own attempts.
    const std::string frame3 = link::BuildFrame(std::string("W9;3;") + PaymentTypes::kRecord3);
    int frames3 = 0;
    // The search moves on one byte from each hit. When no frame is left, find returns npos, the
    // largest size_t, which is not below wireAtPrompt and so ends the loop. Frames sent after the
    // answer are left out by the same test.
    for (std::size_t at = bench.line.wire.find(frame3); at < wireAtPrompt; at = bench.line.wire.find(frame3, at + 1)) {
        ++frames3;
    }
    EXPECT_EQ(frames3, 100) << c.what;

    // A reopen first releases the line and then starts afresh on a new port.
    if (c.opens > 1) {
        // The release must start at the very byte where the prompt was asked: nothing may go out
        // between the answer and the release.
        EXPECT_EQ(bench.line.wire.substr(wireAtPrompt, link::StandardRelease().size()), link::StandardRelease())
            << c.what;
    }
    // All three request flags must be down at the end, or an answer given in this run would act on
    // the next one.
    EXPECT_FALSE(bench.flags.StopRequested) << c.what;
    EXPECT_FALSE(bench.flags.SkipRequested) << c.what;
    EXPECT_FALSE(bench.flags.RetryRequested) << c.what;
}

// Skip and Closed leave the same records and the same closing text; they differ in whether the
// link is reopened. Finish reports "1 (2)": one record was written, number 2, since record 3 was
// refused and record 4 was not tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridWritePromptTest,
    ::testing::Values(PromptCase{"skip: record 3 given up, the link reopened, record 4 written",
                                 PromptChoice::Skip,
                                 {"W9;2 t0", "W9;3 t0", "reopen", "W9;4 t0"},
                                 false,
                                 true,
                                 2,
                                 Status::TableDone,
                                 std::string(catalog::kRunGridDone.source) + "\nПропущено записей: 1 (3)"},
                      PromptCase{"retry: the link reopened and record 3 tried again",
                                 PromptChoice::Retry,
                                 {"W9;2 t0", "W9;3 t0", "reopen", "W9;3 t0", "W9;4 t0"},
                                 true,
                                 true,
                                 2,
                                 Status::TableDone,
                                 std::string(catalog::kRunGridDone.source)},
                      PromptCase{"finish: the run ends before record 4",
                                 PromptChoice::Finish,
                                 {"W9;2 t0", "W9;3 t0"},
                                 false,
                                 false,
                                 1,
                                 Status::TableStopped,
                                 std::string(catalog::kRunStopped.source) + "\nЗаписано в ЭККА записей: 1 (2)"},
                      PromptCase{"closed: record 3 given up, the link untouched, record 4 written",
                                 PromptChoice::Closed,
                                 {"W9;2 t0", "W9;3 t0", "W9;4 t0"},
                                 false,
                                 true,
                                 1,
                                 Status::TableDone,
                                 std::string(catalog::kRunGridDone.source) + "\nПропущено записей: 1 (3)"}));

// The refused records lie on either side of a good one. A Skip covers just the record it was given
// for, so record 4 must bring up a prompt of its own, which is why the script holds two answers.
// Record 3 is the one counted as done.
TEST(GridWrite, SkipDoesNotSilenceTheNextFailingRecord) {
    Bench bench(M::Neon, {{9, 2}, {9, 4}});
    PaymentTypes page;
    bench.prompt.script = {PromptChoice::Skip, PromptChoice::Skip};
    const Outcome outcome = OnPaymentTypes(bench).Write({&page.grid});
    ASSERT_EQ(bench.prompt.asked.size(), 2u);
    EXPECT_EQ(bench.prompt.asked[0].record, 2);
    EXPECT_EQ(bench.prompt.asked[1].record, 4);
    EXPECT_EQ(outcome.recordsDone, 1);
    EXPECT_EQ(outcome.recordsGivenUp, 2);
    EXPECT_EQ(outcome.lastFailure, link::kRefused);
}

// A stop is acted on between records, so the record under way is finished: record 2 is stored in
// full and record 3 is not begun.
TEST(GridWrite, StopIsSeenBeforeTheNextRecord) {
    Bench bench(M::MP550T);
    MemoryGrid grid(21, 2);
    // Twenty rows leave plenty to send after the stop, so a run that went on regardless would show
    // in the log.
    for (int row = 1; row <= 20; ++row) grid.SetRow(row, {"Dept " + std::to_string(row)});
    bench.run.page = tables::Page::Departments;
    // The third pass through the event pump comes after record 2 and before record 3.
    bench.view.onPump = [&](int pump) {
        if (pump == 3) bench.engine.Stop();
    };
    const Outcome outcome = bench.Write({&grid});

    // The engineer's stop leaves a "stop" entry in the log; the Finish answer in the prompt cases
    // above leaves none.
    EXPECT_EQ(bench.log.Distinct(), (Calls{"W10;1 t0", "W10;2 t0", "stop"}));
    EXPECT_EQ(bench.Stored(10, 2), "Dept 2;");
    EXPECT_EQ(bench.Stored(10, 3), std::nullopt);
    EXPECT_EQ(outcome.status, Status::TableStopped);
    EXPECT_EQ(outcome.stop, RunStop::User);
    // Neighbouring records are reported as a range, "2 (1–2)", where a single one is given by its
    // number alone.
    EXPECT_EQ(bench.sink.Texts(),
              Calls{std::string(catalog::kRunStopped.source) + "\nЗаписано в ЭККА записей: 2 (1–2)"});
    // The cursor has not moved on to 00003, so the view does not show a record that was not sent.
    EXPECT_EQ(bench.view.CursorTexts(), (Calls{"00001", "00002"}));
    EXPECT_FALSE(bench.flags.StopRequested);
}

// Who ends a goods write whose record 103 the register refuses: the engineer with "Стоп" before
// it, the engineer at the prompt, or a prompt that answers by itself (the command line's
// --on-error stop). The engineer's stop keeps the fixed words; the one the link forced says what
// failed. Both name the records that reached the register.
struct EndCase {
    const char* what;
    bool stopButton;     // "Стоп" is pressed before record 103
    bool answersItself;  // the prompt's "Завершить операцию" is its own
    RunStop stop;
    std::string closing;
    // What LinkFailed() must say of the outcome. Of the three ends here, just the one where the
    // prompt answered by itself counts as a failed link.
    bool linkFailed;
};

// Rows 1 to 5 go to records 100 to 104, so the refused record 103 is row 4 and each of the three
// ends leaves the same three records. What differs is the stop reason and the first part of the
// closing text.
TEST(GridWrite, TheEndSaysWhoStoppedTheRunAndWhatReachedTheRegister) {
    const std::string written = "\nЗаписано в ЭККА записей: 3 (100–102)";
    const EndCase cases[] = {
        {"stop button", true, false, RunStop::User, std::string(catalog::kRunStopped.source) + written, false},
        {"prompt answered by the engineer", false, false, RunStop::PromptAnswered,
         std::string(catalog::kRunStopped.source) + written, false},
        {"prompt answered by itself", false, true, RunStop::LinkFailed,
         "ЭККА отказал в выполнении запроса (код -15): операция не завершена" + written, true},
    };
    for (const EndCase& c : cases) {
        Bench bench(M::MP550T, {{0, 103}});
        MemoryGrid grid(6, 11);
        for (int row = 1; row <= 5; ++row) grid.SetRow(row, {std::to_string(row), "Goods " + std::to_string(row)});
        bench.run.page = tables::Page::Goods;
        bench.run.interval = IntervalTexts{"1", "5", "100"};
        // The script serves the two cases that reach the prompt; with the stop button the run ends
        // before record 103 is tried.
        bench.prompt.script = {PromptChoice::Finish};
        // Both prompt cases give the same Finish answer; this flag alone turns the reason from
        // PromptAnswered into LinkFailed.
        bench.prompt.answersItself = c.answersItself;
        // The fourth pass through the event pump comes before record 103.
        bench.view.onPump = [&](int pump) {
            // Passes 1 to 3 come before records 100, 101 and 102, so those are written before the
            // stop takes hold.
            if (c.stopButton && pump == 4) bench.engine.Stop();
        };
        const Outcome outcome = bench.Write({&grid});

        EXPECT_EQ(outcome.status, Status::TableStopped) << c.what;
        EXPECT_EQ(outcome.stop, c.stop) << c.what;
        EXPECT_EQ(bench.sink.Texts(), Calls{c.closing}) << c.what;
        EXPECT_EQ(LinkFailed(outcome), c.linkFailed) << c.what;
        EXPECT_EQ(bench.Stored(0, 103), std::nullopt) << c.what;
    }
}

// A run after an automatic stop starts afresh: the next stop is the engineer's again.
TEST(GridWrite, AStopIsForgottenByTheNextRun) {
    // One bench serves all three runs on purpose, because the test is about what the engine still
    // holds from the run before.
    Bench bench(M::Neon, {{9, 3}});
    PaymentTypes page;
    OnPaymentTypes(bench);
    bench.prompt.script = {PromptChoice::Finish};
    bench.prompt.answersItself = true;
    EXPECT_EQ(bench.Write({&page.grid}).stop, RunStop::LinkFailed);

    // The pumps are counted across runs: the first one of this run stops it.
    const int pumpsBefore = bench.view.pumps;
    bench.view.onPump = [&](int pump) {
        if (pump == pumpsBefore + 1) bench.engine.Stop();
    };
    // The stop comes ahead of record 2, so the refused record 3 is not reached and the reason must
    // be User, not the LinkFailed of the first run.
    EXPECT_EQ(bench.Write({&page.grid}).stop, RunStop::User);
    // With the hook gone and the register healed nothing interrupts the third run, so a stop
    // reason found there would be a leftover.
    bench.view.onPump = nullptr;
    bench.line.Heal();
    const Outcome done = bench.Write({&page.grid});
    EXPECT_EQ(done.status, Status::TableDone);
    EXPECT_EQ(done.stop, RunStop::None);
}

// The hook swaps the page, model and register number while the run is under way. The records still
// go to table 9 because the run works from the settings it began with; reading bench.run again
// after a pump would send the remaining rows elsewhere.
TEST(GridWrite, RunKeepsThePageItStartedOn) {
    Bench bench(M::Neon);
    PaymentTypes page;
    OnPaymentTypes(bench);
    bench.view.onPump = [&](int) {
        bench.run.page = tables::Page::Departments;
        bench.run.model = M::NeonW;
        bench.run.registerNumber = 0;
    };
    bench.Write({&page.grid});
    EXPECT_EQ(bench.log.Distinct(), (Calls{"W9;2 t0", "W9;3 t0", "W9;4 t0"}));
}

// The mark at the end of a log entry tells the two pages apart: t1 for goods and t0 for payment
// types, although dosEncoding stays on for both writes.
TEST(GridWrite, DosEncodingTranslatesOnlyItsPagesOfTheMp5043) {
    Bench bench(M::MP5043);
    // One grid serves both pages. Its blank rows are written too: on this model payment types
    // cover records 2 to 5, where Neon stops at 4.
    MemoryGrid grid(31, 3);
    grid.SetRow(1, {"1", "2"});
    bench.run.dosEncoding = true;
    bench.run.page = tables::Page::Goods;
    bench.run.interval = IntervalTexts{"1", "1", "1"};
    bench.Write({&grid});
    bench.run.page = tables::Page::PaymentTypes;
    // Payment types have a fixed range of records, so the goods interval is taken away before the
    // second write.
    bench.run.interval.reset();
    bench.Write({&grid});
    EXPECT_EQ(bench.log.Distinct(), (Calls{"W0;1 t1", "W9;2 t0", "W9;3 t0", "W9;4 t0", "W9;5 t0"}));
}

struct BadRowCase {
    const char* what;
    int row;
    std::vector<std::string> cells;
    std::string message;
};

class GridWritePreCheckTest : public ::testing::TestWithParam<BadRowCase> {};

// The whole interval is checked before the link is used. The decimal comma case shows it best:
// rows 1 to 4 are good, yet none of them is sent because row 5 is bad.
TEST_P(GridWritePreCheckTest, BadRowStopsTheRunBeforeAnythingIsSent) {
    const BadRowCase& c = GetParam();
    Bench bench(M::MP550T);
    MemoryGrid grid(10001, 11);
    for (int row = 1; row <= 5; ++row) grid.SetRow(row, {std::to_string(row), "Item", "1.00", "1"});
    // One good row is replaced, so the bad row is the sole reason for the run to end.
    grid.SetRow(c.row, c.cells);
    bench.run.page = tables::Page::Goods;
    bench.run.interval = IntervalTexts{"1", "5", "1"};
    const Outcome outcome = bench.Write({&grid});

    EXPECT_EQ(outcome.status, Status::BadData) << c.what;
    EXPECT_TRUE(bench.line.wire.empty()) << c.what;
    EXPECT_TRUE(bench.log.calls.empty()) << c.what;
    EXPECT_TRUE(bench.view.starts.empty()) << c.what;
    ASSERT_EQ(bench.sink.notices.size(), 1u) << c.what;
    EXPECT_EQ(bench.sink.notices[0].text, c.message) << c.what;
    // The assertion must come first: the next line reads through the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(bench.sink.notices[0].dataError.has_value()) << c.what;
    EXPECT_EQ(bench.sink.notices[0].dataError->row, c.row) << c.what;
}

// The third case passes each cell check and fails on length, so its message names a row but no
// column. The code takes 191 characters with its semicolon, the empty name 1 and the price "0.00;"
// 5, which makes 197 before the other fields are added.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridWritePreCheckTest,
    ::testing::Values(BadRowCase{"a price that is not a number",
                                 3,
                                 {"3", "Item", "abc"},
                                 "Строка 3, столбец 3 (Цена): \"abc\" не является числом"},
                      BadRowCase{"a quantity with a decimal comma",
                                 5,
                                 {"5", "Item", "1", "12,5"},
                                 "Строка 5, столбец 4 (Количество): \"12,5\" не является числом"},
                      BadRowCase{"a code too long for one request",
                                 4,
                                 {std::string(190, '7')},
                                 "Строка 4: запись не помещается в запрос к ЭККА (длиннее 196 символов)"}));

TEST(ParameterWrite, SendsRecordOneAndSaysSoWithAnExclamationMark) {
    Bench bench(M::MP550T);
    // Spaces around a value are cut, so " 1" and "2 " go out as 1 and 2. The empty fifth edit
    // keeps its place as an empty field, hence "4;;6" in the stored record.
    EditMap edits({{"receipt.1", " 1"},
                   {"receipt.2", "2 "},
                   {"receipt.3", "3"},
                   {"receipt.4", "4"},
                   {"receipt.5", ""},
                   {"receipt.6", "6"},
                   {"receipt.7", "7"},
                   {"receipt.8", "8"}});
    bench.run.page = tables::Page::ReceiptParameters;
    const Outcome outcome = bench.Write({nullptr, &edits});

    EXPECT_EQ(outcome.status, Status::ParametersDone);
    EXPECT_EQ(bench.Stored(5, 1), "1;2;3;4;;6;7;8;");
    ASSERT_EQ(bench.sink.notices.size(), 1u);
    EXPECT_EQ(bench.sink.notices[0].text, catalog::kRunParametersDone.source);
    EXPECT_TRUE(bench.sink.notices[0].caption.empty());
    // A page of one record needs no overwrite question, no progress and no pass through the event
    // pump, so a stop raised from the pump cannot reach it.
    EXPECT_TRUE(bench.sink.questions.empty());
    EXPECT_TRUE(bench.view.starts.empty());
    EXPECT_EQ(bench.view.pumps, 0);
}

struct ParameterPromptCase {
    const char* what;
    M model;
    // Number that PageNumbered turns into a page; the table below is where that page is written,
    // for instance page 6 to table 5 and page 7 to table 8.
    int page;
    int table;
    PromptChoice choice;
    Calls calls;
    bool stopAfter;
};

class ParameterWritePromptTest : public ::testing::TestWithParam<ParameterPromptCase> {};

// Whatever the answer, giving up the one record yields ParametersGivenUp and no closing notice.
// The cases differ in what happens to the link and to the stop flag.
TEST_P(ParameterWritePromptTest, GivenUpRecordEndsTheWriteSilently) {
    const ParameterPromptCase& c = GetParam();
    Bench bench(c.model, {{c.table, 1}});
    EditMap edits;
    bench.run.page = tables::testing::PageNumbered(c.page);
    bench.prompt.script = {c.choice};
    const Outcome outcome = bench.Write({nullptr, &edits});

    EXPECT_EQ(outcome.status, Status::ParametersGivenUp) << c.what;
    EXPECT_EQ(bench.log.Distinct(), c.calls) << c.what;
    EXPECT_TRUE(bench.sink.notices.empty()) << c.what;
    // A stop asked for during a parameter page transfer stays until the next grid run clears it.
    EXPECT_EQ(bench.flags.StopRequested, c.stopAfter) << c.what;
}

// Skip reopens the link, and on the two service pages a "stop" follows. Finish sends nothing more
// but leaves StopRequested up, unlike a grid run, which lowers it at its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterWritePromptTest,
    ::testing::Values(
        ParameterPromptCase{
            "skip on the receipt page reopens only", M::MP550T, 6, 5, PromptChoice::Skip, {"W5;1 t0", "reopen"}, false},
        ParameterPromptCase{"skip on the service page also releases",
                            M::MP550T,
                            7,
                            8,
                            PromptChoice::Skip,
                            {"W8;1 t0", "reopen", "stop"},
                            false},
        ParameterPromptCase{"skip on the MP-50.43 service page also releases",
                            M::MP5043,
                            13,
                            15,
                            PromptChoice::Skip,
                            {"W15;1 t0", "reopen", "stop"},
                            false},
        ParameterPromptCase{
            "finish leaves the stop flag set", M::MP550T, 7, 8, PromptChoice::Finish, {"W8;1 t0"}, true},
        ParameterPromptCase{"closed touches nothing", M::MP550T, 7, 8, PromptChoice::Closed, {"W8;1 t0"}, false}));

}  // namespace
}  // namespace orvanta::transfer
