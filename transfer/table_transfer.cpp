/*
 * Moves a page's table between the caller's grid or edits and the register, or overwrites it with
 * default records. Write and Read check the run, look up the table and take either a one-record
 * parameter path or a loop over grid rows; Clear always loops over records. The loops and their
 * exchange helpers share recordCursor_ and recordBuffer_, so the cursor must be advanced, and the
 * buffer filled when sending, before a helper is called. An early end travels through
 * StopRequested, stop_ and badAnswer_ to the next loop test, and EndGridRun turns them into the
 * outcome and resets them.
 */
#include "orvanta/transfer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tables/answer_split.h"
#include "orvanta/tables.h"

namespace orvanta::transfer {

namespace {

using tables::PageKind;
using tables::PageTable;
using tables::Transfer;

constexpr tables::Page kGoodsPage = tables::Page::Goods;
constexpr tables::Page kOperatorsPage = tables::Page::Operators;
// A grid run keeps the row under way five rows below the top of the grid.
constexpr int kRowsAboveCurrent = 5;

// A missing grid or edits object is a mistake in the calling code and throws, while conditions the
// engineer can meet come back as an Outcome status.
template <typename T>
T& Need(T* data, const char* what) {
    if (data == nullptr) throw std::invalid_argument(what);
    return *data;
}

// Row 12 gives top row 7 and row 6 gives 1; rows up to 5 give 0, which means no scrolling.
int TopRowFor(int row) { return row > kRowsAboveCurrent ? row - kRowsAboveCurrent : 0; }

}  // namespace

// Compares with '0' to '9' directly, so signs, spaces and letters fail: "1234" passes, while
// "12a4" and an empty password do not.
bool IsValidClearPassword(std::string_view password) {
    if (password.empty() || password.size() > tables::kClearPasswordMaxLength) return false;
    for (const char c : password) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Record numbers must start at 1 or higher, because 0 in firstDone means that nothing has
// succeeded yet. For records 3, 4 and 5 with 4 given up, the tally is done 2, givenUp 1, firstDone
// 3, lastDone 5 and skipped holding 4.
void TableTransfer::Tally::Count(const RecordExchange& exchange, int record) {
    if (exchange.fate == RecordFate::Done) {
        ++done;
        if (firstDone == 0) firstDone = record;
        lastDone = record;
    } else {
        ++givenUp;
        skipped.push_back(record);
    }
    // The result is that of the last attempt, so failures that a later attempt made good leave no
    // trace here.
    if (exchange.result < 0) lastFailure = exchange.result;
}

void TableTransfer::Tally::Into(Outcome& outcome) const {
    outcome.recordsDone = done;
    outcome.recordsGivenUp = givenUp;
    outcome.lastFailure = lastFailure;
    outcome.firstRecordDone = firstDone;
    outcome.lastRecordDone = lastDone;
    outcome.recordsSkipped = skipped;
}

TableTransfer::TableTransfer(RecordLink& link, ErrorPrompt& prompt, Confirmation& confirmation, TransferFlags& flags,
                             RunView* view, EventPump* events)
    : link_(link), prompt_(prompt), confirmation_(confirmation), flags_(flags), view_(view), events_(events) {}

// Does not leave the loop itself: the run ends when it next tests StopRequested. A cause noted
// earlier is kept, so a late Stop does not hide that the prompt or the link ended the run.
void TableTransfer::Stop() {
    flags_.StopRequested = true;
    if (stop_ == RunStop::None) stop_ = RunStop::User;
    link_.StopLink();
}

void TableTransfer::NoteStop(const RecordExchange& exchange) {
    // Skipped and Closed let a grid run go on, so only Finished needs a cause. If Stop came first,
    // the cause stays User even when the prompt is then answered with Finish.
    if (exchange.fate != RecordFate::Finished || stop_ != RunStop::None) return;
    stop_ = exchange.answeredItself ? RunStop::LinkFailed : RunStop::PromptAnswered;
}

namespace {

// Who gave up the one record of a parameter page: the engineer at the prompt, or the prompt itself.
RunStop GivenUpBy(const RecordExchange& exchange) {
    return exchange.answeredItself ? RunStop::LinkFailed : RunStop::PromptAnswered;
}

}  // namespace

// Every use comes before the first exchange, so there is no tally to copy in.
Outcome TableTransfer::Refuse(Status status) {
    Outcome outcome;
    outcome.status = status;
    return outcome;
}

Outcome TableTransfer::RefuseData(const tables::RecordError& error) {
    Outcome outcome = Refuse(Status::BadData);
    outcome.dataError = error;
    return outcome;
}

Outcome TableTransfer::NoTable(const PageRun& run, Transfer transfer) {
    Outcome outcome = Refuse(Status::NoTable);
    outcome.transfer = transfer;
    outcome.page = run.page;
    return outcome;
}

// Caller code may call Stop from in here, which is why the loops test StopRequested after this
// call and not before it.
void TableTransfer::ProcessEvents() {
    if (events_ != nullptr) events_->ProcessEvents();
}

void TableTransfer::Started(Transfer transfer, const PageTable& table, int maximum, int position) {
    if (view_ != nullptr) view_->RunStarted({transfer, table.page, &table, maximum, position});
}

// Takes the record number from recordCursor_, so it must be called before the cursor moves on.
void TableTransfer::Finished(int row, int position, int topRow) {
    if (view_ != nullptr)
        view_->RecordFinished({row, recordCursor_, position, FormatRecordCursor(recordCursor_), topRow});
}

// Reports the first condition that applies: a clear that passed a record over and was then stopped
// reports the stop. Records given up at the prompt during a write or read do not change TableDone;
// they show only in the counts and the skipped list.
Outcome TableTransfer::EndGridRun(Transfer transfer, const Tally& tally) {
    Outcome outcome;
    // Tested first because a bad answer also sets StopRequested and would otherwise be reported as
    // an ordinary stop.
    if (badAnswer_) {
        outcome.status = Status::BadAnswer;
    } else if (flags_.StopRequested) {
        outcome.status = Status::TableStopped;
        // Flags set from outside the engine are the window's Stop button.
        outcome.stop = stop_ == RunStop::None ? RunStop::User : stop_;
    } else if (transfer == Transfer::Clear && tally.givenUp > 0) {
        // Only a clear passes records over on its own; a write or read gives one up only when the
        // engineer says so at the prompt.
        outcome.status = Status::ClearIncomplete;
    } else {
        outcome.status = Status::TableDone;
    }
    outcome.transfer = transfer;
    // Reset only after the status has been chosen from these values. Without it, the next
    // EndGridRun could report this run's bad answer again.
    flags_.StopRequested = false;
    badAnswer_ = false;
    stop_ = RunStop::None;
    recordCursor_ = 0;
    tally.Into(outcome);
    outcome.lostPort = link_.LostPort();
    return outcome;
}

// ---- Writing --------------------------------------------------------------------------------

Outcome TableTransfer::Write(const PageRun& runAsGiven, const PageData& data) {
    // A copy, because ProcessEvents and the prompt let caller code run in mid-transfer, and that
    // code could change the object behind the reference.
    const PageRun run = runAsGiven;
    // ExchangeRecord tests SkipRequested before RetryRequested, so a leftover flag would turn the
    // first Retry answer into a skip.
    flags_.SkipRequested = false;
    if (run.registerNumber <= 0) return Refuse(Status::NotConnected);
    const PageTable* table = tables::FindPageTable(run.page, run.model);
    if (table == nullptr) return NoTable(run, Transfer::Write);
    if (table->kind == PageKind::Parameters) {
        return WriteParameters(run, *table, Need(data.edits, "a parameter page write needs the page's edits"));
    }
    return WriteGrid(run, *table, Need(data.grid, "a grid page write needs the page's grid"));
}

Outcome TableTransfer::WriteParameters(const PageRun& run, const PageTable& table, EditFields& edits) {
    // The edits are read once, as they are now; the record is built from these copies.
    tables::EditTexts texts;
    for (const std::string_view edit : table.writtenFields) {
        // An empty name in writtenFields stands for no edit, so there is no text to fetch for it.
        if (!edit.empty()) texts.insert_or_assign(std::string(edit), edits.Text(edit));
    }
    tables::RecordResult built = tables::BuildParameterRecord(run.page, run.model, texts);
    if (!built.Ok()) return RefuseData(*built.error);
    recordBuffer_ = std::move(built.text);

    const RecordExchange exchange =
        ExchangeRecord([&] { return link_.WriteRecord(run.registerNumber, table.table, 1, recordBuffer_, 0); },
                       {Transfer::Write, run.page, table.table, 1, 0}, link_, prompt_, flags_);
    Tally tally;
    tally.Count(exchange, 1);
    Outcome outcome;
    outcome.transfer = Transfer::Write;
    tally.Into(outcome);
    if (exchange.fate != RecordFate::Done) {
        // ExchangeRecord has just reopened the link after the skip, so StopLink has to come after
        // it to have the last word on these pages.
        if (exchange.fate == RecordFate::Skipped && tables::InfoOf(run.page).stopLinkAfterSkip) {
            link_.StopLink();
        }
        outcome.status = Status::ParametersGivenUp;
        // Set for Skipped, Finished and Closed alike, since giving up the only record ends the
        // transfer whichever answer was chosen.
        outcome.stop = GivenUpBy(exchange);
        outcome.lostPort = link_.LostPort();
        return outcome;
    }
    outcome.status = Status::ParametersDone;
    return outcome;
}

Outcome TableTransfer::WriteGrid(const PageRun& run, const PageTable& table, const files::GridCells& grid) {
    // Asked before the interval is checked and before the stop state is cleared, so a No leaves
    // StopRequested, stop_ and the cursor as they were.
    if (!confirmation_.Confirm(OverwriteQuestion(tables::ShownCaption(run.page)))) return Refuse(Status::Declined);
    // Cleared after the question, so a stop requested while it was open does not end the run.
    flags_.StopRequested = false;
    stop_ = RunStop::None;
    recordCursor_ = 0;

    std::optional<CodingInterval> interval;
    if (run.interval) {
        const IntervalCheck check = CheckWriteInterval(*run.interval);
        if (!check.Ok()) return Refuse(Status::BadInterval);
        interval = check.interval;
    }
    const RunRange range = PlanRange(table, Transfer::Write, interval);

    // Every record of the run is built before the first one is sent: a row that cannot become a
    // record stops the run while the register still holds its whole table as it was.
    std::vector<std::string> records;
    // Clamped because a negative count converted to size_t would become a huge reservation; an
    // empty range simply builds nothing.
    records.reserve(static_cast<std::size_t>(std::max(range.Count(), 0)));
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        const tables::CellReader cells = [&grid, row](int column) { return std::string_view(grid.Cell(row, column)); };
        tables::RecordResult built = tables::BuildGridRecord(table, cells, row, range.RecordOf(row));
        if (!built.Ok()) return RefuseData(*built.error);
        records.push_back(std::move(built.text));
    }

    const int translate = tables::Translates(table, Transfer::Write, run.dosEncoding) ? 1 : 0;
    Started(Transfer::Write, table, range.lastRow - range.firstRow, 0);
    // One below the first record, because the loop advances the cursor before using it. The cursor
    // then grows by one per row, so RecordOf must number the rows consecutively or a text would go
    // out under the wrong record number.
    recordCursor_ = range.firstRecord - 1;
    Tally tally;
    int position = 0;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        ProcessEvents();
        ++recordCursor_;
        // Catches both a stop made during ProcessEvents and a Finish answer given for the previous
        // row.
        if (flags_.StopRequested) break;
        // The texts are indexed from the first row of the range: in a range starting at row 5, row
        // 7 takes records[2].
        recordBuffer_ = records[static_cast<std::size_t>(row - range.firstRow)];
        // A record skipped or closed at the prompt is only counted here, and the loop goes on with
        // the next row.
        tally.Count(forProgram(run, table, translate), recordCursor_);
        ++position;
        Finished(row, position, TopRowFor(row));
    }
    // Finish on the last row leaves the loop through the row test, yet StopRequested is still set,
    // so the run is reported as stopped.
    return EndGridRun(Transfer::Write, tally);
}

