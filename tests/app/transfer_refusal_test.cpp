// The transfer commands that must not send anything: no register connected, a page without a
// table, a refused coding interval, an edit the register's code page cannot hold, a clear
// password that is no password, and a "No" to the overwrite question. Over a scripted port, so
// that "nothing sent" is checked byte for byte.
#include <gtest/gtest.h>

#include "app/text_codec.h"
#include "app/transfer_controller.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

void RunCommand(MainWindow& w, char command) {
    switch (command) {
        case 'W': w.WriteTable(); break;
        case 'R': w.ReadTable(); break;
        default: w.ClearTable(); break;
    }
}

// Without a connected register every command says so, and the window, its grids and its edits
// stay as they were.
TEST(NotConnected, EveryCommandSaysSoAndTheWindowStays) {
    WindowHarness h;
    h.window->show();
    h.Grid("StringGrid1").SetCellText(1, 2, U("Хліб"));
    for (const char command : {'W', 'R', 'C'}) {
        for (const int page : {0, 3, 5}) {
            SCOPED_TRACE(std::string(1, command) + " page " + std::to_string(page));
            h.window->Pages()->SetActivePageIndex(page);
            h.interaction->asked.clear();
            h.interaction->messageAnswers = {MessageAnswer::Yes};
            RunCommand(*h.window, command);
            EXPECT_EQ(h.interaction->MessageTexts(), QStringList{U("ЭККА не подключен")});
            EXPECT_TRUE(h.window->isVisible());
        }
    }
    EXPECT_EQ(h.Grid("StringGrid1").CellText(1, 2), U("Хліб"));
    EXPECT_TRUE(h.openedNames.empty());
    EXPECT_TRUE(h.script->sent.empty());
}

// A command refused before its run: what it says, and that nothing went to the register.
struct RefusalCase {
    const char* what;
    int model;
    int page;
    char command;
    std::vector<std::pair<const char*, const char*>> edits;  // edit name, text
    bool interval;                                           // tick "Использовать"
    const char* settings;                                    // Orvanta.ini, or empty
    const char* message;                                     // the message, or its start
    const char* price = "";                                  // the price of goods row 1
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.what; }

class RefusedBeforeSending : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedBeforeSending, SaysWhyAndSendsNothing) {
    const RefusalCase& c = GetParam();
    HarnessOptions options;
    if (c.settings[0] != '\0') options.settings = c.settings;
    WindowHarness h(options);
    h.ConnectAs(c.model);
    ASSERT_EQ(h.window->state.Connected, 1);
    h.window->Pages()->SelectPage(c.page);
    ASSERT_EQ(h.window->ActivePageIndex(), c.page);
    h.window->Find<QCheckBox>("CheckBox1")->setChecked(c.interval);
    for (const auto& [name, text] : c.edits) h.Edit(name)->setText(U(text));
    h.Grid("StringGrid1").SetCellText(1, 3, U(c.price));
    const std::size_t sentBefore = h.script->sent.size();
    h.interaction->asked.clear();
    h.interaction->messageAnswers = {MessageAnswer::Yes};

    RunCommand(*h.window, c.command);

    const QStringList messages = h.interaction->MessageTexts();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.back().startsWith(U(c.message))) << messages.join(" | ").toStdString();
    EXPECT_EQ(h.script->sent.size(), sentBefore) << "nothing may reach the register";
    // The run never started: the buttons are those of the page.
    EXPECT_FALSE(h.Enabled("Button6"));
    EXPECT_TRUE(h.Enabled("Button5"));
    EXPECT_EQ(h.window->Transfers().RecordCursor(), 0);
}

