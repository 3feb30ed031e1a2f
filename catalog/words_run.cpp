// The words of a run's end: the boxes that close a table transfer, a logo run and the report
// export, and the texts the transfer engines quote.
#include "orvanta/status.h"

#include "catalog/texts.h"

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "logo/logo_plan.h"
#include "orvanta/logo.h"
#include "orvanta/reports.h"
#include "orvanta/text.h"
#include "orvanta/transfer.h"
#include "link/link_codes.h"

namespace orvanta {

namespace {

// Why a page without a table of the right kind refused a command; the page is named by its caption
// when the command had one.
std::string NoTableText(const Outcome& outcome) {
    const bool named = outcome.page.has_value();
    const std::string_view caption = named ? tables::ShownCaption(*outcome.page) : std::string_view();
    if (outcome.transfer == tables::Transfer::Clear) {
        return named ? catalog::Say(catalog::kRunNoClearNamed, {caption}) : catalog::Say(catalog::kRunNoClear);
    }
    if (outcome.transfer == tables::Transfer::Write) {
        return named ? catalog::Say(catalog::kRunNoWriteNamed, {caption}) : catalog::Say(catalog::kRunNoWrite);
    }
    return named ? catalog::Say(catalog::kRunNoReadNamed, {caption}) : catalog::Say(catalog::kRunNoRead);
}

Message Plain(std::string_view text, Status about) { return {{}, std::string(text), about}; }

// The box that closes a grid run: captioned with the program's name.
Message RunEnd(std::string text, Status about) {
    return {std::string(catalog::Words(catalog::kRunCaption)), std::move(text), about};
}

// What failed when the link ended a run: the port that vanished, or the link's last result.
Status LinkFailure(const Outcome& outcome) {
    if (!outcome.lostPort.empty()) return Status::PortLost;
    const Status status = link::LinkStatus(outcome.lastFailure, link::LinkCall::Record);
    return status == Status::LinkDone ? Status::ExchangeFailed : status;
}

// The records a run gave up, on a line of their own after the words before; nothing when none was.
// A run ended at the prompt gave up its last record there: that is where it stopped, which the
// count of records that reached the register already shows, not a record it went past.
std::string SkippedLine(const Outcome& outcome) {
    std::vector<int> skipped = outcome.recordsSkipped;
    const bool endedAtPrompt = outcome.stop == RunStop::PromptAnswered || outcome.stop == RunStop::LinkFailed;
    if (outcome.status == Status::TableStopped && endedAtPrompt && !skipped.empty()) skipped.pop_back();
    if (skipped.empty()) return {};
    return "\n" + transfer::RecordsSkippedText(skipped);
}

// The end of a grid run that was stopped: the fixed words for a stop the user asked for, with the
// vanished port on the next line, or what failed when the link ended it; then the records that
// reached the register and those given up.
Message StoppedEnd(const Outcome& outcome) {
    std::string text;
    if (outcome.stop == RunStop::LinkFailed) {
        text = transfer::LinkFailureText(outcome.lastFailure, outcome.lostPort);
    } else {
        text = std::string(catalog::Words(catalog::kRunStopped));
        if (!outcome.lostPort.empty()) text += "\n" + link::DescribeLostPort(outcome.lostPort);
    }
    text += "\n" + transfer::RecordsDoneText(outcome.transfer, outcome.recordsDone, outcome.firstRecordDone,
                                             outcome.lastRecordDone);
    text += SkippedLine(outcome);
    const bool failed = outcome.stop == RunStop::LinkFailed || !outcome.lostPort.empty();
    return RunEnd(std::move(text), failed ? LinkFailure(outcome) : Status::TableStopped);
}

// The end of a report export that the link ended: what failed, then where the run stopped.
Message ReportsEndedByLink(const Outcome& outcome) {
    std::string text = transfer::LinkFailureText(outcome.lastFailure, outcome.lostPort);
    if (outcome.stoppedIn) {
        text += "\n" +
                catalog::Say(catalog::kRunReportsStoppedAt, {std::to_string(outcome.stoppedAtRecord),
                                                             std::to_string(reports::Report(*outcome.stoppedIn).table),
                                                             std::to_string(outcome.reportsWritten)});
    }
    return Plain(text, LinkFailure(outcome));
}

}  // namespace

Message Describe(const files::FileFailure& failure) {
    files::FileFailureWords words = files::DescribeFileFailure(failure);
    std::string text = std::move(words.text);
    if (!words.detail.empty()) text += "\n" + words.detail;
    return {std::move(words.title), std::move(text), failure.kind};
}

namespace {

std::vector<Message> DescribeEnd(const Outcome& outcome) {
    const Status status = outcome.status;
    switch (status) {
        case Status::TableDone:
            return {RunEnd(std::string(catalog::Words(catalog::kRunGridDone)) + SkippedLine(outcome), status)};
        case Status::ParametersDone: return {Plain(catalog::Words(catalog::kRunParametersDone), status)};
        case Status::TableStopped: return {StoppedEnd(outcome)};
        case Status::ClearIncomplete:
            return {RunEnd(transfer::ClearIncompleteText(outcome.recordsGivenUp) + SkippedLine(outcome), status)};
        case Status::NotConnected: return {Plain(catalog::Words(catalog::kRunNotConnected), status)};
        case Status::NoTable: return {Plain(NoTableText(outcome), status)};
        case Status::BadInterval: return {Plain(catalog::Words(catalog::kRunBadInterval), status)};
        case Status::BadData: {
            if (!outcome.dataError) return {};
            const tables::RecordError& error = *outcome.dataError;
            return {Plain(tables::DescribeRecordError(error, text::Cp1251ToUtf8(error.value)), status)};
        }
        case Status::BadPassword: return {Plain(catalog::Words(catalog::kRunBadPassword), status)};
        case Status::BadAnswer:
            return {Plain(catalog::Words(catalog::kRunBadAnswer), status),
                    RunEnd(std::string(catalog::Words(catalog::kRunStopped)), status)};
        case Status::LogoDone:
        case Status::LogoFailed:
            return {Plain(std::string(logo::LogoFinalMessage(outcome.recordsGivenUp)) + SkippedLine(outcome), status)};
        case Status::LogoBadRepeats: return {Plain(catalog::Words(catalog::kLogoNegativeRepeats), status)};
        case Status::LogoNothingToWrite: return {Plain(catalog::Words(catalog::kLogoNoRecords), status)};
        case Status::ReportsDone: return {Plain(catalog::Words(catalog::kReportsDone), status)};
        case Status::ReportFileNotCreated: return {Describe(files::CreateFailure())};
        case Status::ReportFileNotWritten: return {Describe(files::WriteFailure())};
        case Status::ParametersGivenUp:
            // The engineer who gave the record up at the prompt needs no word; a prompt that
            // answered by itself says why the record was given up.
            if (outcome.stop == RunStop::LinkFailed) {
                return {Plain(transfer::LinkFailureText(outcome.lastFailure, outcome.lostPort), LinkFailure(outcome))};
            }
            break;
        case Status::ReportsEnded:
            if (outcome.stop == RunStop::LinkFailed) return {ReportsEndedByLink(outcome)};
            break;
        case Status::Declined:
        case Status::ReportsBusy: break;
        default: break;  // results of other operations do not end a run
    }
    return {};
}

}  // namespace

std::vector<Message> Describe(const Outcome& outcome) {
    std::vector<Message> messages = DescribeEnd(outcome);
    // A stopped grid run names the port in its own words, and so does every run the link ended.
    const bool namedInEnd = outcome.status == Status::TableStopped || outcome.stop == RunStop::LinkFailed;
    if (!outcome.lostPort.empty() && !namedInEnd) {
        messages.insert(messages.begin(), Plain(link::DescribeLostPort(outcome.lostPort), Status::PortLost));
    }
    return messages;
}

std::string Describe(Status status) {
    switch (status) {
        case Status::NoTable:
        case Status::BadInterval:
        case Status::BadData:
        case Status::ClearIncomplete: return {};
        case Status::TableStopped: return std::string(catalog::Words(catalog::kRunStopped));
        case Status::LogoFailed: return std::string(logo::LogoFinalMessage(1));
        default: break;
    }
    Outcome outcome;
    outcome.status = status;
    const std::vector<Message> messages = Describe(outcome);
    return messages.empty() ? std::string() : messages.front().text;
}

}  // namespace orvanta

