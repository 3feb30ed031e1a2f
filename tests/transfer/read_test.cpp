// Grid and parameter page reads against the simulated register: where the fields go, what a bad
// answer and a given-up record leave behind, and what the run shows.
#include <gtest/gtest.h>

#include "transfer_harness.h"
#include "catalog/texts.h"

namespace orvanta::transfer {
namespace {

using namespace testing;

// Row 0 and column 0 hold no record data, so 21 rows take records 1 to 20 and record n lands in
// row n. The page maps to table 3 on this model.
TEST(GridRead, FillsRowsAndLeavesUnansweredOnesAlone) {
    Bench bench(M::MP550T);
    bench.line.store.Put(3, 1, "1111;Ivan;1;");
    bench.line.store.Put(3, 2, "2222;Petro;");
    MemoryGrid grid(21, 4);
    grid.SetRow(2, {"old", "old", "old"});
    grid.SetRow(5, {"old", "old", "old"});
    bench.run.page = tables::Page::Operators;
    const Outcome outcome = bench.Read({&grid});

    EXPECT_EQ(outcome.status, Status::TableDone);
    EXPECT_EQ(outcome.recordsDone, 20);
    EXPECT_EQ(grid.Row(1, 3), (Cells{"1111", "Ivan", "1"}));
    // A shorter answer sets the columns it has; a record never written has no fields at all.
    EXPECT_EQ(grid.Row(2, 3), (Cells{"2222", "Petro", "old"}));
    // Record 5 was never stored, yet it counts among the 20 done: an answer without fields is a
    // success that changes nothing.
    EXPECT_EQ(grid.Row(5, 3), (Cells{"old", "old", "old"}));
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunGridDone.source)});
    EXPECT_EQ(bench.sink.notices[0].caption, catalog::kRunCaption.source);
    EXPECT_TRUE(bench.sink.questions.empty());
    // The maximum is the number of records less one, 19 for 20 steps.
    EXPECT_EQ(bench.view.starts[0].progressMaximum, 19);
    EXPECT_EQ(bench.view.steps.size(), 20u);
    // Only the goods grid follows the record under way.
    EXPECT_EQ(bench.view.steps.back().topRow, 0);
}

// The interval gives first row, last row and first record. Row r takes record 100 + r - 1, so row
// 1 shows record 100 and row 10 shows record 109.
TEST(GridRead, GoodsIntervalReadsFromTheFirstRecord) {
    Bench bench(M::MP50Junior);
    for (int record = 100; record <= 109; ++record) {
        bench.line.store.Put(0, record, std::to_string(record) + ";Item;1.00;0.000;1;1;1;0;0;0;");
    }
    MemoryGrid grid(5001, 11);
    bench.run.page = tables::Page::Goods;
    bench.run.interval = IntervalTexts{"1", "10", "100"};
    bench.Read({&grid});

    EXPECT_EQ(grid.Cell(1, 1), "100");
    EXPECT_EQ(grid.Cell(10, 1), "109");
    // The stored answer has ten fields, so column 10 holds the last of them.
    EXPECT_EQ(grid.Cell(10, 10), "0");
    // Row 11 lies just past the interval and must stay unwritten.
    EXPECT_EQ(grid.Cell(11, 1), "");
    EXPECT_EQ(bench.view.starts[0].progressMaximum, 9);
    EXPECT_EQ(bench.view.CursorTexts(),
              (Calls{"00100", "00101", "00102", "00103", "00104", "00105", "00106", "00107", "00108", "00109"}));
    // Step 5 is record 105 in row 6, and the expected top row is 1.
    EXPECT_EQ(bench.view.steps[5].topRow, 1);
    // The log writes the command letter, table, record and the translate argument, here table 0,
    // record 100, no translation.
    EXPECT_EQ(bench.log.calls.front(), "R0;100 t0");
    EXPECT_EQ(bench.log.calls.back(), "R0;109 t0");
}

