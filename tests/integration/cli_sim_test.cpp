// orvanta-cli against orvanta-sim over a pseudo-terminal: the whole path from the command line to
// the register's table and back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/processes.h"

namespace orvanta::testing {
namespace {

// A speed, and how the simulator hands its paced bytes over: one at a time, or in groups at the
// 1 ms frames of a USB serial adapter.
struct Line {
    const char* speed;
    bool usbFrames;
};

class CliAgainstSim : public ::testing::TestWithParam<Line> {};

TEST_P(CliAgainstSim, ProbeWriteAndReadBack) {
    const std::string speed = GetParam().speed;
    std::vector<std::string> options = {"--model", "Neon", "--number", "3", "--speed", speed};
    if (GetParam().usbFrames) options.insert(options.end(), {"--usb-frames", "1"});
    SimProcess sim(options);
    const std::vector<std::string> connection = {"--port", sim.Device(), "--speed", speed, "--number", "3"};
    auto with = [&](std::vector<std::string> words) {
        std::vector<std::string> args = connection;
        args.insert(args.end(), words.begin(), words.end());
        return RunCliProgram(args);
    };

    const RunResult probe = with({"--model", "Neon", "probe"});
    EXPECT_EQ(probe.status, 0) << probe.err;
    EXPECT_EQ(probe.out, "Neon подключена\n");

    const RunResult write = with({"write-record", "0", "7", "Хлеб белый;12.50;"});
    EXPECT_EQ(write.status, 0) << write.err;

    const RunResult read = with({"read-record", "0", "7"});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "0;7;Хлеб белый;12.50;\n");
}

INSTANTIATE_TEST_SUITE_P(Speeds, CliAgainstSim,
                         ::testing::Values(Line{"4800", false}, Line{"57700", false}, Line{"115200", true}));

// At 4800 bit/s a long record's frame takes longer on the wire than the 300 ms the host waits
// for a byte; the wait counts from when the frame has left the line, so the record goes through
// (a register paced at 4800 hears it no sooner than the wire carries it).
TEST(CliAgainstSlowLine, LongRecordAtTheSlowestSpeed) {
    SimProcess sim({"--model", "0", "--number", "1", "--speed", "4800"});
    std::string text;
    for (int i = 0; i < 170; ++i) text += "А";
    text += ";";
    const std::vector<std::string> connection = {"--port", sim.Device(), "--speed", "4800"};
    std::vector<std::string> write = connection;
    write.insert(write.end(), {"write-record", "5", "1", text});
    const RunResult written = RunCliProgram(write);
    ASSERT_EQ(written.status, 0) << written.err;
    std::vector<std::string> read = connection;
    read.insert(read.end(), {"read-record", "5", "1"});
    const RunResult readBack = RunCliProgram(read);
    EXPECT_EQ(readBack.status, 0) << readBack.err;
    EXPECT_EQ(readBack.out, "5;1;" + text + "\n");
}

TEST(CliAgainstSimFaults, ReportsWhatWentWrong) {
    SimProcess sim({"--model", "0", "--number", "1"});
    const std::string port = sim.Device();

    // The window's words first, then where the register was looked for.
    const RunResult wrongNumber = RunCliProgram({"--port", port, "--speed", "57700", "--number", "42", "probe"});
    EXPECT_EQ(wrongNumber.status, 2);
    EXPECT_EQ(wrongNumber.err, "Касса не обнаружена (порт " + port + ", скорость 57700, номер 42)\n");

    // A speed the link does not take is wrong usage, told before the port is opened.
    const RunResult badSpeed = RunCliProgram({"--port", port, "--speed", "57600", "probe"});
    EXPECT_EQ(badSpeed.status, 1);
    EXPECT_NE(badSpeed.err.find("--speed takes one of 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57700, "
                                "115200; not \"57600\""),
              std::string::npos)
        << badSpeed.err;

    const RunResult missing = RunCliProgram({"--port", "/dev/orvanta-no-such-port", "probe"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/dev/orvanta-no-such-port"), std::string::npos) << missing.err;

    const RunResult beyond = RunCliProgram({"--port", port, "read-record", "0", "10001"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_NE(beyond.err.find("-15"), std::string::npos) << beyond.err;
}

TEST(CliAgainstSimFaults, TraceRecordsTheConversation) {
    SimProcess sim({"--model", "0", "--number", "1"});
    const std::string trace = ::testing::TempDir() + "/orvanta-trace.txt";
    const RunResult read = RunCliProgram({"--port", sim.Device(), "--trace", trace, "read-record", "0", "1"});
    ASSERT_EQ(read.status, 0) << read.err;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    // The read request frame R0;1; goes out, and the acknowledgement 0x06 comes back.
    EXPECT_NE(text.str().find("0A 52 30 3B 31 3B 0D"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("< 06"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace orvanta::testing
