// orvanta-cli fleet against several simulated registers, each on a pseudo-terminal of its own: a
// profile restored into all of them, one that falls silent half way failing alone, a rerun of the
// registers a report names, retries, a list refused before anything is sent, and Ctrl-C.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "orvanta/orvanta.h"
#include "support/processes.h"
#include "support/seed_profile.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;
using tables::DeviceModel;

constexpr DeviceModel kModel = DeviceModel::MP550T;
// Two pages keep the runs short: the departments, then the goods that refer to them.
const std::string kPages = "3,0";

// A register of the shop: its simulator, numbered as the list names it.
struct Register {
    int number = 0;
    fs::path state;
    std::unique_ptr<SimProcess> sim;

    std::string Line() const { return sim->Device() + " 4800 " + std::to_string(number); }
    std::string Name() const { return sim->Device() + " " + std::to_string(number); }
};

// Registers numbered 1, 2, ...; `extra` adds simulator options to the register of that index.
std::vector<Register> Shop(const fs::path& dir, int count, int faulty = -1, const std::vector<std::string>& extra = {},
                           bool paced = false) {
    std::vector<Register> shop;
    for (int i = 0; i < count; ++i) {
        Register r;
        r.number = i + 1;
        r.state = dir / ("register" + std::to_string(r.number) + ".state");
        std::vector<std::string> options = {"--model",  std::to_string(static_cast<int>(kModel)),
                                            "--number", std::to_string(r.number),
                                            "--state",  r.state.string()};
        if (paced) options.insert(options.end(), {"--speed", "115200"});
        if (i == faulty) options.insert(options.end(), extra.begin(), extra.end());
        r.sim = std::make_unique<SimProcess>(options);
        shop.push_back(std::move(r));
    }
    return shop;
}

fs::path WriteList(const fs::path& dir, const std::vector<Register>& shop, const std::string& more = {}) {
    std::string text = "# the shop\n";
    for (const Register& r : shop) text += r.Line() + "\n";
    text += more;
    const fs::path path = dir / "shop.txt";
    files::ReplaceFile(path, text);
    return path;
}

RunResult Fleet(const fs::path& list, std::vector<std::string> more) {
    std::vector<std::string> args = {"--model", std::to_string(static_cast<int>(kModel)), "fleet", list.string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunCliProgram(args);
}

// The closing table's line of a register, or empty.
std::string SummaryLine(const std::string& out, const Register& r) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(r.sim->Device() + " ") &&
            line.substr(r.sim->Device().size()).find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' ', r.sim->Device().size()))
                .starts_with(std::to_string(r.number) + " ")) {
            return line;
        }
    }
    return {};
}

class CliFleet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteSeedProfile(dir_.Path() / "profile", kModel)); }
    fs::path Profile() const { return dir_.Path() / "profile"; }
    TempDir dir_{"cli-fleet"};
};

// Four registers get the profile, and each then holds it: compared back by fleet diff, and every
// register's records the same as the others'.
TEST_F(CliFleet, RestoreGivesEveryRegisterTheProfile) {
    std::vector<Register> shop = Shop(dir_.Path(), 4);
    const fs::path list = WriteList(dir_.Path(), shop);
    const RunResult restored =
        Fleet(list, {"--report", (dir_.Path() / "r.csv").string(), "restore", Profile().string(), "--pages", kPages});
    ASSERT_EQ(restored.status, 0) << restored.err << restored.out;
    for (const Register& r : shop) {
        EXPECT_NE(SummaryLine(restored.out, r).find(" ok "), std::string::npos) << restored.out;
        EXPECT_NE(restored.err.find(r.Name() + ": "), std::string::npos) << restored.err;
    }
    EXPECT_EQ(restored.out.find("Не выполнено"), std::string::npos) << restored.out;

    const RunResult compared = Fleet(list, {"diff", Profile().string(), "--pages", kPages});
    EXPECT_EQ(compared.status, 0) << compared.err << compared.out;
    EXPECT_NE(compared.err.find("Различий нет"), std::string::npos) << compared.err;
    for (Register& r : shop) r.sim->Stop();
    const auto first = StateRecords(shop[0].state);
    EXPECT_FALSE(first.empty());
    for (const Register& r : shop) EXPECT_EQ(StateRecords(r.state), first) << r.number;
}

