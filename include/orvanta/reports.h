// The turnover report export: the seven reports, their files and the export run.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/status.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"

// ------------------------------------------------------------------------------------------------
// The seven turnover reports of the register: their tables, how many records each model keeps,
// and their default export file names.

namespace orvanta::reports {

// The reports in the order a run takes them.
enum class ReportKind : int { Articles, Departments, Groups, Operators, Taxes, Payments, Operations };

inline constexpr int kReportCount = 7;

struct ReportInfo {
    ReportKind kind;
    // The short name the command line's --only takes, and the key of the report's file name in
    // the "Reports" section of the settings file.
    std::string_view key;
    std::string_view settingsKey;
    std::string_view defaultFileName;
    int table;
};

// The taxes report comes before the payments report although its table, 78, follows theirs, 77.
inline constexpr std::array<ReportInfo, kReportCount> kReports = {{
    {ReportKind::Articles, "art", "Art", "RepArt.dat", 65},
    {ReportKind::Departments, "otd", "Otd", "RepOtd.dat", 74},
    {ReportKind::Groups, "grp", "Grp", "RepGrp.dat", 75},
    {ReportKind::Operators, "operat", "Operat", "RepOperat.dat", 76},
    {ReportKind::Taxes, "nalog", "Nalog", "RepNalog.dat", 78},
    {ReportKind::Payments, "opl", "Opl", "RepOpl.dat", 77},
    {ReportKind::Operations, "operac", "Operac", "RepOperac.dat", 79},
}};

constexpr std::size_t IndexOf(ReportKind kind) { return static_cast<std::size_t>(kind); }
constexpr const ReportInfo& Report(ReportKind kind) { return kReports[IndexOf(kind)]; }

// Which reports a comma-separated list of short names ticks ("art,opl"); nothing when a name is
// unknown or the list holds an empty name. A name given twice ticks its report once.
std::optional<std::array<bool, kReportCount>> ParseReportList(std::string_view list);

}  // namespace orvanta::reports

// ------------------------------------------------------------------------------------------------
// What a report export run is asked for, and the steps it takes: which files are written, in which
// order, from which records of which tables.

namespace orvanta::reports {

// The seven default file names, in the order of kReports.
std::array<std::string, kReportCount> DefaultReportFileNames();

// What the reports page (or the command line) asks for. Arrays are indexed by IndexOf(kind).
struct ReportRunRequest {
    std::array<bool, kReportCount> ticked{};
    std::array<std::string, kReportCount> fileNames = DefaultReportFileNames();
    std::string directory;
    // The separator edit's text; see ReportSeparator.
    std::string separatorText = ";";
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    bool dosEncoding = false;
};

struct ReportStep {
    ReportKind kind = ReportKind::Articles;
    // The name as the user gave it, which the page shows while the report is read, and the path
    // of the file that is created, or emptied, for it.
    std::string fileName;
    std::string path;
    int table = 0;
    // Records 1 to N, all of them; the progress bar runs from 0 to N.
    tables::RecordRange records;
    bool translate = false;
};

}  // namespace orvanta::reports

// ------------------------------------------------------------------------------------------------
// The export run of the turnover reports (the reports page's read button) for the window and the command line
// alike: every ticked report in turn, its records 1 to N read from the register and written to its
// export file one line each.
//
// A report's file is created, or emptied, when its report starts, and every line is written and
// flushed as soon as its record has been read. A run that ends early therefore leaves the files of
// the reports already finished complete, and the file of the report it stopped in holding the lines
// read so far; the reports after it are not taken and their files are not touched.
//
// A record is read under the transfer error prompt's contract (transfer/prompt.h): ten attempts,
// then the prompt. Unlike a table read, the report run goes on only after the answer to retry;
// skipping reopens the link and ends the whole run, ending the operation and a prompt closed
// without a choice end it without touching the link. The run never looks at StopRequested: it can
// be ended only through the prompt.

namespace orvanta::reports {

// The reports page that a run belongs to, named to the prompt as the page of a failed record.
inline constexpr tables::Page kReportsPage = tables::Page::Reports;

// What the reports page shows of a run. Its messages are the outcome's (Describe()): the done
// message after a complete run, the not-connected one for a refused one, the box of an export file that
// cannot be created or written, which ends the run whichever button is pressed.
class ReportRunView {
public:
    virtual ~ReportRunView() = default;
    // A report starts: the page shows its file name, and its progress runs from 0 to the report's
    // record count, now at 0.
    virtual void ReportStarted(const ReportStep& step) = 0;
    // The line of a record has been written: the progress moves to `position`.
    virtual void RecordWritten(const ReportStep& step, int position) = 0;
    // Every ticked report has been written: the progress back at 0, the file name emptied. A run that ends
    // early leaves both where they stopped and does not call this.
    virtual void RunCompleted() = 0;
};

class ReportTransfer {
public:
    // Everything is kept by reference and must outlive the object. `events`, when given, is asked to
    // handle the window's pending events before every attempt at a record.
    ReportTransfer(transfer::RecordLink& link, transfer::ErrorPrompt& prompt, transfer::TransferFlags& flags,
                   ReportRunView& view, transfer::EventPump* events = nullptr);

    // The export run. `registerNumber` is ActiveRegisterNumber: 0 or less when no register is
    // connected, and the run then refuses to start (NotConnected, no file touched). A run started
    // while another one is under way (from the events handled between two attempts) returns
    // ReportsBusy at once: two runs would write the same files. Otherwise it ends ReportsDone,
    // ReportFileNotCreated or ReportFileNotWritten (the run ended at that file), or ReportsEnded (a
    // record could not be read and the prompt's answer ended the run). recordsDone counts the lines
    // written, those of an unfinished file included.
    Outcome Run(const ReportRunRequest& request, int registerNumber);

    bool Running() const { return running_; }

private:
    transfer::RecordLink& link_;
    transfer::ErrorPrompt& prompt_;
    transfer::TransferFlags& flags_;
    ReportRunView& view_;
    transfer::EventPump* events_;
    bool running_ = false;
};

}  // namespace orvanta::reports
