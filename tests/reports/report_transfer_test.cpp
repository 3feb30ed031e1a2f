// The report export run against a scripted register: what it reads, what its files hold however
// the run ends, and what it shows.
#include "link/link_codes.h"
#include "orvanta/reports.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvanta/link.h"
#include "orvanta/transfer.h"
#include "support/temp_dir.h"

namespace orvanta::reports {
namespace {

namespace fs = std::filesystem;
using enum tables::DeviceModel;
using transfer::PromptChoice;
using transfer::RecordFate;

// A register that answers a read of record r of table t with "t;r;" and the fields r and "x y",
// refuses the records it is told to, and logs every read as {table, record, translate}.
class ScriptedRegister final : public transfer::RecordLink {
public:
    struct Call {
        int table;
        int record;
        int translate;
    };

    int ReadRecord(int, int table, int record, std::string& answer, int translate) override {
        // Logged before the refusal is checked, so that failed attempts count too. The tests use
        // this to tell how often a record was tried.
        calls.push_back({table, record, translate});
        if (refused.contains({table, record})) return link::kRefused;
        // Record 12 of table 74 answers "74;12;12;x y;" and returns its length, 13. The export
        // line made from it is "12;12;x y", so a line shows which record it came from.
        answer = std::to_string(table) + ";" + std::to_string(record) + ";" + std::to_string(record) + ";x y;";
        return static_cast<int>(answer.size());
    }
    int WriteRecord(int, int, int, std::string_view, int) override {
        ADD_FAILURE() << "a report run never writes";
        return link::kRefused;
    }
    void ReopenLink() override {
        ++reopens;
        // Reopening heals every refused record at once. Tests that answer Retry need this, because
        // the record would otherwise be refused again and lead to another question.
        if (healOnReopen) refused.clear();
    }
    int StopLink() override { return 0; }
    void Pause(int) override {}

    // Counts attempts, refused ones included, and not successful reads.
    int CallsOf(int table, int record) const {
        int n = 0;
        for (const Call& call : calls) n += call.table == table && call.record == record ? 1 : 0;
        return n;
    }

    // Pairs of {table, record}. A refusal lasts for every attempt until ReopenLink clears the set.
    std::set<std::pair<int, int>> refused;
    bool healOnReopen = false;
    std::vector<Call> calls;
    int reopens = 0;
};

class ScriptedPrompt final : public transfer::ErrorPrompt {
public:
    PromptChoice Ask(const transfer::FailedRecord& record) override {
        asked.push_back(record);
        // When the script runs out the prompt answers Closed, so an unexpected failure ends the
        // run instead of looping. The question has been stored in asked by then, so a test can
        // still see it.
        if (script.empty()) return PromptChoice::Closed;
        const PromptChoice choice = script.front();
        script.pop_front();
        return choice;
    }
    std::deque<PromptChoice> script;
    std::vector<transfer::FailedRecord> asked;
};

// Serves as both the view and the event pump of a transfer. The fixture passes it in both roles,
// while the transfers built inside single tests leave the pump out, so pumps is not counted for
// them.
class RecordingView final : public ReportRunView, public transfer::EventPump {
public:
    void ReportStarted(const ReportStep& step) override { started.push_back(step.fileName); }
    void RecordWritten(const ReportStep&, int position) override { lastPosition = position; }
    void RunCompleted() override { ++completed; }
    void ProcessEvents() override {
        // Counted before the callback runs, so onPump sees the number of the pump it is called
        // from, starting at 1.
        ++pumps;
        if (onPump) onPump();
    }

