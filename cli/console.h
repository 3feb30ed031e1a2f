// The command line's side of the runs: the messages, the error prompt, the progress and the event
// pump that the window supplies with its dialogs and controls, here printed on the error stream.
//
// Messages are the window's own texts, in UTF-8, one a line. Progress is printed sparingly, a line
// every kProgressEvery records, so that a long goods run shows it is alive without flooding a log.
#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <vector>
#include <string>
#include <string_view>

#include "orvanta/files.h"
#include "orvanta/fleet.h"
#include "orvanta/link.h"
#include "orvanta/logo.h"
#include "orvanta/reports.h"
#include "orvanta/search.h"
#include "orvanta/status.h"
#include "orvanta/transfer.h"

namespace orvanta::cli {

inline constexpr int kProgressEvery = 500;

// Prints a file failure: its text, the bytes it quotes, and the path when one is given.
void PrintFileFailure(std::ostream& err, const files::FileFailure& failure, std::string_view path = {});

// The messages that close a run (Describe), one a line. A file message names `path` when one is
// given, as every file failure of the command line does.
void PrintOutcome(std::ostream& err, const Outcome& outcome, std::string_view path = {});

// The transfer error prompt, answered by --on-error. Each time it is asked it prints the prompt's
// label, the record, the link's reason and the answer given, as the engineer would have seen and
// chosen them. Once the run has been interrupted it answers "Завершить операцию" instead, so that a
// record retried without end can still be left. It does the same, after saying why, when `link` is
// no longer open: an earlier "Пропустить" or "Повторить" closed it and the port could not be opened
// again (an adapter pulled, a simulator gone), so every further attempt fails at once: retrying
// would go round without end, and skipping would give up every record left, one prompt each.
class ConsolePrompt final : public transfer::ErrorPrompt {
public:
    ConsolePrompt(transfer::PromptChoice choice, std::ostream& err, const link::RegisterLink& link)
        : choice_(choice), err_(err), link_(link) {}
    transfer::PromptChoice Ask(const transfer::FailedRecord& record) override;
    // Every answer but the one an interrupt gives is the prompt's own: nobody chose it then.
    bool AnsweredItself() const override { return answeredItself_; }

private:
    transfer::PromptChoice choice_;
    std::ostream& err_;
    const link::RegisterLink& link_;
    bool answeredItself_ = true;
};

// Progress of a grid write, read or clear, and the pump between two records where an interrupt
// (Ctrl-C, SIGTERM) acts as the "Стоп" button.
class ConsoleRunView final : public transfer::RunView, public transfer::EventPump {
public:
    // `stop` is the engine's Stop, called once at the first interrupt.
    ConsoleRunView(std::ostream& err, std::function<void()> stop) : err_(err), stop_(std::move(stop)) {}
    void RunStarted(const transfer::RunStart& start) override;
    void RecordFinished(const transfer::RunStep& step) override;
    void ProcessEvents() override;

private:
    std::ostream& err_;
    std::function<void()> stop_;
    int total_ = 0;
    int done_ = 0;
    bool stopPressed_ = false;
};

// The register search: each register found as one line "port speed number" on the output, the
// port and speed being searched on the error stream whenever they change, and an interrupt acting
// as "Стоп". Ports that do not open are named in the closing message.
class ConsoleSearchView final : public link::SearchView {
public:
    ConsoleSearchView(std::ostream& out, std::ostream& err, std::function<void()> stop)
        : out_(out), err_(err), stop_(std::move(stop)) {}
    void Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) override;
    void Found(const link::Candidate& candidate) override;
    void ProcessEvents() override;

private:
    std::ostream& out_;
    std::ostream& err_;
    std::function<void()> stop_;
    std::string searching_;
    bool stopPressed_ = false;
};

// Progress and messages of the report export run.
class ConsoleReportView final : public reports::ReportRunView {
public:
    explicit ConsoleReportView(std::ostream& err) : err_(err) {}
    void ReportStarted(const reports::ReportStep& step) override;
    void RecordWritten(const reports::ReportStep& step, int position) override;
    void RunCompleted() override {}
    // The file of the report under way.
    const std::string& Path() const { return path_; }

private:
    std::ostream& err_;
    std::string path_;  // the file of the report under way, named in a file failure
};

// The logo runs' progress bar and repaints have nothing to show here.
class ConsoleLogoView final : public logo::LogoRunView {
public:
    void ProgressRange(int) override {}
    void ProgressPosition(int) override {}
    void Repaint() override {}
};

// A run on a list of registers on the error stream. Each register's progress is one line: on a
// terminal the lines stand one per register and are redrawn in place as the registers go on, and
// otherwise a plain line is printed as each register begins a page (or a retry). Each register's
// end is one line, "PORT NUMBER: how it ended". The calls come from the run's worker threads; one
// mutex keeps their lines whole.
class ConsoleFleetView final : public fleet::FleetView {
public:
    ConsoleFleetView(std::ostream& err, const std::vector<fleet::Target>& targets, bool terminal);
    void Started(const fleet::Target& target, int attempt) override;
    void Progress(const fleet::Target& target, const fleet::JobProgress& progress) override;
    void Ended(const fleet::TargetResult& result) override;

private:
    std::size_t IndexOf(const fleet::Target& target) const;
    // Sets a register's line: on a terminal every line is drawn again, otherwise this one printed.
    void Show(std::size_t index, std::string line);

    std::ostream& err_;
    bool terminal_;
    std::mutex mutex_;
    std::vector<fleet::Target> targets_;
    std::vector<std::string> lines_;
    std::vector<std::string> steps_;  // the step each register's line shows last
    bool drawn_ = false;
};

// Whether the program's error stream is a terminal that takes cursor movements.
bool ErrorStreamIsTerminal();

// While it lives, the first SIGINT or SIGTERM is only noted, so that a table transfer can end as
// after "Стоп": the record under way is finished, the register is released and the run closes
// with "Операция прервана". A second signal ends the program at once, as it would without this,
// unless `everyPress`: then every further signal (and the terminal hanging up) is noted as well,
// with a line asking to wait, so that a run which must clean up after itself (a backup's unfinished
// work folder) always gets to. One guard at a time: it keeps the actions it replaced in order to
// put them back.
class InterruptAsStop {
public:
    explicit InterruptAsStop(bool everyPress = false);
    ~InterruptAsStop();
    InterruptAsStop(const InterruptAsStop&) = delete;
    InterruptAsStop& operator=(const InterruptAsStop&) = delete;

    static bool Requested();
};

// What a repeated interrupt prints while a run that cleans up after itself ends, with its line's
// end. Worded once, before a handler may need it: a signal handler cannot build text.
std::string_view InterruptWaitText();

}  // namespace orvanta::cli
