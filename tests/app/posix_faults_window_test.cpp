// Goods runs through the window against an orvanta-sim that misbehaves: a register that dies in
// the middle of a write, one that refuses a record, damaged check bytes, fill bytes inside
// answers, the line closed under a running read (a USB adapter pulled), and answers later than
// the link's 300 ms limit. The transfer error prompt is answered by the scripted interaction.
//
// Each run must end, or go on, as the prompt's contract says for the answer given; every record
// the run did not give up must be in the simulator's state file, and every row it read must show
// what the simulator holds while the rows it did not read keep their text. The command line's side
// of the same faults is tests/faults.
#include <gtest/gtest.h>

#include <filesystem>

#include "link/link_codes.h"
#include "app/directory_edit.h"
#include "app/logo_controller.h"
#include "app/outcome_messages.h"
#include "app/reports_controller.h"
#include "faults/goods_rows.h"
#include "logo_test_support.h"
#include "orvanta/link.h"
#include "orvanta/profile.h"
#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

using orvanta::testing::GoodsFields;
using orvanta::testing::GoodsOf;
using orvanta::testing::GoodsRecord;
using orvanta::testing::GoodsRecords;

constexpr int kGoodsPage = 0;
constexpr int kGoodsFields = 10;
// What a row holds before a read, so that a row the read did not reach can be told apart.
constexpr const char* kOldCode = "old";

SimWindow GoodsWindow(std::vector<std::string> faults) {
    SimWindowOptions options;
    options.model = 0;
    options.faults = std::move(faults);
    return SimWindow(options);
}

// Goods rows 1 to `rows` of the grid hold GoodsFields.
void FillGoods(SimWindow& w, int rows) {
    for (int row = 1; row <= rows; ++row) {
        int column = 1;
        for (const std::string& field : GoodsFields(row)) w.Grid(kGoodsPage).SetCell(row, column++, field);
    }
}

// Goods rows 1 to `rows` hold kOldCode and nothing else.
void MarkGoods(SimWindow& w, int rows) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= kGoodsFields; ++column) w.Grid(kGoodsPage).SetCell(row, column, "");
        w.Grid(kGoodsPage).SetCell(row, 1, kOldCode);
    }
}

// The record a goods row shows: its cells, each followed by ";". A marked row shows kOldRow.
std::string RowRecord(SimWindow& w, int row) {
    std::string record;
    for (int column = 1; column <= kGoodsFields; ++column) record += w.Grid(kGoodsPage).Cell(row, column) + ";";
    return record;
}
const std::string kOldRow = kOldCode + std::string(kGoodsFields, ';');

std::map<int, std::string> StoredGoods(const SimWindow& w) { return GoodsOf(w.Records()); }

// Writes goods rows 1 to `rows` to the records from `first` on, with `answers` for the prompt.
void WriteGoods(SimWindow& w, int rows, const char* first, std::vector<PromptChoice> answers = {}) {
    w.Select(kGoodsPage);
    FillGoods(w, rows);
    w.SetInterval("1", std::to_string(rows).c_str(), first);
    w.interaction->promptAnswers = {answers.begin(), answers.end()};
    w.AnswerYes();
    w.window->WriteTable();
}

// Reads the records from `first` on into goods rows 1 to `rows`, which are marked first.
void ReadGoods(SimWindow& w, int rows, const char* first, std::vector<PromptChoice> answers = {}) {
    w.Select(kGoodsPage);
    MarkGoods(w, rows);
    w.SetInterval("1", std::to_string(rows).c_str(), first);
    w.interaction->promptAnswers = {answers.begin(), answers.end()};
    w.window->ReadTable();
}

// After a run the window is back where the engineer can work: the run's buttons are given back,
// "Стоп" is off, and the grid takes edits again.
void ExpectIdle(SimWindow& w) {
    EXPECT_FALSE(w.window->Transfers().Running());
    EXPECT_FALSE(w.Enabled("Button6"));
    for (const char* button : {"Button4", "Button9", "Button5", "Button2", "Button3"}) {
        EXPECT_TRUE(w.Enabled(button)) << button;
    }
    EXPECT_TRUE(w.Grid(kGoodsPage).IsEditable());
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
}