    std::vector<std::string> started;
    int lastPosition = 0;
    int completed = 0;
    // What a program shows of a run's outcome: the plain messages, and the boxes of export files.
    std::vector<std::string> messages;
    // Kept as whole messages, because the caption and the status they are about are checked as
    // well as the text.
    std::vector<Message> fileFailures;
    int pumps = 0;
    std::function<void()> onPump;
};

// Keeps what a program shows of the outcome in the view, and gives the outcome back.
Outcome Shown(RecordingView& view, const Outcome& outcome) {
    // The status of the outcome decides for all of its messages at once. The two export file
    // failures go to fileFailures and every other status goes to messages, so a test can check
    // that the other list stayed empty.
    const bool file = outcome.status == Status::ReportFileNotCreated || outcome.status == Status::ReportFileNotWritten;
    for (const Message& message : Describe(outcome)) {
        if (file) {
            view.fileFailures.push_back(message);
        } else {
            view.messages.push_back(message.text);
        }
    }
    return outcome;
}

// The order of the arguments has no effect: they end up as flags by position, and the run order
// comes from the catalogue.
std::array<bool, kReportCount> Ticked(std::initializer_list<ReportKind> kinds) {
    std::array<bool, kReportCount> ticked{};
    for (const ReportKind kind : kinds) ticked[IndexOf(kind)] = true;
    return ticked;
}

class ReportTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = testing::MakeTempFolder(fs::temp_directory_path(), "orvanta-reports");
        request.directory = directory_.string();
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Sends the outcome through Shown, so the messages of a run are in the view when this returns.
    // Register number 0 stands for no register.
    Outcome Run(int registerNumber = 1) { return Shown(view, run.Run(request, registerNumber)); }

    // Built from the default name, so it does not follow a name replaced in request.fileNames.
    fs::path PathOf(ReportKind kind) const { return directory_ / Report(kind).defaultFileName; }
    bool Exists(ReportKind kind) const { return fs::exists(PathOf(kind)); }
    std::string Contents(ReportKind kind) const {
        // Binary mode keeps CR and LF as they are stored. A missing file reads as an empty text
        // here, so a test that needs to tell the two apart has to use Exists.
        std::ifstream in(PathOf(kind), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Lines(ReportKind kind) const {
        std::vector<std::string> lines;
        const std::string text = Contents(kind);
        std::size_t begin = 0;
        // Each pass takes the text up to the next CR LF and moves begin past both bytes. For
        // "1;1;x y\r\n2;2;x y\r\n" the ends are found at 7 and 16, and begin moves to 9 and then
        // 18, the size of the text. Bytes after the last CR LF leave begin short of the size and
        // fail the check below.
        for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
            lines.push_back(text.substr(begin, end - begin));
        }
        EXPECT_EQ(begin, text.size()) << "the file ends with a whole line";
        return lines;
    }
    // Lists whatever is in the folder, under any name, so an empty result says more than Exists
    // does for a single report.
    std::vector<fs::path> FilesInDirectory() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory_)) found.push_back(entry.path());
        return found;
    }

    fs::path directory_;
    ScriptedRegister reg;
    ScriptedPrompt prompt;
    transfer::TransferFlags flags;
    RecordingView view;
    ReportRunRequest request;
    // Declared last because members are built in the order of their declaration: the register,
    // prompt, flags and view it is given exist before it and are destroyed after it.
    ReportTransfer run{reg, prompt, flags, view, &view};
};

