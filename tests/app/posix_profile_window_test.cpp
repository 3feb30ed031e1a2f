// The "Профиль" window: its button on the main window, a backup, comparison and restore through it
// against a simulated register, "Стоп" in the middle of a backup, and the refusals and the answers
// "No" that send nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/profile_controller.h"
#include "orvanta/profile.h"
#include "support/processes.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"
#include "transfer_harness.h"
#include "ui/profile_window.h"

namespace orvanta::app::test {
namespace {

namespace fs = std::filesystem;
using orvanta::testing::ReadWhole;
using orvanta::testing::TempDir;

constexpr int kDepartmentsPage = 3;
constexpr tables::Page kDepartments = tables::Page::Departments;
constexpr int kDepartmentsTable = 10;
const char* const kRunButtons[] = {"ProfileBackupButton", "ProfileRestoreButton", "ProfileDiffButton"};

std::string Cp1251(const char* utf8) { return *ToWin1251(U(utf8)); }

// The profile window of a main window, opened as the engineer opens it.
class ProfileWindow {
public:
    explicit ProfileWindow(MainWindow& window) : profiles_(window.Profiles()) {
        window.Find<QPushButton>("ProfileButton")->click();
    }
    QDialog* Dialog() const { return profiles_.Window(); }
    QPushButton* Button(const char* name) const { return qobject_cast<QPushButton*>(profiles_.Find(name)); }
    QLineEdit* Folder() const { return qobject_cast<QLineEdit*>(profiles_.Find("ProfileFolderEdit")); }
    QListWidget* Pages() const { return qobject_cast<QListWidget*>(profiles_.Find("ProfilePagesList")); }
    QTableWidget* Table() const { return qobject_cast<QTableWidget*>(profiles_.Find("ProfileDiffTable")); }
    bool Enabled(const char* name) const { return profiles_.Find(name)->isEnabledTo(Dialog()); }
    // Ticks the pages given and no other.
    void Tick(const std::set<int>& pages) const {
        for (int row = 0; row < Pages()->count(); ++row) {
            QListWidgetItem* item = Pages()->item(row);
            item->setCheckState(pages.count(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < Table()->columnCount(); ++column) cells << Table()->item(row, column)->text();
        return cells;
    }

private:
    ProfileController& profiles_;
};

QStringList ItemTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
}

const ScriptedInteraction::Asked& LastAsked(const ScriptedInteraction& interaction) { return interaction.asked.back(); }

TEST(ProfileWindowTest, ButtonSitsInTheBottomRowAndOpensAWindowBesideTheMainWindow) {
    WindowHarness h;
    const struct {
        const char* name;
        QRect place;
    } bottomRow[] = {
        {"ProfileButton", {512, 552, 137, 25}}, {"Button2", {432, 552, 75, 25}}, {"Button10", {688, 552, 83, 25}}};
    for (const auto& control : bottomRow)
        EXPECT_EQ(h.window->Find(control.name)->geometry(), control.place) << control.name;
    EXPECT_EQ(h.Button("ProfileButton")->text(), U("Профиль..."));

    ProfileWindow p(*h.window);
    ASSERT_NE(p.Dialog(), nullptr);
    EXPECT_EQ(p.Dialog()->objectName(), QStringLiteral("ProfileDialog"));
    EXPECT_EQ(p.Dialog()->windowTitle(), U("Профиль"));
    EXPECT_EQ(p.Dialog()->parentWidget(), h.window.get());
    EXPECT_TRUE(p.Dialog()->isVisible());
    EXPECT_FALSE(p.Dialog()->isModal());
    // Beside the main window, or over it clear of the row where a run's progress and "Стоп" are.
    QRect progressRow;
    for (const char* name : {"ProgressBar1", "Edit1", "Button6"}) {
        const QWidget* control = h.window->Find(name);
        progressRow |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    EXPECT_FALSE(p.Dialog()->frameGeometry().intersects(progressRow));
    for (const ui::Control& control : ui::ProfileWindowControls()) {
        if (control.buddy.empty()) continue;
        auto* label = qobject_cast<QLabel*>(h.window->Profiles().Find(control.name));
        ASSERT_NE(label, nullptr) << control.name;
        EXPECT_EQ(label->buddy(), h.window->Profiles().Find(control.buddy)) << control.name;
    }

    // The model's pages in the order a run takes them, every one ticked; another model, other pages.
    EXPECT_EQ(ItemTexts(*p.Pages()).mid(0, 2), (QStringList{U("1  Операторы"), U("2  Типы оплат")}));
    EXPECT_EQ(ItemTexts(*p.Pages()).back(), U("0  Товары"));
    EXPECT_EQ(p.Pages()->count(), static_cast<int>(profile::ProfilePages(tables::DeviceModel::MP550T).size()));
    for (int row = 0; row < p.Pages()->count(); ++row) EXPECT_EQ(p.Pages()->item(row)->checkState(), Qt::Checked);
    h.PickModel(4);
    EXPECT_EQ(p.Pages()->count(), static_cast<int>(profile::ProfilePages(tables::DeviceModel::NeonW).size()));

    // The runs wait for a register.
    for (const char* name : kRunButtons) EXPECT_FALSE(p.Enabled(name)) << name;
    h.ConnectAs(0);
    for (const char* name : kRunButtons) EXPECT_TRUE(p.Enabled(name)) << name;
    EXPECT_FALSE(p.Enabled("ProfileSaveDiffButton")) << "nothing compared yet";
    h.window->ConnectOrDisconnect();
    for (const char* name : kRunButtons) EXPECT_FALSE(p.Enabled(name)) << name;
}

// Names department 2 in the register through the window's own write of the departments page.
void NameDepartment(SimWindow& w, const char* name) {
    w.Select(kDepartmentsPage);
    w.Grid(kDepartmentsPage).SetCellText(2, 1, U(name));
    w.AnswerYes();
    w.window->WriteTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));
}

// The departments are saved into a profile, one of them is renamed in the register, the comparison
// finds that record and no other and saves it, and the restore puts the profile's name back.
TEST(ProfileWindowTest, BackupCompareAndRestoreThroughTheWindow) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    TempDir dir("profile-window");
    const fs::path shop = dir.Path() / "shop";
    fs::create_directory(shop);
    NameDepartment(w, "Хлеб");

