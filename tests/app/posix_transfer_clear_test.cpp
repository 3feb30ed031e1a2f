// "Очистить" through the window against a simulated register: the default records each grid page
// puts into the register, checked in the register's own record store.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

using Records = std::map<std::pair<int, int>, std::string>;

std::string Bytes(const char* utf8) { return ToWin1251(U(utf8)).value(); }

// The records of one table, by record number.
std::map<int, std::string> TableOf(const Records& records, int table) {
    std::map<int, std::string> out;
    for (const auto& [key, text] : records) {
        if (key.first == table) out[key.second] = text;
    }
    return out;
}

struct ClearCase {
    int model;
    int page;
    int table;
    int first;
    int last;
    // A few records and the text each must hold.
    std::vector<std::pair<int, const char*>> samples;
};

std::ostream& operator<<(std::ostream& out, const ClearCase& c) {
    return out << "model " << c.model << " page " << c.page;
}

class ClearPage : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearPage, PutsTheDefaultRecordsIntoTheRegister) {
    const ClearCase& c = GetParam();
    SimWindowOptions options;
    options.model = c.model;
    options.settings = "[Clear]\r\nOperatorPassword=4321\r\n";
    SimWindow w(options);
    ASSERT_TRUE(w.Connected()) << w.Messages().join(" | ").toStdString();
    w.Select(c.page);
    ASSERT_EQ(w.window->ActivePageIndex(), c.page);
    ASSERT_TRUE(w.Enabled("Button8"));
    w.Grid(c.page).SetCellText(1, 1, U("остаётся"));

    w.AnswerYes();
    w.window->ClearTable();
    const QStringList messages = w.Messages();
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    EXPECT_EQ(messages[0],
              U("Таблица \"%1\"  в ЭККА будет перезаписана. Продолжить ?").arg(w.window->Pages()->PageCaption(c.page)));
    EXPECT_EQ(messages[1], U("Операция завершена успешно"));

