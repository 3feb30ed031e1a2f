// The "Парк касс" window against two simulated registers on pseudo-terminals of their own: its
// button on the main window, a profile written into both through the window and found in both
// afterwards by the core, the table and the saved report; a list or a profile that is refused
// before anything is sent; "Стоп" ending a run on both, with the windows locked meanwhile.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/fleet_controller.h"
#include "app/main_window.h"
#include "app/scripted_interaction.h"
#include "link/system_port.h"
#include "orvanta/fleet.h"
#include "orvanta/profile.h"
#include "support/processes.h"
#include "support/seed_profile.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"
#include "ui/fleet_window.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

namespace fs = std::filesystem;
using orvanta::testing::ReadWhole;
using orvanta::testing::TempDir;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr tables::DeviceModel kModel = tables::DeviceModel::MP550T;

// A main window with no register connected, two simulated registers (number 1 each) on ports of
// their own, and the fleet window opened through its button. Every port the window opens is
// counted, from whichever thread opens it.
class FleetWindow {
public:
    FleetWindow() : dir_("fleet-window") {
        TestApplication();
        for (int i = 0; i < 2; ++i) {
            sims_.push_back(std::make_unique<testing::SimProcess>(std::vector<std::string>{
                "--model", "0", "--number", "1", "--state", (dir_.Path() / ("r" + std::to_string(i))).string()}));
        }
        MainWindowServices services;
        services.opener = [this](const std::string& name, int speed) {
            ++opens;
            return link::OpenPosixPort(name, speed);
        };
        services.platform = &link::SystemPlatform();
        services.describePorts = [this] {
            std::vector<link::PortDescription> ports;
            for (const auto& sim : sims_) ports.push_back(link::PortDescription{sim->Device()});
            return ports;
        };
        auto scripted = std::make_unique<ScriptedInteraction>();
        interaction = scripted.get();
        services.interaction = std::move(scripted);
        services.settingsDir = dir_.Path().string();
        window = std::make_unique<MainWindow>(std::move(services));
        window->StartUp();
        window->Find<QPushButton>("FleetButton")->click();
    }

    const fs::path& Dir() const { return dir_.Path(); }
    // The list of both registers, as the engineer types it.
    std::string List() const {
        return "# the shop\n" + sims_[0]->Device() + " 4800 1\n" + sims_[1]->Device() + " 4800 1\n";
    }
    std::vector<fleet::Target> Targets() const { return fleet::ReadFleetList(List()).targets; }

    FleetController& Fleet() const { return window->Fleet(); }
    QWidget* Find(const char* name) const { return Fleet().Find(name); }
    QPushButton* Button(const char* name) const { return qobject_cast<QPushButton*>(Find(name)); }
    QTableWidget* Table() const { return qobject_cast<QTableWidget*>(Find("FleetTable")); }
    QString Status() const { return qobject_cast<QLabel*>(Find("FleetStatus"))->text(); }
    bool Enabled(const char* name) const { return Find(name)->isEnabledTo(Fleet().Window()); }
    bool MainEnabled(const char* name) const { return window->Find(name)->isEnabledTo(window.get()); }
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = Table()->item(row, column);
        return item == nullptr ? QString() : item->text();
    }

    void Prepare(const std::string& list, ui::FleetJobKind job, const fs::path& folder) const {
        qobject_cast<QPlainTextEdit*>(Find("FleetList"))->setPlainText(QString::fromStdString(list));
        qobject_cast<QComboBox*>(Find("FleetJob"))->setCurrentIndex(static_cast<int>(job));
        qobject_cast<QLineEdit*>(Find("FleetFolder"))->setText(QString::fromStdString(folder.string()));
    }

    // Lets the window take its events until `done` holds; false when it still does not after a
    // minute, which only a hung run takes.
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    bool RunToEnd() const {
        return PumpUntil([this] { return !Fleet().Busy(); });
    }

private:
    TempDir dir_;
    std::vector<std::unique_ptr<testing::SimProcess>> sims_;

public:
    std::atomic<int> opens = 0;
    ScriptedInteraction* interaction = nullptr;
    std::unique_ptr<MainWindow> window;
};