// A start just past the end names an empty range: the read asks for nothing and ends as done,
// leaving every row as it was.
TEST(GridRead, GoodsIntervalWithItsStartOnePastItsEndReadsNothing) {
    Bench bench(M::MP550T);
    // Record 1 is stored so that a read made by mistake would overwrite a row and be noticed.
    bench.line.store.Put(0, 1, "1;Item;1.00;0.000;1;1;1;0;0;0;");
    MemoryGrid grid(10001, 11);
    grid.SetRow(5, {"old"});
    grid.SetRow(6, {"old"});
    bench.run.page = tables::Page::Goods;
    // Rows 6 to 5 make 5 - 6 + 1 = 0 records, which a read accepts. Rows 7 to 5 would make -1, and
    // the refusal tests expect BadInterval for that.
    bench.run.interval = IntervalTexts{"6", "5", "1"};
    const Outcome outcome = bench.Read({&grid});

    EXPECT_EQ(outcome.status, Status::TableDone);
    EXPECT_EQ(outcome.recordsDone, 0);
    EXPECT_EQ(outcome.recordsGivenUp, 0);
    EXPECT_TRUE(bench.log.calls.empty());
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunGridDone.source)});
    EXPECT_TRUE(bench.view.steps.empty());
    EXPECT_EQ(grid.Row(5, 1), Cells{"old"});
    EXPECT_EQ(grid.Row(6, 1), Cells{"old"});
    EXPECT_EQ(grid.Cell(1, 1), "");
}

// The grid has columns 1 to 3 for fields. The fourth field of record 2 has no column, so the first
// three are kept, the run reports a bad answer and record 3 is never asked for.
TEST(GridRead, AnswerWithAFieldTooManyStopsTheRun) {
    Bench bench(M::MP550T);
    bench.line.store.Put(3, 1, "1;A;0;");
    bench.line.store.Put(3, 2, "a;b;c;d;");
    MemoryGrid grid(21, 4);
    bench.run.page = tables::Page::Operators;
    const Outcome outcome = bench.Read({&grid});

    EXPECT_EQ(grid.Row(2, 3), (Cells{"a", "b", "c"}));
    EXPECT_EQ(bench.sink.Texts(),
              (Calls{std::string(catalog::kRunBadAnswer.source), std::string(catalog::kRunStopped.source)}));
    EXPECT_EQ(bench.sink.notices[0].status, Status::BadAnswer);
    // Distinct folds repeated calls, so this checks which records were asked for and not how
    // often.
    EXPECT_EQ(bench.log.Distinct(), (Calls{"R3;1 t0", "R3;2 t0"}));
    EXPECT_EQ(outcome.status, Status::BadAnswer);
    // The status alone carries this stop; the flag is left for a stop that was asked for.
    EXPECT_FALSE(bench.flags.StopRequested);
}

TEST(GridRead, EmptyBarcodeParameterShowsZero) {
    Bench bench(M::MP550T);
    // The empty first field is present in the answer, so it is shown as 0 and not left alone as a
    // missing one would be.
    bench.line.store.Put(30, 1, ";7;");
    MemoryGrid grid(7, 3);
    bench.run.page = tables::Page::Barcodes;
    bench.Read({&grid});
    EXPECT_EQ(grid.Row(1, 2), (Cells{"0", "7"}));
}

TEST(GridRead, SkippedRecordKeepsItsRowAndTheReadGoesOn) {
    // The register answers with an error for table 10, record 3, until the attempts run out and
    // the prompt is asked.
    Bench bench(M::MP550T, {{10, 3}});
    for (int record = 1; record <= 20; ++record)
        bench.line.store.Put(10, record, "Dept " + std::to_string(record) + ";");
    MemoryGrid grid(21, 2);
    grid.SetRow(3, {"old"});
    bench.run.page = tables::Page::Departments;
    bench.prompt.script = {PromptChoice::Skip};
    const Outcome outcome = bench.Read({&grid});

    EXPECT_EQ(grid.Cell(3, 1), "old");
    EXPECT_EQ(grid.Cell(4, 1), "Dept 4");
    const Calls calls = bench.log.Distinct();
    // The iterators below reach five entries into the list, so a shorter log has to end the test
    // here.
    ASSERT_GE(calls.size(), 5u);
    // The failed attempts at record 3 fold into one entry. The reopen comes from Skip and must
    // precede record 4.
    EXPECT_EQ((Calls{calls.begin() + 2, calls.begin() + 5}), (Calls{"R10;3 t0", "reopen", "R10;4 t0"}));
    EXPECT_EQ(outcome.status, Status::TableDone);
    EXPECT_EQ(outcome.recordsGivenUp, 1);
    // What reached the register, and which record was given up, travel with the outcome.
    EXPECT_EQ(outcome.firstRecordDone, 1);
    EXPECT_EQ(outcome.lastRecordDone, 20);
    // First and last done are 1 and 20 although 3 lies between them, so a caller needs this list
    // to know about the gap.
    EXPECT_EQ(outcome.recordsSkipped, std::vector<int>{3});
}

