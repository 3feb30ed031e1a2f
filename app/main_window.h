// The main window, TForm1: the 24 pages of register tables, the connection group, the coding
// interval and the command buttons, and the state that every command of the program shares.
// It also creates the program's other windows: TForm2 (About), TForm3 (the transfer error prompt)
// and TForm4 (the SD-card sales base), in that order, right after itself.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/form_builder.h"
#include "app/interaction.h"
#include "orvanta/settings.h"
#include "orvanta/link.h"
#include "orvanta/tables.h"
#include "orvanta/transfer.h"
#include "ui/grid_shapes.h"

class QComboBox;
class QDialog;
class QLabel;

namespace orvanta::app {

class ByteGridModel;
class ByteGridView;
class ConnectionController;
class PageControl;
class FleetController;
class ProfileController;
class SearchController;
class TransferController;

// What the window uses from outside, so that tests can give it a scripted port and interaction.
struct MainWindowServices {
    // Opens the serial port of a connect.
    link::PortOpener opener;
    // The link's priority and sleep services; the system's when not given.
    link::LinkPlatform* platform = nullptr;
    // Lists the serial ports for the port box, by name alone.
    std::function<std::vector<std::string>()> listPorts;
    // Lists them with what the system knows of each; used instead of listPorts when given. The
    // system's ports (link::DescribeSerialPorts) when neither is given.
    std::function<std::vector<link::PortDescription>()> describePorts;
    // The modal questions; real Qt dialogs when not given.
    std::unique_ptr<Interaction> interaction;
    // A port named on the command line: offered first in the port box and selected, so that the
    // simulated register of the demo can be connected at once.
    std::string offeredPort;
    // Where the settings file lives; the process's current directory at activation when empty.
    std::string settingsDir;
    // A wire trace file named on the command line (in the system's encoding). It wins over the
    // settings file's TraceFile key; given empty, it turns the trace off.
    std::optional<std::string> traceFile;
    // A model named on the command line: selected in the model box at start-up in place of the
    // one the settings file names.
    std::optional<tables::DeviceModel> offeredModel;
};

// The state the commands share. All of it is zero or empty when the window is created.
struct MainWindowState {
    int Connected = 0;
    // 0 at start, -1 after a disconnect or a failed connect, else the connected register's number.
    int ActiveRegisterNumber = 0;
    // The prompt's and "Стоп"'s flags, which every run of the window works on.
    transfer::TransferFlags flags;
    int LogoLoaded = 0;
    // Speed, port, model name and register number last chosen (Windows-1251 bytes).
    settings::ConnectionSettings connection;
    // The settings file's directory, ending in a separator.
    std::string SettingsDir;
};

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services);
    ~MainWindow() override;

    MainWindowState state;

    // The handlers, named after what they do. The constructor ties each control to its handler
    // through one table, except Button4, Button8 and Button9, which the TransferController ties.

    // First activation: pages, grids, port list and settings. Later calls change nothing.
    void StartUp();
    // The layout rules of a size change to `width` x `height` (the window with its frame); they
    // may change the proposed size and always allow it.
    bool ApplySizeRules(int& width, int& height);
    // The button rules of the active page.
    void ApplyPageRules();       // PageControl1, a page selected by the user
    void CloseWindow();          // Button1 "Закрыть"
    void ConnectOrDisconnect();  // Button5 "Подключить" / "Отключить", by the ConnectionController
    void RequestStop();          // Button6 "Стоп": of a transfer or a register search
    void ShowAbout();            // Button10 "О программе"
    void WriteTable();           // Button4 "Записать в ЭККА"
    void ClearTable();           // Button8 "Очистить"
    void ReadTable();            // Button9 "Прочитать из ЭККА"
    void SwitchModel();          // ComboBox4, a model chosen by the user

    // Shows the transfer error prompt for the record and records the choice in the flags:
    // "Пропустить" sets SkipRequested, "Повторить" RetryRequested, "Завершить операцию"
    // StopRequested (and lets the goods grid take edits again); closing the window sets nothing.
    // The prompt's words are transfer::PromptText(record).
    PromptChoice ShowTransferPrompt(const transfer::FailedRecord& record = {});
    // The port of the last connect, which the port box keeps showing while the connection lasts;
    // a run's reopen after "Пропустить" or "Повторить" goes back to it.
    const std::string& ConnectedPort() const;
    // The record calls of the window's runs over its link.
    transfer::RegisterLinkCalls RecordCalls();
    // Lists the ports in the port box again; the box keeps its text, a typed port included.
    // Runs whenever the box's list is about to open.
    void RelistPorts();
    // Called by every run of the window once its closing message has been shown and its controls
    // given back. A port that went away under the run (a cable or adapter pulled out) leaves the
    // window disconnected, as after "Отключить": the port box still names the port, so that
    // "Подключить" is all it takes once the cable is back. Nothing changes while the port is there.
    void DisconnectLostPort();
    // When no register is connected, says "ЭККА не подключен" and returns false. The window stays.
    bool RequireConnection();
    // The text as a whole number; nothing, after the message for a text that is none.
    std::optional<int> WholeNumber(const QString& text);
    // The status line (Label3) in its colour.
    void SetStatus(const QString& text, const QColor& colour);
    void SetEnabled(const char* name, bool enabled);
    QComboBox* Box(const char* name) const;
    // Selects the item whose text equals `text` without regard to case; false when there is none.
    static bool SelectItem(QComboBox* box, const QString& text);
    // The steps of reshaping grids, in their order.
    void ApplyGridShapes(std::span<const ui::GridShape> shapes);
    // Column widths onto `grid`: shares of `goodsWidth`, the goods grid's width, or of the grid's own.
    static void ApplyColumnWidths(ByteGridView& grid, const ui::ColumnWidths& widths, int goodsWidth);
    // The settings file, once the first activation has read it.
    settings::SettingsFile& Settings() { return *settings_; }

    // Controls of this window by their names; the other windows' controls are found through
    // AboutWindow(), TransferPromptWindow() and SalesWindow().
    QWidget* Find(const std::string& name) const;
    template <typename T>
    T* Find(const std::string& name) const {
        return qobject_cast<T*>(Find(name));
    }
    ByteGridView* GridView(const std::string& name) const;
    ByteGridModel* Grid(const std::string& name) const;
    PageControl* Pages() const { return pages_; }
    // The page index of the active page (hidden pages counted), -1 when none.
    int ActivePageIndex() const;
    // The active page, or nothing when no page is on screen.
    std::optional<tables::Page> ActivePage() const;
    // The item index of the model box, 0..4, or -1 when no model is chosen.
    int DeviceModel() const;
    // The model chosen in the model box, or nothing when none is.
    std::optional<tables::DeviceModel> SelectedModel() const;
    // The rules of the active page. With no page active (every tab hidden) they are those of a
    // table page with files and default records, which has every table command.
    const tables::PageInfo& ActivePageInfo() const;

    Interaction& interaction() { return *interaction_; }
    link::RegisterLink& Link() { return *link_; }
    // The link's priority and sleep services: the pause of a clear between two attempts sleeps here.
    link::LinkPlatform& Platform() { return *platform_; }
    // The table transfers behind Button4, Button8 and Button9.
    TransferController& Transfers() { return *transfers_; }
    // The register search behind "Найти".
    SearchController& Searches() { return *searches_; }
    // The whole-register profiles behind "Профиль...".
    ProfileController& Profiles() { return *profiles_; }
    // The runs on a list of registers behind "Парк касс...".
    FleetController& Fleet() { return *fleet_; }
    // The port opener of a connect, without the window's trace: the runs on many registers open
    // their ports from threads of their own, and the window's single trace is not theirs.
    const link::PortOpener& Opener() const { return opener_; }
    // The serial ports with what the system knows of each, as the port box lists them.
    std::vector<link::PortDescription> DescribePorts() const { return describePorts_(); }

    QDialog* AboutWindow() const { return about_; }
    QDialog* TransferPromptWindow() const { return prompt_; }
    QDialog* SalesWindow() const { return sales_; }
    const FormBuilder& Controls() const { return builder_; }
    // What the builders could not build as described, for all four windows.
    QStringList BuildProblems() const;