// Every register of the list compared with the profile through the core alone, as a second
// program would check them.
std::vector<fleet::TargetResult> CompareThroughTheCore(const std::vector<fleet::Target>& targets,
                                                       const fs::path& folder) {
    profile::LoadRequest request;
    request.model = kModel;
    const profile::LoadedProfile loaded = profile::LoadProfile(folder, request);
    EXPECT_TRUE(loaded.Ok());
    const auto job = fleet::DiffJob(fleet::ProfileJobOptions{kModel}, loaded);
    fleet::FleetRun run(
        fleet::SystemConnector([](const std::string& name, int speed) { return link::OpenPosixPort(name, speed); },
                               link::SystemPlatform(), kModel),
        *job);
    return run.Run(targets, {});
}

TEST(FleetWindowTest, WritesAProfileIntoTwoRegistersAndSavesTheReport) {
    FleetWindow f;
    // The button at the right end of the row of "Записать в ЭККА" and "Очистить" once the size
    // rules have placed the rows, clear of every other control of the main window; the window it
    // opens.
    int width = 1000;
    int height = 700;
    f.window->ApplySizeRules(width, height);
    const QRect place = f.window->Find("FleetButton")->geometry();
    EXPECT_EQ(place, QRect(736, f.window->Find("Button8")->y(), 121, 25));
    for (QWidget* other : f.window->findChildren<QWidget*>()) {
        if (other == f.window->Find("FleetButton") || other->parentWidget() != f.window.get() || other->isHidden())
            continue;
        EXPECT_FALSE(other->geometry().intersects(place)) << other->objectName().toStdString();
    }
    EXPECT_EQ(f.window->Find<QPushButton>("FleetButton")->text(), U("Парк касс..."));
    QDialog* dialog = f.Fleet().Window();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), U("Парк касс"));
    EXPECT_EQ(dialog->parentWidget(), f.window.get());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());

    const fs::path shop = f.Dir() / "shop";
    ASSERT_TRUE(testing::WriteSeedProfile(shop, kModel));
    // The seed is not what the registers hold yet: the comparison tells them apart.
    for (const fleet::TargetResult& result : CompareThroughTheCore(f.Targets(), shop))
        EXPECT_EQ(result.result.verdict, fleet::Verdict::Failed) << result.target.port;

    f.Prepare(f.List(), ui::FleetJobKind::Restore, shop);
    f.interaction->asked.clear();
    f.interaction->messageAnswers.push_back(MessageAnswer::Yes);
    f.Button("FleetRun")->click();
    ASSERT_TRUE(f.RunToEnd());
    ASSERT_EQ(f.interaction->asked.size(), 1u) << "the overwrite question and nothing else";
    EXPECT_TRUE(f.interaction->asked.front().message.defaultNo);

    ASSERT_EQ(f.Table()->rowCount(), 2);
    const std::vector<fleet::TargetResult>& results = f.Fleet().Results();
    ASSERT_EQ(results.size(), 2u);
    for (int row = 0; row < 2; ++row) {
        const fleet::TargetResult& result = results[static_cast<std::size_t>(row)];
        EXPECT_EQ(result.result.verdict, fleet::Verdict::Ok) << result.result.text;
        EXPECT_EQ(f.Cell(row, 0), QString::fromStdString(f.Targets()[static_cast<std::size_t>(row)].port));
        EXPECT_EQ(f.Cell(row, 1), QStringLiteral("1"));
        EXPECT_EQ(f.Cell(row, 3), QString::fromStdString(result.result.text));
        EXPECT_TRUE(f.Cell(row, 4).endsWith(U(" с"))) << f.Cell(row, 4).toStdString();
        const auto* bar = qobject_cast<QProgressBar*>(f.Table()->cellWidget(row, 2));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(bar->maximum(), static_cast<int>(profile::ProfilePages(kModel).size()));
    }
    EXPECT_EQ(f.Status(), U("Готово: 2 из 2"));
    for (const fleet::TargetResult& result : CompareThroughTheCore(f.Targets(), shop))
        EXPECT_EQ(result.result.verdict, fleet::Verdict::Ok) << result.target.port << ": " << result.result.text;

    // The report: the core's CSV, a line for each register.
    ASSERT_TRUE(f.Enabled("FleetSaveReport"));
    const fs::path report = f.Dir() / "report.csv";
    f.interaction->fileAnswers.push_back(QString::fromStdString(report.string()));
    f.Button("FleetSaveReport")->click();
    const std::string csv = ReadWhole(report);
    EXPECT_EQ(csv, fleet::WriteFleetReport(results));
    const fleet::FleetList failed = fleet::ReadFailedTargets(csv);
    EXPECT_TRUE(failed.Ok());
    EXPECT_TRUE(failed.targets.empty()) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;

    // A report that cannot be written is said, and nothing is left in its place.
    const fs::path nowhere = f.Dir() / "no" / "such" / "report.csv";
    f.interaction->fileAnswers.push_back(QString::fromStdString(nowhere.string()));
    const std::size_t before = f.interaction->asked.size();
    f.Button("FleetSaveReport")->click();
    EXPECT_EQ(f.interaction->asked.size(), before + 2) << "the file dialog and the failure";
    EXPECT_FALSE(fs::exists(nowhere));
}