// The single-page commands and the backup on every register: a page written from a file, read back
// into a file per register that holds the same bytes, cleared; the probe; a profile folder per
// register named from its port and number.
TEST_F(CliFleet, EveryCommandRunsOnEveryRegister) {
    std::vector<Register> shop = Shop(dir_.Path(), 2);
    const fs::path list = WriteList(dir_.Path(), shop);
    const RunResult probed = Fleet(list, {"probe"});
    EXPECT_EQ(probed.status, 0) << probed.err << probed.out;
    for (const Register& r : shop) {
        EXPECT_NE(probed.err.find(r.Name() + ": Datecs MP-550T подключена"), std::string::npos) << probed.err;
    }

    const fs::path departments = Profile() / profile::ProfileFileName(tables::Page::Departments);
    const RunResult written = Fleet(list, {"write", "3", "--in", departments.string()});
    ASSERT_EQ(written.status, 0) << written.err << written.out;
    const fs::path read = dir_.Path() / "read";
    const RunResult readBack = Fleet(list, {"read", "3", "--out", read.string()});
    ASSERT_EQ(readBack.status, 0) << readBack.err << readBack.out;
    for (const Register& r : shop) {
        const fs::path file =
            fleet::TargetPageFile(read, fleet::Target{r.sim->Device(), 4800, r.number}, tables::Page::Departments);
        EXPECT_EQ(ReadWhole(file), ReadWhole(departments)) << file;
    }

    const fs::path saved = dir_.Path() / "saved";
    const RunResult backedUp = Fleet(list, {"backup", saved.string(), "--pages", "3"});
    ASSERT_EQ(backedUp.status, 0) << backedUp.err << backedUp.out;
    for (const Register& r : shop) {
        const fs::path folder = saved / fleet::TargetFileName(fleet::Target{r.sim->Device(), 4800, r.number});
        EXPECT_EQ(ReadWhole(folder / departments.filename()), ReadWhole(departments)) << folder;
    }
    // A second backup into the same folders is refused before anything is read, unless --force.
    EXPECT_EQ(Fleet(list, {"backup", saved.string(), "--pages", "3"}).status, 3);
    EXPECT_EQ(Fleet(list, {"backup", saved.string(), "--pages", "3", "--force"}).status, 0);

    const RunResult cleared = Fleet(list, {"clear", "3"});
    EXPECT_EQ(cleared.status, 0) << cleared.err << cleared.out;
    const RunResult differs = Fleet(list, {"diff", Profile().string(), "--pages", "3"});
    EXPECT_EQ(differs.status, 5) << differs.err << differs.out;
    EXPECT_NE(differs.err.find("Записей с различиями"), std::string::npos) << differs.err;
}