    ProfileWindow p(*w.window);
    p.Tick({kDepartmentsPage});
    w.interaction->fileAnswers.push_back(QString::fromStdString(shop.string()));
    p.Button("ProfileBrowseButton")->click();
    EXPECT_EQ(p.Folder()->text().toStdString(), shop.string());
    w.interaction->asked.clear();
    p.Button("ProfileBackupButton")->click();
    EXPECT_EQ(w.Messages(), QStringList{U("Страницы выполнены (1 из 1): 3\nОперация завершена успешно")});
    EXPECT_EQ(LastAsked(*w.interaction).message.icon, MessageIcon::Information);
    EXPECT_TRUE(fs::exists(shop / profile::kManifestName));
    EXPECT_TRUE(fs::exists(shop / profile::ProfileFileName(kDepartments)));

    NameDepartment(w, "Молоко");
    p.Button("ProfileDiffButton")->click();
    ASSERT_EQ(p.Table()->rowCount(), 1);
    EXPECT_EQ(p.Row(0), (QStringList{"3", "2", U("Молоко;"), U("Хлеб;")}));
    EXPECT_EQ(w.LastMessage(),
              U("Страницы выполнены (1 из 1): 3\nОперация завершена успешно\nЗаписей с различиями: 1"));
    ASSERT_TRUE(p.Enabled("ProfileSaveDiffButton"));
    const fs::path saved = dir.Path() / "differences.txt";
    w.interaction->fileAnswers.push_back(QString::fromStdString(saved.string()));
    p.Button("ProfileSaveDiffButton")->click();
    EXPECT_EQ(ReadWhole(saved), "3\t2\t" + Cp1251("Молоко") + ";\t" + Cp1251("Хлеб") + ";\r\n");

