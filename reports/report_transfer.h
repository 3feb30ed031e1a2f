// The export run of the turnover reports, "Чтение отчетов", for the window and the command line
// alike: every ticked report in turn, its records 1 to N read from the register and written to its
// export file one line each.
//
// A report's file is created, or emptied, when its report starts, and every line is written and
// flushed as soon as its record has been read. A run that ends early therefore leaves the files of
// the reports already finished complete, and the file of the report it stopped in holding the lines
// read so far; the reports after it are not taken and their files are not touched.
//
// A record is read under the transfer error prompt's contract (transfer/prompt.h): ten attempts,
// then the prompt. Unlike a table read, the report run goes on only after "Повторить";
// "Пропустить" reopens the link and ends the whole run, "Завершить операцию" and a prompt closed
// without a choice end it without touching the link. The run never looks at StopRequested: it can
// be ended only through the prompt.
#pragma once

#include <optional>
#include <string_view>

#include "files/failure.h"
#include "reports/report_catalog.h"
#include "reports/report_run.h"
#include "transfer/flags.h"
#include "transfer/link_calls.h"
#include "transfer/prompt.h"
#include "transfer/run_view.h"

namespace orvanta::reports {

// The reports page that a run belongs to, named to the prompt as the page of a failed record.
inline constexpr int kReportsPage = 22;

// What the reports page shows of a run, and its message boxes.
class ReportRunView {
public:
    virtual ~ReportRunView() = default;
    // A report starts: Label44 shows its file name, ProgressBar2 gets the range 0 to the report's
    // record count and the position 0.
    virtual void ReportStarted(const ReportStep& step) = 0;
    // The line of a record has been written: ProgressBar2 moves to `position`.
    virtual void RecordWritten(const ReportStep& step, int position) = 0;
    // Every ticked report has been written: ProgressBar2 back at 0, Label44 emptied. A run that ends
    // early leaves both where they stopped and does not call this.
    virtual void RunCompleted() = 0;
    // A plain message box: "Успешно!" after a complete run, "ЭККА не подключен" for a refused one.
    virtual void ShowMessage(std::string_view text) = 0;
    // The box of an export file that cannot be created or written: "Ошибка открытия файла" or
    // "Ошибка записи данных в файл", captioned "Ошибка работы с файлом", OK and Cancel. The run ends
    // there whichever button is pressed.
    virtual void ShowFileFailure(const files::FileFailure& failure) = 0;
};

enum class ReportRunStatus {
    Refused,     // no register connected: "ЭККА не подключен" was shown and no file was touched
    Busy,        // another run was under way; this one did nothing and showed nothing
    Completed,   // every ticked report was written and "Успешно!" was shown
    FileFailed,  // an export file could not be created or written; the run ended there
    Ended,       // a record could not be read and the prompt's answer ended the run
};

struct ReportRunOutcome {
    ReportRunStatus status = ReportRunStatus::Refused;
    int reportsWritten = 0;  // export files completed
    int linesWritten = 0;    // lines written in all, those of an unfinished file included
    // FileFailed and Ended: the report the run stopped in, and for Ended the record given up and
    // how (Skipped, Finished or Closed).
    std::optional<ReportKind> stoppedIn;
    int stoppedAtRecord = 0;
    transfer::RecordFate fate = transfer::RecordFate::Done;
    int lastFailure = 0;  // the link's last negative result, 0 when every call succeeded
};

class ReportTransfer {
public:
    // Everything is kept by reference and must outlive the object. `events`, when given, is asked to
    // handle the window's pending events before every attempt at a record.
    ReportTransfer(transfer::RecordLink& link, transfer::ErrorPrompt& prompt, transfer::TransferFlags& flags,
                   ReportRunView& view, transfer::EventPump* events = nullptr);

    // The export run. `registerNumber` is ActiveRegisterNumber: 0 or less when no register is
    // connected, and the run then refuses to start. A run started while another one is under way
    // (from the events handled between two attempts) returns Busy at once: two runs would write the
    // same files.
    ReportRunOutcome Run(const ReportRunRequest& request, int registerNumber);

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
