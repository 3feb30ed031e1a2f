// The window side of the reports page (TabSheet10, "Отчеты"): "Установить все" (Button17),
// "Очистить все" (Button18) and "Чтение отчетов" (Button19), with the run's file name in Label44
// and its records in ProgressBar2.
//
// A run gathers what the page shows (the ticked reports, their file names, the directory, the
// separator), the model and "Кодировка DOS", and hands them to reports::ReportTransfer, which
// reads the register through the window's link and asks TForm3 through
// MainWindow::ShowTransferPrompt() when a record cannot be read. The window handles its pending
// events before every attempt at a record, as the table transfers do.
//
// While a run is on, "Чтение отчетов" is disabled, so that a second run cannot start and write the
// same files, and so are the buttons that would start another conversation with the register in
// the middle of the run's ("Подключить"/"Отключить", the table and logo transfers). They get their
// own states back when the run ends. "Стоп" stays disabled: the run can be ended only through the
// prompt.
//
// The engine works on the window's own flags, so that a "Завершить операцию" given during the run
// stays set in the window afterwards. The outcome's messages are shown when the engine returns.
//
// The controller is a child of the main window and connects the page's buttons itself.
#pragma once

#include <QObject>

#include <map>
#include <string>
#include <string_view>

#include "orvanta/reports.h"
#include "orvanta/status.h"

namespace orvanta::app {

class MainWindow;

class ReportsController final : public QObject,
                                private reports::ReportRunView,
                                private transfer::ErrorPrompt,
                                private transfer::EventPump {
    Q_OBJECT

public:
    explicit ReportsController(MainWindow& window);

    void TickAllReports();    // Button17 "Установить все"
    void UntickAllReports();  // Button18 "Очистить все"
    void ReadReports();       // Button19 "Чтение отчетов"

    bool Running() const { return engine_.Running(); }
    // How the last run ended.
    const Outcome& LastOutcome() const { return outcome_; }

private:
    void TickAll(bool ticked);
    void LockForRun();
    void Unlock();

    // ReportRunView: Label44 and ProgressBar2.
    void ReportStarted(const reports::ReportStep& step) override;
    void RecordWritten(const reports::ReportStep& step, int position) override;
    void RunCompleted() override;
    // ErrorPrompt: TForm3.
    transfer::PromptChoice Ask(const transfer::FailedRecord& record) override;
    // EventPump: the window's pending events.
    void ProcessEvents() override;

    MainWindow& window_;
    transfer::RegisterLinkCalls calls_;
    reports::ReportTransfer engine_;
    Outcome outcome_;
    // The page active when the run started, and the own enabled state of every button locked for
    // the run, given back at its end.
    int runPage_ = -1;
    std::map<std::string, bool> lockedButtons_;
};

}  // namespace orvanta::app
