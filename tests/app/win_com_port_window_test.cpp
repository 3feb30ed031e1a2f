// The window on a real COM port under Windows, against a simulated register behind it
// (ORVANTA_TEST_COM, set by scripts/test-windows.sh, which starts the register each test needs and
// runs the test alone): the Windows port layer, the window's link and its files, end to end.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/file_commands.h"
#include "app/profile_controller.h"
#include "files_test_support.h"
#include "orvanta/files.h"
#include "orvanta/profile.h"
#include "orvanta/tables.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

namespace fs = std::filesystem;

const char* TestPort() { return std::getenv("ORVANTA_TEST_COM"); }

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Three goods of the Neon, names in Windows-1251 ("Хлеб белый", "Сыр"), as a goods file holds them.
const std::string kGoods =
    "11;\xD5\xEB\xE5\xE1 \xE1\xE5\xEB\xFB\xE9;12.50;1.000;1;2;1;0;0;4820000000011;\r\n"
    "12;\xD1\xFB\xF0;100.00;0.250;2;1;1;1;0;4820000000012;\r\n"
    "13;Milk;25.00;2.500;1;1;2;0;0;4820000000013;\r\n";

// A Neon connected on the test port, the window shown on the platform the test runs on.
struct ComPortWindow {
    ComPortWindow() : h(Options()) {
        h.window->show();
        h.Box("ComboBox4")->setCurrentIndex(static_cast<int>(tables::DeviceModel::Neon));
        h.window->SwitchModel();
        h.Box("ComboBox3")->setEditText(QStringLiteral("1"));
        h.window->ConnectOrDisconnect();
    }
    static HarnessOptions Options() {
        HarnessOptions options;
        options.realLink = true;
        options.offeredPort = TestPort();
        return options;
    }
    QString LastMessage() const {
        const auto messages = Messages(*h.interaction);
        return messages.empty() ? QString() : messages.back().text;
    }
    QString Path(const char* utf8) const { return h.directory.filePath(U(utf8)); }
    void Interval(const char* start, const char* end, const char* first) {
        h.window->Find<QCheckBox>("CheckBox1")->setChecked(true);
        h.Edit("Edit2")->setText(U(start));
        h.Edit("Edit3")->setText(U(end));
        h.Edit("Edit4")->setText(U(first));
    }

    WindowHarness h;
};

TEST(ComPortWindow, ConnectsWritesReadsBackSavesAndBacksUpUnderCyrillicNames) {
    if (TestPort() == nullptr) GTEST_SKIP() << "ORVANTA_TEST_COM names no port";
    ComPortWindow w;
    WindowHarness& h = w.h;
    ASSERT_EQ(h.window->state.Connected, 1);
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Neon подключена"));
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // A goods file with a Cyrillic name opens into the grid, which goes to the register.
    h.window->Pages()->SelectPage(0);
    WriteBytes(w.Path("товары склад.art"), kGoods);
    h.interaction->fileAnswers.push_back(w.Path("товары склад.art"));
    h.Button("Button3")->click();
    ByteGridModel& goods = h.Grid("StringGrid1");
    ASSERT_EQ(goods.CellText(1, 2), U("Хлеб белый"));
    w.Interval("1", "3", "1");
    h.interaction->messageAnswers.push_back(MessageAnswer::Yes);
    h.window->WriteTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));

    // Read back over what the grid had: the register's records, saved under another Cyrillic
    // name, are the file's bytes.
    for (int row = 1; row <= 3; ++row) goods.SetCell(row, 2, "x");
    h.window->ReadTable();
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    EXPECT_EQ(goods.CellText(2, 2), U("Сыр"));
    h.interaction->fileAnswers.push_back(w.Path("назад.art"));
    h.Button("Button2")->click();
    EXPECT_EQ(ReadBytes(w.Path("назад.art")).substr(0, kGoods.size()), kGoods);

    // A profile of the payments page backed up into a folder with a Cyrillic name.
    const QString folder = w.Path("профиль магазина");
    ASSERT_TRUE(QDir().mkpath(folder));
    ProfileController& profiles = h.window->Profiles();
    h.Button("ProfileButton")->click();
    auto* pages = qobject_cast<QListWidget*>(profiles.Find("ProfilePagesList"));
    ASSERT_NE(pages, nullptr);
    for (int row = 0; row < pages->count(); ++row) {
        QListWidgetItem* item = pages->item(row);
        item->setCheckState(item->data(Qt::UserRole).toInt() == 2 ? Qt::Checked : Qt::Unchecked);
    }
    h.interaction->fileAnswers.push_back(folder);
    qobject_cast<QPushButton*>(profiles.Find("ProfileBrowseButton"))->click();
    qobject_cast<QPushButton*>(profiles.Find("ProfileBackupButton"))->click();
    EXPECT_EQ(w.LastMessage(), U("Страницы выполнены (1 из 1): 2\nОперация завершена успешно"));
    const fs::path saved = files::PathFromUtf8(CoreFileName(folder));
    EXPECT_TRUE(fs::exists(saved / profile::kManifestName));
    EXPECT_TRUE(fs::exists(saved / profile::ProfileFileName(tables::Page::PaymentTypes)));
}

// The register falls silent in the middle of a page: the error prompt comes, and "Завершить
// операцию" ends the run with what was read.
TEST(ComPortWindow, ARegisterFallingSilentBringsTheErrorPrompt) {
    if (TestPort() == nullptr) GTEST_SKIP() << "ORVANTA_TEST_COM names no port";
    ComPortWindow w;
    WindowHarness& h = w.h;
    ASSERT_EQ(h.window->state.Connected, 1);
    h.window->Pages()->SelectPage(3);
    h.interaction->promptAnswers = {PromptChoice::Finish};
    h.window->ReadTable();
    int prompts = 0;
    for (const auto& asked : h.interaction->asked) prompts += asked.kind == ScriptedInteraction::Asked::Kind::Prompt;
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(w.LastMessage().startsWith(U("Операция прервана"))) << w.LastMessage().toStdString();
}

}  // namespace
}  // namespace orvanta::app::test
