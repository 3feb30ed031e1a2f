#include "orvanta/status.h"

#include "catalog/texts_reports.h"

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "orvanta/logo.h"
#include "orvanta/reports.h"
#include "orvanta/text.h"
#include "orvanta/transfer.h"

namespace orvanta {

namespace {

std::string Quoted(std::string_view caption) { return "\"" + std::string(caption) + "\""; }

// Why a page without a table of the right kind refused a command; the page is named when the
// caller gave its caption.
std::string NoTableText(const Outcome& outcome) {
    const bool named = !outcome.pageCaption.empty();
    if (outcome.transfer == tables::Transfer::Clear) {
        return named ? "Таблицу страницы " + Quoted(outcome.pageCaption) + " нельзя очистить"
                     : std::string("Таблицу этой страницы нельзя очистить");
    }
    return (named ? "На странице " + Quoted(outcome.pageCaption) : std::string("На этой странице")) +
           " нет таблицы ЭККА: " +
           (outcome.transfer == tables::Transfer::Write ? "записывать нечего" : "читать нечего");
}

Message Plain(std::string_view text, MessageIcon icon = MessageIcon::None) {
    return {{}, std::string(text), icon, false};
}

// The box that closes a grid run: captioned with the program's name, an OK button and no icon.
Message RunEnd(std::string text, MessageIcon icon = MessageIcon::None) {
    return {std::string(transfer::kRunCaption), std::move(text), icon, false};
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
        text = std::string(transfer::kStoppedText);
        if (!outcome.lostPort.empty()) text += "\n" + link::DescribeLostPort(outcome.lostPort);
    }
    text += "\n" + transfer::RecordsDoneText(outcome.transfer, outcome.recordsDone, outcome.firstRecordDone,
                                             outcome.lastRecordDone);
    text += SkippedLine(outcome);
    const bool failed = outcome.stop == RunStop::LinkFailed || !outcome.lostPort.empty();
    return RunEnd(std::move(text), failed ? MessageIcon::Error : MessageIcon::None);
}

// The end of a report export that the link ended: what failed, then where the run stopped.
Message ReportsEndedByLink(const Outcome& outcome) {
    std::string text = transfer::LinkFailureText(outcome.lastFailure, outcome.lostPort);
    if (outcome.stoppedIn) {
        text += "\nНе прочитана запись " + std::to_string(outcome.stoppedAtRecord) + " таблицы " +
                std::to_string(reports::Report(*outcome.stoppedIn).table) +
                "; отчётов выгружено полностью: " + std::to_string(outcome.reportsWritten);
    }
    return Plain(text, MessageIcon::Error);
}

}  // namespace

Message Describe(const files::FileFailure& failure) {
    std::string text = failure.text + text::Cp1251ToUtf8(failure.quotedBytes);
    if (!failure.detail.empty()) text += "\n" + failure.detail;
    return {failure.title, std::move(text), MessageIcon::Error, failure.buttons == files::MessageButtons::OkCancel};
}

namespace {

std::vector<Message> DescribeEnd(const Outcome& outcome) {
    switch (outcome.status) {
        case Status::TableDone: return {RunEnd(std::string(transfer::kGridDoneText) + SkippedLine(outcome))};
        case Status::ParametersDone: return {Plain(transfer::kParametersDoneText)};
        case Status::TableStopped: return {StoppedEnd(outcome)};
        case Status::ClearIncomplete:
            return {RunEnd(transfer::ClearIncompleteText(outcome.recordsGivenUp) + SkippedLine(outcome),
                           MessageIcon::Warning)};
        case Status::NotConnected: return {Plain(transfer::kNotConnectedText)};
        case Status::NoTable: return {Plain(NoTableText(outcome))};
        case Status::BadInterval: return {Plain(outcome.reason)};
        case Status::BadData: {
            if (!outcome.dataError) return {};
            const tables::RecordError& error = *outcome.dataError;
            return {Plain(tables::DescribeRecordError(error, text::Cp1251ToUtf8(error.value)), MessageIcon::Error)};
        }
        case Status::BadPassword: return {Plain(transfer::kBadPasswordText, MessageIcon::Warning)};
        case Status::BadAnswer: return {Plain(transfer::kBadAnswerText), RunEnd(std::string(transfer::kStoppedText))};
        case Status::LogoDone:
        case Status::LogoFailed:
            return {Plain(std::string(logo::LogoFinalMessage(outcome.recordsGivenUp)) + SkippedLine(outcome))};
        case Status::LogoBadRepeats: return {Plain(logo::kNegativeRepeatsMessage)};
        case Status::LogoNothingToWrite: return {Plain(logo::kNoLogoRecordsMessage)};
        case Status::ReportsDone: return {Plain(catalog::kReportsDone.source)};
        case Status::ReportFileNotCreated: return {Describe(files::CreateFailure())};
        case Status::ReportFileNotWritten: return {Describe(files::WriteFailure())};
        case Status::ParametersGivenUp:
            // The engineer who gave the record up at the prompt needs no word; a prompt that
            // answered by itself says why the record was given up.
            if (outcome.stop == RunStop::LinkFailed) {
                return {Plain(transfer::LinkFailureText(outcome.lastFailure, outcome.lostPort), MessageIcon::Error)};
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
        messages.insert(messages.begin(), Plain(link::DescribeLostPort(outcome.lostPort), MessageIcon::Error));
    }
    return messages;
}

bool LinkFailed(const Outcome& outcome) {
    if (outcome.stop == RunStop::LinkFailed) return true;
    if (outcome.stop != RunStop::None) return false;
    return outcome.recordsGivenUp > 0 && (!outcome.lostPort.empty() || link::IsNoAnswer(outcome.lastFailure));
}

std::string Describe(Status status) {
    switch (status) {
        case Status::NoTable:
        case Status::BadInterval:
        case Status::BadData:
        case Status::ClearIncomplete: return {};
        case Status::TableStopped: return std::string(transfer::kStoppedText);
        case Status::LogoFailed: return std::string(logo::LogoFinalMessage(1));
        default: break;
    }
    Outcome outcome;
    outcome.status = status;
    const std::vector<Message> messages = Describe(outcome);
    return messages.empty() ? std::string() : messages.front().text;
}

}  // namespace orvanta
