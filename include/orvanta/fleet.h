// Many registers in one run: a list of registers (port, speed, number), one job run on each of
// them, registers on different ports at the same time, and a report of how each one ended.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "orvanta/profile.h"
#include "orvanta/result.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"

// ------------------------------------------------------------------------------------------------
// The list of registers: one register a line, "PORT SPEED NUMBER [MODEL...]", as `orvanta-cli
// detect --all` prints them.

namespace orvanta::fleet {

struct Target {
    std::string port;  // as written: a name the link opens, never taken apart here
    int speed = 0;
    int number = 0;
    std::string model{};  // the words after the number, one space apart; empty when none
    friend bool operator==(const Target&, const Target&) = default;
};

// Why a list (or a report) was refused: the line (counted from 1; 0 for the whole text) and the
// refusal in the user's words, the line's number among them.
struct ListRefusal {
    int line = 0;
    std::string message;
};

struct FleetList {
    std::vector<Target> targets;  // in the order of the lines
    std::optional<ListRefusal> refusal;
    bool Ok() const { return !refusal.has_value(); }
};

// Reads a list. Fields are separated by spaces or tabs; blank lines and "#" comments (a whole line,
// or the rest of one) are passed over; CR LF line ends and a UTF-8 byte order mark are taken. The
// speed must be one a link accepts and the number 1 to 99; a register (its port and number) named
// twice is refused, and so is a list that names none. The first bad line refuses the whole list.
FleetList ReadFleetList(std::string_view text);

// The name of a register's own folder or file: the port's name and the number, "ttyUSB0-42",
// "tcp_10.0.0.5_2001-42". The leading "/dev/" and "://" give way, and every character that a file
// name may not hold on either system (and a space) becomes "_".
std::string TargetFileName(const Target& target);

}  // namespace orvanta::fleet

// ------------------------------------------------------------------------------------------------
// A job: the work done on each register of the list, over a link opened for it.

namespace orvanta::fleet {

// How far one register's work has gone.
struct JobProgress {
    int pagesDone = 0;
    int pagesTotal = 0;
    long recordsDone = 0;
    long recordsTotal = 0;
    std::string step;  // a short text in the user's words: the page under way
};

enum class Verdict { Ok, Failed, Stopped };

// "ok", "failed", "stopped": the words of the report.
std::string_view VerdictWord(Verdict verdict);

struct JobResult {
    Verdict verdict = Verdict::Failed;
    Status status = Status::LinkDone;
    std::string text;                        // how it ended, in the user's words, one line
    std::vector<tables::Page> pagesDone;     // the pages that went through, in run order
    std::vector<tables::Page> pagesWritten;  // restore and write: pages with records written
};

// What a job is given beside its link: where to tell its progress, and whether the run was stopped.
class JobContext {
public:
    virtual ~JobContext() = default;
    virtual void Progress(const JobProgress& progress) = 0;
    // True once FleetRun::Stop() was called: the job ends at its next record, as after the stop button.
    virtual bool StopRequested() const = 0;
};

// One register's work. Run is called from the run's worker threads, several at once on different
// registers; an implementation keeps nothing it changes outside the call, or guards it.
class FleetJob {
public:
    virtual ~FleetJob() = default;
    virtual JobResult Run(const Target& target, link::RegisterLink& link, JobContext& context) = 0;
};

// Connects to a register for its job; the link null with `failure` in the user's words when the
// port did not open or the register did not answer.
struct Connection {
    std::unique_ptr<link::RegisterLink> link;
    std::string failure;
    Status status = Status::Connected;  // why it failed: the port's failure, RegisterNotFound...
};
using Connector = std::function<Connection(const Target& target)>;

// The system's ports through `opener`, each register connected as every run connects
// (link::ConnectRegister). With a trace path, every register gets a trace file of its own: the
// path with TargetFileName() put before its extension ("trace.txt" becomes
// "trace-ttyUSB0-42.txt"), noted with the number and model as `program`'s single trace is.
Connector SystemConnector(link::PortOpener opener, link::LinkPlatform& platform, tables::DeviceModel model,
                          const std::string& tracePath = {}, std::string_view program = "orvanta");

// The trace file of one register for a trace path.
std::string TargetTracePath(const std::string& tracePath, const Target& target);

}  // namespace orvanta::fleet

// ------------------------------------------------------------------------------------------------
// The run.

