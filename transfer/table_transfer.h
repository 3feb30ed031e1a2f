// The table transfer engine: writing, reading and clearing the table of one page of the main
// window, record by record, for the window and the command line alike.
//
// A run takes the page, the model, the register number and the coding interval at its start and
// keeps them to its end, whatever the caller's controls do meanwhile. It talks to the register
// only through RecordLink, asks the engineer only through ErrorPrompt and MessageSink, shows its
// progress through RunView and lets the caller handle events through EventPump between two
// records. The flags belong to the caller; the engine clears and tests them where the window's own
// handlers do, so the "Стоп" button (PressStop) and the prompt work the same in both programs.
//
//   Write  a parameter page: one record built from the edits, no question, no progress; it ends
//          with "Операция завершена успешно!", or silently when the record is given up.
//          A grid page: the overwrite question, the coding interval on the goods page, then every
//          row of the range is built before anything is sent, so that a price that is not a
//          number or a record too long for one request stops the run before its first record;
//          then one record per row, closed by "Операция завершена успешно" or "Операция прервана".
//   Read   a parameter page: record 1 into the edits, as far as the answer has fields.
//          A grid page: one record per row; a given-up record leaves its row as it was; an answer
//          with a field the page has no column for stops the run.
//   Clear  the overwrite question, then the default records of the page; a record that fails ten
//          times is passed over without the prompt, with a pause after every failed attempt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/grid.h"
#include "tables/models.h"
#include "tables/page_tables.h"
#include "transfer/edit_fields.h"
#include "transfer/flags.h"
#include "transfer/interval.h"
#include "transfer/link_calls.h"
#include "transfer/messages.h"
#include "transfer/prompt.h"
#include "transfer/run_view.h"

namespace orvanta::transfer {

// The pause between two attempts at a record of a clear.
inline constexpr int kClearPauseMs = 1000;

// What a run starts from, copied when it starts.
struct PageRun {
    int page = 0;  // the page index, 0 to 23, hidden pages counted
    tables::DeviceModel model = tables::DeviceModel::MP550T;
    int registerNumber = 0;  // ActiveRegisterNumber: 0 or less when no register is connected
    bool dosEncoding = false;  // "Кодировка DOS" (CheckBox6)
    std::string pageCaption;   // UTF-8: quoted in the overwrite question and the no-table message
    // The texts of the coding interval when "Использовать" (CheckBox1) is ticked. A grid write or
    // read checks it on any page but uses it only on the goods page.
    std::optional<IntervalTexts> interval;
};

// Where a run takes its cells from and puts them: the page's grid on a grid page, its edits on a
// parameter page. The other one may stay null.
struct PageData {
    files::GridCells* grid = nullptr;
    EditFields* edits = nullptr;
};

enum class RunStatus {
    Refused,    // not started, with a message saying why (RunOutcome::refusal); nothing was sent
    Declined,   // the overwrite question was answered No; nothing was sent
    Completed,  // the run went through its range; records may still have been given up
    Stopped,    // a grid run ended early: "Стоп", "Завершить операцию" or a bad read answer
    Abandoned,  // a parameter page transfer gave its record up; no message was shown
};

struct RunOutcome {
    RunStatus status = RunStatus::Refused;
    std::optional<NoticeKind> refusal;  // Refused: the notice that said why
    int recordsDone = 0;                // written, read or cleared
    int recordsGivenUp = 0;             // skipped, finished or closed at the prompt; passed over by a clear
    int lastFailure = 0;                // the link's last negative result, 0 when every call succeeded
};

// The clear's default operator password: 1 to 8 decimal digits.
bool IsValidClearPassword(std::string_view password);

class TableTransfer {
public:
    // The engine keeps references; everything must outlive it. `view` and `events` may be null.
    TableTransfer(RecordLink& link, ErrorPrompt& prompt, MessageSink& messages, TransferFlags& flags,
                  RunView* view = nullptr, EventPump* events = nullptr);

    // "Записать в ЭККА". Throws std::invalid_argument when the page's kind of data is missing.
    RunOutcome Write(const PageRun& run, const PageData& data);
    // "Прочитать из ЭККА". The same.
    RunOutcome Read(const PageRun& run, const PageData& data);
    // "Очистить": the default records of pages 0 to 4 and 12. `operatorPassword` goes into the
    // operator records; it is checked only on the operators page, where it is used.
    RunOutcome Clear(const PageRun& run, std::string_view operatorPassword);

    // The record in transfer (RecordCursor): 0 between runs.
    int RecordCursor() const { return recordCursor_; }

private:
    struct Tally {
        int done = 0;
        int givenUp = 0;
        int lastFailure = 0;
        void Count(const RecordExchange& exchange);
    };

    RunOutcome Refuse(NoticeKind kind, std::string text, std::optional<tables::RecordError> error = {});
    RunOutcome RefuseData(const tables::RecordError& error);
    RunOutcome NoTable(const PageRun& run, tables::Transfer transfer);

    RunOutcome WriteParameters(const PageRun& run, const tables::PageTable& table, EditFields& edits);
    RunOutcome WriteGrid(const PageRun& run, const tables::PageTable& table, const files::GridCells& grid);
    RunOutcome ReadParameters(const PageRun& run, const tables::PageTable& table, EditFields& edits);
    RunOutcome ReadGrid(const PageRun& run, const tables::PageTable& table, files::GridCells& grid);

    // One record of a grid write, read or clear, as the window's published methods do it: the
    // record RecordCursor of the run's table, the text already in RecordBuffer for a write.
    RecordExchange forProgram(const PageRun& run, const tables::PageTable& table, int translate);
    RecordExchange forReadTable(const PageRun& run, const tables::PageTable& table, int translate,
                                files::GridCells& grid, int row);
    int forClear(const PageRun& run, const tables::PageTable& table, int translate);

    void ProcessEvents();
    void Started(tables::Transfer transfer, const tables::PageTable& table, int maximum, int position);
    void Finished(int row, int position, int topRow);
    RunOutcome EndGridRun(tables::Transfer transfer, int page, Tally tally);

    RecordLink& link_;
    ErrorPrompt& prompt_;
    MessageSink& messages_;
    TransferFlags& flags_;
    RunView* view_;
    EventPump* events_;
    int recordCursor_ = 0;
    // The text of the record in transfer: the record sent, or the answer taken.
    std::string recordBuffer_;
};

}  // namespace orvanta::transfer
