// What a grid run shows while it runs, and how the window stays live between two records.
//
// The engine tells the view when a grid run starts, after each record and when it has ended; the
// view moves ProgressBar1, writes Edit1, scrolls the grid, locks the grid and the buttons and gives
// them back. Parameter page transfers exchange one record and show nothing of this.
#pragma once

#include <string>

#include "tables/page_tables.h"

namespace orvanta::transfer {

struct RunStart {
    tables::Transfer transfer = tables::Transfer::Write;
    int page = 0;
    // The table the run works on. On a goods read the view gives the goods grid
    // table->gridColumns columns, and with twelve the header "Штрих-код2" in column 11.
    const tables::PageTable* table = nullptr;
    int progressMaximum = 0;
    int progressPosition = 0;
};

// One record of a grid run has been exchanged, written or read or given up.
struct RunStep {
    int row = 0;               // the grid row; a clear's rows are its records
    int record = 0;            // RecordCursor
    int progressPosition = 0;  // ProgressBar1 after its advance by one
    std::string cursorText;    // Edit1: the record as five zero-filled digits
    int topRow = 0;            // scroll the grid so that this row is on top; 0 leaves it where it is
};

struct RunEnd {
    tables::Transfer transfer = tables::Transfer::Write;
    int page = 0;
    bool stopped = false;
};

class RunView {
public:
    virtual ~RunView() = default;
    // Before the first record: the page's grid stops taking edits, "Стоп" is enabled and the other
    // commands of the run are disabled, ProgressBar1 gets its maximum and position.
    virtual void RunStarted(const RunStart& start) = 0;
    virtual void RecordFinished(const RunStep& step) = 0;
    // After the closing message box: Edit1 emptied, ProgressBar1 at 0, the grid takes edits again
    // and is scrolled back to its first data row, the buttons are as after a run of this kind.
    virtual void RunEnded(const RunEnd& end) = 0;
};

// Called once before every record of a grid run. The window handles its pending events here, which
// is when "Стоп" can act (PressStop); the run reads StopRequested right after.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents() = 0;
};

}  // namespace orvanta::transfer
