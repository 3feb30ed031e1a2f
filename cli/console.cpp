/*
 * Prints what a run has to say as text lines and turns a noted interrupt into an orderly stop. The
 * views are called back as a run goes on; the run and search views poll
 * InterruptAsStop::Requested() in ProcessEvents and pass it on through the stop callback, while
 * the error prompt reads the same flag when it is asked and answers Finish. The fleet view keeps
 * one line of text per register and takes its mutex in each callback, since those come from
 * several threads.
 */
#include "cli/console.h"

#include <ostream>

#include "orvanta/link.h"
#include "orvanta/text.h"
#include "orvanta/catalog.h"

namespace orvanta::cli {

namespace {

// One message a line, naming the file it is about when there is one.
void PrintLine(std::ostream& err, std::string_view text, std::string_view path) {
    err << text;
    if (!path.empty()) err << " (" << path << ")";
    err << "\n";
}

}  // namespace

void PrintFileFailure(std::ostream& err, const files::FileFailure& failure, std::string_view path) {
    // The fixed words name the file; what they leave out follows on a line of its own.
    const files::FileFailureWords words = files::DescribeFileFailure(failure);
    PrintLine(err, words.text, path);
    // Written without PrintLine, since the line above has already named the path.
    if (!words.detail.empty()) err << words.detail << "\n";
}

void PrintOutcome(std::ostream& err, const Outcome& outcome, std::string_view path) {
    // For other statuses an empty path goes to PrintLine, which then leaves out the parentheses.
    const bool namesFile =
        outcome.status == Status::ReportFileNotCreated || outcome.status == Status::ReportFileNotWritten;
    for (const Message& message : Describe(outcome))
        PrintLine(err, message.text, namesFile ? path : std::string_view());
}

transfer::PromptChoice ConsolePrompt::Ask(const transfer::FailedRecord& record) {
    const bool portLost = !link_.IsOpen();
    if (portLost) err_ << link::OpenFailureCaption() << ": " << link_.DescribeOpenFailure() << "\n";
    // Read once into a local: a signal may arrive at any moment, and answeredItself_ and the
    // choice below must rest on the same reading.
    const bool interrupted = InterruptAsStop::Requested();
    answeredItself_ = !interrupted;
    const transfer::PromptChoice choice = interrupted || portLost ? transfer::PromptChoice::Finish : choice_;
    err_ << catalog::Say(
                catalog::kCliPromptAnswered,
                {catalog::Say(catalog::kPromptText), std::to_string(record.table), std::to_string(record.record),
                 link::DescribeRecordFailure(record.code), transfer::PromptChoiceCaption(choice)})
         << "\n";
    return choice;
}

// For example, a write with maximum 9 counts 10 records; a clear that starts at 4 with maximum 10
// counts 6, records 5 to 10.
void ConsoleRunView::RunStarted(const transfer::RunStart& start) {
    // A write or read starts its bar at 0 and ends it one past its maximum; a clear starts it at the
    // record before its first and ends it at its last.
    total_ = start.transfer == tables::Transfer::Clear ? start.progressMaximum - start.progressPosition
                                                       : start.progressMaximum + 1;
    done_ = 0;
}

void ConsoleRunView::RecordFinished(const transfer::RunStep& step) {
    ++done_;
    // A run of 1200 records prints at 500 and 1000; the last 200 add no line.
    if (done_ % kProgressEvery == 0) err_ << done_ << "/" << total_ << " (" << step.cursorText << ")\n";
}

void ConsoleRunView::ProcessEvents() {
    if (InterruptAsStop::Requested() && !stopPressed_) {
        // Set before the call, so that a pump entered again from stop_ does not stop twice.
        stopPressed_ = true;
        stop_();
    }
}

void ConsoleSearchView::Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) {
    const std::string searching = candidate.port + " " + std::to_string(candidate.speed);
    // Candidates that share port and speed print one line, with the counts of the first of them.
    if (searching == searching_) return;
    searching_ = searching;
    err_ << catalog::Say(catalog::kCliSearching, {searching, std::to_string(done), std::to_string(total)}) << "\n";
}

