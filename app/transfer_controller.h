// The window side of the table transfers: "Записать в ЭККА" (Button4), "Очистить" (Button8) and
// "Прочитать из ЭККА" (Button9), and the whole-register profile runs of the "Профиль" window.
//
// Each command gathers what the run starts from (the active page, the model, the connected
// register, "Кодировка DOS", the coding interval) and the page's grid or edits, hands them to the
// transfer engine and lets the engine drive the window through the small interfaces it asks for:
// the link calls go to the window's link, the error prompt is TForm3 through
// MainWindow::ShowTransferPrompt(), the overwrite question goes through the window's interaction,
// and the run's progress moves ProgressBar1, Edit1, the grid and the buttons. When the engine
// returns, the outcome's messages are shown and the controls are given back.
//
// The engine works on the window's own flags (MainWindowState::flags), which "Стоп" and the
// prompt set: there is one copy of them.
//
// While a grid run is on, the connection button and the buttons that would start another
// conversation with the register (the logo and report buttons) are locked as well as the run's
// own buttons, so that nothing can talk to the register in the middle of a run. The engineer may
// still look at other pages; the run keeps working on the page where it started.
//
// A profile run is a series of page runs of the core's profile engine and is driven the same way:
// the window's link, TForm3, the window's flags, "Стоп", the same locked buttons and the event
// pump. ProgressBar1 counts the records of the whole run and Edit1 names the page under way; the
// grids are not touched, and every locked button gets its own state back when the run ends.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "orvanta/profile.h"
#include "orvanta/status.h"
#include "orvanta/transfer.h"

namespace orvanta::app {

class GridModelCells;
class ByteGridView;
class MainWindow;

class TransferController final : public QObject,
                                 private transfer::ErrorPrompt,
                                 private transfer::Confirmation,
                                 private transfer::RunView,
                                 private transfer::EventPump,
                                 private profile::ProfileView {
    Q_OBJECT

public:
    // The window must outlive this; it ties Button4, Button8 and Button9 to the commands.
    explicit TransferController(MainWindow& window);
    ~TransferController() override;

    // The commands. A command given while a run is on is ignored.
    void Write();
    void Clear();
    void Read();
    // "Стоп": the run under way ends before its next record, and the register is released.
    void Stop();

    // What a profile run starts from: the model, the connected register and "Кодировка DOS".
    profile::RunRequest ProfileRequest() const;
    // Runs `run` (a backup, restore or comparison on the profile engine it is given) as the window
    // runs a page, then `close` with its result, which shows the closing message while the window
    // is still as during the run. False, with nothing done, while another run is on.
    bool RunProfile(const std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>& run,
                    const std::function<void(const profile::ProfileResult&)>& close);

    // The record in transfer, shown in Edit1 as five zero-filled digits; 0 between runs.
    int RecordCursor() const { return engine_.RecordCursor(); }
    // Whether a command is running (between its start and its closing message).
    bool Running() const { return running_; }
    // How the last command ended, for the window's callers and the tests.
    const Outcome& LastOutcome() const { return outcome_; }

    // The grid of a grid page ("StringGrid1" for the goods page); empty for other pages.
    static std::string_view GridOfPage(tables::Page page);

private:
    // The run on the active page; nothing when no page is on screen.
    std::optional<transfer::PageRun> TakeRun(bool withInterval) const;
    // The run of a write or a read of the page on screen, its grids scrolled to the top; nothing
    // while a run is under way.
    std::optional<transfer::PageRun> TakeWriteOrReadRun();
    ByteGridView* PageGrid(tables::Page page) const;
    void ScrollGridsToTop();
    void Begin();
    // Shows the outcome's messages, then gives the controls back as after a run of its kind.
    void End(const transfer::PageRun& run);
    // After the closing message of a grid run: Edit1 emptied, ProgressBar1 at 0, the grid takes
    // edits again and is scrolled back to its first data row, the buttons are as after a run of
    // this kind.
    void GiveBackAfterGridRun(tables::Transfer transfer, tables::Page page);
    void LockForRun();
    // Keeps the own enabled state of the buttons a run locks beyond its own (all of them, with
    // `runButtons`), to be given back at its end.
    void RememberLockedButtons(bool runButtons);
    void GiveBackLockedButtons();
    void SetEnabled(const char* name, bool enabled);

    // ErrorPrompt: TForm3.
    transfer::PromptChoice Ask(const transfer::FailedRecord& record) override;
    // Confirmation: the overwrite question through the window's interaction.
    bool Confirm(std::string_view question) override;
    // RunView: ProgressBar1, Edit1, the grid and the buttons.
    void RunStarted(const transfer::RunStart& start) override;
    void RecordFinished(const transfer::RunStep& step) override;
    // ProfileView: ProgressBar1 over the whole run, Edit1 naming the page.
    void PageStarted(const profile::ProfileProgress& progress) override;
    void Progress(const profile::ProfileProgress& progress) override;
    // EventPump and ProfileView: the window's pending events, "Стоп" among them.
    void ProcessEvents() override;
    // ProgressBar1 at `position`; whether the progress is painted now (see kGridIntervalMs).
    bool MoveProgress(int position);
    // Shows the rows a read filled and scrolls the grid to the last finished record; ProgressBar1
    // and Edit1 are painted again with what they hold.
    void ShowGrid();
    // Lets ProgressBar1 and Edit1 paint their changes, or holds their painting back.
    void PaintProgress(bool paint);

    MainWindow& window_;
    // The window's link, reopened with the port and speed the connection boxes show.
    transfer::RegisterLinkCalls link_;
    transfer::TableTransfer engine_;
    Outcome outcome_;
    bool running_ = false;
    // A grid run is between RunStarted and the end of its command.
    bool gridRun_ = false;
    // The profile run under way, if any.
    profile::ProfileRun* profileRun_ = nullptr;
    std::optional<tables::Page> runPage_;
    // The cells of the grid a read fills, announced once a record.
    GridModelCells* readCells_ = nullptr;
    // The own enabled state of the locked buttons outside the run's set, given back at its end.
    std::map<std::string, bool> lockedButtons_;
    // ProgressBar1 and Edit1 take every record's values. They are painted, and the grid is
    // scrolled and told of the rows a read filled, at most every kGridIntervalMs and before the
    // prompt and the closing message: a record takes a few milliseconds on a fast line, quicker
    // than anyone can follow, and painting for each one would cost more than the exchange.
    static constexpr int kGridIntervalMs = 40;
    QElapsedTimer gridShown_;
    int pendingTopRow_ = 0;
};

}  // namespace orvanta::app
