// orvanta-sim as a program: its pseudo-terminal, symlink, state file, pacing and exit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "link/frame.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "sim/pty.h"
#include "sim/register.h"
#include "support/processes.h"

namespace orvanta::sim {
namespace {

using namespace std::chrono_literals;
using orvanta::testing::SimProcess;

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs orvanta-sim to its end; one that is still running after ten seconds is killed (a hang
// guard) and reported with status -1.
Run RunSim(const std::vector<std::string>& args) {
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    std::vector<std::string> argv = {ORVANTA_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = orvanta::testing::detail::Spawn(argv, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    Run run;
    int status = 0;
    pid_t done = 0;
    for (int waited = 0; waited < 1000 && done == 0; ++waited) {
        done = ::waitpid(pid, &status, WNOHANG);
        if (done == 0) std::this_thread::sleep_for(10ms);
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = orvanta::testing::detail::ReadAll(out[0], 100);
    run.err = orvanta::testing::detail::ReadAll(err[0], 100);
    ::close(out[0]);
    ::close(err[0]);
    return run;
}

TEST(Pacer, KeepsTheWireRateFromTheStartOfEachReply) {
    Pacer pacer(4800);
    const Pacer::Clock::time_point start{10s};
    pacer.BeginReply(start);
    std::vector<Pacer::Clock::time_point> times;
    for (int i = 0; i < 481; ++i) times.push_back(pacer.Next());
    EXPECT_EQ(times[0], start);
    // 11 bits a byte at 4800 bits a second: 480 bytes take exactly 1.1 s, with no rounding
    // carried from byte to byte.
    EXPECT_EQ(times[1] - start, 2291666ns);
    EXPECT_EQ(times[480] - start, 1100ms);
    // The line is free once the last byte counted has left it: the time a received byte is taken.
    EXPECT_EQ(pacer.LineFree() - start, 1100ms + 2291666ns);
    // A reply that starts while the line is still busy waits for the last byte to leave.
    pacer.BeginReply(start + 1s);
    EXPECT_EQ(pacer.Next(), start + 1100ms + 2291666ns);
    // One that starts later starts at once.
    pacer.BeginReply(start + 5s);
    EXPECT_EQ(pacer.Next(), start + 5s);
}

// A client of the device side, in raw mode as a serial port would be.
class Client {
public:
    explicit Client(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
        if (fd_ < 0) return;
        termios mode{};
        ::tcgetattr(fd_, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(fd_, TCSANOW, &mode);
    }
    ~Client() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }
    void Send(const std::string& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    // Reads exactly count bytes; fewer when nothing comes for limitMs (a hang guard).
    std::string Receive(std::size_t count, int limitMs = 5000) {
        std::string bytes;
        while (bytes.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, limitMs) <= 0) break;
            char buffer[256];
            const ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

private:
    int fd_;
};

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/orvanta-sim-" + std::to_string(::getpid()) + "-" + name;
}

TEST(Program, AnswersOnItsTerminalAcrossClients) {
    const std::string linkPath = TempPath("link");
    const std::string statePath = TempPath("state");
    std::remove(statePath.c_str());
    const std::string status = link::BuildFrame(kStatusText);
    {
        SimProcess sim({"--model", "Neon", "--number", "5", "--link", linkPath, "--state", statePath});
        EXPECT_EQ(sim.Device().rfind("/dev/pts/", 0), 0u) << sim.Device();
        {
            Client client(sim.Device());
            ASSERT_TRUE(client.IsOpen());
            client.Send(link::AttentionCall("05"));
            EXPECT_EQ(client.Receive(status.size()), status);
            client.Send(link::HostAcknowledgement() + link::Preamble() +
                        link::BuildFrame("W3;2;1;\xC8\xE2\xE0\xED;0;"));
            const std::string answer = "\x06" + link::BuildFrame(kWriteDoneText);
            EXPECT_EQ(client.Receive(answer.size()), answer);
            client.Send(link::HostAcknowledgement() + link::WriteRelease());
        }
        // A second client, through the link, after the first has gone.
        Client client(linkPath);
        ASSERT_TRUE(client.IsOpen());
        client.Send(link::AttentionCall("05") + link::HostAcknowledgement() + link::Preamble() +
                    link::BuildFrame("R3;2;"));
        const std::string expected = status + "\x06" + link::BuildFrame("3;2;1;\xC8\xE2\xE0\xED;0;");
        EXPECT_EQ(client.Receive(expected.size()), expected);
    }
    // Stopped by SIGTERM: the link is gone and the write is in the state file.
    EXPECT_NE(::access(linkPath.c_str(), F_OK), 0);
    std::ifstream in(statePath);
    std::stringstream state;
    state << in.rdbuf();
    EXPECT_NE(state.str().find("\n3;2;313BC8E2E0ED3B303B\n"), std::string::npos) << state.str();
    std::remove(statePath.c_str());
}

TEST(Program, RefusesBadStarts) {
    const auto usage = RunSim({"--model", "0", "--number", "100"});
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.err.find("--number"), std::string::npos) << usage.err;
    EXPECT_EQ(usage.out, "");

    // A regular file in the link's place is not replaced.
    const std::string occupied = TempPath("occupied");
    std::ofstream(occupied) << "keep";
    const auto link = RunSim({"--model", "0", "--number", "1", "--link", occupied});
    EXPECT_EQ(link.status, 1);
    EXPECT_NE(link.err.find(occupied), std::string::npos) << link.err;
    std::ifstream kept(occupied);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    std::remove(occupied.c_str());

    const auto help = RunSim({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--silent-after", "--refuse-requests", "--answer-e", "--error-record", "--corrupt-every", "--ff-inside",
          "--delay", "--byte-delay", "--speed", "--state", "--link", "--only-speed"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

// Through the adapter of --usb-latency a reply longer than a USB packet arrives whole and in order,
// paced or not.
TEST(Program, RepliesPassTheUsbAdapterWhole) {
    const std::string text = "0;9;" + std::string(150, 'x') + ";";
    for (const std::vector<std::string>& line : {std::vector<std::string>{"--speed", "115200", "--usb-latency", "1"},
                                                 std::vector<std::string>{"--usb-latency", "3"}}) {
        std::vector<std::string> options = {"--model", "0", "--number", "5"};
        options.insert(options.end(), line.begin(), line.end());
        SimProcess sim(options);
        Client client(sim.Device());
        ASSERT_TRUE(client.IsOpen());
        client.Send(link::AttentionCall("05") + link::HostAcknowledgement() + link::Preamble() +
                    link::BuildFrame("W" + text));
        const std::string written = link::BuildFrame(kStatusText) + "\x06" + link::BuildFrame(kWriteDoneText);
        EXPECT_EQ(client.Receive(written.size()), written) << line.back();
        client.Send(link::HostAcknowledgement() + link::WriteRelease() + link::AttentionCall("05") +
                    link::HostAcknowledgement() + link::Preamble() + link::BuildFrame("R0;9;"));
        const std::string read = link::BuildFrame(kStatusText) + "\x06" + link::BuildFrame(text);
        EXPECT_EQ(client.Receive(read.size()), read) << line.back();
    }
}

// With --only-speed the register hears a client only while its line is at that speed. Each case
// reopens the device in the same simulator, so the speed is read afresh for every call; the
// non-standard 57700 and 14400 are set through the arbitrary-rate interface, 9600 and 115200 are
// standard ones.
TEST(Program, HearsOnlyTheSpeedItWasToldTo) {
    struct Case {
        int listen;
        std::vector<std::pair<int, bool>> opens;  // speed, answered
    };
    const std::vector<Case> cases = {
        {57700, {{57700, true}, {115200, false}, {56000, false}, {57700, true}}},
        {14400, {{9600, false}, {14400, true}, {19200, false}}},
        {9600, {{4800, false}, {9600, true}, {14400, false}, {9600, true}}},
    };
    const std::string status = link::BuildFrame(kStatusText);
    for (const Case& c : cases) {
        SimProcess sim({"--model", "0", "--number", "5", "--only-speed", std::to_string(c.listen)});
        for (const auto& [speed, answered] : c.opens) {
            link::OpenedPort opened = link::OpenPosixPort(sim.Device(), speed);
            ASSERT_NE(opened.port, nullptr) << opened.message;
            opened.port->Write(link::AttentionCall("05"));
            opened.port->Drain();
            std::string got;
            std::uint8_t byte = 0;
            while (got.size() < status.size() && opened.port->ReadByte(byte)) got.push_back(static_cast<char>(byte));
            EXPECT_EQ(got, answered ? status : "") << "listening at " << c.listen << ", sent at " << speed;
            opened.port->Close();
        }
    }
}

}  // namespace
}  // namespace orvanta::sim