TEST_F(ReportTransferTest, EveryReportWritesOneLinePerRecordOfTheModel) {
    // Columns: articles, departments, groups, operators, taxes, payments, shift operations.
    struct Case {
        tables::DeviceModel model;
        // Indexed by IndexOf, so the columns follow the run order, with taxes before payments.
        std::array<std::size_t, kReportCount> lines;
    };
    const Case cases[] = {
        {MP550T, {10000, 20, 99, 20, 1, 1, 1}}, {MP50Junior, {5000, 20, 99, 20, 1, 1, 1}},
        {Neon, {10000, 20, 99, 20, 1, 1, 1}},   {MP5043, {5840, 20, 99, 30, 1, 1, 1}},
        {NeonW, {10000, 99, 99, 30, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The same transfer object writes to the same files five times. MP50Junior expects 5000
        // article lines right after MP550T wrote 10000, so a run has to replace an earlier file
        // and not append to it.
        request.model = c.model;
        request.ticked.fill(true);
        const Outcome outcome = Run();
        ASSERT_EQ(outcome.status, Status::ReportsDone) << ModelName(c.model);
        EXPECT_EQ(outcome.reportsWritten, kReportCount);
        for (const ReportInfo& report : kReports) {
            const auto lines = Lines(report.kind);
            ASSERT_EQ(lines.size(), c.lines[IndexOf(report.kind)]) << ModelName(c.model) << " " << report.key;
            // Record r of the report's table, in order, less its first field and its closing ";".
            EXPECT_EQ(lines.front(), "1;1;x y") << report.key;
            // The number of the last record equals the number of lines, so MP5043 ends its
            // articles with "5840;5840;x y". Together with the count this shows that the run
            // reached the last record without stopping early.
            EXPECT_EQ(lines.back(), std::to_string(lines.size()) + ";" + std::to_string(lines.size()) + ";x y");
        }
    }
    EXPECT_EQ(view.messages, std::vector<std::string>(5, "Успешно!"));
    EXPECT_EQ(view.completed, 5);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(ReportTransferTest, SkipAtRecordTwelveEndsTheRunAndKeepsTheFinishedFiles) {
    request.model = MP50Junior;
    request.ticked = Ticked({ReportKind::Articles, ReportKind::Departments, ReportKind::Groups, ReportKind::Taxes});
    // A file from before the run shows whether the run touches files ahead of their turn. If it
    // opened all of them at the start, this text would be lost.
    std::ofstream(PathOf(ReportKind::Groups), std::ios::binary) << "earlier run\r\n";
    reg.refused = {{74, 12}};
    // Skip does not move on to record 13. It ends the whole run, as the status and the 11
    // department lines below show.
    prompt.script = {PromptChoice::Skip};

    const Outcome outcome = Run();

    EXPECT_EQ(outcome.status, Status::ReportsEnded);
    EXPECT_EQ(outcome.stoppedIn, ReportKind::Departments);
    EXPECT_EQ(outcome.stoppedAtRecord, 12);
    EXPECT_EQ(outcome.fate, RecordFate::Skipped);
    // Articles alone counts as written. Departments keeps its 11 lines on disk, but a report that
    // stopped part way is not included.
    EXPECT_EQ(outcome.reportsWritten, 1);
    EXPECT_EQ(Lines(ReportKind::Articles).size(), 5000u);
    const auto departments = Lines(ReportKind::Departments);
    ASSERT_EQ(departments.size(), 11u);
    EXPECT_EQ(departments.back(), "11;11;x y");
    // The reports after the one it stopped in are not taken: their files stay as they were.
    EXPECT_EQ(Contents(ReportKind::Groups), "earlier run\r\n");
    EXPECT_FALSE(Exists(ReportKind::Taxes));
    EXPECT_EQ(reg.CallsOf(75, 1), 0);

    // All attempts are used up before the prompt is asked, once. The count also shows that the
    // record is not read again after Skip, although the link is reopened.
    EXPECT_EQ(reg.CallsOf(74, 12), link::kRecordAttempts);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].table, 74);
    EXPECT_EQ(prompt.asked[0].record, 12);
    EXPECT_EQ(prompt.asked[0].page, kReportsPage);
    EXPECT_EQ(reg.reopens, 1);
    // The run clears the skip request before it returns, so it cannot carry over into the next run
    // that shares these flags.
    EXPECT_FALSE(flags.SkipRequested);
    // The page keeps showing where the run stopped, and nothing says it went well.
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.completed, 0);
    EXPECT_EQ(view.started.back(), "RepOtd.dat");
    // The position moves after a record is written, so the refused record 12 leaves it at 11.
    EXPECT_EQ(view.lastPosition, 11);
}

