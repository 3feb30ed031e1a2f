// Table transfers: writing, reading and clearing the table of one page, record by record, with
// progress, the Stop button and the error prompt as callbacks.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "orvanta/status.h"
#include "orvanta/tables.h"

// ------------------------------------------------------------------------------------------------
// The three flags that the transfer error prompt, the Stop button and the transfers share.
//
// They belong to the main window (the command line keeps its own) and outlive a run: a
// The prompt's finish answer given during a parameter page transfer leaves StopRequested set until the
// next read or grid write clears it. The engine reads and clears them exactly where the window's
// own handlers would, so a caller that shows them, or sets them from a signal, sees the same
// values the window would.

namespace orvanta::transfer {

struct TransferFlags {
    bool StopRequested = false;   // Stop, or the prompt's finish: end the grid run before its next record
    bool SkipRequested = false;   // the prompt's skip: give the record up after reopening the link
    bool RetryRequested = false;  // the prompt's retry: reopen the link and try the record ten more times
};

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// The link calls a transfer makes, behind a small interface so that the window, the command line
// and the tests can each supply their own: one record read or written, the link closed and opened
// again after the prompt's skip or retry, the release sent by Stop, and the pause
// a clear takes between two attempts at a record.

namespace orvanta::transfer {

class RecordLink {
public:
    virtual ~RecordLink() = default;
    // The link's own calls with mode 0; a result of 0 or more is success, anything negative one
    // failed attempt, whatever its code.
    virtual int ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) = 0;
    virtual int WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int translate) = 0;
    // Closes the link and opens it again at the port and speed it was opened with. Neither result
    // is examined: when the port cannot be opened again, the next attempts fail and the prompt
    // comes back after ten of them.
    virtual void ReopenLink() = 0;
    virtual int StopLink() = 0;
    virtual void Pause(int milliseconds) = 0;
    // The port that went away under the link (a cable or adapter pulled out) and has not come
    // back; empty while the port is there.
    virtual std::string LostPort() const { return {}; }
};

// The calls over a RegisterLink: every one goes to the link, which reopens at its own port and
// speed and pauses through its own platform.
class RegisterLinkCalls final : public RecordLink {
public:
    explicit RegisterLinkCalls(link::RegisterLink& registerLink);

    int ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) override;
    int WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int translate) override;
    void ReopenLink() override;
    int StopLink() override;
    void Pause(int milliseconds) override;
    std::string LostPort() const override;

private:
    link::RegisterLink& link_;
};

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// The transfer error prompt's contract: how one record is exchanged, and what happens when it
// still fails after ten attempts in a row.
//
// The prompt (the window's TForm3, or the command line's --on-error) only answers; the answer is
// recorded in the flags exactly as the prompt's buttons record it, and ExchangeRecord then acts on
// the flags in their fixed order: skip, then retry, then neither. Table reads and writes and the
// report run share this one function, so they cannot drift apart.