namespace orvanta::fleet {

struct TargetResult {
    Target target;
    JobResult result;
    int attempts = 0;      // 0 when the register's turn never came (the run was stopped before)
    double seconds = 0.0;  // from its first attempt to its end, every attempt included
};

// What a run tells while it goes. Every call comes from the worker thread of the register it is
// about, several at once from different threads: an implementation serialises whatever it shares
// (one output stream, a window's queue).
class FleetView {
public:
    virtual ~FleetView() = default;
    // An attempt at a register begins (1 for the first, 2 for its first retry...).
    virtual void Started(const Target& target, int attempt) {
        (void)target;
        (void)attempt;
    }
    virtual void Progress(const Target& target, const JobProgress& progress) {
        (void)target;
        (void)progress;
    }
    // The register's work ended, every retry behind it.
    virtual void Ended(const TargetResult& result) { (void)result; }
};

struct RunOptions {
    // At most this many ports at once; 0 for every port at once.
    int jobs = 0;
    // A register that failed is tried again up to this many times; a stopped one is not.
    int retries = 0;
};

class FleetRun {
public:
    FleetRun(Connector connector, FleetJob& job, FleetView* view = nullptr);

    // Runs the job on every target and returns when all have ended, the results in list order.
    // Registers on different ports run at the same time, each port on a thread of its own with a
    // link of its own; registers that share a port run one after another on it, in list order. A
    // register that fails does not stop the others.
    std::vector<TargetResult> Run(const std::vector<Target>& targets, const RunOptions& options);

    // Ends every register's work at its next record; the registers whose turn has not come are not
    // started. Safe from any thread and from a view's calls.
    void Stop() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }

private:
    TargetResult RunTarget(const Target& target, const RunOptions& options);

    Connector connector_;
    FleetJob& job_;
    FleetView* view_;
    std::atomic<bool> stopRequested_ = false;
};

// The results in order: every one ok.
bool AllOk(const std::vector<TargetResult>& results);

}  // namespace orvanta::fleet

// ------------------------------------------------------------------------------------------------
// The report of a run: CSV, UTF-8, a header line, then one line per register.

namespace orvanta::fleet {

// "port,speed,number,result,text,pages,seconds" and a line per register: the result word
// (VerdictWord), its text, the page numbers done separated by spaces, and the seconds with one
// decimal. Fields with a comma, a quote or a line break are quoted, their quotes doubled.
std::string WriteFleetReport(const std::vector<TargetResult>& results);

// The registers of a report whose result is not ok, for running those again. A report that is not
// one (its header, a line with the wrong number of fields, a bad speed, number or result) is
// refused with its line.
FleetList ReadFailedTargets(std::string_view csv);

}  // namespace orvanta::fleet

// ------------------------------------------------------------------------------------------------
// The jobs both programs run on a list: the presence check, and the profile runs.

namespace orvanta::fleet {

// Connecting is the whole job: the register answered.
std::unique_ptr<FleetJob> ProbeJob(tables::DeviceModel model);

struct ProfileJobOptions {
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dosEncoding = false;
    transfer::PromptChoice onError = transfer::PromptChoice::Finish;
};

// A backup of every register into a folder of its own under `folder`, named TargetFileName().
std::unique_ptr<FleetJob> BackupJob(const ProfileJobOptions& options, std::vector<tables::Page> pages,
                                    std::filesystem::path folder, bool force);
// The loaded profile written into every register; it must outlive the job.
std::unique_ptr<FleetJob> RestoreJob(const ProfileJobOptions& options, const profile::LoadedProfile& loaded,
                                     bool clearFirst);
// Every register compared with the loaded profile; a register that differs fails, its text saying
// how many records differ.
std::unique_ptr<FleetJob> DiffJob(const ProfileJobOptions& options, const profile::LoadedProfile& loaded);

// The folder of a register's backup under `folder`.
std::filesystem::path TargetFolder(const std::filesystem::path& folder, const Target& target);

// The single-page runs: the page's texts written into every register (they must outlive the job);
// the page read from every register into a file of its own in `folder` (TargetFileName() and the
// page's profile file name: "ttyUSB0-42-page00.art"); the page cleared in every register.
struct PageJobOptions {
    ProfileJobOptions run;
    tables::Page page = tables::Page::Goods;
    std::optional<transfer::IntervalTexts> interval{};
};
std::unique_ptr<FleetJob> WritePageJob(const PageJobOptions& options, const files::PageTexts& texts);
std::unique_ptr<FleetJob> ReadPageJob(const PageJobOptions& options, std::filesystem::path folder);
std::unique_ptr<FleetJob> ClearPageJob(const PageJobOptions& options, std::string password);

// The file a read of the page from a register is written to under `folder`.
std::filesystem::path TargetPageFile(const std::filesystem::path& folder, const Target& target, tables::Page page);

}  // namespace orvanta::fleet