// Sends recordBuffer_ as the record recordCursor_, both prepared by WriteGrid. The number is
// copied once, so every attempt and the prompt's description refer to the same record.
RecordExchange TableTransfer::forProgram(const PageRun& run, const PageTable& table, int translate) {
    const int record = recordCursor_;
    const RecordExchange exchange = ExchangeRecord(
        [&] { return link_.WriteRecord(run.registerNumber, table.table, record, recordBuffer_, translate); },
        {Transfer::Write, run.page, table.table, record, 0}, link_, prompt_, flags_);
    NoteStop(exchange);
    return exchange;
}

// ---- Reading --------------------------------------------------------------------------------

Outcome TableTransfer::Read(const PageRun& runAsGiven, const PageData& data) {
    const PageRun run = runAsGiven;
    flags_.SkipRequested = false;
    if (run.registerNumber <= 0) return Refuse(Status::NotConnected);
    const PageTable* table = tables::FindPageTable(run.page, run.model);
    if (table == nullptr) return NoTable(run, Transfer::Read);
    // Clears the stop state for both kinds of page, whereas Write does so only on its grid path.
    // Finish on a parameter page leaves StopRequested set on return, because EndGridRun is not
    // reached there.
    flags_.StopRequested = false;
    stop_ = RunStop::None;
    recordCursor_ = 0;
    if (table->kind == PageKind::Parameters) {
        return ReadParameters(run, *table, Need(data.edits, "a parameter page read needs the page's edits"));
    }
    return ReadGrid(run, *table, Need(data.grid, "a grid page read needs the page's grid"));
}

