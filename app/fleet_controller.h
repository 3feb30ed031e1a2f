// The window side of the runs on many registers: the button "Парк касс..." of the main window and
// the window it opens, FleetDialog ("Парк касс").
//
// The window takes a list of registers (typed into its box, opened from a file, or found by a
// search of every port), a job (a profile written into every register, saved from each into a
// folder of its own, or compared with each) and the profile's folder. "Выполнить" reads the list
// and, for a restore or a comparison, loads and checks the profile once, before any port is
// opened: a bad line or a refused profile is said in words and nothing is sent. The run itself
// goes on a worker thread, a thread per port inside it, so the window stays live; the run's calls
// come from those threads and are handed to the window's thread as queued calls.
//
// A row per register shows its port, its number, a bar of its pages with the page under way, how
// it ended and its time. The line under the buttons tells the search's progress and the run's
// summary, and the report of the run can be saved as CSV.
//
// While a run or a search is on, the window cannot be closed, and the main window's connection,
// search, transfer and model controls are locked, as during its own runs: the ports belong to the
// run. The main window's own runs lock the connection button, and "Парк касс...", "Выполнить" and
// "Найти все" follow it.
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "orvanta/fleet.h"
#include "orvanta/profile.h"
#include "orvanta/search.h"

class QDialog;
class QWidget;

namespace orvanta::app {

class FormBuilder;
class MainWindow;

class FleetController final : public QObject, private fleet::FleetView, private link::SearchView {
    Q_OBJECT

public:
    // A child of the window; it ties "Парк касс..." to ShowWindow().
    explicit FleetController(MainWindow& window);
    // Stops a run still going and waits for it.
    ~FleetController() override;

    void ShowWindow();    // "Парк касс...": the window, made the first time, shown and raised
    void OpenList();      // "Открыть список..."
    void SearchAll();     // "Найти все"
    void ChooseFolder();  // "..."
    void Run();           // "Выполнить"
    void Stop();          // "Стоп": the search or every register's work
    void SaveReport();    // "Сохранить отчёт..."

    // A run or a search is on.
    bool Busy() const { return running_ || searching_; }
    // The results of the last run, in list order.
    const std::vector<fleet::TargetResult>& Results() const { return results_; }

    // The window once made, and its controls by their names.
    QDialog* Window() const { return dialog_; }
    QWidget* Find(const std::string& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void UpdateButtons();
    // Locks the main window's controls that talk to a register or would leave the run under them,
    // and this window's own but "Стоп"; unlocking gives every one back the state it had.
    void Lock(bool locked);
    // The job of the job box, made ready to run on every register; nothing after saying why not.
    bool PrepareJob();
    // The table's rows for the targets, every one waiting.
    void ListTargets();
    int RowOf(const fleet::Target& target) const;
    void ShowStep(int row, const fleet::JobProgress& progress);
    void ShowEnd(int row, const fleet::TargetResult& result);
    // On the window's thread once the worker's run has returned.
    void Finish(std::vector<fleet::TargetResult> results);
    void SetStatus(const QString& text);
    bool Ask(const QString& question);
    void Say(const QString& text, bool warning);

    // FleetView: from the run's worker threads, handed to the window's thread.
    void Started(const fleet::Target& target, int attempt) override;
    void Progress(const fleet::Target& target, const fleet::JobProgress& progress) override;
    void Ended(const fleet::TargetResult& result) override;
    // SearchView: on the window's thread, between identify calls.
    void Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) override;
    void ProcessEvents() override;

    MainWindow& window_;
    std::unique_ptr<FormBuilder> builder_;
    QDialog* dialog_ = nullptr;
    link::RegisterSearch search_;
    bool searching_ = false;
    bool running_ = false;
    // The run under way and what it works with; kept until the next run.
    std::vector<fleet::Target> targets_;
    std::optional<profile::LoadedProfile> loaded_;
    std::unique_ptr<fleet::FleetJob> job_;
    std::unique_ptr<fleet::FleetRun> run_;
    std::thread worker_;
    std::vector<fleet::TargetResult> results_;
    // The own enabled state of the controls a run or a search locks, given back at its end.
    std::map<std::string, bool> locked_;
};

}  // namespace orvanta::app