// Nothing is stored: the test looks only at the translate argument, which must be 1 from the first
// record to the last.
TEST(GridRead, DosEncodingTranslatesTheMp5043Operators) {
    Bench bench(M::MP5043);
    MemoryGrid grid(31, 3);
    bench.run.page = tables::Page::Operators;
    bench.run.dosEncoding = true;
    bench.Read({&grid});
    EXPECT_EQ(bench.log.calls.front(), "R2;1 t1");
    EXPECT_EQ(bench.log.calls.back(), "R2;30 t1");
}

TEST(ParameterRead, FillsEditsAsFarAsTheAnswerGoes) {
    Bench bench(M::MP550T);
    bench.line.store.Put(5, 1, "1;2;3;");
    // The answer has three fields, so receipt.4 is preset to show that an edit beyond them keeps
    // its text.
    EditMap edits(tables::EditTexts{{"receipt.4", "old"}});
    bench.run.page = tables::Page::ReceiptParameters;
    const Outcome outcome = bench.Read({nullptr, &edits});

    EXPECT_EQ(outcome.status, Status::ParametersDone);
    EXPECT_EQ(edits.Text("receipt.1"), "1");
    EXPECT_EQ(edits.Text("receipt.2"), "2");
    EXPECT_EQ(edits.Text("receipt.3"), "3");
    EXPECT_EQ(edits.Text("receipt.4"), "old");
    EXPECT_EQ(bench.sink.Texts(), Calls{std::string(catalog::kRunParametersDone.source)});
    // A parameter page is a single record and announces no run to the view.
    EXPECT_TRUE(bench.view.starts.empty());
}

TEST(ParameterRead, EmptyFieldShowsZeroOnTheServiceTypePage) {
    Bench bench(M::MP5043);
    // The middle field is empty but present, so it becomes 0; compare receipt.4 above, whose field
    // is absent.
    bench.line.store.Put(1, 1, "5;;7;");
    EditMap edits;
    bench.run.page = tables::Page::ServiceTypes;
    bench.Read({nullptr, &edits});
    EXPECT_EQ(edits.Text("service-type.1"), "5");
    EXPECT_EQ(edits.Text("service-type.2"), "0");
    EXPECT_EQ(edits.Text("service-type.3"), "7");
}

TEST(ParameterRead, FinishLeavesTheEditsAndTheStopFlagUntilTheNextRead) {
    Bench bench(M::MP550T, {{5, 1}});
    EditMap edits(tables::EditTexts{{"receipt.1", "old"}});
    bench.run.page = tables::Page::ReceiptParameters;
    bench.prompt.script = {PromptChoice::Finish};
    const Outcome outcome = bench.Read({nullptr, &edits});

    EXPECT_EQ(outcome.status, Status::ParametersGivenUp);
    EXPECT_EQ(edits.Text("receipt.1"), "old");
    EXPECT_TRUE(bench.sink.notices.empty());
    // There is no reopen in the log, because Finish leaves the link as it is.
    EXPECT_EQ(bench.log.Distinct(), Calls{"R5;1 t0"});
    EXPECT_TRUE(bench.flags.StopRequested);

    // The next read starts by clearing it, so the grid read is not stopped before its first record.
    MemoryGrid grid(21, 2);
    bench.run.page = tables::Page::Departments;
    // The same bench is reused on purpose: its flags still hold the stop from the first read.
    EXPECT_EQ(bench.Read({&grid}).status, Status::TableDone);
}

}  // namespace
}  // namespace orvanta::transfer