const char* const kBadBounds = "Ошибка! Неверные границы данных!";

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBeforeSending,
    ::testing::Values(
        RefusalCase{"write on the reports page", 0, 22, 'W', {}, false, "", "На странице \"Отчеты\" нет таблицы ЭККА"},
        RefusalCase{"read on the reports page", 0, 22, 'R', {}, false, "", "На странице \"Отчеты\" нет таблицы ЭККА"},
        RefusalCase{"write interval ending past record 10000",
                    0,
                    0,
                    'W',
                    {{"Edit2", "1"}, {"Edit3", "3"}, {"Edit4", "9999"}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"write interval ending before its start",
                    0,
                    0,
                    'W',
                    {{"Edit2", "12"}, {"Edit3", "10"}, {"Edit4", "1"}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"write interval without a first record",
                    0,
                    0,
                    'W',
                    {{"Edit2", "1"}, {"Edit3", "3"}, {"Edit4", ""}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"read interval starting two past its end",
                    0,
                    0,
                    'R',
                    {{"Edit2", "7"}, {"Edit3", "5"}, {"Edit4", "1"}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"read interval past the Junior's 5000 goods",
                    1,
                    0,
                    'R',
                    {{"Edit2", "1"}, {"Edit3", "5000"}, {"Edit4", "2"}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"read interval with a number that is no number",
                    0,
                    0,
                    'R',
                    {{"Edit2", "1"}, {"Edit3", "1O"}, {"Edit4", "1"}},
                    true,
                    "",
                    kBadBounds},
        RefusalCase{"register parameter the code page cannot hold",
                    0,
                    5,
                    'W',
                    {{"Edit5", "1"}, {"Edit6", "汉"}},
                    false,
                    "",
                    "Поле «"},
        RefusalCase{"operator password that is no password",
                    0,
                    1,
                    'C',
                    {},
                    false,
                    "[Clear]\r\nOperatorPassword=12ab\r\n",
                    "Пароль оператора по умолчанию"},
        RefusalCase{"price that is no number",
                    0,
                    0,
                    'W',
                    {{"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "1"}},
                    true,
                    "",
                    "Строка 1, столбец 3",
                    "дюжина"}));

// A read interval whose start is just past its end is no refusal: an empty read that sends nothing
// and ends at once as done, with the window back in its state after a grid read and no row changed.
TEST(EmptyReadInterval, SendsNothingAndEndsAsDone) {
    WindowHarness h;
    h.ConnectAs(0);
    h.window->Pages()->SelectPage(0);
    h.window->Find<QCheckBox>("CheckBox1")->setChecked(true);
    h.Edit("Edit2")->setText(U("6"));
    h.Edit("Edit3")->setText(U("5"));
    h.Edit("Edit4")->setText(U("1"));
    h.Grid("StringGrid1").SetCellText(5, 2, U("old"));
    h.Grid("StringGrid1").SetCellText(6, 2, U("old"));
    const std::string sentBefore = h.script->sent;
    h.interaction->asked.clear();

    h.window->ReadTable();

    EXPECT_EQ(h.interaction->MessageTexts(), QStringList{U("Операция завершена успешно")});
    EXPECT_EQ(h.script->sent, sentBefore) << "nothing may reach the register";
    EXPECT_EQ(h.Grid("StringGrid1").CellText(5, 2), U("old"));
    EXPECT_EQ(h.Grid("StringGrid1").CellText(6, 2), U("old"));
    EXPECT_FALSE(h.Enabled("Button6"));
    for (const char* name : {"Button2", "Button3", "Button4", "Button5", "Button8", "Button9"}) {
        EXPECT_TRUE(h.Enabled(name)) << name;
    }
    EXPECT_TRUE(h.Grid("StringGrid1").IsEditable());
    EXPECT_EQ(h.Edit("Edit1")->text(), QString());
    EXPECT_EQ(h.window->Transfers().RecordCursor(), 0);
}

// The refused parameter names its field and the character, and says nothing was sent.
TEST(UnwritableEdit, NamesTheFieldAndTheCharacter) {
    WindowHarness h;
    h.ConnectAs(0);
    h.window->Pages()->SelectPage(5);
    h.Edit("Edit6")->setText(U("1汉"));
    h.interaction->asked.clear();
    h.window->WriteTable();
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_TRUE(message.text.contains(U("«汉» (U+6C49)"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(U("Windows-1251")));
    EXPECT_FALSE(message.text.contains(U("«Edit6»"))) << "the field is named by its label";
    EXPECT_EQ(h.Edit("Edit6")->text(), U("1汉")) << "the text is left for the engineer to correct";
}

// "No" to the overwrite question leaves everything as it was.
TEST(OverwriteQuestion, NoSendsNothingAndChangesNothing) {
    for (const char command : {'W', 'C'}) {
        WindowHarness h;
        h.ConnectAs(0);
        h.window->Pages()->SelectPage(2);
        const std::size_t sentBefore = h.script->sent.size();
        h.interaction->asked.clear();
        h.interaction->messageAnswers = {MessageAnswer::No};
        RunCommand(*h.window, command);
        ASSERT_EQ(h.interaction->asked.size(), 1u);
        const MessageRequest& question = h.interaction->asked.front().message;
        EXPECT_EQ(question.text, U("Таблица \"Типы оплат\"  в ЭККА будет перезаписана. Продолжить ?"));
        EXPECT_EQ(question.caption, U("Orvanta"));
        EXPECT_EQ(question.icon, MessageIcon::Warning);
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(h.script->sent.size(), sentBefore);
        EXPECT_TRUE(h.Enabled("Button4"));
        EXPECT_TRUE(h.Enabled("Button8"));
        EXPECT_FALSE(h.Enabled("Button6"));
    }
}

}  // namespace
}  // namespace orvanta::app::test
