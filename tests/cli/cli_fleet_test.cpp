// orvanta-cli fleet refuses what it cannot run before any port is opened: a mistyped command line,
// a list with a bad line (named by its number), a report that is not one, a profile or file that
// would be refused on every register.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli/console.h"
#include "support/temp_dir.h"

namespace orvanta::cli {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the newlines exactly as the test spells them, and the stream closes on return,
// so the whole text is on disk before RunCli reads the file.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

TEST(CliFleet, RefusesBeforeAnyPortIsOpened) {
    testing::TempDir dir("cli-fleet");
    const std::string list = (dir.Path() / "shop.txt").string();
    // A good list: a comment line, then port, speed and number on each line. Cases about other
    // arguments use it so that the list itself is not what gets refused.
    WriteText(list, "# the shop\nttyUSB0 4800 1\nttyUSB1 4800 2\n");
    const std::string badList = (dir.Path() / "bad.txt").string();
    WriteText(badList, "ttyUSB0 4800 1\n\nttyUSB1 4800 100\n");
    const std::string report = (dir.Path() / "report.csv").string();
    WriteText(report, "port,speed,number,result,text,pages,seconds\nttyUSB0,4800,1,maybe,x,,1.0\n");
    const std::string goodReport = (dir.Path() / "good.csv").string();
    // The same row with a result the command accepts; it serves the run after the table.
    WriteText(goodReport, "port,speed,number,result,text,pages,seconds\nttyUSB0,4800,1,ok,x,,1.0\n");
    // Nothing is created under this name. It stands in turn for the list, the report, the profile
    // and the input file, and most of those cases expect the path itself in the error.
    const std::string missing = (dir.Path() / "missing").string();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;  // a part of the error output
    } cases[] = {
        {{"fleet"}, kExitUsage, "usage: orvanta-cli fleet LIST"},
        {{"fleet", list}, kExitUsage, "usage: orvanta-cli fleet LIST"},
        {{"fleet", list, "frame", "R1;"},
         kExitUsage,
         "fleet runs probe, backup, restore, diff, write, read or clear; not \"frame\""},
        {{"--port", "ttyUSB0", "fleet", list, "probe"}, kExitUsage, "not from --port"},
        {{"fleet", list, "probe", "--speed", "9600"}, kExitUsage, "not from --speed"},
        {{"--number", "3", "fleet", list, "probe"}, kExitUsage, "not from --number"},
        {{"fleet", list, "probe", "--pages", "0"}, kExitUsage, "fleet probe does not take --pages"},
        {{"fleet", list, "diff", "d", "--force"}, kExitUsage, "fleet diff does not take --force"},
        {{"fleet", list, "probe", "extra"}, kExitUsage, "usage: orvanta-cli fleet LIST probe"},
        {{"fleet", list, "--jobs", "0", "probe"}, kExitUsage, "--jobs takes a whole number from 1"},
        {{"fleet", list, "--retry", "-1", "probe"}, kExitUsage, "--retry takes a whole number from 0"},
        {{"fleet", list, "read", "0"}, kExitUsage, "usage: orvanta-cli fleet LIST read PAGE --out DIR"},
        {{"fleet", list, "write", "0"}, kExitUsage, "usage: orvanta-cli fleet LIST write PAGE --in FILE"},
        {{"fleet", list, "clear", "7"}, kExitUsage, "cannot be cleared"},
        {{"fleet", badList, "probe"}, kExitUsage, "Строка 3 списка касс: номер кассы \"100\" должен быть от 1 до 99"},
        {{"fleet", missing, "probe"}, kExitFile, missing},
        {{"fleet", list, "--only-failed", report, "probe"}, kExitUsage, "Строка 2 отчёта: неверное значение \"maybe\""},
        {{"fleet", list, "--only-failed", missing, "probe"}, kExitFile, missing},
        {{"fleet", list, "restore", missing}, kExitFile, "Не найден файл профиля"},
        {{"fleet", list, "write", "0", "--in", missing}, kExitFile, missing},
        {{"fleet", list, "--report", (dir.Path() / "no" / "such" / "r.csv").string(), "probe"},
         kExitFile,
         "r.csv)\nнет такого файла или папки\n"},
        {{"fleet", list, "--report", dir.Path().string(), "probe"}, kExitFile, "\nэто папка, а не файл\n"},
    };
    for (const auto& c : cases) {
        CliServices services;
        // ADD_FAILURE marks the test failed without ending it, so the remaining cases still run;
        // the empty result only satisfies the return type.
        services.opener = [](const std::string& port, int) -> link::OpenedPort {
            ADD_FAILURE() << "no port may be opened: " << port;
            return {};
        };
        std::ostringstream out;
        std::ostringstream err;
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(RunCli(c.args, out, err, services), c.status) << shown << err.str();
        // Only a part of the message is compared, while the status must match exactly and standard
        // output must stay empty.
        EXPECT_NE(err.str().find(c.err), std::string::npos) << shown << err.str();
        EXPECT_EQ(out.str(), "") << shown;
    }
    // A report in which every register succeeded leaves nothing to run.
    std::ostringstream out;
    std::ostringstream err;
    CliServices services;
    services.opener = [](const std::string& port, int) -> link::OpenedPort {
        ADD_FAILURE() << "no port may be opened: " << port;
        return {};
    };
    // The list also holds ttyUSB1 2, which the report does not mention. Expecting nothing to run
    // means that a register absent from the report is not taken as failed. The outcome counts as
    // done, with the reason given on the error stream.
    EXPECT_EQ(RunCli({"fleet", list, "--only-failed", goodReport, "probe"}, out, err, services), kExitDone);
    EXPECT_NE(err.str().find("нет касс"), std::string::npos) << err.str();
}

