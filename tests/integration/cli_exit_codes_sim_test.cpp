// The exit statuses of orvanta-cli as its help lists them, command by command: each row is one
// command in one situation, run as a script would run it against orvanta-sim, and the status it
// must end with. Stopping a run with Ctrl-C (5) is shown by CliDetect.InterruptStopsTheSearch and
// the fault tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orvanta/tables.h"
#include "support/processes.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// The rows name this page by its number, "3", so those literals and this constant must keep
// meaning the same page.
constexpr tables::Page kDepartments = tables::Page::Departments;

// Rows are not independent: they share the simulators and the files of one test, so a row may rely
// on what an earlier one left behind.
struct Row {
    const char* situation;
    // The whole command line after the program name, connection options included; rows that need
    // no register, such as frame, leave them out.
    std::vector<std::string> args;
    // As the rows use them: 1 is a bad command line, 2 a port or register that fails, 3 a file or
    // folder, 4 data refused, 6 a read with skipped records, 7 differences found.
    int status;
};

TEST(CliExitCodes, EachCommandEndsWithTheStatusTheHelpNames) {
    // Declared before the simulators, so it is destroyed after them and the state file's folder
    // outlasts the register using it.
    const TempDir dir("cli-exit-codes");
    SimProcess sim({"--model", "0", "--number", "1", "--state", (dir.Path() / "state.txt").string()});
    SimProcess silent({"--model", "0", "--number", "1", "--silent"});
    const std::vector<std::string> at = {"--port", sim.Device()};
    const std::vector<std::string> atSilent = {"--port", silent.Device()};
    // Takes the connection by value, so appending the words leaves the shared list unchanged.
    // Options placed before the command work too: {"--speed", "57600", "probe"} becomes --port,
    // device, --speed, 57600, probe.
    const auto on = [](std::vector<std::string> connection, const std::vector<std::string>& words) {
        connection.insert(connection.end(), words.begin(), words.end());
        return connection;
    };
    std::string goodsLines;
    // Twenty lines, as many as the operators page has on this model, but with ten fields each
    // where that page has three. That makes it a file of another page for "write 1".
    for (int row = 1; row <= 20; ++row) goodsLines += std::to_string(row) + ";a;1.00;1;1;1;1;1;0;1;\r\n";
    const std::string goods = dir.File("goods.art", goodsLines);
    // Never created. With a foreign option on the command line the status is still 1, not the 3 of
    // an unreadable file.
    const std::string missing = (dir.Path() / "missing.opl").string();
    // The backup row creates this folder and both diff rows read it. Backups expected to fail add
    // a suffix, "-2" or "-skipped", so they cannot disturb it.
    const std::string profile = (dir.Path() / "profile").string();
    // Page and table numbers differ: page 3 is kept in table 10 here, and both write-record and
    // --error-record take the table.
    const std::string departments =
        std::to_string(tables::FindPageTable(kDepartments, tables::DeviceModel::MP550T)->table);
    // A register that refuses record 3 of the departments table.
    SimProcess refusing({"--model", "0", "--number", "1", "--error-record", departments + ":3"});
    const std::vector<std::string> atRefusing = {"--port", refusing.Device()};

    // In order: the backup made early is what diff compares with after the register changed.
    const std::vector<Row> rows = {
        {"probe: the register answers", on(at, {"probe"}), 0},
        {"read: a page to standard output", on(at, {"read", "2"}), 0},
        {"backup: one page", on(at, {"backup", profile, "--pages", "3"}), 0},
        {"diff: register and profile alike", on(at, {"diff", profile, "--pages", "3"}), 0},
        {"frame: no register needed", {"frame", "R1;1;"}, 0},

        {"unknown command", {"dance"}, 1},
        {"read: no such page", on(at, {"read", "24"}), 1},
        {"probe: a speed the link does not take", on(at, {"--speed", "57600", "probe"}), 1},
        {"detect: a bad number list", {"detect", "--ports", sim.Device(), "--numbers", "0-5"}, 1},
        {"backup: a bad page range", on(at, {"backup", profile + "-2", "--pages", "3-1"}), 1},
        {"write: an option of another command", on(at, {"write", "2", "--in", missing, "--out", "x"}), 1},

        {"probe: no such port", {"--port", "/dev/orvanta-no-such-port", "probe"}, 2},
        {"probe: no register answers", on(atSilent, {"probe"}), 2},
        {"read: no register answers", on(atSilent, {"read", "2"}), 2},
        {"read: a record refused, --on-error stop", on(atRefusing, {"read", "3"}), 2},
        {"backup: a record skipped leaves no whole profile",
         on(atRefusing, {"--on-error", "skip", "backup", profile + "-skipped", "--pages", "3"}), 2},
        {"read: a record skipped, the rest read", on(atRefusing, {"--on-error", "skip", "read", "3"}), 6},
        {"detect: no register answers",
         {"detect", "--ports", silent.Device(), "--speeds", "4800", "--numbers", "1"},
         2},

        {"write: the file cannot be read", on(at, {"write", "2", "--in", missing}), 3},
        {"write: a file of another page", on(at, {"write", "1", "--in", goods}), 3},
        {"read: the file cannot be written", on(at, {"read", "2", "--out", (dir.Path() / "no/such.opl").string()}), 3},
        {"restore: no profile there", on(at, {"restore", (dir.Path() / "nothing").string()}), 3},
        {"backup: the folder is not empty", on(at, {"backup", dir.Path().string(), "--pages", "3"}), 3},

        {"write: an interval out of order", on(at, {"write", "0", "--in", goods, "--interval", "5", "3", "1"}), 4},
        {"clear: a password that is no password", on(at, {"clear", "1", "--password", "12ab"}), 4},
        {"write-record: longer than one request", on(at, {"write-record", "1", "1", std::string(200, 'A')}), 4},

        {"write-record: a department renamed", on(at, {"write-record", departments, "1", "Renamed;"}), 0},
        {"diff: the register and the profile differ", on(at, {"diff", profile, "--pages", "3"}), 7},
    };
    // EXPECT lets the remaining rows run after a mismatch, so one failed backup also shows up as
    // failed diff rows; look at the first failure first.
    for (const Row& row : rows) {
        const RunResult run = RunCliProgram(row.args);
        EXPECT_EQ(run.status, row.status) << row.situation << "\n" << run.err;
    }
}

}  // namespace
}  // namespace orvanta::testing