    w.interaction->asked.clear();
    w.AnswerYes();
    p.Button("ProfileRestoreButton")->click();
    ASSERT_EQ(w.Messages().size(), 2);
    EXPECT_EQ(w.Messages().front(),
              U("Таблицы ЭККА будут перезаписаны профилем из папки \"%1\". Продолжить ?").arg(shop.string().c_str()));
    EXPECT_EQ(w.interaction->asked.front().message.buttons, MessageButtons::YesNo);
    EXPECT_EQ(w.interaction->asked.front().message.icon, MessageIcon::Warning);
    EXPECT_TRUE(w.interaction->asked.front().message.defaultNo);
    EXPECT_EQ(w.Record(kDepartmentsTable, 2), Cp1251("Хлеб") + ";");
    // What the comparison found before the restore no longer holds.
    EXPECT_EQ(p.Table()->rowCount(), 0);
    EXPECT_FALSE(p.Enabled("ProfileSaveDiffButton"));

    p.Button("ProfileDiffButton")->click();
    EXPECT_EQ(p.Table()->rowCount(), 0);
    EXPECT_TRUE(w.LastMessage().endsWith(U("\nРазличий нет")));
    EXPECT_FALSE(p.Enabled("ProfileSaveDiffButton"));
}

// "Стоп" on the main window ends a backup of every page between two records: nothing is left in
// the folder's place, and the window is given back as it was. During the run the window is locked
// as during a page run and shows the run's progress.
TEST(ProfileWindowTest, StopEndsABackupAndLeavesNoFolder) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    TempDir dir("profile-window");
    ProfileWindow p(*w.window);
    p.Folder()->setText(QString::fromStdString((dir.Path() / "shop").string()));
    std::map<std::string, bool> during;
    QString cursor;
    auto* progress = w.window->Find<QProgressBar>("ProgressBar1");
    PumpWatch watch([&] { return progress->value() >= 30; },
                    [&] {
                        for (const char* name : {"Button6", "Button4", "Button9", "Button5", "Button2"})
                            during[name] = w.Enabled(name);
                        for (const char* name : kRunButtons) during[name] = p.Enabled(name);
                        cursor = w.Edit("Edit1")->text();
                        w.Button("Button6")->click();
                    });
    p.Button("ProfileBackupButton")->click();
    ASSERT_TRUE(watch.fired);
    EXPECT_TRUE(during["Button6"]);
    for (const char* name : {"Button4", "Button9", "Button5", "Button2"}) EXPECT_FALSE(during[name]) << name;
    for (const char* name : kRunButtons) EXPECT_FALSE(during[name]) << name;
    EXPECT_TRUE(cursor.startsWith(U("Страница "))) << cursor.toStdString();

    // Stopped between two records, not failed in a page: the pages read, the records of the page
    // under way, the stop, and the profile not saved.
    const QStringList closing = w.LastMessage().split(QLatin1Char('\n'));
    ASSERT_EQ(closing.size(), 4) << w.LastMessage().toStdString();
    EXPECT_TRUE(closing[0].startsWith(U("Страницы прочитаны ("))) << closing[0].toStdString();
    EXPECT_TRUE(closing[1].contains(U(": из ЭККА прочитан"))) << closing[1].toStdString();
    EXPECT_EQ(closing[2], U("Операция прервана"));
    EXPECT_EQ(closing[3], U("Профиль в папку %1 не сохранён").arg((dir.Path() / "shop").string().c_str()));
    EXPECT_EQ(LastAsked(*w.interaction).message.icon, MessageIcon::Warning);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_FALSE(w.Enabled("Button6"));
    for (const char* name : {"Button4", "Button9", "Button5", "Button2"}) EXPECT_TRUE(w.Enabled(name)) << name;
    for (const char* name : kRunButtons) EXPECT_TRUE(p.Enabled(name)) << name;
    EXPECT_EQ(progress->value(), 0);
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
}