    const auto table = TableOf(w.Records(), c.table);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.begin()->first, c.first);
    EXPECT_EQ(table.rbegin()->first, c.last);
    EXPECT_EQ(table.size(), static_cast<std::size_t>(c.last - c.first + 1));
    for (const auto& [record, text] : c.samples) {
        const auto found = table.find(record);
        ASSERT_NE(found, table.end()) << "record " << record;
        EXPECT_EQ(found->second, Bytes(text)) << "record " << record;
    }
    // The grid on the screen is not what a clear changes.
    EXPECT_EQ(w.Grid(c.page).CellText(1, 1), U("остаётся"));
    EXPECT_TRUE(w.Grid(c.page).IsEditable());
    EXPECT_TRUE(w.Enabled("Button8"));
    EXPECT_FALSE(w.Enabled("Button6"));
    EXPECT_EQ(w.window->Transfers().RecordCursor(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    GridPages, ClearPage,
    ::testing::Values(
        ClearCase{0, 1, 3, 1, 20, {{1, "4321;Оператор1;0;"}, {20, "4321;Оператор20;0;"}}},
        ClearCase{3, 1, 2, 1, 30, {{1, "Оператор1;4321;"}, {30, "Оператор30;4321;"}}},
        ClearCase{4, 1, 3, 1, 30, {{30, "4321;Оператор30;0;"}}},
        ClearCase{0,
                  2,
                  9,
                  2,
                  5,
                  {{2, "1;1;Чек;0;0;"}, {3, "1;1;Кредит;0;0;"}, {4, "1;1;Картка;0;0;"}, {5, "1;1;Переказ;0;0;"}}},
        ClearCase{2, 2, 9, 2, 4, {{4, "1;1;Картка;0;0;"}}},
        ClearCase{1, 3, 10, 1, 20, {{1, "Відділ 1"}, {20, "Відділ 20"}}},
        ClearCase{4, 3, 10, 1, 99, {{7, "Відділ 7"}, {99, "Відділ 99"}}},
        ClearCase{0,
                  4,
                  6,
                  1,
                  12,
                  {{1, "            Україна;"}, {2, "            м.Київ;"}, {3, "            МР-550Т;"}, {4, ";"}}},
        ClearCase{2, 4, 6, 1, 12, {{3, "                 Neon;"}, {12, ";"}}},
        ClearCase{
            4,
            4,
            6,
            1,
            20,
            {{1, "0;            Україна;"}, {2, "0;             м.Київ;"}, {3, "0;             Neon-W;"}, {20, "0;;"}}},
        ClearCase{3, 12, 6, 1, 14, {{3, "        Datecs MP-50.43;"}, {14, ";"}}}));

// The goods clear of the Datecs MP-50 Junior, stopped after 25 of its 5000 records: numbered sample
// goods up to 20, blank goods after them, and nothing past the record under way when "Стоп" came.
TEST(ClearGoods, StopsAfterTheRecordUnderWay) {
    SimWindow w(1);
    ASSERT_TRUE(w.Connected());
    int maximum = 0;
    PumpWatch progress([] { return true; }, [&] { maximum = w.window->Find<QProgressBar>("ProgressBar1")->maximum(); });
    PumpWatch stop([&] { return w.Edit("Edit1")->text() == U("00025"); }, [&] { w.Button("Button6")->click(); });
    w.AnswerYes();
    w.window->ClearTable();

    EXPECT_TRUE(stop.fired);
    EXPECT_EQ(maximum, 5000);
    EXPECT_EQ(w.LastMessage(), U("Операция прервана\nОчищено в ЭККА записей: 25 (1–25)"));
    const auto goods = TableOf(w.Records(), 0);
    ASSERT_EQ(goods.size(), 25u);
    EXPECT_EQ(goods.rbegin()->first, 25);
    EXPECT_EQ(goods.at(1), Bytes("1;Товар1;0.00;0.000;1;1;1;1;0;0;"));
    EXPECT_EQ(goods.at(20), Bytes("20;Товар20;0.00;0.000;1;1;1;1;0;0;"));
    EXPECT_EQ(goods.at(21), Bytes("0; ;0.00;0.000;1;1;1;1;0;0;"));
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
}

// A register that stops answering in the middle of a clear: the record it no longer takes costs
// ten attempts with a one-second pause between two of them, and is passed over without the
// prompt; the clear goes on to its end and says that a record was not cleared.
TEST(ClearSilentRegister, PassesTheRecordOverWithoutThePrompt) {
    SimWindowOptions options;
    options.model = 2;
    options.faults = {"--silent-after", "2"};
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    w.Select(2);
    w.AnswerYes();
    w.window->ClearTable();

    EXPECT_EQ(w.Prompts(), 0);
    EXPECT_EQ(w.LastMessage(), U("Операция завершена, но ЭККА не принял записей: 1. Эти записи не очищены.\n"
                                 "Пропущено записей: 1 (4)"))
        << w.LastMessage().toStdString();
    const auto payments = TableOf(w.Records(), 9);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments.at(2), Bytes("1;1;Чек;0;0;"));
    EXPECT_EQ(payments.at(3), Bytes("1;1;Кредит;0;0;"));
    EXPECT_EQ(std::count(w.platform.sleeps.begin(), w.platform.sleeps.end(), 1000), 9);
    EXPECT_EQ(w.window->Transfers().LastOutcome().recordsGivenUp, 1);
}

// A stop left set by a parameter page transfer does not end the next clear before it begins.
TEST(ClearAfterParameterStop, RunsToTheEnd) {
    SimWindowOptions options;
    options.model = 0;
    options.faults = {"--error-record", "2:1"};
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    w.Select(5);
    w.interaction->promptAnswers = {PromptChoice::Finish};
    w.window->ReadTable();
    ASSERT_EQ(w.window->state.flags.StopRequested, 1);
    EXPECT_TRUE(w.Messages().isEmpty()) << "a parameter page read given up says nothing";

    w.Select(2);
    w.AnswerYes();
    w.window->ClearTable();
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    EXPECT_EQ(TableOf(w.Records(), 9).size(), 4u);
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
}

}  // namespace
}  // namespace orvanta::app::test