// Registers whose ports do not open fail one by one; the others' results and the summary say so.
TEST(CliFleet, RegistersThatCannotBeReachedFailAloneAndAreListed) {
    testing::TempDir dir("cli-fleet");
    const std::string list = (dir.Path() / "shop.txt").string();
    // Two registers share ttyA and differ only in number, so results have to be told apart by port
    // and number together.
    WriteText(list, "ttyA 4800 1\nttyB 9600 2\nttyA 4800 3\n");
    CliServices services;
    // Each attempt gets the same refusal, so a retry cannot succeed and every register ends as
    // failed.
    services.opener = [](const std::string&, int) -> link::OpenedPort {
        link::OpenedPort refused;
        refused.failure = link::OpenFailure::Open;
        refused.message = "No such device";
        return refused;
    };
    std::ostringstream out;
    std::ostringstream err;
    const std::string report = (dir.Path() / "r.csv").string();
    // One retry means two attempts for each register. The status is that of a stopped run, and the
    // summary names the failed registers in the order of the list.
    EXPECT_EQ(RunCli({"fleet", list, "--retry", "1", "--report", report, "probe"}, out, err, services), kExitStopped);
    EXPECT_NE(out.str().find("Не выполнено: ttyA 1, ttyB 2, ttyA 3"), std::string::npos) << out.str();
    // Each literal becomes a std::string so that the attempt's words can be joined to it. The
    // prefix ties the message to its own register: "ttyA 1: попытка 2" must appear, not just some
    // second attempt.
    for (const std::string name : {"ttyA 1: ", "ttyB 2: ", "ttyA 3: "}) {
        EXPECT_NE(err.str().find(name), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(name + "попытка 2"), std::string::npos) << err.str();
    }
    std::ifstream written(report);
    std::stringstream read;
    read << written.rdbuf();
    const std::string csv = read.str();
    // The header and one row for each of the three registers make four lines; the second attempts
    // add no rows.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << csv;
}

}  // namespace
}  // namespace orvanta::cli

namespace orvanta::cli {
namespace {

// The progress of a run on a list: in a log, a line as each register begins a page and one as it
// ends; on a terminal, one line per register, the whole block drawn again in place at each change.
TEST(ConsoleFleetView, PrintsAPlainLinePerPageOrRedrawsOneLinePerRegister) {
    const std::vector<fleet::Target> targets = {{"ttyA", 4800, 1}, {"ttyB", 4800, 2}};
    // Both views get the same seven events through the base type, so their outputs differ only by
    // the way of showing them.
    const auto run = [&](fleet::FleetView& view) {
        view.Started(targets[0], 1);
        view.Progress(targets[0], {0, 2, 0, 10, "page 3"});
        // Same page, more records: the log gets no new line for this, while the terminal shows
        // "записей 5 из 10".
        view.Progress(targets[0], {0, 2, 5, 10, "page 3"});
        view.Progress(targets[1], {0, 1, 0, 4, "page 0"});
        view.Progress(targets[0], {1, 2, 0, 20, "page 0"});
        // A first attempt leaves no line in the log, but a second one is announced as "попытка 2".
        view.Started(targets[1], 2);
        fleet::TargetResult ended;
        ended.target = targets[1];
        ended.result.text = "done";
        view.Ended(ended);
    };

    std::ostringstream log;
    ConsoleFleetView plain(log, targets, false);
    run(plain);
    // Seven events give five lines: the first attempt's start and the record count moving from 0
    // to 5 are left out.
    EXPECT_EQ(log.str(),
              "ttyA 1: page 3\n"
              "ttyB 2: page 0\n"
              "ttyA 1: page 0\n"
              "ttyB 2: попытка 2\n"
              "ttyB 2: done\n");

    std::ostringstream terminal;
    ConsoleFleetView redrawn(terminal, targets, true);
    run(redrawn);
    const std::string shown = terminal.str();
    // Every redraw after the first moves up over the two lines it drew before.
    std::size_t redraws = 0;
    // "\x1b[2A" moves the cursor up two lines, one for each target, so the number here has to
    // follow the size of the list.
    for (std::size_t at = shown.find("\x1b[2A"); at != std::string::npos; at = shown.find("\x1b[2A", at + 1)) ++redraws;
    // A drawing ends one line per register, so newlines divided by registers gives the drawings.
    // Seven drawings, for example, would make 14 newlines and 6 moves up, as the first has nothing
    // above it to replace.
    const std::size_t draws = std::count(shown.begin(), shown.end(), '\n') / targets.size();
    EXPECT_EQ(redraws + 1, draws) << shown;
    // The last drawing shows each register's last state.
    const std::string last = shown.substr(shown.rfind("\x1b[2A"));
    // "\r\x1b[K" returns to the start of the line and erases it, so a shorter text leaves no tail
    // of the longer one before it.
    EXPECT_NE(last.find("\r\x1b[KttyA 1: page 0  записей 0 из 20\n"), std::string::npos) << last;
    EXPECT_NE(last.find("\r\x1b[KttyB 2: done\n"), std::string::npos) << last;
    // Looked for in the whole output, because page 0 has replaced this state by the last drawing.
    EXPECT_NE(shown.find("ttyA 1: page 3  записей 5 из 10\n"), std::string::npos) << shown;
}

}  // namespace
}  // namespace orvanta::cli
