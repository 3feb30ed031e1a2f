#include "orvanta/logo.h"

#include <string>

#include "orvanta/transfer.h"

namespace orvanta::logo {

namespace {

// The window repaints on rows 0, 10, 20... of a run, counted from 0.
constexpr int kRowsPerRepaint = 10;

bool RepaintsAtRecord(int record) { return (record - 1) % kRowsPerRepaint == 0; }

}  // namespace

LogoTransfer::LogoTransfer(transfer::RecordLink& link, LogoRunView& view) : link_(link), view_(view) {}

std::optional<LogoRunOutcome> LogoTransfer::Refusal(int registerNumber, int repeats) {
    std::string_view message;
    if (registerNumber <= 0) {
        message = transfer::kNotConnectedText;
    } else if (repeats < 0) {
        message = kNegativeRepeatsMessage;
    } else {
        return std::nullopt;
    }
    view_.ShowMessage(message);
    LogoRunOutcome outcome;
    outcome.status = LogoRunStatus::Refused;
    outcome.message = message;
    return outcome;
}

LogoRunOutcome LogoTransfer::Finish(LogoRunOutcome outcome) {
    outcome.status = LogoRunStatus::Completed;
    outcome.message = LogoFinalMessage(outcome.recordsFailed);
    view_.ShowMessage(outcome.message);
    view_.ProgressPosition(0);
    return outcome;
}

LogoRunOutcome LogoTransfer::Write(const Picture& picture, tables::DeviceModel model, int registerNumber,
                                   int repeats) {
    if (auto refused = Refusal(registerNumber, repeats)) return *refused;
    const LogoWritePlan plan = PlanLogoWrite(picture, model, repeats);
    if (plan.records.empty()) {
        view_.ShowMessage(kNoLogoRecordsMessage);
        LogoRunOutcome refused;
        refused.message = kNoLogoRecordsMessage;
        return refused;
    }

    view_.ProgressRange(plan.progressMaximum);
    LogoRunOutcome outcome;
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
            outcome.lastFailure = result;
        }
        if (result >= 0) {
            ++outcome.recordsDone;
        } else {
            ++outcome.recordsFailed;
        }
    }
    return Finish(outcome);
}

LogoRunOutcome LogoTransfer::Read(Picture& picture, int registerNumber, int repeats) {
    if (auto refused = Refusal(registerNumber, repeats)) return *refused;
    const LogoReadPlan plan = PlanLogoRead(repeats);
    if (picture.Empty()) picture = NewLogoPicture();

    view_.ProgressRange(plan.progressMaximum);
    LogoRunOutcome outcome;
    std::string answer;
    for (int record = plan.records.first; record <= plan.records.last; ++record) {
        view_.ProgressPosition(record);
        if (RepaintsAtRecord(record)) view_.Repaint();
        int result = -1;
        for (int attempt = 0; attempt < plan.attempts; ++attempt) {
            answer.clear();
            result = link_.ReadRecord(registerNumber, kLogoTable, record, answer, kLogoTranslate);
            if (result >= 0) break;
            outcome.lastFailure = result;
        }
        if (result >= 0) {
            DrawLogoRow(picture, record - 1, DecodeLogoRecord(answer));
            ++outcome.recordsDone;
        } else {
            ++outcome.recordsFailed;
        }
    }
    return Finish(outcome);
}

}  // namespace orvanta::logo