namespace orvanta::transfer {

// The prompt's buttons. Closed: the window was closed by its title bar and no button was chosen.
enum class PromptChoice { Skip, Retry, Finish, Closed };

// The prompt's caption and label are catalog::kPromptCaption and catalog::kPromptText.
// The caption of a choice's button; empty for Closed, which has none.
std::string_view PromptChoiceCaption(PromptChoice choice);

// The record that failed, for a prompt that says more than the window's fixed label does.
struct FailedRecord {
    tables::Transfer transfer = tables::Transfer::Write;
    tables::Page page = tables::Page::Goods;
    int table = 0;
    int record = 0;
    int code = 0;  // the link's result of the last attempt
    // The port that vanished under the run (RecordLink::LostPort), or empty.
    std::string lostPort{};
};

// The words of the prompt for a failed record: kPromptText, followed on a line of its own by
// link::DescribeLostPort when the record failed because its port vanished.
std::string PromptText(const FailedRecord& record);

class ErrorPrompt {
public:
    virtual ~ErrorPrompt() = default;
    // Shown modally; returns when the engineer has answered.
    virtual PromptChoice Ask(const FailedRecord& record) = 0;
    // Whether the last answer was given without anyone choosing it at that moment: an answer fixed
    // beforehand (the command line's --on-error), or one forced because the port is gone. A run
    // that such an answer ends was ended by the failing link, not by the engineer.
    virtual bool AnsweredItself() const { return false; }
};

// A prompt that always gives the same answer: the command line's --on-error stop (Finish), skip
// or retry. `notify`, when set, hears every record asked about, so that the caller can report it.
class FixedPrompt final : public ErrorPrompt {
public:
    explicit FixedPrompt(PromptChoice choice, std::function<void(const FailedRecord&)> notify = {});
    PromptChoice Ask(const FailedRecord& record) override;
    bool AnsweredItself() const override { return true; }

private:
    PromptChoice choice_;
    std::function<void(const FailedRecord&)> notify_;
};

// What the prompt's buttons set: skip SkipRequested, retry RetryRequested, finish StopRequested;
// closing the window sets nothing.
void ApplyPromptChoice(PromptChoice choice, TransferFlags& flags);

// How the exchange of one record ended.
enum class RecordFate : int {
    Done,      // the link reported success
    Skipped,   // given up after the skip answer; the link was reopened
    Finished,  // given up after the finish answer; StopRequested is set
    Closed,    // given up after the prompt was closed without a choice; the link was not touched
};

struct RecordExchange {
    RecordFate fate = RecordFate::Done;
    int result = 0;    // the link's result of the last attempt
    int attempts = 0;  // attempts made in all, over every series
    // The prompt's last answer came from the prompt itself (ErrorPrompt::AnsweredItself).
    bool answeredItself = false;
};

// Exchanges one record under the prompt contract: `exchange` is called up to ten times in a row
// (link::kRecordAttempts) until it returns 0 or more; after the tenth failure the prompt is asked
// and its answer applied to the flags, then
//   SkipRequested:  ReopenLink, SkipRequested := 0, the record is given up;
//   RetryRequested: RetryRequested := 0, ReopenLink, ten more attempts;
//   neither:        the record is given up and the link is not touched.
// `what` describes the record to the prompt; its code and lost port are filled in here.
RecordExchange ExchangeRecord(const std::function<int()>& exchange, FailedRecord what, RecordLink& link,
                              ErrorPrompt& prompt, TransferFlags& flags);

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// What a transfer says to the engineer: the question before a grid page is overwritten, the boxes
// that close a run, and the reasons a run does not start (Describe in orvanta/status.h words each
// outcome with them). Texts are UTF-8, character for character as the window shows them; the
// command line prints the same texts.

namespace orvanta::transfer {

// The line after the closing words that names the records a run got through, written, read or
// cleared: the count, then the interval of record numbers from the first to the last in brackets
// when there is one ("... 7 (1–7)").
std::string RecordsDoneText(tables::Transfer transfer, int count, int first, int last);
// The line that names the records given up: their count, then the numbers in brackets with runs of
// consecutive numbers joined ("... 4 (3, 7–9)").
std::string RecordsSkippedText(const std::vector<int>& records);
// What ended a run that the link failed: the port that vanished, or the register's silence or
// refusal of the record (the link's result `code`).
std::string LinkFailureText(int code, std::string_view lostPort);
// The end of a clear that passed records over: the register kept its old contents there, and a
// clear that calls itself successful would send the engineer away with a half-cleared table.
std::string ClearIncompleteText(int recordsPassedOver);

// The overwrite question before a grid write or clear: the one thing a table transfer asks
// besides the error prompt. The command line answers it yes: running the command was the answer.
class Confirmation {
public:
    virtual ~Confirmation() = default;
    // Asks the question (OverwriteQuestion): caption "Orvanta", warning icon, Yes and No. True
    // for Yes.
    virtual bool Confirm(std::string_view question) = 0;
};

// The answer of a run with nobody to ask: every overwrite question is answered yes. The command
// line, the profile runs and programs that run unattended take it, since starting the run was the
// answer.
class AlwaysYes final : public Confirmation {
public:
    bool Confirm(std::string_view) override { return true; }
};

// The question before a grid write or clear, naming the page's caption in quotation marks.
std::string OverwriteQuestion(std::string_view pageCaption);

// The record cursor's text for a record number: at least five digits, zero-filled ("00007").
std::string FormatRecordCursor(int recordCursor);

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// What a grid run shows while it runs, and how the window stays live between two records.
//
// The engine tells the view when a grid run starts and after each record; the view moves its
// progress bar, shows the record cursor, scrolls the grid and locks the grid and the buttons. The
// run's end is its return: the caller shows the outcome's messages and then gives the controls
// back.
// Parameter page transfers exchange one record and show nothing of this.

namespace orvanta::transfer {

struct RunStart {
    tables::Transfer transfer = tables::Transfer::Write;
    tables::Page page = tables::Page::Goods;
    // The table the run works on. On a goods read the view gives the goods grid
    // table->gridColumns columns, and with twelve the second barcode header in column 11.
    const tables::PageTable* table = nullptr;
    int progressMaximum = 0;
    int progressPosition = 0;
};

// One record of a grid run has been exchanged, written or read or given up.
struct RunStep {
    int row = 0;               // the grid row; a clear's rows are its records
    int record = 0;            // RecordCursor
    int progressPosition = 0;  // the progress bar after its advance by one
    std::string cursorText;    // the record cursor: the record as five zero-filled digits
    int topRow = 0;            // scroll the grid so that this row is on top; 0 leaves it where it is
};

class RunView {
public:
    virtual ~RunView() = default;
    // Before the first record: the page's grid stops taking edits, Stop is enabled and the other
    // commands of the run are disabled, the progress bar gets its maximum and position.
    virtual void RunStarted(const RunStart& start) = 0;
    virtual void RecordFinished(const RunStep& step) = 0;
};

// Called once before every record of a grid run. The window handles its pending events here, which
// is when Stop can act (TableTransfer::Stop); the run reads StopRequested right after.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents() = 0;
};

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// The edits of a parameter page, by name, as the write reads them and the read fills them.

namespace orvanta::transfer {

class EditFields {
public:
    virtual ~EditFields() = default;
    // The Windows-1251 bytes of a field, by its id ("receipt.1"); empty for a field the page does
    // not have.
    virtual std::string Text(std::string_view edit) const = 0;
    virtual void SetText(std::string_view edit, std::string bytes) = 0;
};

// Edits held in a map, for the command line's table files and the tests.
class EditMap final : public EditFields {
public:
    EditMap() = default;
    explicit EditMap(tables::EditTexts texts) : texts_(std::move(texts)) {}

