#include "cli/console.h"

#include <signal.h>

#include <csignal>
#include <ostream>

#include "orvanta/link.h"
#include "orvanta/text.h"

namespace orvanta::cli {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

void NoteInterrupt(int) { g_interrupted = 1; }

}  // namespace

namespace {

// One message a line, naming the file it is about when there is one.
void PrintLine(std::ostream& err, std::string_view text, std::string_view path) {
    err << text;
    if (!path.empty()) err << " (" << path << ")";
    err << "\n";
}

}  // namespace

void PrintFileFailure(std::ostream& err, const files::FileFailure& failure, std::string_view path) {
    PrintLine(err, Describe(failure).text, path);
}

void PrintOutcome(std::ostream& err, const Outcome& outcome, std::string_view path) {
    const bool namesFile =
        outcome.status == Status::ReportFileNotCreated || outcome.status == Status::ReportFileNotWritten;
    for (const Message& message : Describe(outcome))
        PrintLine(err, message.text, namesFile ? path : std::string_view());
}

transfer::PromptChoice ConsolePrompt::Ask(const transfer::FailedRecord& record) {
    const bool portLost = !link_.IsOpen();
    if (portLost) err_ << link::kOpenFailureCaption << ": " << link_.DescribeOpenFailure() << "\n";
    const transfer::PromptChoice choice =
        InterruptAsStop::Requested() || portLost ? transfer::PromptChoice::Finish : choice_;
    err_ << transfer::kPromptText << ". Таблица " << record.table << ", запись " << record.record << ": "
         << link::DescribeRecordFailure(record.code) << ". Ответ: " << transfer::PromptChoiceCaption(choice) << "\n";
    return choice;
}

void ConsoleRunView::RunStarted(const transfer::RunStart& start) {
    // A write or read starts its bar at 0 and ends it one past its maximum; a clear starts it at the
    // record before its first and ends it at its last.
    total_ = start.transfer == tables::Transfer::Clear ? start.progressMaximum - start.progressPosition
                                                       : start.progressMaximum + 1;
    done_ = 0;
}

void ConsoleRunView::RecordFinished(const transfer::RunStep& step) {
    ++done_;
    if (done_ % kProgressEvery == 0) err_ << done_ << "/" << total_ << " (" << step.cursorText << ")\n";
}

void ConsoleRunView::ProcessEvents() {
    if (InterruptAsStop::Requested() && !stopPressed_) {
        stopPressed_ = true;
        stop_();
    }
}

void ConsoleReportView::ReportStarted(const reports::ReportStep& step) {
    path_ = step.path;
    err_ << step.fileName << "\n";
}

void ConsoleReportView::RecordWritten(const reports::ReportStep& step, int position) {
    if (position % kProgressEvery == 0) err_ << position << "/" << step.records.Count() << "\n";
}

InterruptAsStop::InterruptAsStop() {
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the next signal finds the default action again and ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

InterruptAsStop::~InterruptAsStop() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_interrupted = 0;
}

bool InterruptAsStop::Requested() { return g_interrupted != 0; }

}  // namespace orvanta::cli