signals:
    // After every connect and disconnect, however it ended.
    void connectionChanged();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateOtherWindows();
    // The About window's line that names the settings file in use.
    void ShowSettingsFileInAbout(const QString& path);
    // The language chosen in the About window's box (an index in catalog::Language order): stored
    // in the settings file for the next start, and said so in that language.
    void StoreLanguage(int index);

    void ApplyStartGrids();
    void LoadSettings();
    // Opens the wire trace that the command line or the settings file names, if any; a file that
    // cannot be created is reported and the window goes on without a trace.
    void StartTrace();
    void SetPageShown(const char* page, bool shown);
    void SetLabel(const char* name, const QString& text);

    std::unique_ptr<Interaction> interaction_;
    link::PortOpener opener_;
    std::function<std::vector<link::PortDescription>()> describePorts_;
    std::string offeredPort_;
    std::string settingsDirOverride_;
    std::optional<std::string> traceFileOverride_;
    std::optional<tables::DeviceModel> offeredModel_;
    // The open wire trace; every port the link opens is traced into it while it is set.
    std::shared_ptr<link::WireTrace> trace_;
    // opener_ through the trace, when there is one: every port the window opens.
    link::PortOpener tracedOpener_;
    std::unique_ptr<link::RegisterLink> link_;
    link::LinkPlatform* platform_ = nullptr;
    ConnectionController* connection_ = nullptr;  // a child of this window
    std::unique_ptr<TransferController> transfers_;
    SearchController* searches_ = nullptr;   // a child of this window
    ProfileController* profiles_ = nullptr;  // a child of this window
    FleetController* fleet_ = nullptr;       // a child of this window
    std::unique_ptr<settings::SettingsFile> settings_;

    FormBuilder builder_;
    PageControl* pages_ = nullptr;
    QDialog* about_ = nullptr;
    QDialog* prompt_ = nullptr;
    QDialog* sales_ = nullptr;
    std::unique_ptr<FormBuilder> aboutBuilder_;
    std::unique_ptr<FormBuilder> promptBuilder_;
    std::unique_ptr<FormBuilder> salesBuilder_;

    bool activated_ = false;
    // The window's size with its frame as the resize rules last allowed it.
    QSize ruledSize_;
};

}  // namespace orvanta::app
