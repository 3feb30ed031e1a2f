// The window side of the whole-register profiles: the button "Профиль..." of the main window and
// the window it opens, ProfileDialog ("Профиль"). The window is not modal and stays beside the main
// window, so that "Стоп" there can end a run.
//
// It gathers the profile's folder and the ticked pages, asks what has to be asked (a folder that
// is not empty before a backup, the overwrite before a restore), has the core check a profile
// before anything is sent, and hands the run to the TransferController, which drives it as it
// drives a page run. The closing message holds the core's words. A comparison fills the table
// with the records that differ, which can be saved as a text file: one line a record (page,
// record, the register's text, the profile's), Windows-1251, CR LF.
//
// The three run buttons need a connected register and a free line: they follow the connection
// button, which every run that talks to the register locks for as long as it lasts, and so does
// "Профиль..." itself (locked during a run and during the register search).
//
// The window shows the run's progress itself (the page, its records, a bar over the whole run)
// and has its own "Стоп", and it is placed beside the main window rather than over its progress
// row.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/profile.h"

class QDialog;
class QWidget;

namespace orvanta::app {

class FormBuilder;
class MainWindow;

class ProfileController final : public QObject, private profile::ProfileView {
    Q_OBJECT

public:
    // A child of the window; it ties "Профиль..." to ShowWindow().
    explicit ProfileController(MainWindow& window);
    ~ProfileController() override;

    void ShowWindow();      // "Профиль...": the window, made the first time, shown and raised
    void ChooseFolder();    // "..."
    void Backup();          // "Сохранить из ЭККА"
    void Restore();         // "Записать в ЭККА"
    void Compare();         // "Сравнить"
    void SaveComparison();  // "Сохранить сравнение..."

    // The window once made, and its controls by their names.
    QDialog* Window() const { return dialog_; }
    QWidget* Find(const std::string& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a run is given: the folder as typed and as a path, and the ticked pages in run order.
    struct Target {
        QString shown;
        std::filesystem::path folder;
        std::vector<tables::Page> pages;
    };

    void Build();
    // Beside the main window where the screen has room, else clear of its progress row.
    void Place();
    // Runs `run` through the main window's transfers with this window's progress and "Стоп".
    void Run(const std::function<profile::ProfileResult(profile::ProfileRun&, const profile::RunRequest&)>& run,
             const std::function<void(const profile::ProfileResult&)>& close);
    // ProfileView, as the watcher of the run: the progress label and bar, painted at most every
    // kPaintIntervalMs and at each page.
    void PageStarted(const profile::ProfileProgress& progress) override;
    void Progress(const profile::ProfileProgress& progress) override;
    void ProcessEvents() override {}
    void ShowProgress(const profile::ProfileProgress& progress, bool now);
    // The model box's profile pages, every one ticked.
    void ListPages();
    void UpdateButtons();
    // The folder and the ticked pages; nothing, after saying what is missing, when either is.
    std::optional<Target> TakeTarget();
    // The profile at the target's folder, checked through and through; nothing, after showing the
    // core's refusal, when it is refused.
    std::optional<profile::LoadedProfile> Load(const Target& target);
    // The closing message: the core's words of the run's end, and for a comparison that went
    // through the number of records that differ.
    void ShowResult(const profile::ProfileResult& result, std::size_t pagesAsked, bool comparison);
    void ShowDifferences();
    // A warning question has "No" as its default button: its "Yes" overwrites something.
    bool Ask(const QString& question, bool warning);
    void Say(const QString& text, bool warning);

    MainWindow& window_;
    std::unique_ptr<FormBuilder> builder_;
    QDialog* dialog_ = nullptr;
    // The records the last comparison found, as the core gave them.
    std::vector<profile::Difference> differences_;
    bool placed_ = false;
    profile::ProfileProgress lastProgress_;
    static constexpr int kPaintIntervalMs = 40;
    QElapsedTimer painted_;
};

}  // namespace orvanta::app