Outcome TableTransfer::ReadParameters(const PageRun& run, const PageTable& table, EditFields& edits) {
    const RecordExchange exchange =
        ExchangeRecord([&] { return link_.ReadRecord(run.registerNumber, table.table, 1, recordBuffer_, 0); },
                       {Transfer::Read, run.page, table.table, 1, 0}, link_, prompt_, flags_);
    Tally tally;
    tally.Count(exchange, 1);
    Outcome outcome;
    outcome.transfer = Transfer::Read;
    tally.Into(outcome);
    if (exchange.fate != RecordFate::Done) {
        outcome.status = Status::ParametersGivenUp;
        outcome.stop = GivenUpBy(exchange);
        outcome.lostPort = link_.LostPort();
        return outcome;
    }
    // Reached only after a successful exchange, so a given-up read leaves all edits unchanged.
    // Edits for which the split returns no value keep their text.
    for (tables::EditValue& value : tables::SplitParameterAnswer(table, recordBuffer_)) {
        edits.SetText(value.edit, std::move(value.text));
    }
    outcome.status = Status::ParametersDone;
    return outcome;
}

Outcome TableTransfer::ReadGrid(const PageRun& run, const PageTable& table, files::GridCells& grid) {
    std::optional<CodingInterval> interval;
    if (run.interval) {
        const IntervalCheck check = CheckReadInterval(*run.interval, run.model);
        if (!check.Ok()) return Refuse(Status::BadInterval);
        interval = check.interval;
    }
    const RunRange range = PlanRange(table, Transfer::Read, interval);
    const int translate = tables::Translates(table, Transfer::Read, run.dosEncoding) ? 1 : 0;

    Started(Transfer::Read, table, range.lastRow - range.firstRow, 0);
    recordCursor_ = range.firstRecord - 1;
    Tally tally;
    int position = 0;
    // The row test sits inside the loop, after the events and the cursor step, so both happen once
    // more after the last row. For rows 1 to 3 events are handled four times, and a stop made
    // after the third record still ends the run as stopped.
    for (int row = range.firstRow;; ++row) {
        ProcessEvents();
        ++recordCursor_;
        if (row > range.lastRow || flags_.StopRequested) break;
        tally.Count(forReadTable(run, table, translate, grid, row), recordCursor_);
        ++position;
        // Only the goods grid follows the read: row 9 puts row 4 on top, while other pages pass 0
        // and stay where they are.
        Finished(row, position, run.page == kGoodsPage ? TopRowFor(row) : 0);
    }
    return EndGridRun(Transfer::Read, tally);
}