TEST_F(ReportTransferTest, OnlyRetryGoesOnAfterAFailedRecord) {
    struct Case {
        const char* what;
        std::deque<PromptChoice> script;
        bool heals;
        Status status;
        RecordFate fate;
        int reopens;
        bool stopLeftSet;
    };
    // Retry reopens the link, which heals the register, and the run reads on to its end. Finish
    // and a closed prompt both end the run without reopening the link. They differ in the fate and
    // in the stop request, which stays set after Finish alone.
    const Case cases[] = {
        {"Повторить, then the record reads",
         {PromptChoice::Retry},
         true,
         Status::ReportsDone,
         RecordFate::Done,
         1,
         false},
        {"Завершить операцию", {PromptChoice::Finish}, false, Status::ReportsEnded, RecordFate::Finished, 0, true},
        {"closed without a choice", {}, false, Status::ReportsEnded, RecordFate::Closed, 0, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own register, prompt, flags and view, because a healed register or a
        // stop request left set would change the result of the next case.
        ScriptedRegister failing;
        failing.refused = {{74, 3}};
        failing.healOnReopen = c.heals;
        ScriptedPrompt answers;
        answers.script = c.script;
        transfer::TransferFlags runFlags;
        RecordingView shown;
        ReportTransfer transfer(failing, answers, runFlags, shown);
        request.ticked = Ticked({ReportKind::Departments, ReportKind::Operations});

        const Outcome outcome = Shown(shown, transfer.Run(request, 1));

        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_EQ(failing.reopens, c.reopens) << c.what;
        EXPECT_EQ(runFlags.StopRequested, c.stopLeftSet) << c.what;
        EXPECT_FALSE(runFlags.RetryRequested) << c.what;
        // The fate is compared just for runs that ended early. Record 3 is the refused one, so
        // those leave two department lines and never get to Operations, while the healed run
        // writes all 20 and the single operations line.
        if (c.status == Status::ReportsDone) {
            EXPECT_EQ(Lines(ReportKind::Departments).size(), 20u) << c.what;
            EXPECT_EQ(Lines(ReportKind::Operations).size(), 1u) << c.what;
            EXPECT_EQ(shown.messages, std::vector<std::string>{"Успешно!"}) << c.what;
        } else {
            EXPECT_EQ(outcome.fate, c.fate) << c.what;
            EXPECT_EQ(Lines(ReportKind::Departments).size(), 2u) << c.what;
            EXPECT_FALSE(Exists(ReportKind::Operations)) << c.what;
            EXPECT_TRUE(shown.messages.empty()) << c.what;
        }
        // The folder is shared by all cases, so the Operations file of the first one would break
        // the check that it does not exist in the next two. Removing a file that is not there is
        // not an error.
        fs::remove(PathOf(ReportKind::Departments));
        fs::remove(PathOf(ReportKind::Operations));
    }
}

TEST_F(ReportTransferTest, WithoutARegisterNothingIsReadAndNoFileIsCreated) {
    // Everything is ticked, so the missing register is the one reason for the run to do nothing.
    request.ticked.fill(true);
    const Outcome outcome = Run(0);
    EXPECT_EQ(outcome.status, Status::NotConnected);
    EXPECT_EQ(view.messages, std::vector<std::string>{"ЭККА не подключен"});
    EXPECT_TRUE(reg.calls.empty());
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(ReportTransferTest, NoReportTickedSucceedsAtOnceAndTouchesNoFile) {
    // No report is ticked in a fresh request. The run still counts as done and shows its message
    // of success, unlike a run without a register.
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.status, Status::ReportsDone);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Успешно!"});
    EXPECT_TRUE(reg.calls.empty());
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(ReportTransferTest, AFileThatCannotBeCreatedEndsTheRunThere) {
    request.ticked = Ticked({ReportKind::Departments, ReportKind::Groups, ReportKind::Operators});
    // The folder in this name does not exist and the run does not create it, so opening the file
    // fails. Groups stands between the other two in run order, which lets the test check one
    // report before the failure and one after it.
    request.fileNames[IndexOf(ReportKind::Groups)] = "no-such-directory/RepGrp.dat";

    const Outcome outcome = Run();

    EXPECT_EQ(outcome.status, Status::ReportFileNotCreated);
    EXPECT_EQ(outcome.stoppedIn, ReportKind::Groups);
    EXPECT_EQ(Lines(ReportKind::Departments).size(), 20u);
    EXPECT_FALSE(Exists(ReportKind::Operators));
    // The file is opened before the first read, so a failure to create it costs no read of table
    // 75.
    EXPECT_EQ(reg.CallsOf(75, 1), 0);
    ASSERT_EQ(view.fileFailures.size(), 1u);
    EXPECT_EQ(view.fileFailures[0].text, "Ошибка открытия файла");
    EXPECT_EQ(view.fileFailures[0].caption, "Ошибка работы с файлом");
    // The message is about the general FileNotCreated, while the outcome carries the
    // ReportFileNotCreated of the export.
    EXPECT_EQ(view.fileFailures[0].about, Status::FileNotCreated);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ReportTransferTest, EveryReportOfARunSharesTheSeparatorAndTheTranslation) {
    struct Case {
        tables::DeviceModel model;
        bool dos;
        int translate;
    };
    const Case cases[] = {{MP5043, true, 1}, {MP5043, false, 0}, {Neon, true, 0}};
    for (const auto& c : cases) {
        ScriptedRegister registerOfCase;
        // A new register per case keeps its log to the reads of that case. The prompt and flags of
        // the fixture can be shared because no record is refused.
        ReportTransfer transfer(registerOfCase, prompt, flags, view);
        request.model = c.model;
        request.dosEncoding = c.dos;
        request.separatorText = ",";
        request.ticked = Ticked({ReportKind::Departments, ReportKind::Taxes, ReportKind::Payments});
        ASSERT_EQ(transfer.Run(request, 1).status, Status::ReportsDone);
        // Goes through the reads of all three tables, so a translation applied just to the first
        // report would fail here.
        for (const auto& call : registerOfCase.calls) {
            EXPECT_EQ(call.translate, c.translate) << ModelName(c.model) << " table " << call.table;
        }
        // The register answers "78;1;1;x y;" for this record: the table number is dropped, and ","
        // replaces the ";" between the fields that are left.
        EXPECT_EQ(Contents(ReportKind::Taxes), "1,1,x y\r\n");
        EXPECT_EQ(Contents(ReportKind::Payments), "1,1,x y\r\n");
        EXPECT_EQ(registerOfCase.CallsOf(78, 1), 1);
        EXPECT_EQ(registerOfCase.CallsOf(77, 1), 1);
    }
}

TEST_F(ReportTransferTest, EventsAreHandledBeforeEveryAttemptAndCannotStartASecondRun) {
    request.ticked = Ticked({ReportKind::Departments});
    reg.refused = {{74, 5}};
    reg.healOnReopen = true;
    prompt.script = {PromptChoice::Retry};
    std::vector<Status> nested;
    view.onPump = [&] {
        // Starts a second run from inside the first, once, at the third pump. It calls run.Run
        // directly and not the helper of the fixture, so the refused attempt adds no message to
        // the view.
        if (view.pumps == 3) nested.push_back(run.Run(request, 1).status);
        // Checked at every pump, including those after the nested call, which shows that the
        // refused run did not clear the running state of the outer one.
        EXPECT_TRUE(run.Running());
    };

    EXPECT_EQ(Run().status, Status::ReportsDone);
    // One pump per read, repeated attempts included. The nested run must add neither a pump nor a
    // read, or the two counts would have to grow together unseen by the check on record 5 below.
    EXPECT_EQ(view.pumps, static_cast<int>(reg.calls.size()));
    // The full set of attempts is refused, then Retry reopens the link and the first read after it
    // succeeds, which makes one more.
    EXPECT_EQ(reg.CallsOf(74, 5), link::kRecordAttempts + 1);
    EXPECT_EQ(nested, std::vector<Status>{Status::ReportsBusy});
    EXPECT_FALSE(run.Running());
    EXPECT_EQ(Lines(ReportKind::Departments).size(), 20u);
}

}  // namespace
}  // namespace orvanta::reports
