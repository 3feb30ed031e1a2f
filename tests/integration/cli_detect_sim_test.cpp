// orvanta-cli detect against simulated registers on pseudo-terminals.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/processes.h"

namespace orvanta::testing {
namespace {

// A register that hears only 57700 is found there, under its number, and nothing is said about
// the other speeds and numbers that did not answer.
TEST(CliDetect, FindsTheSpeedAndNumberOfARegisterThatHearsOneSpeedOnly) {
    SimProcess sim({"--model", "Neon", "--number", "42", "--only-speed", "57700"});
    const RunResult found = RunCliProgram({"detect", "--ports", sim.Device(), "--numbers", "41-43"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, sim.Device() + " 57700 42\n");
    EXPECT_EQ(found.err.find("Касса не найдена"), std::string::npos) << found.err;
}

TEST(CliDetect, AllFindsARegisterOnEachPortAndNoneIsAClearFailure) {
    SimProcess first({"--model", "0", "--number", "1"});
    SimProcess second({"--model", "0", "--number", "2"});
    const RunResult all = RunCliProgram({"detect", "--all", "--ports", first.Device() + "," + second.Device(),
                                         "--speeds", "4800,9600", "--numbers", "1,2"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, first.Device() + " 4800 1\n" + second.Device() + " 4800 2\n");

    SimProcess silent({"--model", "0", "--number", "1", "--silent"});
    const RunResult none = RunCliProgram(
        {"detect", "--ports", silent.Device() + ",/dev/orvanta-no-such-port", "--speeds", "4800", "--numbers", "1"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("Касса не найдена: ни один ЭККА не ответил (проверено 1 из 2 сочетаний порта, скорости и "
                            "номера).\nНе удалось открыть порт /dev/orvanta-no-such-port."),
              std::string::npos)
        << none.err;

    const RunResult usage = RunCliProgram({"detect", "--speeds", "57600"});
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.err.find("--speeds takes"), std::string::npos) << usage.err;
}

// --speed and --number given without --port are the candidate tried first on every port: the
// search starts with them, not with the usual number at the slowest speed.
TEST(CliDetect, ASpeedAndNumberGivenWithoutAPortAreTriedFirst) {
    SimProcess sim({"--model", "0", "--number", "7", "--only-speed", "57700"});
    const RunResult found = RunCliProgram({"--speed", "57700", "--number", "7", "detect", "--ports", sim.Device()});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, sim.Device() + " 57700 7\n");
    EXPECT_EQ(found.err.substr(0, found.err.find('\n')),
              "Поиск: " + sim.Device() + " 57700 (0/" + std::to_string(9 * 99) + ")")
        << found.err;
}

// The ports of a search as a user names them: a symbolic link and its device are one port, and a
// file that is no device is named once, not once per speed.
TEST(CliDetect, EachPortIsSearchedAndNamedOnce) {
    SimProcess sim({"--model", "0", "--number", "1"});
    const std::string link = ::testing::TempDir() + "/orvanta-detect-link";
    const std::string notes = ::testing::TempDir() + "/orvanta-detect-notes.txt";
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(sim.Device().c_str(), link.c_str()), 0);
    { std::ofstream(notes) << "not a port\n"; }

    const RunResult twice =
        RunCliProgram({"detect", "--all", "--ports", link + "," + sim.Device(), "--speeds", "4800", "--numbers", "1"});
    EXPECT_EQ(twice.status, 0) << twice.err;
    EXPECT_EQ(twice.out, link + " 4800 1\n");

    const RunResult file = RunCliProgram({"detect", "--ports", notes, "--numbers", "1"});
    EXPECT_EQ(file.status, 2) << file.err;
    std::size_t named = 0;
    for (std::size_t at = file.err.find("Порт " + notes); at != std::string::npos;
         at = file.err.find("Порт " + notes, at + 1)) {
        ++named;
    }
    EXPECT_EQ(named, 1u) << file.err;
    ::unlink(link.c_str());
    ::unlink(notes.c_str());
}

// Ctrl-C stops a long search cleanly: the search says so and the command ends with status 5.
TEST(CliDetect, InterruptStopsTheSearch) {
    SimProcess silent({"--model", "0", "--number", "1", "--silent"});
    int errPipe[2];
    ASSERT_EQ(pipe2(errPipe, O_CLOEXEC), 0);
    const pid_t pid = detail::Spawn({ORVANTA_CLI_PATH, "detect", "--ports", silent.Device()}, -1, errPipe[1]);
    close(errPipe[1]);
    // The first progress line shows the search is under way.
    std::string err;
    char c = 0;
    while (err.find('\n') == std::string::npos && read(errPipe[0], &c, 1) == 1) err.push_back(c);
    ASSERT_NE(err.find("Поиск: "), std::string::npos) << err;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGINT);
    err += detail::ReadAll(errPipe[0], 10000);
    close(errPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 5) << err;
    EXPECT_NE(err.find("Поиск остановлен, касса не найдена"), std::string::npos) << err;
}

}  // namespace
}  // namespace orvanta::testing
