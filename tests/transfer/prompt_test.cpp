// The prompt contract for one record: ten attempts, the prompt, and what each answer does to the
// flags and the link.
#include <gtest/gtest.h>

#include "orvanta/transfer.h"
#include "transfer_harness.h"
#include "catalog/texts.h"
#include "link/link_codes.h"

namespace orvanta::transfer {
namespace {

using testing::ScriptedPrompt;

// A link that only counts what the contract may do to it besides the exchange itself.
class CountingLink final : public RecordLink {
public:
    // The exchange reaches ExchangeRecord as a separate callable, so these two complete the
    // interface and no test here checks a result from them.
    int ReadRecord(int, int, int, std::string&, int) override { return -1; }
    int WriteRecord(int, int, int, std::string_view, int) override { return -1; }
    void ReopenLink() override { ++reopens; }
    int StopLink() override { return ++stops; }
    void Pause(int) override {}
    // Empty means the port is still there; a test sets lostPort to a path to play a vanished one.
    std::string LostPort() const override { return lostPort; }
    int reopens = 0;
    int stops = 0;
    std::string lostPort;
};

// An exchange that fails a given number of times, then succeeds.
struct FailingExchange {
    // With failures at 9, calls 1 to 9 return the code and call 10 returns 12. A count of 100
    // outlasts the longest series tried here, so success never cuts a case short.
    int failures;
    int code = -15;
    int calls = 0;
    int operator()() { return ++calls <= failures ? code : 12; }
};

// GoogleTest builds a new fixture for each test, so counts and flags start fresh there, but two
// Run calls inside one test share the link, the prompt and the flags.
class ExchangeRecordTest : public ::testing::Test {
protected:
    RecordExchange Run(FailingExchange& exchange) {
        // std::ref keeps the count in the test's own object, where a copied callable would leave
        // exchange.calls at 0. The record goes in as table 9, record 3, with code 0, and the
        // prompt is expected to see the code of the last failure in its place.
        return ExchangeRecord(std::ref(exchange), {tables::Transfer::Write, tables::Page::PaymentTypes, 9, 3, 0}, link_,
                              prompt_, flags_);
    }
    CountingLink link_;
    ScriptedPrompt prompt_;
    TransferFlags flags_;
};

// This is the edge of a series: the tenth attempt succeeds, so the prompt must stay unasked. One
// more failure would bring it up.
TEST_F(ExchangeRecordTest, NinthFailureStillNeedsNoPrompt) {
    FailingExchange exchange{9};
    const RecordExchange outcome = Run(exchange);
    EXPECT_EQ(outcome.fate, RecordFate::Done);
    EXPECT_EQ(outcome.result, 12);
    EXPECT_EQ(outcome.attempts, 10);
    EXPECT_TRUE(prompt_.asked.empty());
}

TEST_F(ExchangeRecordTest, PromptHearsTheRecordAndTheLastCode) {
    FailingExchange exchange{100, -1000};
    prompt_.script = {PromptChoice::Skip};
    Run(exchange);
    ASSERT_EQ(prompt_.asked.size(), 1u);
    EXPECT_EQ(prompt_.asked[0].table, 9);
    EXPECT_EQ(prompt_.asked[0].record, 3);
    EXPECT_EQ(prompt_.asked[0].code, -1000);
    // Skip must end the record at once: ten calls before the prompt and none after it.
    EXPECT_EQ(exchange.calls, 10);
}

// The first run's Finish leaves StopRequested set in the shared flags, and the second run must
// reach the prompt all the same. Since prompt_ keeps what it heard, the second question is at
// index 1.
TEST_F(ExchangeRecordTest, PromptHearsOfAPortThatVanishedAndSaysSo) {
    FailingExchange exchange{100, -1};
    prompt_.script = {PromptChoice::Finish};
    Run(exchange);
    ASSERT_EQ(prompt_.asked.size(), 1u);
    EXPECT_EQ(prompt_.asked[0].lostPort, "");
    EXPECT_EQ(PromptText(prompt_.asked[0]), catalog::kPromptText.source) << "the usual words while the port is there";

    link_.lostPort = "/dev/serial/by-id/usb-FTDI-port0";
    FailingExchange again{100, -1};
    prompt_.script = {PromptChoice::Finish};
    Run(again);
    ASSERT_EQ(prompt_.asked.size(), 2u);
    EXPECT_EQ(prompt_.asked[1].lostPort, "/dev/serial/by-id/usb-FTDI-port0");
    // A lost port adds a line below the usual words and does not replace them.
    EXPECT_EQ(PromptText(prompt_.asked[1]), std::string(catalog::kPromptText.source) + "\n" +
                                                link::DescribeLostPort("/dev/serial/by-id/usb-FTDI-port0"));
}

// The attempts run on across series, and the length of answers doubles as the expected number of
// prompts.
struct ChoiceCase {
    const char* what;
    std::deque<PromptChoice> answers;
    int failures;  // before the exchange succeeds
    RecordFate fate;
    int attempts;
    int reopens;
    bool stopAfter;
};

// The fixture supplies Run and the parameter interface supplies the case; GoogleTest needs both
// bases for TEST_P on an existing fixture.
class PromptChoiceTest : public ExchangeRecordTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PromptChoiceTest, ActsOnTheFlagsAndLeavesOnlyStopSet) {
    const ChoiceCase& c = GetParam();
    FailingExchange exchange{c.failures};
    prompt_.script = c.answers;
    const RecordExchange outcome = Run(exchange);
    EXPECT_EQ(outcome.fate, c.fate) << c.what;
    EXPECT_EQ(outcome.attempts, c.attempts) << c.what;
    EXPECT_EQ(link_.reopens, c.reopens) << c.what;
    // A prompt too many would get Closed from the emptied script and still be counted here, and an
    // answer left unused shows up as a count too low.
    EXPECT_EQ(prompt_.asked.size(), c.answers.size()) << c.what;
    EXPECT_FALSE(flags_.SkipRequested) << c.what;
    EXPECT_FALSE(flags_.RetryRequested) << c.what;
    EXPECT_EQ(flags_.StopRequested, c.stopAfter) << c.what;
    // Even Finish must only set the flag. StopLink belongs to TableTransfer::Stop, tested at the
    // end of the file.
    EXPECT_EQ(link_.stops, 0) << c.what;
}

// With 13 failures, ten attempts fail, Retry reopens the link, three more fail and the 14th
// succeeds. With two retries and a skip there are three series of ten, and each of the three
// answers reopens once, which gives 30 attempts and 3 reopens.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromptChoiceTest,
    ::testing::Values(
        ChoiceCase{"skip reopens and gives up", {PromptChoice::Skip}, 100, RecordFate::Skipped, 10, 1, false},
        ChoiceCase{"finish gives up without touching the link",
                   {PromptChoice::Finish},
                   100,
                   RecordFate::Finished,
                   10,
                   0,
                   true},
        ChoiceCase{
            "closed gives up without touching the link", {PromptChoice::Closed}, 100, RecordFate::Closed, 10, 0, false},
        ChoiceCase{
            "retry reopens and succeeds in the next series", {PromptChoice::Retry}, 13, RecordFate::Done, 14, 1, false},
        ChoiceCase{"retry twice: thirty attempts before the third prompt",
                   {PromptChoice::Retry, PromptChoice::Retry, PromptChoice::Skip},
                   100,
                   RecordFate::Skipped,
                   30,
                   3,
                   false}));