// A register that falls silent half way fails alone and is named; the others go through. Run again
// with the report, only it is tried, again and again with --retry.
TEST_F(CliFleet, ARegisterFallingSilentFailsAloneAndIsRunAgainAlone) {
    std::vector<Register> shop = Shop(dir_.Path(), 3, 1, {"--silent-after", "40"});
    const fs::path list = WriteList(dir_.Path(), shop);
    const fs::path report = dir_.Path() / "report.csv";
    const RunResult first =
        Fleet(list, {"--report", report.string(), "restore", Profile().string(), "--pages", kPages});
    EXPECT_EQ(first.status, 5) << first.err << first.out;
    EXPECT_NE(SummaryLine(first.out, shop[0]).find(" ok "), std::string::npos) << first.out;
    EXPECT_NE(SummaryLine(first.out, shop[1]).find(" failed "), std::string::npos) << first.out;
    EXPECT_NE(SummaryLine(first.out, shop[2]).find(" ok "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Не выполнено: " + shop[1].Name() + "\n"), std::string::npos) << first.out;
    EXPECT_NE(first.err.find(shop[1].Name() + ": "), std::string::npos) << first.err;
    const std::string csv = ReadWhole(report);
    EXPECT_NE(csv.find(shop[1].sim->Device() + ",4800,2,failed,"), std::string::npos) << csv;

    const RunResult again = Fleet(
        list, {"--only-failed", report.string(), "--retry", "1", "restore", Profile().string(), "--pages", kPages});
    EXPECT_EQ(again.status, 5) << again.err << again.out;
    EXPECT_TRUE(SummaryLine(again.out, shop[0]).empty()) << again.out;
    EXPECT_TRUE(SummaryLine(again.out, shop[2]).empty()) << again.out;
    EXPECT_NE(SummaryLine(again.out, shop[1]).find(" failed "), std::string::npos) << again.out;
    EXPECT_NE(again.err.find(shop[1].Name() + ": попытка 2"), std::string::npos) << again.err;
    EXPECT_EQ(again.err.find(shop[0].Name() + ": "), std::string::npos) << again.err;
}

// A list with a bad line is refused with its number before a byte goes to any register.
TEST_F(CliFleet, ABadListIsRefusedBeforeAnythingIsSent) {
    std::vector<Register> shop = Shop(dir_.Path(), 2);
    const fs::path list = WriteList(dir_.Path(), shop, "ttyUSB9 4800 100\n");
    const fs::path trace = dir_.Path() / "wire.txt";
    const RunResult refused = RunCliProgram(
        {"--trace", trace.string(), "fleet", list.string(), "restore", Profile().string(), "--pages", kPages});
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_NE(refused.err.find("Строка 4 списка касс: номер кассы \"100\""), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out, "");
    for (Register& r : shop) r.sim->Stop();
    for (const Register& r : shop) EXPECT_TRUE(StateRecords(r.state).empty()) << r.number;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("wire")) << entry.path();
    }
}

// Ctrl-C ends every register's run at its next record; the summary says which pages each holds.
TEST_F(CliFleet, InterruptStopsEveryRegisterAndTheSummarySaysWhatWasWritten) {
    std::vector<Register> shop = Shop(dir_.Path(), 3, -1, {}, true);
    const fs::path list = WriteList(dir_.Path(), shop);
    int outPipe[2];
    int errPipe[2];
    ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(errPipe, O_CLOEXEC), 0);
    const pid_t pid = detail::Spawn(
        {ORVANTA_CLI_PATH, "--model", "0", "fleet", list.string(), "restore", Profile().string(), "--pages", kPages},
        outPipe[1], errPipe[1]);
    close(outPipe[1]);
    close(errPipe[1]);
    // Once a register is on the goods page, the departments are in it.
    std::string err;
    char c = 0;
    while (err.find(": Страница 0 ") == std::string::npos && read(errPipe[0], &c, 1) == 1) err.push_back(c);
    kill(pid, SIGINT);
    const std::string out = detail::ReadAll(outPipe[0], 60000);
    err += detail::ReadAll(errPipe[0], 60000);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 5) << err << out;
    int stopped = 0;
    for (const Register& r : shop) {
        const std::string line = SummaryLine(out, r);
        EXPECT_FALSE(line.empty()) << out;
        if (line.find(" stopped ") == std::string::npos) continue;
        ++stopped;
        // A stopped register holds at least the departments, written before its goods began.
        EXPECT_NE(out.find(r.Name() + ": в ЭККА записаны страницы 3"), std::string::npos) << out;
    }
    EXPECT_GE(stopped, 1) << out;
    EXPECT_NE(out.find("Не выполнено: "), std::string::npos) << out;
}

}  // namespace
}  // namespace orvanta::testing
