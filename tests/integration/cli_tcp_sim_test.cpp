// orvanta-cli against orvanta-sim serving its line over raw TCP (--listen), as a register behind a
// serial device server: the runs that go through, each way a network port fails to open, and a
// connection the server closes under a run.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvanta/link.h"
#include "sim/record_store.h"
#include "support/processes.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

constexpr int kGoodsTable = 0;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> On(const std::string& port, const std::vector<std::string>& words) {
    std::vector<std::string> args = {"--port", port};
    args.insert(args.end(), words.begin(), words.end());
    return args;
}

// A connection to 127.0.0.1 at a port, held for the length of a test; or a socket bound to a free
// port and not listening, whose name nobody answers at.
class LocalSocket {
public:
    LocalSocket() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~LocalSocket() { Close(); }
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;

    // "tcp://127.0.0.1:PORT" of a free port no one listens on.
    std::string BindUnlistened() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        return "tcp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    bool Connect(const std::string& name) {
        const auto address = link::ParseTcpPortName(name);
        if (!address) return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(address->port));
        inet_pton(AF_INET, address->host.c_str(), &to.sin_addr);
        return connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST(CliOverTcp, ProbeWriteAPageAndReadItBack) {
    const TempDir dir("cli-tcp");
    SimProcess sim({"--model", "0", "--number", "1", "--listen", "127.0.0.1:0", "--speed", "115200"});
    const std::string port = sim.Device();
    ASSERT_TRUE(port.starts_with("tcp://127.0.0.1:")) << port;

    const RunResult probe = RunCliProgram(On(port, {"probe"}));
    EXPECT_EQ(probe.status, 0) << probe.err;
    EXPECT_EQ(probe.out, "Datecs MP-550T подключена\n");

    // Every run connects anew: the server lets the next client in once the last one has gone.
    std::string departments;
    for (int n = 1; n <= 20; ++n) departments += "Dept " + std::to_string(n) + ";\r\n";
    const std::string page = dir.File("departments.txt", departments);
    const RunResult write = RunCliProgram(On(port, {"write", "3", "--in", page}));
    EXPECT_EQ(write.status, 0) << write.err;
    const std::string back = (dir.Path() / "back.txt").string();
    const RunResult read = RunCliProgram(On(port, {"read", "3", "--out", back}));
    EXPECT_EQ(read.status, 0) << read.err;
    std::ifstream in(back, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), departments);
}

TEST(CliOverTcp, ASecondClientIsSentAwayUntilTheFirstLeaves) {
    SimProcess sim({"--model", "0", "--number", "1", "--listen", "127.0.0.1:0"});
    LocalSocket first;
    ASSERT_TRUE(first.Connect(sim.Device()));
    const RunResult busy = RunCliProgram(On(sim.Device(), {"probe"}));
    EXPECT_EQ(busy.status, 2) << busy.err;
    first.Close();
    const RunResult probe = RunCliProgram(On(sim.Device(), {"probe"}));
    EXPECT_EQ(probe.status, 0) << probe.err;
}

// A port name that is not tcp://HOST:PORT: the port is not opened, and the user is shown the form.
TEST(CliOverTcp, AMalformedAddressShowsTheForm) {
    for (const std::string name :
         {"tcp://", "tcp://127.0.0.1", "tcp://127.0.0.1:", "tcp://127.0.0.1:0", "tcp://127.0.0.1:65536",
          "tcp://::1:4001", "tcp://kassa:port", "tcp://kassa:4001/"}) {
        const RunResult run = RunCliProgram(On(name, {"probe"}));
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.err.starts_with("Ошибка подключения: Не удалось открыть порт " + name + ".\nАдрес порта " +
                                        name + ": ожидается tcp://УЗЕЛ:ПОРТ"))
            << run.err;
    }
}

struct OpenFailureCase {
    const char* situation;
    std::string port;
    std::string advice;  // the start of the line that says what to do
};

TEST(CliOverTcp, AServerThatCannotBeReachedIsNamedWithWhatToDo) {
    LocalSocket nobody;
    const std::string unlistened = nobody.BindUnlistened();
    const std::string server = unlistened.substr(link::kTcpScheme.size());
    const std::vector<OpenFailureCase> cases = {
        {"nobody listens", unlistened, server + " отклонил соединение: на этом порту никто не принимает подключения."},
        {"unknown host", "tcp://no-such-host.invalid:1", "Узел no-such-host.invalid не найден."},
    };
    for (const OpenFailureCase& c : cases) {
        const RunResult run = RunCliProgram(On(c.port, {"probe"}));
        EXPECT_EQ(run.status, 2) << c.situation;
        EXPECT_TRUE(run.err.starts_with("Ошибка подключения: Не удалось открыть порт " + c.port + ".\n"))
            << c.situation << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, "\n" + c.advice)) << c.situation << ": " << run.err;
    }
}

// The server closes the connection at the fourth request frame of a goods read: the run ends with
// a failure of the link and says the connection was broken, not that a cable was pulled.
TEST(CliOverTcp, AConnectionClosedUnderARunEndsItAsALostPort) {
    const TempDir dir("cli-tcp-closed");
    std::string state;
    for (int n = 1; n <= 6; ++n) {
        state +=
            sim::StateLine(kGoodsTable, n, std::to_string(n) + ";Item " + std::to_string(n) + ";1.00;1;1;1;1;1;0;1;") +
            "\n";
    }
    const std::string statePath = dir.File("state.txt", state);
    SimProcess sim(
        {"--model", "0", "--number", "1", "--state", statePath, "--listen", "127.0.0.1:0", "--close-after", "3"});
    const std::string out = (dir.Path() / "back.art").string();
    const RunResult read = RunCliProgram(On(sim.Device(), {"read", "0", "--interval", "1", "6", "1", "--out", out}));
    EXPECT_EQ(read.status, 2) << read.err;
    const std::string server = sim.Device().substr(link::kTcpScheme.size());
    EXPECT_TRUE(Contains(read.err, "\nСоединение с " + server + " разорвано")) << read.err;
    EXPECT_FALSE(Contains(read.err, "отключился")) << read.err;
}

}  // namespace
}  // namespace orvanta::testing