// What cannot be run is refused before any port is opened, in the words of the core: a bad line
// named by its number, a missing folder, a profile that is not there.
TEST(FleetWindowTest, RefusesBeforeAnythingIsSent) {
    FleetWindow f;
    const fs::path empty = f.Dir() / "empty";
    fs::create_directory(empty);
    const std::string bad = f.List() + "\n" + "ttyUSB9 4800 100\n";
    const struct {
        std::string list;
        ui::FleetJobKind job;
        fs::path folder;
        QString message;
    } cases[] = {
        {bad, ui::FleetJobKind::Restore, empty, U("Строка 5 списка касс: номер кассы \"100\" должен быть от 1 до 99")},
        {"ttyUSB0 1234 1\n", ui::FleetJobKind::Backup, empty, {}},
        {f.List() + f.List(), ui::FleetJobKind::Compare, empty, {}},
        {"", ui::FleetJobKind::Backup, empty, {}},
        {f.List(), ui::FleetJobKind::Backup, {}, U("Укажите папку профиля.")},
        {f.List(), ui::FleetJobKind::Restore, empty, {}},
        {f.List(), ui::FleetJobKind::Compare, empty, {}},
    };
    profile::LoadRequest load;
    load.model = kModel;
    const std::vector<std::string> missingProfile =
        profile::DescribeRefusal(*profile::LoadProfile(empty, load).refusal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list + " / " + c.folder.string());
        f.interaction->asked.clear();
        f.Prepare(c.list, c.job, c.folder);
        f.Button("FleetRun")->click();
        EXPECT_FALSE(f.Fleet().Busy());
        ASSERT_EQ(f.interaction->asked.size(), 1u);
        const QString shown = f.interaction->asked.front().message.text;
        const fleet::FleetList read = fleet::ReadFleetList(c.list);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown, c.message);
        } else if (!read.Ok()) {
            // The core's words, which name the line.
            EXPECT_EQ(shown, QString::fromStdString(read.refusal->message));
            EXPECT_TRUE(shown.contains(U("Строка ")) || read.refusal->line == 0) << shown.toStdString();
        } else {
            EXPECT_EQ(shown.split('\n').front(), QString::fromStdString(missingProfile.front()));
        }
        EXPECT_EQ(f.interaction->asked.front().message.icon, MessageIcon::Warning);
        EXPECT_EQ(f.opens.load(), 0);
        EXPECT_EQ(f.Table()->rowCount(), 0);
    }
}