TEST(FixedPrompt, AnswersAlikeAndReportsEveryRecord) {
    std::vector<int> heard;
    // The callback captures heard by reference, so heard must outlive the prompt.
    FixedPrompt prompt(PromptChoice::Skip, [&](const FailedRecord& r) { heard.push_back(r.record); });
    EXPECT_EQ(prompt.Ask({tables::Transfer::Read, tables::Page::Goods, 0, 4, -1}), PromptChoice::Skip);
    EXPECT_EQ(prompt.Ask({tables::Transfer::Read, tables::Page::Goods, 0, 9, -1}), PromptChoice::Skip);
    EXPECT_EQ(heard, (std::vector<int>{4, 9}));
    // Without anyone to tell, it answers all the same.
    FixedPrompt silent(PromptChoice::Retry);
    EXPECT_EQ(silent.Ask({tables::Transfer::Write, tables::Page::Goods, 0, 1, -1}), PromptChoice::Retry);
    EXPECT_TRUE(silent.AnsweredItself());
}

TEST(Stop, SetsTheFlagAndReleasesTheLink) {
    CountingLink link;
    TransferFlags flags;
    testing::ScriptedPrompt prompt;
    testing::RecordingSink confirmation;
    // The two view arguments are left out, so an engine must work without a view.
    TableTransfer engine(link, prompt, confirmation, flags);
    // No run is under way: Stop has to act on the flags and the link by itself.
    engine.Stop();
    EXPECT_TRUE(flags.StopRequested);
    EXPECT_EQ(link.stops, 1);
}

}  // namespace
}  // namespace orvanta::transfer