void ConsoleSearchView::Found(const link::Candidate& candidate) {
    // Flushed at once, so that a script reading through a pipe gets each register while the search
    // still runs.
    out_ << link::CandidateLine(candidate) << "\n" << std::flush;
}

void ConsoleSearchView::ProcessEvents() {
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

std::string_view InterruptWaitText() {
    // Built on the first call, which therefore has to come from ordinary code; the view returned
    // stays valid because the string is static.
    static const std::string line = catalog::Say(catalog::kCliInterruptWait) + "\n";
    return line;
}

}  // namespace orvanta::cli

namespace orvanta::cli {

namespace {

std::string TargetName(const fleet::Target& target) { return target.port + " " + std::to_string(target.number); }

}  // namespace

// targets_, lines_ and steps_ share one index. Nothing is printed here: a terminal shows the
// waiting lines at the first redraw, a plain log never does.
ConsoleFleetView::ConsoleFleetView(std::ostream& err, const std::vector<fleet::Target>& targets, bool terminal)
    : err_(err), terminal_(terminal), targets_(targets), lines_(targets.size()), steps_(targets.size()) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        lines_[i] = TargetName(targets[i]) + ": " + catalog::Say(catalog::kCliFleetWaiting);
    }
}

std::size_t ConsoleFleetView::IndexOf(const fleet::Target& target) const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].port == target.port && targets_[i].number == target.number) return i;
    }
    return 0;
}

// The caller must hold mutex_; locking it again here would deadlock, as it is not recursive.
void ConsoleFleetView::Show(std::size_t index, std::string line) {
    lines_[index] = std::move(line);
    if (!terminal_) {
        err_ << lines_[index] << "\n" << std::flush;
        return;
    }
    // Up to the first register's line, then every line again, each cleared first.
    if (drawn_) err_ << "\x1b[" << lines_.size() << "A";
    // Each line ends with a newline, so the cursor rests just below the block: with 3 registers,
    // going up 3 reaches the first. Other output in between would shift the redraw.
    for (const std::string& shown : lines_) err_ << "\r\x1b[K" << shown << "\n";
    err_ << std::flush;
    drawn_ = true;
}

void ConsoleFleetView::Started(const fleet::Target& target, int attempt) {
    std::lock_guard lock(mutex_);
    const std::size_t index = IndexOf(target);
    // Forgetting the step makes a retry that begins with the same one count as new, so a plain log
    // prints it again.
    steps_[index].clear();
    if (attempt > 1) {
        Show(index, TargetName(target) + ": " + catalog::Say(catalog::kCliFleetAttempt, {std::to_string(attempt)}));
    }
}

void ConsoleFleetView::Progress(const fleet::Target& target, const fleet::JobProgress& progress) {
    std::lock_guard lock(mutex_);
    const std::size_t index = IndexOf(target);
    const bool newStep = progress.step != steps_[index];
    // A plain log gets a line per page; a terminal's line follows the records as well.
    if (!newStep && !terminal_) return;
    steps_[index] = progress.step;
    std::string line = TargetName(target) + ": " + progress.step;
    if (terminal_ && progress.recordsTotal > 0) {
        line += catalog::Say(catalog::kCliProgressRecords,
                             {std::to_string(progress.recordsDone), std::to_string(progress.recordsTotal)});
    }
    // A terminal redraw costs every line, so an unchanged text is not drawn again.
    if (line != lines_[index]) Show(index, std::move(line));
}

void ConsoleFleetView::Ended(const fleet::TargetResult& result) {
    std::lock_guard lock(mutex_);
    Show(IndexOf(result.target), TargetName(result.target) + ": " + result.result.text);
}

}  // namespace orvanta::cli
