/*
 * Runs a logo write or read over a register link, record by record, and reports progress to the
 * view. Write and Read both pass Refusal first, take a plan, then try each record until the link
 * returns 0 or more or the attempts run out, and tally it with CountRecord. Finish turns the tally
 * into the closing status. A record given up does not stop the run.
 */
#include "logo/logo_records.h"
#include "logo/logo_plan.h"
#include "orvanta/logo.h"

#include <string>

#include "orvanta/transfer.h"

namespace orvanta::logo {

namespace {

// The window repaints on rows 0, 10, 20... of a run, counted from 0.
constexpr int kRowsPerRepaint = 10;

// Record 11 gives 10 % 10 = 0 and repaints; record 12 gives 1 and does not.
bool RepaintsAtRecord(int record) { return (record - 1) % kRowsPerRepaint == 0; }

// Counts record `record` as done or failed by the link's result of its last attempt, so that the
// outcome can name the records that failed.
void CountRecord(Outcome& outcome, int record, int result) {
    if (result >= 0) {
        ++outcome.recordsDone;
        // Records count from 1, so 0 can stand for none done yet.
        if (outcome.firstRecordDone == 0) outcome.firstRecordDone = record;
        outcome.lastRecordDone = record;
    } else {
        ++outcome.recordsGivenUp;
        outcome.recordsSkipped.push_back(record);
    }
}

}  // namespace

LogoTransfer::LogoTransfer(transfer::RecordLink& link, LogoRunView& view) : link_(link), view_(view) {}

// An empty optional lets the run start. The connection is tested first, so with both arguments bad
// the status is NotConnected. Passing also means the plan holds at least one attempt.
std::optional<Outcome> LogoTransfer::Refusal(int registerNumber, int repeats) {
    Outcome outcome;
    if (registerNumber <= 0) {
        outcome.status = Status::NotConnected;
    } else if (repeats < 0) {
        outcome.status = Status::LogoBadRepeats;
    } else {
        return std::nullopt;
    }
    return outcome;
}

Outcome LogoTransfer::Finish(Outcome outcome) {
    outcome.status = outcome.recordsGivenUp == 0 ? Status::LogoDone : Status::LogoFailed;
    // The link is asked about a lost port only when some record was given up.
    if (outcome.recordsGivenUp > 0) outcome.lostPort = link_.LostPort();
    view_.ProgressPosition(0);
    return outcome;
}

Outcome LogoTransfer::Write(const Picture& picture, tables::DeviceModel model, int registerNumber, int repeats) {
    if (auto refused = Refusal(registerNumber, repeats)) return *refused;
    const LogoWritePlan plan = PlanLogoWrite(picture, model, repeats);
    if (plan.records.empty()) {
        Outcome refused;
        refused.status = Status::LogoNothingToWrite;
        return refused;
    }

    view_.ProgressRange(plan.progressMaximum);
    Outcome outcome;
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        const int record = static_cast<int>(i) + 1;
        if (plan.progressFollowsRecords) {
            view_.ProgressPosition(record);
            if (RepaintsAtRecord(record)) view_.Repaint();
        }
        int result = -1;
        for (int attempt = 0; attempt < plan.attempts; ++attempt) {
            result = link_.WriteRecord(registerNumber, kLogoTable, record, plan.records[i], kLogoTranslate);
            if (result >= 0) break;
            // Kept even when a later attempt succeeds, so it can be set in a run that ends as
            // LogoDone.
            outcome.lastFailure = result;
        }
        CountRecord(outcome, record, result);
    }
    return Finish(outcome);
}

Outcome LogoTransfer::Read(Picture& picture, int registerNumber, int repeats) {
    if (auto refused = Refusal(registerNumber, repeats)) return *refused;
    const LogoReadPlan plan = PlanLogoRead(repeats);
    // Done after the refusal check, so a refused read leaves an empty picture empty.
    if (picture.Empty()) picture = NewLogoPicture();

    view_.ProgressRange(plan.progressMaximum);
    Outcome outcome;
    std::string answer;
    for (int record = plan.records.first; record <= plan.records.last; ++record) {
        view_.ProgressPosition(record);
        if (RepaintsAtRecord(record)) view_.Repaint();
        int result = -1;
        for (int attempt = 0; attempt < plan.attempts; ++attempt) {
            // Drops whatever a failed attempt left, so each attempt starts from an empty text.
            answer.clear();
            result = link_.ReadRecord(registerNumber, kLogoTable, record, answer, kLogoTranslate);
            if (result >= 0) break;
            outcome.lastFailure = result;
        }
        // Needs a successful last attempt, since otherwise the answer may hold no usable text;
        // record 1 goes to row 0.
        if (result >= 0) DrawLogoRow(picture, record - 1, DecodeLogoRecord(answer));
        CountRecord(outcome, record, result);
    }
    return Finish(outcome);
}

}  // namespace orvanta::logo
