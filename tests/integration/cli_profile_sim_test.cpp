// Whole-register profiles through orvanta-cli against simulated registers of every model: a
// register copied into a fresh one record for record, compared, refused and stopped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

constexpr tables::Page kGoods = tables::Page::Goods;

std::vector<std::string> Connection(const SimProcess& sim, DeviceModel model) {
    return {"--port", sim.Device(), "--model", std::to_string(static_cast<int>(model))};
}

std::vector<std::string> Command(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> SimOptions(DeviceModel model, const fs::path& state) {
    return {"--model", std::to_string(static_cast<int>(model)), "--number", "1", "--state", state.string()};
}

int GoodsTable(DeviceModel model) { return tables::FindPageTable(kGoods, model)->table; }

// A simulator paced at the wire rate of 115200 bit/s, so that its goods page takes long enough to
// be stopped in.
std::vector<std::string> PacedSimOptions(DeviceModel model, const fs::path& state) {
    std::vector<std::string> options = SimOptions(model, state);
    options.insert(options.end(), {"--speed", "115200"});
    return options;
}

// A backup into `folder` started against `sim` and followed on its error stream until the goods
// page is under way; the stream stays open for the rest.
struct BackupUnderWay {
    BackupUnderWay(const SimProcess& sim, DeviceModel model, const fs::path& folder) {
        int errPipe[2];
        if (pipe2(errPipe, O_CLOEXEC) != 0) return;
        std::vector<std::string> argv{ORVANTA_CLI_PATH, "--speed", "115200"};
        for (const std::string& arg : Command(Connection(sim, model), {"backup", folder.string()})) {
            argv.push_back(arg);
        }
        pid = detail::Spawn(argv, -1, errPipe[1]);
        close(errPipe[1]);
        errFd = errPipe[0];
        char c = 0;
        while (err.find("Страница " + std::to_string(tables::PageIndex(kGoods)) + " ") == std::string::npos &&
               read(errFd, &c, 1) == 1) {
            err.push_back(c);
        }
    }
    pid_t pid = -1;
    int errFd = -1;
    std::string err;
};

// What is in `dir` besides the simulator's state file.
std::vector<std::string> LeftBesideTheSimulator(const fs::path& dir) {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename() != "sim.state") left.push_back(entry.path().filename().string());
    }
    return left;
}

class CliProfile : public ::testing::TestWithParam<DeviceModel> {};

// A filled register is backed up, restored into a fresh register of the same model, and the two
// registers then hold the same records byte for byte; the comparison finds nothing, and after one
// record is changed it finds exactly that record.
TEST_P(CliProfile, RestoreCopiesARegisterAndDiffFindsTheOneChangedRecord) {
    const DeviceModel model = GetParam();
    TempDir dir("cli-profile");
    ASSERT_TRUE(WriteSeedProfile(dir.Path() / "seed", model));
    const fs::path shop = dir.Path() / "shop";
    {
        SimProcess source(SimOptions(model, dir.Path() / "source.state"));
        const RunResult filled =
            RunCliProgram(Command(Connection(source, model), {"restore", (dir.Path() / "seed").string()}));
        ASSERT_EQ(filled.status, 0) << filled.err;
        const RunResult saved = RunCliProgram(Command(Connection(source, model), {"backup", shop.string()}));
        ASSERT_EQ(saved.status, 0) << saved.err;
        EXPECT_NE(saved.err.find("записей"), std::string::npos) << saved.err;
    }
    for (const tables::Page page : profile::ProfilePages(model)) {
        EXPECT_TRUE(fs::exists(shop / profile::ProfileFileName(page))) << tables::PageIndex(page);
    }

    SimProcess target(SimOptions(model, dir.Path() / "target.state"));
    const RunResult restored = RunCliProgram(Command(Connection(target, model), {"restore", shop.string()}));
    ASSERT_EQ(restored.status, 0) << restored.err;
    const RunResult same = RunCliProgram(Command(Connection(target, model), {"diff", shop.string()}));
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const std::string goods = std::to_string(GoodsTable(model));
    ASSERT_EQ(RunCliProgram(Command(Connection(target, model), {"write-record", goods, "3", "3;Кефир;2.40;"})).status,
              0);
    const RunResult changed = RunCliProgram(Command(Connection(target, model), {"diff", shop.string()}));
    EXPECT_EQ(changed.status, 7) << changed.err;
    ASSERT_EQ(std::count(changed.out.begin(), changed.out.end(), '\n'), 1) << changed.out;
    EXPECT_EQ(changed.out.rfind("0\t3\t3;Кефир;2.40;", 0), 0u) << changed.out;
    EXPECT_NE(changed.out.find(";Товар 23;3.30;"), std::string::npos) << changed.out;

    // Put back, the registers are alike again, down to the state each keeps.
    const RunResult again =
        RunCliProgram(Command(Connection(target, model), {"restore", shop.string(), "--pages", "0"}));
    ASSERT_EQ(again.status, 0) << again.err;
    target.Stop();
    EXPECT_EQ(ReadWhole(dir.Path() / "target.state"), ReadWhole(dir.Path() / "source.state"));
}