// A register that stops answering after three records: the fourth fails ten times, the prompt
// ends the run, and the register holds exactly the records written before it.
TEST(WindowUnderFaults, RegisterFallingSilentEndsAGoodsWriteAfterTheRecordsItTook) {
    SimWindow w = GoodsWindow({"--silent-after", "3"});
    ASSERT_TRUE(w.Connected());
    WriteGoods(w, 5, "100", {PromptChoice::Finish});
    EXPECT_EQ(w.Prompts(), 1);
    // The engineer ended the run: the fixed words, then the records that reached the register.
    EXPECT_EQ(w.LastMessage(), U("Операция прервана\nЗаписано в ЭККА записей: 3 (100–102)"));
    EXPECT_EQ(w.window->Transfers().LastOutcome().lastFailure, link::kNoAttention);
    EXPECT_EQ(StoredGoods(w), GoodsRecords(3, 100));
    ExpectIdle(w);
}

// A register that answers "E" to record 102: the write and the read of records 100 to 103 with
// "Пропустить" and with "Завершить операцию" at the prompt.
struct RefusedRecordCase {
    const char* what;
    PromptChoice answer;
    const char* closing;
    const char* reached;  // the records that reached the register, after the verb, or none
    bool goesOn;          // the records after the refused one are exchanged
};

// The closing box of a run: its words, then "`verb` записей: `reached`" when the case names them.
QString Closing(const RefusedRecordCase& c, const char* verb) {
    std::string text = c.closing;
    if (c.reached != nullptr) text += std::string("\n") + verb + " записей: " + c.reached;
    return U(text.c_str());
}

std::ostream& operator<<(std::ostream& out, const RefusedRecordCase& c) { return out << c.what; }

class WindowRefusedRecord : public ::testing::TestWithParam<RefusedRecordCase> {};

TEST_P(WindowRefusedRecord, OnAGoodsWriteAndRead) {
    const RefusedRecordCase& c = GetParam();
    SimWindow w = GoodsWindow({"--error-record", "0:102"});
    ASSERT_TRUE(w.Connected());

    WriteGoods(w, 4, "100", {c.answer});
    EXPECT_EQ(w.Prompts(), 1);
    EXPECT_EQ(w.LastMessage(), Closing(c, "Записано в ЭККА"));
    EXPECT_EQ(StoredGoods(w), c.goesOn ? GoodsRecords(4, 100, {102}) : GoodsRecords(2, 100));
    ExpectIdle(w);

    // What the register holds now is read back; the refused record's row keeps its text, and with
    // "Завершить операцию" so does every row after it.
    const std::map<int, std::string> stored = StoredGoods(w);
    w.interaction->asked.clear();
    ReadGoods(w, 4, "100", {c.answer});
    EXPECT_EQ(w.Prompts(), 1);
    EXPECT_EQ(w.LastMessage(), Closing(c, "Прочитано из ЭККА"));
    for (int row = 1; row <= 4; ++row) {
        const int record = 99 + row;
        const bool read = record != 102 && (c.goesOn || record < 102);
        EXPECT_EQ(RowRecord(w, row), read ? stored.at(record) : kOldRow) << "row " << row;
    }
    ExpectIdle(w);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, WindowRefusedRecord,
    ::testing::Values(RefusedRecordCase{"skip", PromptChoice::Skip,
                                        "Операция завершена успешно\nПропущено записей: 1 (102)", nullptr, true},
                      RefusedRecordCase{"finish", PromptChoice::Finish, "Операция прервана", "2 (100–101)", false}));

// Every tenth read answer with both check bytes inverted: the damaged answers are asked for again
// without the prompt, and every row is right. (That they were refused and asked again shows on the
// wire; the command line's test counts the requests in its trace.)
TEST(WindowUnderFaults, DamagedCheckBytesAreReadAgain) {
    SimWindow w = GoodsWindow({"--corrupt-every", "10"});
    ASSERT_TRUE(w.Connected());
    WriteGoods(w, 25, "1");
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));

    ReadGoods(w, 25, "1");
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    EXPECT_EQ(w.Prompts(), 0);
    EXPECT_EQ(w.window->Transfers().LastOutcome().recordsDone, 25);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowRecord(w, row), GoodsRecord(row)) << "row " << row;
}

// Fill bytes inside every answer: the write is taken and the read shows the record's own 0xFF.
TEST(WindowUnderFaults, FillBytesInsideAnswersChangeNothing) {
    SimWindow w = GoodsWindow({"--ff-inside"});
    ASSERT_TRUE(w.Connected());
    WriteGoods(w, 3, "1");
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    EXPECT_EQ(StoredGoods(w), GoodsRecords(3, 1));

    ReadGoods(w, 3, "1");
    EXPECT_EQ(w.LastMessage(), U("Операция завершена успешно"));
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(RowRecord(w, row), GoodsRecord(row)) << "row " << row;
}