    std::string Text(std::string_view edit) const override;
    void SetText(std::string_view edit, std::string bytes) override;
    const tables::EditTexts& Texts() const { return texts_; }

private:
    tables::EditTexts texts_;
};

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// The coding interval of the goods page (its start, its end and the number of the first record in
// the register) and the rows and records a run goes over.
//
// The write and the read check the interval differently: the write bounds every number by 10000
// whatever the model, the read by the model's goods record count. The write refuses an interval
// whose start lies beyond its end; the read takes a start exactly one beyond the end as an empty
// range, a read that sends nothing and ends at once as done, and refuses any larger inversion.
// Both refuse every failure with the same message.

namespace orvanta::transfer {

// The texts of the interval's three edits: its start, its end and the first record in the register.
struct IntervalTexts {
    std::string start;
    std::string end;
    std::string first;
};

// Rows start to end of the goods grid go to the records from `first` on.
struct CodingInterval {
    int start = 1;
    int end = 1;
    int first = 1;
};

// The rule a refused interval breaks.
enum class IntervalRule {
    NotNumbers,  // a value is no whole decimal number
    OutOfRange,  // a value is outside 1 to the limit
    PastEnd,     // the last record, first + end - start, lies beyond the limit
    Inverted,    // the end lies below the start
};

struct IntervalRefusal {
    IntervalTexts given;  // the three values as typed
    IntervalRule rule = IntervalRule::NotNumbers;
    int limit = 0;             // the records the values must stay within
    long long lastRecord = 0;  // PastEnd: the last record the interval would reach
};

struct IntervalCheck {
    std::optional<CodingInterval> interval;  // nothing when refused
    std::optional<IntervalRefusal> refusal;  // why, when refused

