// A main window connected to orvanta-sim, for the table transfer tests: the window's own link and
// POSIX port on the simulator's pseudo-terminal, a scripted interaction, and a platform that does
// not sleep, so that a clear's pauses and the release wait of "Стоп" cost nothing.
//
// The simulator keeps its records in a state file, so a test can see what the register holds
// without reading it through the window.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/text_codec.h"
#include "app/transfer_controller.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "support/processes.h"
#include "orvanta/tables.h"
#include "support/page_kinds.h"
#include "window_harness.h"

namespace orvanta::app::test {

// Priority changes are left alone and sleeps only counted.
class QuietPlatform final : public link::LinkPlatform {
public:
    void RaisePriority() override {}
    void RestorePriority() override {}
    void LockResident() override {}
    void UnlockResident() override {}
    void SleepMs(int milliseconds) override { sleeps.push_back(milliseconds); }
    std::vector<int> sleeps;
};

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct SimWindowOptions {
    int model = 0;
    int number = 1;
    // Fault options of orvanta-sim ("--error-record", "9:3").
    std::vector<std::string> faults;
    // Contents of Orvanta.ini before the window starts; the defaults when empty.
    std::string settings;
    // The line speed set in the speed box before connecting; what the window starts with when empty.
    std::string speed;
};

class SimWindow {
public:
    explicit SimWindow(int model) : SimWindow(OfModel(model)) {}
    explicit SimWindow(SimWindowOptions options)
        : statePath_(directory_.filePath(QStringLiteral("register.state")).toStdString()),
          sim_(SimArguments(options, statePath_)) {
        TestApplication();
        if (!options.settings.empty()) {
            std::ofstream(directory_.filePath(QStringLiteral("Orvanta.ini")).toStdString(), std::ios::binary)
                << options.settings;
        }
        MainWindowServices services;
        services.opener = [this](const std::string& name, int speed) {
            ++opens;
            return link::OpenPosixPort(name, speed);
        };
        services.platform = &platform;
        services.listPorts = [device = sim_.Device()] { return std::vector<std::string>{device}; };
        auto scripted = std::make_unique<ScriptedInteraction>();
        interaction = scripted.get();
        services.interaction = std::move(scripted);
        services.offeredPort = sim_.Device();
        services.settingsDir = directory_.path().toStdString();
        window = std::make_unique<MainWindow>(std::move(services));
        window->StartUp();
        window->Find<QComboBox>("ComboBox4")->setCurrentIndex(options.model);
        window->Find<QComboBox>("ComboBox3")->setEditText(QString::number(options.number));
        if (!options.speed.empty())
            window->Find<QComboBox>("ComboBox2")->setEditText(QString::fromStdString(options.speed));
        window->ConnectOrDisconnect();
        opens = 0;
        interaction->asked.clear();
    }

    bool Connected() const { return window->state.Connected == 1; }
    // Ends the simulated register: its terminal hangs up under the window, as a pulled cable does.
    void StopSimulator() { sim_.Stop(); }

    // Makes a page active as the engineer does by clicking its tab.
    void Select(int page) { window->Pages()->SelectPage(page); }
    ByteGridModel& Grid(int page) const {
        return *window->Grid(std::string(TransferController::GridOfPage(tables::testing::PageNumbered(page))));
    }
    QLineEdit* Edit(std::string_view name) const { return window->Find<QLineEdit>(std::string(name)); }
    QPushButton* Button(const char* name) const { return window->Find<QPushButton>(name); }
    bool Enabled(const char* name) const { return window->Find(name)->isEnabledTo(window.get()); }

    // Says Yes to the next overwrite question.
    void AnswerYes() { interaction->messageAnswers.push_back(MessageAnswer::Yes); }
    void SetInterval(const char* start, const char* end, const char* first) {
        window->Find<QCheckBox>("CheckBox1")->setChecked(true);
        Edit("Edit2")->setText(U(start));
        Edit("Edit3")->setText(U(end));
        Edit("Edit4")->setText(U(first));
    }

    QStringList Messages() const { return interaction->MessageTexts(); }
    QString LastMessage() const {
        const QStringList texts = Messages();
        return texts.isEmpty() ? QString() : texts.back();
    }
    int Prompts() const {
        int n = 0;
        for (const auto& a : interaction->asked) n += a.kind == ScriptedInteraction::Asked::Kind::Prompt ? 1 : 0;
        return n;
    }

    // The records the register holds, by table and record, as its state file keeps them.
    std::map<std::pair<int, int>, std::string> Records() const {
        std::map<std::pair<int, int>, std::string> records;
        std::ifstream file(statePath_, std::ios::binary);
        std::string line;
        while (std::getline(file, line)) {
            int table = 0;
            int record = 0;
            int used = 0;
            if (line.empty() || line[0] == '#') continue;
            if (std::sscanf(line.c_str(), "%d;%d;%n", &table, &record, &used) != 2 || used == 0) continue;
            std::string bytes;
            for (std::size_t i = static_cast<std::size_t>(used); i + 1 < line.size(); i += 2) {
                bytes.push_back(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
            }
            records[{table, record}] = bytes;
        }
        return records;
    }
    std::optional<std::string> Record(int table, int record) const {
        const auto records = Records();
        const auto found = records.find({table, record});
        if (found == records.end()) return std::nullopt;
        return found->second;
    }

private:
    static SimWindowOptions OfModel(int model) {
        SimWindowOptions options;
        options.model = model;
        return options;
    }
    static std::vector<std::string> SimArguments(const SimWindowOptions& options, const std::string& statePath) {
        std::vector<std::string> args = {
            "--model", std::to_string(options.model), "--number", std::to_string(options.number), "--state", statePath};
        args.insert(args.end(), options.faults.begin(), options.faults.end());
        return args;
    }

    QTemporaryDir directory_;
    std::string statePath_;
    testing::SimProcess sim_;

public:
    QuietPlatform platform;
    // Port opens since the connect: every reopen after the prompt's "Пропустить" or "Повторить".
    int opens = 0;
    ScriptedInteraction* interaction = nullptr;
    std::unique_ptr<MainWindow> window;
};

// Runs `action` from the window's event pump, at every pass, while `when` holds; once it has run
// the watch ends. The transfers let the window handle its events once a record, which is when
// a click on "Стоп" or on another page's tab takes effect.
class PumpWatch : public QObject {
public:
    PumpWatch(std::function<bool()> when, std::function<void()> action)
        : when_(std::move(when)), action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (!when_()) return;
            timer_.stop();
            action_();
            fired = true;
        });
        timer_.start();
    }
    bool fired = false;

private:
    std::function<bool()> when_;
    std::function<void()> action_;
    QTimer timer_;
};

}  // namespace orvanta::app::test
