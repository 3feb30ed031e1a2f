// A grid or parameter run through the window against a simulated register that refuses chosen
// records: the transfer error prompt and its outcomes, "Стоп", the buttons before, during and
// after a run, and a page change in the middle of one.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

constexpr int kDepartmentsPage = 3;
constexpr int kDepartmentsTable = 10;

std::set<int> StoredRecords(const SimWindow& w, int table) {
    std::set<int> records;
    for (const auto& [key, text] : w.Records()) {
        if (key.first == table) records.insert(key.second);
    }
    return records;
}

std::set<int> Range(int first, int last, std::set<int> without = {}) {
    std::set<int> out;
    for (int r = first; r <= last; ++r) {
        if (!without.count(r)) out.insert(r);
    }
    return out;
}

void FillDepartments(SimWindow& w, const QString& prefix) {
    ByteGridModel& grid = w.Grid(kDepartmentsPage);
    for (int row = 1; row < grid.RowCount(); ++row) grid.SetCellText(row, 1, prefix + QString::number(row));
}

SimWindowOptions RefusingRecords(std::initializer_list<int> records) {
    SimWindowOptions options;
    options.model = 0;
    for (int record : records) {
        options.faults.push_back("--error-record");
        options.faults.push_back(std::to_string(kDepartmentsTable) + ":" + std::to_string(record));
    }
    return options;
}

// What each choice at the prompt does to a grid write and to a grid read of "Отделы" whose
// records 3 and 5 the register refuses.
struct PromptCase {
    const char* what;
    std::vector<PromptChoice> answers;
    int prompts;               // prompts shown in the run
    int reopens;               // the link closed and opened again
    const char* closing;       // the box that ends the run
    std::set<int> notWritten;  // records of 1 to 20 the write gave up or never reached
};

std::ostream& operator<<(std::ostream& out, const PromptCase& c) { return out << c.what; }

class PromptOutcome : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptOutcome, OnAWrite) {
    const PromptCase& c = GetParam();
    SimWindow w(RefusingRecords({3, 5}));
    ASSERT_TRUE(w.Connected());
    w.Select(kDepartmentsPage);
    FillDepartments(w, U("Відділ "));
    w.interaction->promptAnswers = {c.answers.begin(), c.answers.end()};
    w.AnswerYes();
    w.window->WriteTable();

    EXPECT_EQ(w.Prompts(), c.prompts);
    EXPECT_EQ(w.opens, c.reopens);
    EXPECT_EQ(w.LastMessage(), U(c.closing).replace(U("{verb}"), U("Записано в ЭККА")));
    EXPECT_EQ(StoredRecords(w, kDepartmentsTable), Range(1, 20, c.notWritten));
    // The flags are clear again for the next run, whatever the prompt set.
    EXPECT_EQ(w.window->state.flags.SkipRequested, 0);
    EXPECT_EQ(w.window->state.flags.RetryRequested, 0);
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
    EXPECT_TRUE(w.Grid(kDepartmentsPage).IsEditable());
}