RecordExchange TableTransfer::forReadTable(const PageRun& run, const PageTable& table, int translate,
                                           files::GridCells& grid, int row) {
    const int record = recordCursor_;
    const RecordExchange exchange = ExchangeRecord(
        [&] { return link_.ReadRecord(run.registerNumber, table.table, record, recordBuffer_, translate); },
        {Transfer::Read, run.page, table.table, record, 0}, link_, prompt_, flags_);
    NoteStop(exchange);
    // A given-up record leaves its row as it was.
    if (exchange.fate != RecordFate::Done) return exchange;
    tables::GridAnswer answer = tables::SplitGridAnswer(table, recordBuffer_);
    for (std::size_t k = 0; k < answer.cells.size(); ++k) {
        // The first field goes to column 1; column 0 is not written.
        grid.SetCell(row, static_cast<int>(k) + 1, std::move(answer.cells[k]));
    }
    if (answer.malformed) {
        // The fields before the unusable one stay in the row; the run ends before its next record.
        badAnswer_ = true;
        // StopRequested ends the loop and badAnswer_ tells EndGridRun why. The exchange keeps its
        // Done fate, so this record still counts as done.
        flags_.StopRequested = true;
    }
    return exchange;
}

// ---- Clearing -------------------------------------------------------------------------------