// The window as the engineer finds it after a run whose port vanished: disconnected, as after
// "Отключить", with the port box still naming the port, so that "Подключить" tries that port again
// (and, with the register still gone, says that it cannot be opened).
void ExpectDisconnectedFromLostPort(SimWindow& w, const QString& port) {
    EXPECT_FALSE(w.window->Transfers().Running());
    EXPECT_EQ(w.window->state.Connected, 0);
    EXPECT_EQ(w.window->state.ActiveRegisterNumber, -1);
    EXPECT_EQ(w.window->Find<QLabel>("Label3")->text(), U("Не подключена"));
    EXPECT_EQ(w.Button("Button5")->text(), U("Подключить"));
    EXPECT_TRUE(w.Enabled("Button5"));
    for (const char* button : {"Button4", "Button8", "Button9", "Button6"}) EXPECT_FALSE(w.Enabled(button)) << button;
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_TRUE(w.Enabled(box)) << box;
    EXPECT_EQ(w.window->Find<QComboBox>("ComboBox1")->currentText(), port);

    w.interaction->asked.clear();
    w.window->ConnectOrDisconnect();
    EXPECT_EQ(w.window->state.Connected, 0);
    EXPECT_TRUE(w.LastMessage().startsWith(U("Не удалось открыть порт ") + port)) << w.LastMessage().toStdString();
}

// The line closed under a running goods read, as when the USB adapter is pulled: the simulator
// takes six writes and three reads and closes its terminal at the next request. The read ends at
// the prompt, the rows read show the records, and the window is left disconnected from the port.
TEST(WindowUnderFaults, AdapterPulledUnderAGoodsRead) {
    SimWindow w = GoodsWindow({"--close-after", "9"});
    ASSERT_TRUE(w.Connected());
    WriteGoods(w, 6, "1");
    ASSERT_EQ(w.LastMessage(), U("Операция завершена успешно"));

    const QString port = w.window->Find<QComboBox>("ComboBox1")->currentText();
    const std::string lostPort = w.window->ConnectedPort();
    const std::size_t messagesBefore = w.Messages().size();
    ReadGoods(w, 6, "1", {PromptChoice::Finish});
    EXPECT_EQ(w.Prompts(), 1);
    // One closing box: the fixed words for the engineer's "Завершить операцию" first, the port that
    // vanished on the next line, then the records read before it did.
    EXPECT_EQ(w.Messages().size(), messagesBefore + 1);
    EXPECT_EQ(w.LastMessage(), U("Операция прервана\n") + QString::fromStdString(link::DescribeLostPort(lostPort)) +
                                   U("\nПрочитано из ЭККА записей: 3 (1–3)"));
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(RowRecord(w, row), row <= 3 ? GoodsRecord(row) : kOldRow) << row;
    EXPECT_TRUE(w.Grid(kGoodsPage).IsEditable());
    EXPECT_EQ(w.Edit("Edit1")->text(), QString());
    EXPECT_EQ(w.window->state.flags.StopRequested, 0);
    ExpectDisconnectedFromLostPort(w, port);
}

// Every kind of run the window makes over its link, started after the register's terminal hung
// up: each one says that the cable was pulled, then leaves the window disconnected. A run that is
// not told would leave the window showing a connection that is gone, and the next command would go
// straight to the error prompt.
struct LostPortRun {
    const char* what;
    int model;
    std::function<void(SimWindow&)> run;
};

std::ostream& operator<<(std::ostream& out, const LostPortRun& c) { return out << c.what; }

class WindowAfterLostPort : public ::testing::TestWithParam<LostPortRun> {};

TEST_P(WindowAfterLostPort, IsDisconnectedWithThePortStillInItsBox) {
    const LostPortRun& c = GetParam();
    SimWindowOptions options;
    options.model = c.model;
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    const QString port = w.window->Find<QComboBox>("ComboBox1")->currentText();
    const std::string device = w.window->ConnectedPort();
    w.StopSimulator();

    w.interaction->promptAnswers = {PromptChoice::Finish};
    c.run(w);
    // Said in a box of its own or on a line of the run's closing box.
    EXPECT_TRUE(
        w.Messages().join(QStringLiteral("\n")).contains(QString::fromStdString(link::DescribeLostPort(device))))
        << w.Messages().join(QStringLiteral(" | ")).toStdString();
    ExpectDisconnectedFromLostPort(w, port);
}

