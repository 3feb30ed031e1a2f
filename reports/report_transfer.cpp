/*
 * Carries out an export run: Run turns the request into a plan, then for each step opens the file,
 * reads its records through ExchangeRecord and writes each answer as a line before reading the
 * next. Progress goes to the view as it happens, and the outcome gathers counts and the stopping
 * place along the way, so an early return hands back what was reached. The running mark spans the
 * whole run, because events handled between reads can lead back into Run.
 */
#include "orvanta/reports.h"
#include "reports/report_plan.h"

#include <cstdio>
#include <memory>
#include <string>

#include "orvanta/transfer.h"

#include "link/system_file.h"

namespace orvanta::reports {

namespace {

// Closes the file on early returns, where the result of fclose is dropped; a finished file is
// closed explicitly in Run so that its result can be checked.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ExportFile = std::unique_ptr<std::FILE, FileCloser>;

// Writes one line and hands it to the system at once, so that whatever ends the run or the
// program, the file holds every line read before it.
bool WriteLine(std::FILE* file, const std::string& line) {
    // fwrite may only fill the buffer, so a write error such as a full disk can first show in
    // fflush; both must succeed.
    return std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fflush(file) == 0;
}

// Clears the running mark however the run ends.
class RunningMark {
public:
    explicit RunningMark(bool& running) : running_(running) { running_ = true; }
    ~RunningMark() { running_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& running_;
};

}  // namespace

ReportTransfer::ReportTransfer(transfer::RecordLink& link, transfer::ErrorPrompt& prompt,
                               transfer::TransferFlags& flags, ReportRunView& view, transfer::EventPump* events)
    : link_(link), prompt_(prompt), flags_(flags), view_(view), events_(events) {}

Outcome ReportTransfer::Run(const ReportRunRequest& request, int registerNumber) {
    Outcome outcome;
    // Tested before the mark is made: a mark made by a refused inner call would clear running_ on
    // return while the outer run is still going.
    if (running_) {
        outcome.status = Status::ReportsBusy;
        return outcome;
    }
    if (registerNumber <= 0) {
        outcome.status = Status::NotConnected;
        return outcome;
    }
    const RunningMark mark(running_);
    const ReportRunPlan plan = PlanReportRun(request);

    std::string answer;
    std::string line;
    for (const ReportStep& step : plan.steps) {
        view_.ReportStarted(step);
        // Set before the file is opened, so that every early return below names the report; only a
        // complete run resets it.
        outcome.stoppedIn = step.kind;
        ExportFile file(link::OpenFileForWriting(step.path));
        if (!file) {
            outcome.status = Status::ReportFileNotCreated;
            return outcome;
        }
        const int translate = step.translate ? 1 : 0;
        int position = 0;
        for (int record = step.records.first; record <= step.records.last; ++record) {
            const transfer::RecordExchange exchange = transfer::ExchangeRecord(
                [&] {
                    // Inside the lambda, so that events are handled again on each repeated
                    // attempt, not just once per record.
                    if (events_ != nullptr) events_->ProcessEvents();
                    return link_.ReadRecord(registerNumber, step.table, record, answer, translate);
                },
                {tables::Transfer::Read, kReportsPage, step.table, record, 0}, link_, prompt_, flags_);
            // Taken before the fate is tested, so that the failure of the record that ends the run
            // is kept too.
            if (exchange.result < 0) outcome.lastFailure = exchange.result;
            if (exchange.fate != transfer::RecordFate::Done) {
                // The file is closed on the way out and keeps the lines written so far.
                outcome.status = Status::ReportsEnded;
                outcome.stoppedAtRecord = record;
                outcome.fate = exchange.fate;
                outcome.stop = exchange.answeredItself ? RunStop::LinkFailed : RunStop::PromptAnswered;
                outcome.lostPort = link_.LostPort();
                return outcome;
            }
            // AppendReportLine adds to the string, so without this each line would repeat the ones
            // before it.
            line.clear();
            AppendReportLine(line, answer, plan.separator);
            if (!WriteLine(file.get(), line)) {
                outcome.status = Status::ReportFileNotWritten;
                return outcome;
            }
            ++outcome.recordsDone;
            // Restarts with each report, while recordsDone runs on: after groups (99 records) and
            // taxes (1), position is 1 and recordsDone is 100.
            ++position;
            view_.RecordWritten(step, position);
        }
        // release() gives up ownership first, so FileCloser does not close the file a second time.
        // The report counts as written only once the close succeeds.
        if (std::fclose(file.release()) != 0) {
            outcome.status = Status::ReportFileNotWritten;
            return outcome;
        }
        ++outcome.reportsWritten;
    }
    // A plan without steps arrives here directly and ends as done with both counts at 0.
    outcome.stoppedIn.reset();
    view_.RunCompleted();
    outcome.status = Status::ReportsDone;
    return outcome;
}

}  // namespace orvanta::reports
