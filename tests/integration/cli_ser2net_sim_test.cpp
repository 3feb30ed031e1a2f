// orvanta-cli through ser2net, a serial device server, in front of orvanta-sim on a
// pseudo-terminal: the same runs over its RFC 2217 accepter (rfc2217://) and its raw one (tcp://),
// the speed set over RFC 2217 reaching the line, a search over a network port, and a raw accepter
// named as rfc2217://. Skipped where ser2net is not installed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/processes.h"
#include "support/ser2net_process.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CliOverSer2net : public ::testing::Test {
protected:
    void SetUp() override {
        if (Ser2netPath().empty()) GTEST_SKIP() << "ser2net is not installed";
    }
};

TEST_F(CliOverSer2net, ProbeWriteAPageAndReadItBackThroughBothAccepters) {
    const TempDir dir("cli-ser2net");
    SimProcess sim({"--model", "0", "--number", "1"});
    const Ser2net server(dir, sim.Device(), "115200n82");
    std::string departments;
    for (int n = 1; n <= 20; ++n) departments += "Dept " + std::to_string(n) + ";\r\n";
    const std::string page = dir.File("departments.txt", departments);

    for (const std::string& port : {server.Rfc2217(), server.Raw()}) {
        const RunResult probe = RunCliProgram({"--port", port, "--speed", "115200", "probe"});
        EXPECT_EQ(probe.status, 0) << port << ": " << probe.err;
        EXPECT_EQ(probe.out, "Datecs MP-550T подключена\n") << port;
        const RunResult write = RunCliProgram({"--port", port, "--speed", "115200", "write", "3", "--in", page});
        EXPECT_EQ(write.status, 0) << port << ": " << write.err;
        const std::string back = (dir.Path() / "back.txt").string();
        const RunResult read = RunCliProgram({"--port", port, "--speed", "115200", "read", "3", "--out", back});
        EXPECT_EQ(read.status, 0) << port << ": " << read.err;
        EXPECT_EQ(ReadFile(back), departments) << port;
    }
}

// The register hears only 19200 bit/s and the server's line is set up at 115200: only an
// rfc2217:// port at 19200 reaches it, since only its SET-BAUDRATE changes the line.
struct SpeedCase {
    const char* situation;
    bool rfc2217;
    const char* speed;
    int status;
    const char* said;  // part of what is printed
};

TEST_F(CliOverSer2net, TheSpeedSetOverRfc2217ReachesTheLine) {
    const TempDir dir("cli-ser2net-speed");
    SimProcess sim({"--model", "0", "--number", "1", "--only-speed", "19200"});
    const Ser2net server(dir, sim.Device(), "115200n82");
    const std::vector<SpeedCase> cases = {
        {"rfc2217 at the register's speed", true, "19200", 0, "Datecs MP-550T подключена"},
        {"rfc2217 at the line's first speed", true, "115200", 2, "Касса не обнаружена"},
        {"raw at the register's speed", false, "19200", 2, "Касса не обнаружена"},
    };
    for (const SpeedCase& c : cases) {
        const std::string port = c.rfc2217 ? server.Rfc2217() : server.Raw();
        const RunResult probe = RunCliProgram({"--port", port, "--speed", c.speed, "probe"});
        EXPECT_EQ(probe.status, c.status) << c.situation << ": " << probe.err;
        EXPECT_TRUE(Contains(probe.out + probe.err, c.said)) << c.situation << ": " << probe.out << probe.err;
    }

    // ser2net confirms the speed and the frame of a pseudo-terminal but not its modem lines: the
    // trace notes those, and the port is used all the same.
    const std::string trace = (dir.Path() / "wire.txt").string();
    const RunResult traced = RunCliProgram({"--port", server.Rfc2217(), "--speed", "19200", "--trace", trace, "probe"});
    EXPECT_EQ(traced.status, 0) << traced.err;
    const std::string wire = ReadFile(trace);
    EXPECT_TRUE(Contains(wire, "SET-CONTROL DTR ON, SET-CONTROL RTS OFF, порт используется как есть")) << wire;
    EXPECT_FALSE(Contains(wire, "SET-BAUDRATE")) << wire;

    // A search takes the network port as given and tries its speeds on it.
    const RunResult detect =
        RunCliProgram({"detect", "--ports", server.Rfc2217(), "--speeds", "115200,19200", "--numbers", "1"});
    EXPECT_EQ(detect.status, 0) << detect.err;
    EXPECT_EQ(detect.out, server.Rfc2217() + " 19200 1\n") << detect.err;
}

TEST_F(CliOverSer2net, ARawAccepterNamedAsRfc2217IsRefusedWithTheRawForm) {
    const TempDir dir("cli-ser2net-raw");
    SimProcess sim({"--model", "0", "--number", "1"});
    const Ser2net server(dir, sim.Device(), "115200n82");
    const std::string hostPort = server.Raw().substr(std::string("tcp://").size());
    const RunResult probe = RunCliProgram({"--port", "rfc2217://" + hostPort, "--speed", "115200", "probe"});
    EXPECT_EQ(probe.status, 2) << probe.err;
    EXPECT_EQ(probe.err, "Ошибка подключения: Не удалось открыть порт rfc2217://" + hostPort + ".\n" + hostPort +
                             " не поддерживает RFC 2217: сервер портов не согласился управлять линией. Если он "
                             "передаёт байты линии как есть, укажите порт tcp://" +
                             hostPort + ".\n");
}

}  // namespace
}  // namespace orvanta::testing