namespace orvanta::transfer {

// The fixed words that clients and tests quote as constants.

std::string OverwriteQuestion(std::string_view pageCaption) {
    return catalog::Say(catalog::kRunOverwrite, {pageCaption});
}

std::string ClearIncompleteText(int recordsPassedOver) {
    return catalog::Say(catalog::kRunClearIncomplete, {std::to_string(recordsPassedOver)});
}

std::string RecordsDoneText(tables::Transfer transfer, int count, int first, int last) {
    const catalog::Text* words = &catalog::kRunRecordsWritten;
    if (transfer == tables::Transfer::Read) words = &catalog::kRunRecordsRead;
    if (transfer == tables::Transfer::Clear) words = &catalog::kRunRecordsCleared;
    std::string text = catalog::Say(*words, {std::to_string(count)});
    if (count > 0) {
        text += " (" + std::to_string(first);
        if (last != first) text += "–" + std::to_string(last);
        text += ")";
    }
    return text;
}

std::string RecordsSkippedText(const std::vector<int>& records) {
    // Consecutive numbers are joined into one run, so that a register that refused a long stretch
    // gives one short line rather than a thousand numbers.
    std::string list;
    for (std::size_t i = 0; i < records.size();) {
        std::size_t end = i;
        while (end + 1 < records.size() && records[end + 1] == records[end] + 1) ++end;
        if (!list.empty()) list += ", ";
        list += std::to_string(records[i]);
        if (end > i) list += "–" + std::to_string(records[end]);
        i = end + 1;
    }
    return catalog::Say(catalog::kRunRecordsSkipped, {std::to_string(records.size()), list});
}

std::string LinkFailureText(int code, std::string_view lostPort) {
    if (!lostPort.empty()) return link::DescribeLostPort(lostPort);
    if (link::IsNoAnswer(code)) return catalog::Say(catalog::kRunRegisterSilent);
    return catalog::Say(catalog::kRunLinkFailed, {link::DescribeRecordFailure(code)});
}

std::string_view PromptChoiceCaption(PromptChoice choice) {
    switch (choice) {
        case PromptChoice::Skip: return catalog::Words(catalog::kPromptSkip);
        case PromptChoice::Retry: return catalog::Words(catalog::kPromptRetry);
        case PromptChoice::Finish: return catalog::Words(catalog::kPromptFinish);
        case PromptChoice::Closed: break;
    }
    return {};
}

std::string PromptText(const FailedRecord& record) {
    std::string text = catalog::Say(catalog::kPromptText);
    if (!record.lostPort.empty()) text += "\n" + link::DescribeLostPort(record.lostPort);
    return text;
}

std::string DescribeIntervalRefusal(const IntervalRefusal& refusal) {
    const std::string limit = std::to_string(refusal.limit);
    std::string rule;
    switch (refusal.rule) {
        case IntervalRule::NotNumbers: rule = catalog::Say(catalog::kIntervalNotNumbers, {limit}); break;
        case IntervalRule::OutOfRange: rule = catalog::Say(catalog::kIntervalOutOfRange, {limit}); break;
        case IntervalRule::PastEnd:
            rule = catalog::Say(catalog::kIntervalPastEnd, {std::to_string(refusal.lastRecord), limit});
            break;
        case IntervalRule::Inverted: rule = catalog::Say(catalog::kIntervalInverted); break;
    }
    const IntervalTexts& given = refusal.given;
    return std::string(catalog::Words(catalog::kRunBadInterval)) + "\n" +
           catalog::Say(catalog::kIntervalRefused, {given.start, given.end, given.first, rule});
}

}  // namespace orvanta::transfer
