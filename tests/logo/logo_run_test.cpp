// The plans of a logo write and read, the attempts a repeat count allows, and the message that
// ends a run.
#include "logo/logo_plan.h"
#include "orvanta/logo.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/logo_outcomes.h"

namespace orvanta::logo {
namespace {

using enum tables::DeviceModel;
using testing::LogoRecordOutcome;
using testing::OutcomeOf;
using enum LogoRecordOutcome;

// The first attempt is not a repeat, so the count is repeats + 1. A negative count allows no
// attempt at all, and INT_MAX stays as it is, since one more would overflow an int.
TEST(LogoRun, RepeatCountGivesAttemptsPerRecord) {
    struct Case {
        int repeats;
        int attempts;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {10, 11}, {-1, 0}, {-50, 0}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(LogoAttempts(c.repeats), c.attempts) << c.repeats;
        // Both plans must carry the same number as LogoAttempts, so that a write and a read give
        // up after equally many attempts.
        EXPECT_EQ(PlanLogoWrite(Picture(192, 2), MP550T, c.repeats).attempts, c.attempts) << c.repeats;
        EXPECT_EQ(PlanLogoRead(c.repeats).attempts, c.attempts) << c.repeats;
    }
    EXPECT_EQ(LogoAttempts(kDefaultLogoRepeats), 11);
}

TEST(LogoRun, WritePlanHoldsTheRecordsAndTheProgressRange) {
    struct Case {
        const char* what;
        tables::DeviceModel model;
        int width;
        int height;
        std::size_t records;
        int progressMaximum;
        bool follows;
    };
    // A row model's range stays 200 even for 50 records, so a short picture does not fill the bar.
    // For Neon-W the range counts bytes, 384 * 100 / 8 = 4800, and the position does not follow
    // the records.
    const Case cases[] = {
        {"row model, full picture", MP550T, 192, 200, 200, 200, true},
        {"row model, short picture", MP5043, 100, 50, 50, 200, true},
        {"Neon-W 384 x 100", NeonW, 384, 100, 200, 4800, false},
        // H x W / 8 with the product first: 3 x 203 / 8 = 76, although the stream holds 75 bytes.
        {"Neon-W 203 x 3", NeonW, 203, 3, 4, 76, false},
    };
    for (const auto& c : cases) {
        const LogoWritePlan plan = PlanLogoWrite(Picture(c.width, c.height), c.model, 10);
        EXPECT_EQ(plan.records.size(), c.records) << c.what;
        EXPECT_EQ(plan.progressMaximum, c.progressMaximum) << c.what;
        EXPECT_EQ(plan.progressFollowsRecords, c.follows) << c.what;
    }
}

TEST(LogoRun, ReadPlanTakesTwoHundredRecordsOfTheLogoTable) {
    const LogoReadPlan plan = PlanLogoRead(10);
    EXPECT_EQ(kLogoTable, 136);
    // Both ends are included: records 1 to 200 match the 200 steps of the progress range.
    EXPECT_EQ(plan.records.first, 1);
    EXPECT_EQ(plan.records.last, 200);
    EXPECT_EQ(plan.progressMaximum, 200);
}

// The first argument is the number of attempts made, the second whether the last one succeeded.
// With no attempt made the record is NotTried, which is kept apart from Failed.
TEST(LogoRun, OutcomeFollowsTheLastAttempt) {
    EXPECT_EQ(OutcomeOf(1, true), Done);
    EXPECT_EQ(OutcomeOf(3, false), Failed);
    EXPECT_EQ(OutcomeOf(0, false), NotTried);
}

TEST(LogoRun, AnyFailedRecordMakesTheRunFatal) {
    struct Case {
        const char* what;
        std::vector<LogoRecordOutcome> outcomes;
        std::string_view message;
    };
    // One Failed anywhere decides the message, whatever follows it. NotTried is no failure, so a
    // run that sent nothing, or had nothing to send, ends with the success words.
    const Case cases[] = {
        {"every record done", {Done, Done, Done}, "Успешно!"},
        {"an early record failed, the last done", {Failed, Done, Done}, "Фатальная ошибка!"},
        {"the last record failed", {Done, Done, Failed}, "Фатальная ошибка!"},
        {"a negative repeat count sends nothing", {NotTried, NotTried}, "Успешно!"},
        {"no records", {}, "Успешно!"},
    };
    for (const auto& c : cases) EXPECT_EQ(testing::LogoFinalMessage(c.outcomes), c.message) << c.what;
    // This overload takes a number and not the outcomes: 0 gives the success words and 1 the fatal
    // ones.
    EXPECT_EQ(LogoFinalMessage(0), "Успешно!");
    EXPECT_EQ(LogoFinalMessage(1), "Фатальная ошибка!");
}

}  // namespace
}  // namespace orvanta::logo
