#include "orvanta/status.h"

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

}  // namespace

Message Describe(const files::FileFailure& failure) {
    std::string text = failure.text + text::Cp1251ToUtf8(failure.quotedBytes);
    if (!failure.detail.empty()) text += "\n" + failure.detail;
    return {failure.title, std::move(text), MessageIcon::Error, failure.buttons == files::MessageButtons::OkCancel};
}

bool Succeeded(Status status) {
    return status == Status::TableDone || status == Status::ParametersDone || status == Status::LogoDone ||
           status == Status::ReportsDone;
}

namespace {

std::vector<Message> DescribeEnd(const Outcome& outcome) {
    switch (outcome.status) {
        case Status::TableDone: return {RunEnd(std::string(transfer::kGridDoneText))};
        case Status::ParametersDone: return {Plain(transfer::kParametersDoneText)};
        case Status::TableStopped: return {RunEnd(std::string(transfer::kStoppedText))};
        case Status::ClearIncomplete:
            return {RunEnd(transfer::ClearIncompleteText(outcome.recordsGivenUp), MessageIcon::Warning)};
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
        case Status::LogoFailed: return {Plain(logo::LogoFinalMessage(outcome.recordsGivenUp))};
        case Status::LogoBadRepeats: return {Plain(logo::kNegativeRepeatsMessage)};
        case Status::LogoNothingToWrite: return {Plain(logo::kNoLogoRecordsMessage)};
        case Status::ReportsDone: return {Plain(reports::kReportsDoneMessage)};
        case Status::ReportFileNotCreated: return {Describe(files::CreateFailure())};
        case Status::ReportFileNotWritten: return {Describe(files::WriteFailure())};
        case Status::Declined:
        case Status::ParametersGivenUp:
        case Status::ReportsBusy:
        case Status::ReportsEnded: break;
    }
    return {};
}

}  // namespace

std::vector<Message> Describe(const Outcome& outcome) {
    std::vector<Message> messages = DescribeEnd(outcome);
    if (!outcome.lostPort.empty()) {
        messages.insert(messages.begin(), Plain(link::DescribeLostPort(outcome.lostPort), MessageIcon::Error));
    }
    return messages;
}

std::string Describe(Status status) {
    switch (status) {
        case Status::NoTable:
        case Status::BadInterval:
        case Status::BadData:
        case Status::ClearIncomplete: return {};
        case Status::LogoFailed: return std::string(logo::LogoFinalMessage(1));
        default: break;
    }
    Outcome outcome;
    outcome.status = status;
    const std::vector<Message> messages = Describe(outcome);
    return messages.empty() ? std::string() : messages.front().text;
}

}  // namespace orvanta