constexpr int kParametersPage = tables::PageIndex(tables::Page::ReceiptParameters);
constexpr int kDepartmentsPage = tables::PageIndex(tables::Page::Departments);

INSTANTIATE_TEST_SUITE_P(
    Runs, WindowAfterLostPort,
    ::testing::Values(
        LostPortRun{"goods write", 0, [](SimWindow& w) { WriteGoods(w, 3, "1", {PromptChoice::Finish}); }},
        LostPortRun{"goods read", 0, [](SimWindow& w) { ReadGoods(w, 3, "1", {PromptChoice::Finish}); }},
        LostPortRun{"departments clear", 0,
                    [](SimWindow& w) {
                        w.Select(kDepartmentsPage);
                        w.AnswerYes();
                        w.window->ClearTable();
                    }},
        LostPortRun{"parameter page write", 0,
                    [](SimWindow& w) {
                        w.Select(kParametersPage);
                        w.Edit("Edit15")->setText(U("1"));
                        w.window->WriteTable();
                    }},
        LostPortRun{"parameter page read", 0,
                    [](SimWindow& w) {
                        w.Select(kParametersPage);
                        w.window->ReadTable();
                    }},
        LostPortRun{"logo read", 0,
                    [](SimWindow& w) {
                        w.Edit("Edit46")->setText(U("1"));
                        w.window->findChild<LogoController*>(QStringLiteral("LogoController"))->ReadLogo();
                    }},
        LostPortRun{"logo write", 0,
                    [](SimWindow& w) {
                        const QTemporaryDir folder;
                        const QString bmp = folder.filePath(QStringLiteral("logo.bmp"));
                        WriteFile(bmp, BmpOfDepth(PatternPicture(logo::kLogoRowPixels, logo::kLogoReadRows), 1));
                        auto* logo = w.window->findChild<LogoController*>(QStringLiteral("LogoController"));
                        w.interaction->fileAnswers.push_back(bmp);
                        logo->LoadLogoFile();
                        ASSERT_FALSE(logo->Picture().Empty());
                        w.Edit("Edit46")->setText(U("1"));
                        logo->WriteLogo();
                    }},
        LostPortRun{"reports read", 2,
                    [](SimWindow& w) {
                        const QTemporaryDir folder;
                        w.window->Find<DirectoryEdit>("DirectoryEdit1")->SetText(folder.path() + QStringLiteral("/"));
                        w.window->Find<QCheckBox>("CheckBox4")->setChecked(true);
                        w.window->findChild<ReportsController*>(QStringLiteral("ReportsController"))->ReadReports();
                    }},
        LostPortRun{"profile backup", 0, [](SimWindow& w) {
                        const QTemporaryDir folder;
                        const std::filesystem::path target = (folder.path() + QStringLiteral("/profile")).toStdString();
                        w.window->Transfers().RunProfile(
                            [&](profile::ProfileRun& run, const profile::RunRequest& request) {
                                return run.Backup(request, {tables::Page::Departments}, target, false);
                            },
                            [&](const profile::ProfileResult& result) {
                                // The profile window words the whole run; here the failed page's
                                // own messages stand for its closing words.
                                if (result.pageOutcome) ShowOutcome(w.window->interaction(), *result.pageOutcome);
                            });
                    }}));

// Answers 350 ms late miss the limit after every request frame: the prompt comes, "Завершить
// операцию" ends the read, and the rows keep their text. (Should a host held up past the limit
// itself take a late answer, the register's empty record changes no cell either.) The line runs
// at 115200 bit/s: the limit counts from when a request has left the line, and at 4800 bit/s the
// request's own time on the wire would eat into the 50 ms by which the answers are late.
TEST(WindowUnderFaults, AnswersJustOverTheLimitEndTheReadAtThePrompt) {
    SimWindowOptions options;
    options.faults = {"--delay", "350"};
    options.speed = "115200";
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    ReadGoods(w, 3, "1", {PromptChoice::Finish});
    EXPECT_EQ(w.Prompts(), 1);
    EXPECT_TRUE(w.LastMessage().startsWith(U("Операция прервана\nПрочитано из ЭККА записей: ")))
        << w.LastMessage().toStdString();
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(RowRecord(w, row), kOldRow) << "row " << row;
    ExpectIdle(w);
}

}  // namespace
}  // namespace orvanta::app::test
