// A main window for tests: offscreen, with a scripted serial port, a recording platform, a
// scripted interaction and its settings file in a fresh temporary folder.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/byte_grid_model.h"
#include "app/byte_grid_view.h"
#include "app/look.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/scripted_interaction.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"
#include "orvanta/tables.h"
#include "ui/main_window.h"
#include "ui/page_sheets.h"
#include "support/forwarding_port.h"

namespace orvanta::app::test {

// One application for the whole test program, on the offscreen platform so that no display is
// needed and no window appears, unless QT_QPA_PLATFORM names another (the Windows platform under
// Wine, for the tests on a real COM port).
inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        ApplyLook(*app);
        return app;
    }();
    return *application;
}

// A real serial port that also keeps every byte the window sends, so that a test against the
// simulated register can tell what went over the line. A search writes to several ports at once,
// each on its own thread: the ports that share a record share the lock it is appended under.
class RecordingPort : public orvanta::testing::ForwardingPort {
public:
    RecordingPort(std::unique_ptr<link::SerialPort> inner, std::shared_ptr<std::string> sent,
                  std::shared_ptr<std::mutex> lock)
        : ForwardingPort(std::move(inner)), sent_(std::move(sent)), lock_(std::move(lock)) {}
    void Write(std::string_view bytes) override {
        {
            std::lock_guard guard(*lock_);
            sent_->append(bytes);
        }
        ForwardingPort::Write(bytes);
    }

private:
    std::shared_ptr<std::string> sent_;
    std::shared_ptr<std::mutex> lock_;
};

struct HarnessOptions {
    std::vector<std::string> ports = {"ttyS0", "ttyUSB0"};
    std::string offeredPort;
    // Contents of Orvanta.ini before the window starts; none when empty.
    std::string settings;
    bool activate = true;
    // Talk through the real serial port layer and the system platform instead of the script.
    bool realLink = false;
    // Run in the temporary folder as the current directory and let the window find its settings
    // file there, as it does when the engineer starts it; the previous directory comes back at
    // the end.
    bool inWorkingDirectory = false;
    // A wire trace file and a model as the command line names them.
    std::optional<std::string> traceFile;
    std::optional<tables::DeviceModel> offeredModel;
};

class WindowHarness {
public:
    explicit WindowHarness(HarnessOptions options = {}) {
        TestApplication();
        if (options.inWorkingDirectory) {
            previousDirectory = std::filesystem::current_path();
            std::filesystem::current_path(directory.path().toStdString());
        }
        if (!options.settings.empty()) {
            std::ofstream(SettingsPath(), std::ios::binary) << options.settings;
        }
        MainWindowServices services;
        if (!options.realLink)
            services.opener = [this](const std::string& name, int speed) {
                NoteOpen(name, speed);
                if (failOpen) {
                    link::OpenedPort failed;
                    failed.failure = link::OpenFailure::Open;
                    failed.message = failMessage;
                    return failed;
                }
                return testing::ScriptedOpener(script)(name, speed);
            };
        if (options.realLink)
            services.opener = [this](const std::string& name, int speed) {
                NoteOpen(name, speed);
                link::OpenedPort opened = openSystemPort(name, speed);
                if (opened.port) opened.port = std::make_unique<RecordingPort>(std::move(opened.port), wire, wireLock);
                return opened;
            };
        if (!options.realLink) services.platform = &platform;
        for (const std::string& name : options.ports) systemPorts.push_back({name, {}, {}});
        services.describePorts = [this] { return systemPorts; };
        auto scripted = std::make_unique<ScriptedInteraction>();
        interaction = scripted.get();
        services.interaction = std::move(scripted);
        services.offeredPort = options.offeredPort;
        services.traceFile = options.traceFile;
        services.offeredModel = options.offeredModel;
        if (!options.inWorkingDirectory) services.settingsDir = directory.path().toStdString();
        window = std::make_unique<MainWindow>(std::move(services));
        if (options.activate) window->StartUp();
    }
    ~WindowHarness() {
        window.reset();
        // No event loop runs in a test, so the events a window posts to itself (layout and update
        // requests, deferred deletes) pile up across the program; on Windows each stopped timer
        // searches that pile. Delivering them here keeps every test as quick as the first.
        QCoreApplication::sendPostedEvents();
        if (!previousDirectory.empty()) std::filesystem::current_path(previousDirectory);
    }
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    std::string SettingsPath() const { return directory.filePath(QStringLiteral("Orvanta.ini")).toStdString(); }
    std::string SettingsText() const {
        std::ifstream file(SettingsPath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The register answers the next presence check.
    void RegisterAnswers() { script->Answer("0"); }

    // Picks a model as the user does in the model box.
    void PickModel(int model) {
        Box("ComboBox4")->setCurrentIndex(model);
        window->SwitchModel();
    }
    // Connects to a register that answers, with `model` chosen.
    void ConnectAs(int model, const QString& number = QStringLiteral("1")) {
        Box("ComboBox4")->setCurrentIndex(model);
        Box("ComboBox3")->setEditText(number);
        RegisterAnswers();
        window->ConnectOrDisconnect();
    }

    QComboBox* Box(const char* name) const { return window->Find<QComboBox>(name); }
    QPushButton* Button(const char* name) const { return window->Find<QPushButton>(name); }
    QLineEdit* Edit(const char* name) const { return window->Find<QLineEdit>(name); }
    QLabel* Label(const char* name) const { return window->Find<QLabel>(name); }
    ByteGridModel& Grid(const char* name) const { return *window->Grid(name); }
    ByteGridView& View(const char* name) const { return *window->GridView(name); }
    bool PageShown(const char* page) const {
        return window->Pages()->IsPageVisible(tables::PageIndex(*ui::PageOfSheet(page)));
    }
    // isEnabled() also asks the parents; the button rules set the control's own state.
    bool Enabled(const char* name) const { return window->Find(name)->isEnabledTo(window.get()); }
    bool Hidden(const char* name) const { return window->Find(name)->isHidden(); }

    // A search opens its ports each on a thread of its own.
    void NoteOpen(const std::string& name, int speed) {
        std::lock_guard guard(openLock);
        openedNames.push_back(name);
        openedSpeeds.push_back(speed);
    }

    QTemporaryDir directory;
    std::mutex openLock;
    std::shared_ptr<testing::PortScript> script = std::make_shared<testing::PortScript>();
    testing::FakePlatform platform;
    // The ports the system lists, each time the window asks.
    std::vector<link::PortDescription> systemPorts;
    // With realLink: what opens the real port, for a test to replace.
    std::function<link::OpenedPort(const std::string&, int)> openSystemPort = link::OpenSystemPort;
    std::vector<std::string> openedNames;
    std::vector<int> openedSpeeds;
    // With realLink: every byte sent over the real port.
    std::shared_ptr<std::string> wire = std::make_shared<std::string>();
    std::shared_ptr<std::mutex> wireLock = std::make_shared<std::mutex>();
    std::filesystem::path previousDirectory;
    bool failOpen = false;
    std::string failMessage;
    ScriptedInteraction* interaction = nullptr;
    std::unique_ptr<MainWindow> window;
};

// Shown ('+') and hidden ('-') pages by TabSheet number 1..24.
inline std::string PageStates(const WindowHarness& h) {
    std::string states;
    for (int number = 1; number <= 24; ++number) {
        states += h.PageShown(("TabSheet" + std::to_string(number)).c_str()) ? '+' : '-';
    }
    return states;
}

}  // namespace orvanta::app::test