    bool Ok() const { return interval.has_value(); }
};

// The words of a refused interval: the fixed words the window shows, then on a line of their own
// the values as given and the rule they break.
std::string DescribeIntervalRefusal(const IntervalRefusal& refusal);

// The bound of a write interval, the same for every model.
inline constexpr int kWriteIntervalLimit = 10000;

// A write interval: the three texts whole decimal numbers, each from 1 to 10000, the last record
// (first + end - start) within 10000, and the end not below the start.
IntervalCheck CheckWriteInterval(const IntervalTexts& texts);

// A read interval: the three texts whole decimal numbers, each from 1 to the model's goods record
// count L, L - first not less than end - start, and the end not below the start, save for a start
// exactly one above the end: an empty range (start = end + 1), which reads no record.
IntervalCheck CheckReadInterval(const IntervalTexts& texts, tables::DeviceModel model);

// The text as a whole decimal number: digits with an optional sign, nothing else, not even spaces.
std::optional<int> ParseWholeNumber(std::string_view text);

// The grid rows a run goes over and the record the first of them goes to; row r goes to record
// firstRecord + (r - firstRow). A clear has no rows of its own: its rows are its records.
struct RunRange {
    int firstRow = 1;
    int lastRow = 0;
    int firstRecord = 1;

    int RecordOf(int row) const { return firstRecord + (row - firstRow); }
    int Count() const { return lastRow - firstRow + 1; }
};

// The range of a transfer on a page: the page table's records, or on the goods page the interval
// when one is given. An interval on any other page is ignored.
RunRange PlanRange(const tables::PageTable& table, tables::Transfer transfer,
                   const std::optional<CodingInterval>& interval);

}  // namespace orvanta::transfer

// ------------------------------------------------------------------------------------------------
// The table transfer engine: writing, reading and clearing the table of one page of the main
// window, record by record, for the window and the command line alike.
//
// A run takes the page, the model, the register number and the coding interval at its start and
// keeps them to its end, whatever the caller's controls do meanwhile. It talks to the register
// only through RecordLink, asks the engineer only through ErrorPrompt and Confirmation, shows its
// progress through RunView and lets the caller handle events through EventPump between two
// records. It shows no message: each command returns an Outcome, which Describe() words. The
// flags belong to the caller; the engine clears and tests them where the window's own handlers
// do, so Stop and the prompt work the same in both programs.
//
//   Write  a parameter page: one record built from the edits, no question, no progress; it ends
//          ParametersDone, or ParametersGivenUp when the record is given up.
//          A grid page: the overwrite question, the coding interval on the goods page, then every
//          row of the range is built before anything is sent, so that a price that is not a
//          number or a record too long for one request stops the run before its first record;
//          then one record per row, ending TableDone or TableStopped.
//   Read   a parameter page: record 1 into the edits, as far as the answer has fields.
//          A grid page: one record per row; a given-up record leaves its row as it was; an answer
//          with a field the page has no column for stops the run.
//   Clear  the overwrite question, then the default records of the page; a record that fails ten
//          times is passed over without the prompt, with a pause after every failed attempt.

namespace orvanta::transfer {

// The pause between two attempts at a record of a clear.
inline constexpr int kClearPauseMs = 1000;

// What a run starts from, copied when it starts.
struct PageRun {
    tables::Page page = tables::Page::Goods;
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    int registerNumber = 0;    // ActiveRegisterNumber: 0 or less when no register is connected
    bool dosEncoding = false;  // the DOS code page is ticked
    // The texts of the coding interval when its use is ticked. A grid write or
    // read checks it on any page but uses it only on the goods page.
    std::optional<IntervalTexts> interval;
};

// Where a run takes its cells from and puts them: the page's grid on a grid page, its edits on a
// parameter page. The other one may stay null.
struct PageData {
    files::GridCells* grid = nullptr;
    EditFields* edits = nullptr;
};

// The clear's default operator password: 1 to 8 decimal digits.
bool IsValidClearPassword(std::string_view password);

class TableTransfer {
public:
    // The engine keeps references; everything must outlive it. `view` and `events` may be null.
    TableTransfer(RecordLink& link, ErrorPrompt& prompt, Confirmation& confirmation, TransferFlags& flags,
                  RunView* view = nullptr, EventPump* events = nullptr);