TEST_P(PromptOutcome, OnARead) {
    const PromptCase& c = GetParam();
    SimWindow w(RefusingRecords({3, 5}));
    ASSERT_TRUE(w.Connected());
    w.Select(kDepartmentsPage);
    // Every record the register takes is written first; the refused ones it never held.
    FillDepartments(w, U("Відділ "));
    w.AnswerYes();
    w.interaction->promptAnswers = {PromptChoice::Skip, PromptChoice::Skip};
    w.window->WriteTable();
    w.opens = 0;
    w.interaction->asked.clear();

    FillDepartments(w, U("прежний "));
    w.interaction->promptAnswers = {c.answers.begin(), c.answers.end()};
    w.window->ReadTable();

    EXPECT_EQ(w.Prompts(), c.prompts);
    EXPECT_EQ(w.opens, c.reopens);
    EXPECT_EQ(w.LastMessage(), U(c.closing).replace(U("{verb}"), U("Прочитано из ЭККА")));
    // A row whose record was given up or never reached keeps what it held.
    ByteGridModel& grid = w.Grid(kDepartmentsPage);
    for (int row = 1; row <= 20; ++row) {
        const QString want = (c.notWritten.count(row) ? U("прежний ") : U("Відділ ")) + QString::number(row);
        EXPECT_EQ(grid.CellText(row, 1), want) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PromptOutcome,
    ::testing::Values(
        // "Пропустить" reopens the link and gives the record up; the next refused record asks again.
        PromptCase{"skip",
                   {PromptChoice::Skip, PromptChoice::Skip},
                   2,
                   2,
                   "Операция завершена успешно\nПропущено записей: 2 (3, 5)",
                   {3, 5}},
        // The prompt closed by its title bar: the record is given up and the link is left alone.
        PromptCase{"closed",
                   {PromptChoice::Closed, PromptChoice::Closed},
                   2,
                   0,
                   "Операция завершена успешно\nПропущено записей: 2 (3, 5)",
                   {3, 5}},
        // "Повторить" twice reopens twice and asks again after ten more attempts each time;
        // "Завершить операцию" then ends the run before its next record.
        PromptCase{"retry twice, then finish",
                   {PromptChoice::Retry, PromptChoice::Retry, PromptChoice::Finish},
                   3,
                   2,
                   "Операция прервана\n{verb} записей: 2 (1–2)",
                   Range(3, 20)}));

// A parameter page ends at once whatever the prompt says; only "Пропустить" and "Повторить"
// reopen the link, and no message follows.
TEST(ParameterPagePrompt, EndsTheWriteWithoutItsMessage) {
    SimWindowOptions options;
    options.model = 0;
    options.faults = {"--error-record", "5:1"};
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    w.Select(6);
    w.Edit("Edit15")->setText(U("1"));
    w.interaction->promptAnswers = {PromptChoice::Retry, PromptChoice::Skip};
    w.window->WriteTable();
    EXPECT_EQ(w.Prompts(), 2);
    EXPECT_EQ(w.opens, 2);
    EXPECT_TRUE(w.Messages().isEmpty()) << w.Messages().join(" | ").toStdString();
    EXPECT_EQ(w.window->Transfers().LastOutcome().status, Status::ParametersGivenUp);
    EXPECT_FALSE(w.Record(5, 1).has_value());

    // "Завершить операцию" leaves StopRequested set after a parameter page, and the goods grid
    // takes edits again at once.
    w.interaction->asked.clear();
    w.Grid(0).SetEditable(false);
    w.interaction->promptAnswers = {PromptChoice::Finish};
    w.window->ReadTable();
    EXPECT_EQ(w.window->state.flags.StopRequested, 1);
    EXPECT_TRUE(w.Grid(0).IsEditable());
    EXPECT_TRUE(w.Messages().isEmpty());
}

// What the buttons allow before, during and after a run, page by page and command by command.
struct ButtonsCase {
    const char* what;
    int model;
    int page;
    char command;  // 'W' write, 'R' read, 'C' clear
    bool clearAfter;
};

std::ostream& operator<<(std::ostream& out, const ButtonsCase& c) { return out << c.what; }

class RunButtons : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(RunButtons, AreLockedDuringTheRunAndGivenBackAfterIt) {
    const ButtonsCase& c = GetParam();
    SimWindow w(c.model);
    ASSERT_TRUE(w.Connected());
    w.Select(c.page);
    ASSERT_EQ(w.window->ActivePageIndex(), c.page);
    const char* const runButtons[] = {"Button2", "Button3",  "Button4",  "Button8", "Button9",
                                      "Button5", "Button12", "Button13", "Button19"};
    std::map<std::string, bool> during;
    bool editableDuring = true;
    PumpWatch watch([] { return true; },
                    [&] {
                        for (const char* name : runButtons) during[name] = w.Enabled(name);
                        during["Button6"] = w.Enabled("Button6");
                        during["Button1"] = w.Enabled("Button1");
                        during["Button10"] = w.Enabled("Button10");
                        editableDuring = w.Grid(c.page).IsEditable();
                    });
    w.AnswerYes();
    switch (c.command) {
        case 'W': w.window->WriteTable(); break;
        case 'R': w.window->ReadTable(); break;
        default: w.window->ClearTable(); break;
    }
    ASSERT_TRUE(watch.fired);
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    for (const char* name : runButtons) EXPECT_FALSE(during[name]) << name << " during the run";
    EXPECT_TRUE(during["Button6"]);
    EXPECT_TRUE(during["Button1"]);
    EXPECT_TRUE(during["Button10"]);
    EXPECT_FALSE(editableDuring);

    EXPECT_FALSE(w.Enabled("Button6"));
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button9", "Button10"}) {
        EXPECT_TRUE(w.Enabled(name)) << name << " after the run";
    }
    EXPECT_EQ(w.Enabled("Button8"), c.clearAfter);
    EXPECT_TRUE(w.Grid(c.page).IsEditable());
    EXPECT_EQ(w.window->Find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Runs, RunButtons,
                         ::testing::Values(ButtonsCase{"payment types write", 0, 2, 'W', true},
                                           ButtonsCase{"refund operations read", 4, 17, 'R', false},
                                           ButtonsCase{"weighed barcodes write", 4, 15, 'W', false},
                                           ButtonsCase{"32-character header read", 3, 12, 'R', false},
                                           ButtonsCase{"departments clear", 1, 3, 'C', true}));

// "Стоп" while record 40 of the Neon-W departments is under way: record 40 is finished, nothing
// after it is sent, and the window is back in its idle state.
TEST(StopButton, EndsTheWriteAfterTheRecordUnderWay) {
    SimWindow w(4);
    ASSERT_TRUE(w.Connected());
    w.Select(kDepartmentsPage);
    FillDepartments(w, U("Відділ "));
    PumpWatch stop([&] { return w.Edit("Edit1")->text() == U("00040"); }, [&] { w.Button("Button6")->click(); });
    w.AnswerYes();
    w.window->WriteTable();

    EXPECT_TRUE(stop.fired);
    EXPECT_EQ(w.LastMessage(), U("Операция прервана\nЗаписано в ЭККА записей: 40 (1–40)"));
    EXPECT_EQ(StoredRecords(w, kDepartmentsTable), Range(1, 40));
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
    EXPECT_EQ(w.window->Find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_TRUE(w.Enabled("Button4"));
    EXPECT_FALSE(w.Enabled("Button6"));
}

// The engineer looks at another page while goods are written: the write goes on with the goods,
// the run's buttons stay locked, and at the end the buttons fit the page shown.
TEST(PageChangeDuringRun, KeepsWritingTheGoods) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    ByteGridModel& goods = w.Grid(0);
    for (int row = 1; row <= 6; ++row) {
        goods.SetCellText(row, 1, QString::number(row));
        goods.SetCellText(row, 2, U("Товар %1").arg(row));
    }
    w.SetInterval("1", "6", "1");
    PumpWatch change([&] { return w.Edit("Edit1")->text() == U("00002"); }, [&] { w.Select(5); });
    bool lockedAfterChange = false;
    PumpWatch look([&] { return w.Edit("Edit1")->text() == U("00003"); },
                   [&] {
                       lockedAfterChange = !w.Enabled("Button4") && !w.Enabled("Button9") && !w.Enabled("Button3") &&
                                           !w.Enabled("Button5") && w.Enabled("Button6");
                   });
    w.AnswerYes();
    w.window->WriteTable();

    ASSERT_TRUE(change.fired);
    EXPECT_TRUE(lockedAfterChange);
    EXPECT_EQ(w.window->ActivePageIndex(), 5);
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    EXPECT_EQ(StoredRecords(w, 0), Range(1, 6));
    EXPECT_EQ(w.Record(0, 6).value(), ToWin1251(U("6;Товар 6;0.00;0.000;;;;;;0;")).value());
    EXPECT_FALSE(w.Enabled("Button8")) << "no clear on the register parameters page";
    EXPECT_TRUE(w.Enabled("Button4"));
    EXPECT_TRUE(w.Enabled("Button5"));
    EXPECT_FALSE(w.Enabled("Button6"));
}

}  // namespace
}  // namespace orvanta::app::test
