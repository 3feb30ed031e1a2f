// Runs that must not start: each says why, asks nothing further and sends nothing.
#include <gtest/gtest.h>

#include <functional>

#include "transfer_harness.h"
#include "catalog/texts.h"

namespace orvanta::transfer {
namespace {

using namespace testing;

// Names the engine call a case makes, so that one table of cases can cover all three.
enum class Command { Write, Read, Clear };

// A case sets up one reason to refuse and leaves the other inputs acceptable, so the expected
// status can come from that reason alone. Keep to this when adding cases.
struct RefusalCase {
    const char* what;
    Command command;
    tables::Page page;
    // Both 0 and -1 stand for no register in the cases below; the cases that get past this check
    // use 1.
    int registerNumber;
    // Left empty, no interval is set for the run. The texts are kept as typed, so an empty or
    // reversed interval can be passed on unchanged.
    std::optional<IntervalTexts> interval;
    // False makes the recording sink decline the question. The other cases say yes, so their
    // refusal cannot be put down to the answer.
    bool answerYes;
    Status status;
    std::string message;  // empty: no message at all
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NothingIsSent) {
    const RefusalCase& c = GetParam();
    Bench bench(M::MP550T);
    // Both kinds of page data are supplied, with a grid large enough for 10000 goods records, so
    // no case fails for want of a grid or edits.
    MemoryGrid grid(10001, 11);
    EditMap edits;
    bench.run.page = c.page;
    // The bench has already opened its port and set register 1. Overriding the number is enough
    // for NotConnected, even with the link open.
    bench.run.registerNumber = c.registerNumber;
    bench.run.interval = c.interval;
    bench.sink.answerYes = c.answerYes;
    Outcome outcome;
    switch (c.command) {
        case Command::Write: outcome = bench.Write({&grid, &edits}); break;
        case Command::Read: outcome = bench.Read({&grid, &edits}); break;
        case Command::Clear: outcome = bench.Clear(); break;
    }
    EXPECT_EQ(outcome.status, c.status) << c.what;
    // The wire collects bytes from the moment the bench is built, so opening the port must not
    // send anything either.
    EXPECT_TRUE(bench.line.wire.empty()) << c.what;
    // A refusal comes before the view hears of a run, so a client has no progress display to take
    // down.
    EXPECT_TRUE(bench.view.starts.empty()) << c.what;
    // An empty message means an empty list here, not a list holding one empty text. The comparison
    // also catches a second message after the first.
    EXPECT_EQ(bench.sink.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message}) << c.what;
}

// Taken from the catalogue, so these cases follow a change of wording there. The messages that
// name a page are written out in the table.
const std::string kNotConnected(catalog::kRunNotConnected.source);
const std::string kBadInterval(catalog::kRunBadInterval.source);

// Rows 1 to 3 from record 9999 would end at 9999 + 3 - 1 = 10001, past the limit of 10000. Rows 5
// to 4 are empty, which a goods read accepts but a write refuses, even on the departments page.
// Rows 7 to 5 are refused for a read too. A declined question ends without a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(RefusalCase{"write without a register",
                                  Command::Write,
                                  tables::Page::Operators,
                                  0,
                                  {},
                                  true,
                                  Status::NotConnected,
                                  kNotConnected},
                      RefusalCase{"read without a register",
                                  Command::Read,
                                  tables::Page::ReceiptParameters,
                                  -1,
                                  {},
                                  true,
                                  Status::NotConnected,
                                  kNotConnected},
                      RefusalCase{"clear without a register",
                                  Command::Clear,
                                  tables::Page::Operators,
                                  0,
                                  {},
                                  true,
                                  Status::NotConnected,
                                  kNotConnected},
                      RefusalCase{"write on the reports page",
                                  Command::Write,
                                  tables::Page::Reports,
                                  1,
                                  {},
                                  true,
                                  Status::NoTable,
                                  "На странице \"Отчеты\" нет таблицы ЭККА: записывать нечего"},
                      RefusalCase{"read on the reports page",
                                  Command::Read,
                                  tables::Page::Reports,
                                  1,
                                  {},
                                  true,
                                  Status::NoTable,
                                  "На странице \"Отчеты\" нет таблицы ЭККА: читать нечего"},
                      RefusalCase{"clear of a page without defaults",
                                  Command::Clear,
                                  tables::Page::WeightBarcodes,
                                  1,
                                  {},
                                  true,
                                  Status::NoTable,
                                  "Таблицу страницы \"Формат весовых штрихкодов\" нельзя очистить"},
                      RefusalCase{"write declined at the question",
                                  Command::Write,
                                  tables::Page::Operators,
                                  1,
                                  {},
                                  false,
                                  Status::Declined,
                                  ""},
                      RefusalCase{"clear declined at the question",
                                  Command::Clear,
                                  tables::Page::Operators,
                                  1,
                                  {},
                                  false,
                                  Status::Declined,
                                  ""},
                      RefusalCase{"write interval beyond 10000", Command::Write, tables::Page::Goods, 1,
                                  IntervalTexts{"1", "3", "9999"}, true, Status::BadInterval, kBadInterval},
                      RefusalCase{"write interval checked off the goods page too", Command::Write,
                                  tables::Page::Departments, 1, IntervalTexts{"5", "4", "1"}, true, Status::BadInterval,
                                  kBadInterval},
                      RefusalCase{"read interval with its start two beyond its end", Command::Read, tables::Page::Goods,
                                  1, IntervalTexts{"7", "5", "1"}, true, Status::BadInterval, kBadInterval},
                      RefusalCase{"read interval with an empty first record", Command::Read, tables::Page::Goods, 1,
                                  IntervalTexts{"1", "5", ""}, true, Status::BadInterval, kBadInterval}));

// Register 1 and the default yes leave the missing grid as the one thing wrong. It is reported by
// an exception and not by a status, so nothing reaches the sink as an outcome and there is no
// message to show.
TEST(Refusal, WriteOfAGridPageWithoutItsGridIsACallersMistake) {
    Bench bench(M::MP550T);
    bench.run.page = tables::Page::Operators;
    EXPECT_THROW(bench.Write({}), std::invalid_argument);
}

}  // namespace
}  // namespace orvanta::transfer