    // The write command. Throws std::invalid_argument when the page's kind of data is missing.
    Outcome Write(const PageRun& run, const PageData& data);
    // The read command. The same.
    Outcome Read(const PageRun& run, const PageData& data);
    // The clear command: the default records of pages 0 to 4 and 12. `operatorPassword` goes into the
    // operator records; it is checked only on the operators page, where it is used.
    Outcome Clear(const PageRun& run, std::string_view operatorPassword);

    // Stop: the run under way ends before its next record and the register is released at
    // once. Called between two records, from the event pump (the window's button, the command
    // line's interrupt).
    void Stop();

    // The record in transfer (RecordCursor): 0 between runs.
    int RecordCursor() const { return recordCursor_; }

private:
    struct Tally {
        int done = 0;
        int givenUp = 0;
        int lastFailure = 0;
        int firstDone = 0;
        int lastDone = 0;
        std::vector<int> skipped;
        // Counts the exchange of record number `record`.
        void Count(const RecordExchange& exchange, int record);
        // The counts into the outcome.
        void Into(Outcome& outcome) const;
    };

    static Outcome Refuse(Status status);
    static Outcome RefuseData(const tables::RecordError& error);
    static Outcome NoTable(const PageRun& run, tables::Transfer transfer);

    Outcome WriteParameters(const PageRun& run, const tables::PageTable& table, EditFields& edits);
    Outcome WriteGrid(const PageRun& run, const tables::PageTable& table, const files::GridCells& grid);
    Outcome ReadParameters(const PageRun& run, const tables::PageTable& table, EditFields& edits);
    Outcome ReadGrid(const PageRun& run, const tables::PageTable& table, files::GridCells& grid);

    // One record of a grid write, read or clear, as the window's published methods do it: the
    // record RecordCursor of the run's table, the text already in RecordBuffer for a write.
    RecordExchange forProgram(const PageRun& run, const tables::PageTable& table, int translate);
    RecordExchange forReadTable(const PageRun& run, const tables::PageTable& table, int translate,
                                files::GridCells& grid, int row);
    int forClear(const PageRun& run, const tables::PageTable& table, int translate);

    void ProcessEvents();
    void Started(tables::Transfer transfer, const tables::PageTable& table, int maximum, int position);
    void Finished(int row, int position, int topRow);
    Outcome EndGridRun(tables::Transfer transfer, const Tally& tally);

    RecordLink& link_;
    ErrorPrompt& prompt_;
    Confirmation& confirmation_;
    TransferFlags& flags_;
    RunView* view_;
    EventPump* events_;
    int recordCursor_ = 0;
    // A grid read took an answer with a field the page has no column for: the run stops.
    bool badAnswer_ = false;
    // Who asked the grid run under way to stop, once someone has.
    RunStop stop_ = RunStop::None;
    // Notes who ended the run when the exchange of a record ended it.
    void NoteStop(const RecordExchange& exchange);
    // The text of the record in transfer: the record sent, or the answer taken.
    std::string recordBuffer_;
};

// A table transfer over a connected link with nobody to ask, for programs that run on their own:
// the overwrite question is answered yes, a record that still fails after its attempts gets
// `onError` (ending the run by default, as the command line's --on-error stop does), and nothing
// is shown while the run goes.
class UnattendedTransfer {
public:
    explicit UnattendedTransfer(link::RegisterLink& registerLink, PromptChoice onError = PromptChoice::Finish);
    UnattendedTransfer(const UnattendedTransfer&) = delete;
    UnattendedTransfer& operator=(const UnattendedTransfer&) = delete;

    Outcome Write(const PageRun& run, const PageData& data) { return engine_.Write(run, data); }
    Outcome Read(const PageRun& run, const PageData& data) { return engine_.Read(run, data); }
    Outcome Clear(const PageRun& run, std::string_view operatorPassword) {
        return engine_.Clear(run, operatorPassword);
    }

private:
    RegisterLinkCalls calls_;
    FixedPrompt prompt_;
    AlwaysYes yes_;
    TransferFlags flags_;
    TableTransfer engine_;
};

}  // namespace orvanta::transfer