Outcome TableTransfer::Clear(const PageRun& runAsGiven, std::string_view operatorPassword) {
    const PageRun run = runAsGiven;
    if (run.registerNumber <= 0) return Refuse(Status::NotConnected);
    flags_.SkipRequested = false;
    // A stop left over from a parameter page transfer must not end the clear before it begins.
    flags_.StopRequested = false;
    stop_ = RunStop::None;
    const PageTable* table = tables::FindPageTable(run.page, run.model);
    // A page whose table has no cleared range has no default records, and is refused in the same
    // way as a page without a table.
    if (table == nullptr || !table->cleared) return NoTable(run, Transfer::Clear);
    if (run.page == kOperatorsPage && !IsValidClearPassword(operatorPassword)) {
        return Refuse(Status::BadPassword);
    }
    const tables::RecordRange range = *table->cleared;
    // All default records are built and measured before the question, so the engineer is not asked
    // to confirm a clear that cannot be sent.
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(std::max(range.Count(), 0)));
    for (int record = range.first; record <= range.last; ++record) {
        std::optional<std::string> text = tables::DefaultRecordText(run.page, run.model, record, operatorPassword);
        tables::RecordError error;
        // Preset for the length check further down; a record without a default text changes the
        // kind before the error is returned.
        error.kind = tables::RecordError::Kind::TooLong;
        error.row = record;
        if (!text) {
            error.kind = tables::RecordError::Kind::NoTable;
            return RefuseData(error);
        }
        if (!tables::FitsOneRequest(table->table, record, *text)) return RefuseData(error);
        records.push_back(std::move(*text));
    }

    if (!confirmation_.Confirm(OverwriteQuestion(tables::ShownCaption(run.page)))) return Refuse(Status::Declined);

    const int translate = tables::Translates(*table, Transfer::Clear, run.dosEncoding) ? 1 : 0;
    recordCursor_ = range.first - 1;
    // Progress here counts in record numbers, not rows done: a range of 5 to 10 starts at position
    // 4 and ends at 10, the maximum.
    Started(Transfer::Clear, *table, range.last, range.first - 1);
    Tally tally;
    int position = range.first - 1;
    for (;;) {
        ProcessEvents();
        ++recordCursor_;
        // As in ReadGrid, events are handled once more after the last record, so a stop made then
        // still counts. The range test must come before the lookup below, which would otherwise
        // run past the end of records.
        if (recordCursor_ > range.last || flags_.StopRequested) break;
        recordBuffer_ = records[static_cast<std::size_t>(recordCursor_ - range.first)];
        const int result = forClear(run, *table, translate);
        // Closed only serves as a fate other than Done, which is all the tally tests. Attempts is
        // given as 0 because the tally does not read it.
        tally.Count({result >= 0 ? RecordFate::Done : RecordFate::Closed, result, 0}, recordCursor_);
        ++position;
        Finished(recordCursor_, position, 0);
    }
    return EndGridRun(Transfer::Clear, tally);
}

// Works without ExchangeRecord, so the prompt is not asked, the skip and retry flags play no part
// and the link is not reopened. StopRequested is not tested between attempts; Clear sees it once
// this record has ended.
int TableTransfer::forClear(const PageRun& run, const PageTable& table, int translate) {
    int result = 0;
    for (int attempt = 1; attempt <= link::kRecordAttempts; ++attempt) {
        result = link_.WriteRecord(run.registerNumber, table.table, recordCursor_, recordBuffer_, translate);
        if (result >= 0) return result;
        // A refused record is passed over without asking; the pause gives a busy register time.
        if (attempt < link::kRecordAttempts) link_.Pause(kClearPauseMs);
    }
    return result;
}

}  // namespace orvanta::transfer