// A profile of another model and a file changed since the backup are refused before a single
// byte goes to the register.
TEST_P(CliProfile, RefusalsSendNothing) {
    const DeviceModel model = GetParam();
    const DeviceModel other = model == DeviceModel::Neon ? DeviceModel::MP550T : DeviceModel::Neon;
    TempDir dir("cli-profile");
    const fs::path seed = dir.Path() / "seed";
    ASSERT_TRUE(WriteSeedProfile(seed, other));
    SimProcess sim(SimOptions(model, dir.Path() / "sim.state"));
    const fs::path trace = dir.Path() / "trace.txt";
    const auto restore = [&](std::vector<std::string> more) {
        std::vector<std::string> args = Connection(sim, model);
        args.insert(args.end(), {"--trace", trace.string(), "restore", seed.string()});
        args.insert(args.end(), more.begin(), more.end());
        return RunCliProgram(args);
    };

    const RunResult otherModel = restore({});
    EXPECT_EQ(otherModel.status, 4) << otherModel.err;
    EXPECT_NE(otherModel.err.find(std::string(tables::ModelName(other))), std::string::npos) << otherModel.err;
    EXPECT_EQ(ReadWhole(trace), "");

    ASSERT_TRUE(WriteSeedProfile(seed, model));
    const fs::path goods = seed / profile::ProfileFileName(kGoods);
    std::string bytes = ReadWhole(goods);
    bytes[bytes.find(';')] = ',';
    std::ofstream(goods, std::ios::binary) << bytes;
    const RunResult tampered = restore({});
    EXPECT_EQ(tampered.status, 3) << tampered.err;
    EXPECT_NE(tampered.err.find(goods.filename().string()), std::string::npos) << tampered.err;
    EXPECT_EQ(ReadWhole(trace), "");
}

// Ctrl-C half way through a backup stops it, names the pages that completed, and leaves nothing
// under the folder's name or beside it.
TEST_P(CliProfile, StoppedBackupLeavesNoFolder) {
    const DeviceModel model = GetParam();
    TempDir dir("cli-profile");
    SimProcess sim(PacedSimOptions(model, dir.Path() / "sim.state"));
    BackupUnderWay backup(sim, model, dir.Path() / "shop");
    kill(backup.pid, SIGINT);
    std::string err = backup.err + detail::ReadAll(backup.errFd, 30000);
    close(backup.errFd);
    int status = 0;
    ASSERT_EQ(waitpid(backup.pid, &status, 0), backup.pid);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 5) << err;
    // Read, not kept: the pages read are named as such, and the profile as not saved.
    EXPECT_NE(err.find("Страницы прочитаны"), std::string::npos) << err;
    EXPECT_NE(err.find("Профиль в папку " + (dir.Path() / "shop").string() + " не сохранён"), std::string::npos) << err;
    const std::vector<std::string> left = LeftBesideTheSimulator(dir.Path());
    EXPECT_TRUE(left.empty()) << left.front();
}

// Ways a backup is ended in the middle that once killed the program before it could clean up: a
// second Ctrl-C, and the reader of its messages going away (`2>&1 | head`). Each still ends the run
// as "Стоп" does and leaves no work folder beside the profile's name.
TEST(CliProfileEnds, ASecondInterruptOrAClosedPipeStillRemovesTheWorkFolder) {
    const DeviceModel model = DeviceModel::Neon;
    const struct {
        const char* what;
        bool closeReader;
        int interrupts;
    } cases[] = {
        {"two interrupts", false, 2},
        {"the reader gone", true, 0},
    };
    for (const auto& c : cases) {
        TempDir dir("cli-profile");
        SimProcess sim(PacedSimOptions(model, dir.Path() / "sim.state"));
        BackupUnderWay backup(sim, model, dir.Path() / "shop");
        std::string err = backup.err;
        if (c.closeReader) close(backup.errFd);
        for (int i = 0; i < c.interrupts; ++i) kill(backup.pid, SIGINT);
        if (!c.closeReader) {
            err += detail::ReadAll(backup.errFd, 30000);
            close(backup.errFd);
        }
        int status = 0;
        ASSERT_EQ(waitpid(backup.pid, &status, 0), backup.pid) << c.what;
        ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status) << "\n" << err;
        EXPECT_EQ(WEXITSTATUS(status), 5) << c.what << "\n" << err;
        const std::vector<std::string> left = LeftBesideTheSimulator(dir.Path());
        EXPECT_TRUE(left.empty()) << c.what << ": " << left.front();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, CliProfile,
                         ::testing::Values(DeviceModel::MP550T, DeviceModel::MP50Junior, DeviceModel::Neon,
                                           DeviceModel::MP5043, DeviceModel::NeonW),
                         [](const ::testing::TestParamInfo<DeviceModel>& model) {
                             return "Model" + std::to_string(static_cast<int>(model.param));
                         });

}  // namespace
}  // namespace orvanta::testing