// The profile window's own "Стоп" ends a backup: its own progress showed the page and records
// during the run, and stays where the run was stopped; the closing words say the pages were read
// and the profile not saved.
TEST(ProfileWindowTest, ItsOwnProgressAndStopDuringABackup) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    TempDir dir("profile-window");
    const fs::path shop = dir.Path() / "shop";
    ProfileWindow p(*w.window);
    p.Folder()->setText(QString::fromStdString(shop.string()));
    auto* bar = qobject_cast<QProgressBar*>(w.window->Profiles().Find("ProfileProgressBar"));
    auto* label = qobject_cast<QLabel*>(w.window->Profiles().Find("ProfileProgressLabel"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(p.Enabled("ProfileStopButton")) << "nothing to stop yet";
    bool stopEnabled = false;
    bool profileButton = true;
    QString shown;
    PumpWatch watch([&] { return bar->value() >= 30; },
                    [&] {
                        stopEnabled = p.Enabled("ProfileStopButton");
                        profileButton = w.Enabled("ProfileButton");
                        shown = label->text();
                        p.Button("ProfileStopButton")->click();
                    });
    p.Button("ProfileBackupButton")->click();
    ASSERT_TRUE(watch.fired);
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(profileButton) << "\"Профиль...\" is locked during a run";
    EXPECT_TRUE(shown.startsWith(U("Страница "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(U(": записей "))) << shown.toStdString();

    EXPECT_GE(bar->value(), 30);
    EXPECT_LT(bar->value(), bar->maximum());
    EXPECT_FALSE(p.Enabled("ProfileStopButton"));
    EXPECT_TRUE(w.Enabled("ProfileButton"));
    const QStringList closing = w.LastMessage().split(QLatin1Char('\n'));
    ASSERT_GE(closing.size(), 3) << w.LastMessage().toStdString();
    EXPECT_TRUE(closing.front().startsWith(U("Страницы прочитаны ("))) << closing.front().toStdString();
    EXPECT_TRUE(closing.contains(U("Операция прервана")));
    EXPECT_EQ(closing.back(), U("Профиль в папку %1 не сохранён").arg(shop.string().c_str()));
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// "Профиль..." is locked while the register search runs, as during a run.
TEST(ProfileWindowTest, TheProfileButtonIsLockedDuringTheSearch) {
    if (!fs::exists(ORVANTA_SIM_PATH)) GTEST_SKIP() << "orvanta-sim is not built";
    // A register that hears 57700 only: the search tries several speeds first.
    orvanta::testing::SimProcess simulator({"--model", "Neon", "--number", "1", "--only-speed", "57700"});
    HarnessOptions options;
    options.realLink = true;
    options.ports = {simulator.Device()};
    WindowHarness h(options);
    EXPECT_TRUE(h.Enabled("ProfileButton"));
    bool during = true;
    PumpWatch watch([&] { return h.Enabled("Button6"); }, [&] { during = h.Enabled("ProfileButton"); });
    h.Button("SearchButton")->click();
    ASSERT_TRUE(watch.fired);
    EXPECT_FALSE(during);
    EXPECT_TRUE(h.Enabled("ProfileButton"));
}

// A profile of the departments page alone, with the records of a register that has none written.
void WriteDepartmentsProfile(const fs::path& folder, tables::DeviceModel model) {
    fs::create_directories(folder);
    const std::string bytes = files::WritePageFile(kDepartments, model, files::EmptyPageTexts(kDepartments, model));
    profile::Manifest manifest;
    manifest.model = model;
    manifest.registerNumber = 1;
    manifest.files = {{kDepartments, profile::ProfileFileName(kDepartments),
                       profile::ProfileRecordCount(kDepartments, model), profile::Sha256Hex(bytes)}};
    ASSERT_FALSE(files::ReplaceFile(folder / manifest.files[0].name, bytes));
    ASSERT_FALSE(files::ReplaceFile(folder / profile::kManifestName, profile::WriteManifest(manifest)));
}

// What is refused or answered "No" sends nothing to the register and leaves the folder as it was.
TEST(ProfileWindowTest, RefusalsAndNoSendNothing) {
    TempDir dir("profile-window");
    WriteDepartmentsProfile(dir.Path() / "neon", tables::DeviceModel::Neon);
    WriteDepartmentsProfile(dir.Path() / "shop", tables::DeviceModel::MP550T);
    // A folder of other things and a file are never replaced by a backup, and not asked about.
    fs::create_directories(dir.Path() / "docs");
    std::ofstream(dir.Path() / "docs" / "contract.txt") << "important";
    std::ofstream(dir.Path() / "afile") << "a file";
    const auto refusal = [&](const char* name) {
        return FromUtf8(profile::DescribeBackupTarget(profile::InspectBackupTarget(dir.Path() / name)));
    };
    const QString otherModel = U("Профиль снят с модели Neon, его записи не подходят для этой модели");
    const struct {
        const char* button;
        const char* folder;
        QString message;
    } cases[] = {
        {"ProfileRestoreButton", "neon", otherModel},
        {"ProfileDiffButton", "neon", otherModel},
        {"ProfileRestoreButton", "shop",
         U("Таблицы ЭККА будут перезаписаны профилем из папки \"%1\". Продолжить ?")
             .arg((dir.Path() / "shop").string().c_str())},
        {"ProfileBackupButton", "shop",
         U("Папка \"%1\" не пуста: всё, что в ней есть, будет удалено.\nЗаменить её профилем?")
             .arg((dir.Path() / "shop").string().c_str())},
        {"ProfileBackupButton", "docs", refusal("docs")},
        {"ProfileBackupButton", "afile", refusal("afile")},
        {"ProfileBackupButton", "missing/shop", refusal("missing/shop")},
    };
    for (const auto& c : cases) {
        WindowHarness h;
        h.ConnectAs(0);
        ProfileWindow p(*h.window);
        p.Tick({kDepartmentsPage});
        const fs::path folder = dir.Path() / c.folder;
        p.Folder()->setText(QString::fromStdString(folder.string()));
        const fs::path kept = fs::is_directory(folder) ? folder / profile::kManifestName : folder;
        const std::string manifest = fs::exists(kept) ? ReadWhole(kept) : std::string();
        const std::size_t sent = h.script->sent.size();
        p.Button(c.button)->click();
        EXPECT_FALSE(c.message.isEmpty()) << c.folder;
        EXPECT_EQ(h.interaction->MessageTexts(), QStringList{c.message}) << c.button << " " << c.folder;
        // The questions and refusals are warnings; the questions have "No" as their default.
        const MessageRequest& asked = h.interaction->asked.back().message;
        EXPECT_EQ(asked.icon, MessageIcon::Warning) << c.button << " " << c.folder;
        EXPECT_EQ(asked.defaultNo, asked.buttons == MessageButtons::YesNo) << c.button << " " << c.folder;
        EXPECT_EQ(h.script->sent.size(), sent) << c.button << " " << c.folder;
        EXPECT_EQ(fs::exists(kept) ? ReadWhole(kept) : std::string(), manifest);
    }
    EXPECT_EQ(ReadWhole(dir.Path() / "docs" / "contract.txt"), "important");
    EXPECT_EQ(ReadWhole(dir.Path() / "afile"), "a file");
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

}  // namespace
}  // namespace orvanta::app::test