// "Найти все" searches every port for registers, its progress in the status line, and puts those
// found into the list, one a line as the list takes them. "Стоп" ends it at its first candidate past
// number 1: the search tries number 1 at every speed of every port before any other number, so both
// registers are behind it by then, and the other 98 numbers of each port are not waited for.
TEST(FleetWindowTest, FindAllFillsTheListWithTheRegistersFoundAndStops) {
    FleetWindow f;
    const std::string prefix = U("Поиск ЭККА: ").toStdString();
    bool pastNumberOne = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::string status = f.Status().toStdString();
        if (pastNumberOne || status.rfind(prefix, 0) != 0) return;
        const std::string candidate = status.substr(prefix.size(), status.find(" (") - prefix.size());
        const fleet::FleetList tried = fleet::ReadFleetList(candidate);
        if (!tried.Ok() || tried.targets.front().number == 1) return;
        pastNumberOne = true;
        f.Button("FleetStop")->click();
    });
    watch.start(0);
    f.Button("FleetSearch")->click();
    watch.stop();
    EXPECT_TRUE(pastNumberOne) << "the status line named the candidates";
    EXPECT_FALSE(f.Fleet().Busy());
    const QString text = qobject_cast<QPlainTextEdit*>(f.Find("FleetList"))->toPlainText();
    const fleet::FleetList found = fleet::ReadFleetList(text.toStdString());
    ASSERT_TRUE(found.Ok()) << text.toStdString();
    // The ports search side by side: either may be found first.
    std::set<std::string> ports;
    for (const fleet::Target& target : found.targets) {
        ports.insert(target.port);
        EXPECT_EQ(target.number, 1);
    }
    EXPECT_EQ(ports, (std::set<std::string>{f.Targets()[0].port, f.Targets()[1].port})) << text.toStdString();
    ASSERT_FALSE(f.interaction->asked.empty());
    EXPECT_EQ(f.interaction->asked.back().message.icon, MessageIcon::Information);
    EXPECT_TRUE(f.MainEnabled("Button5"));
    EXPECT_TRUE(f.Enabled("FleetRun"));
    EXPECT_FALSE(f.Enabled("FleetStop"));
}

// "Стоп" ends a backup on both registers; during the run the fleet window cannot be closed and
// the main window's connection and runs are locked; afterwards every control is given back.
TEST(FleetWindowTest, StopEndsARunOnEveryRegister) {
    FleetWindow f;
    f.Prepare(f.List(), ui::FleetJobKind::Backup, f.Dir() / "backup");
    f.Button("FleetRun")->click();
    ASSERT_TRUE(f.Fleet().Busy()) << f.interaction->MessageTexts().join("\n").toStdString();
    // Both registers under way: a page of each has begun.
    ASSERT_TRUE(FleetWindow::PumpUntil([&] {
        for (int row = 0; row < 2; ++row) {
            const auto* bar = qobject_cast<QProgressBar*>(f.Table()->cellWidget(row, 2));
            if (bar == nullptr || bar->format().isEmpty()) return false;
        }
        return true;
    }));
    for (const char* name :
         {"Button5", "SearchButton", "Button4", "Button9", "ComboBox4", "FleetButton", "ProfileButton"})
        EXPECT_FALSE(f.MainEnabled(name)) << name;
    for (const char* name : {"FleetRun", "FleetSearch", "FleetList", "FleetSaveReport"})
        EXPECT_FALSE(f.Enabled(name)) << name;
    EXPECT_TRUE(f.Enabled("FleetStop"));
    EXPECT_FALSE(f.Fleet().Window()->close());
    EXPECT_TRUE(f.Fleet().Window()->isVisible());

    f.Button("FleetStop")->click();
    ASSERT_TRUE(f.RunToEnd());
    ASSERT_EQ(f.Fleet().Results().size(), 2u);
    for (int row = 0; row < 2; ++row) {
        const fleet::TargetResult& result = f.Fleet().Results()[static_cast<std::size_t>(row)];
        EXPECT_EQ(result.result.verdict, fleet::Verdict::Stopped) << result.result.text;
        EXPECT_EQ(f.Cell(row, 3), QString::fromStdString(result.result.text));
    }
    EXPECT_EQ(f.Status(), U("Готово: 0 из 2"));
    for (const char* name : {"Button5", "SearchButton", "ComboBox4", "FleetButton", "ProfileButton"})
        EXPECT_TRUE(f.MainEnabled(name)) << name;
    for (const char* name : {"FleetRun", "FleetSearch", "FleetList", "FleetSaveReport"})
        EXPECT_TRUE(f.Enabled(name)) << name;
    EXPECT_FALSE(f.Enabled("FleetStop"));
    EXPECT_TRUE(f.Fleet().Window()->close());
}

}  // namespace
}  // namespace orvanta::app::test
