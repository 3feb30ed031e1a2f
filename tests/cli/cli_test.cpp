#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"

namespace orvanta::cli {
namespace {

struct CliCase {
    std::vector<std::string> args;
    int status;
    std::string out;  // expected standard output, or empty
    std::string err;  // a part of the expected error output, or empty
};

TEST(Cli, CommandsWithoutARegister) {
    const CliCase cases[] = {
        {{"frame", "R1;1;"}, kExitDone, "0A 52 31 3B 31 3B 0D E7 85\n", ""},
        {{"frame", ""}, kExitDone, "0A 0D 80 09\n", ""},
        {{"frame", "W5;1;Ёлка"}, kExitDone, "", ""},
        {{"frame", "W5;1;€€"}, kExitDone, "", ""},  // the euro sign has a Windows-1251 byte
        {{"frame", "W5;1;✓"}, kExitBadData, "", "✓"},
        {{}, kExitUsage, "", "no command"},
        {{"dance"}, kExitUsage, "", "unknown command"},
        {{"frame"}, kExitUsage, "", "usage: orvanta-cli frame TEXT"},
        {{"--speed", "fast", "probe"}, kExitUsage, "", "--speed"},
        {{"--number", "100", "probe"}, kExitUsage, "", "--number"},
        {{"--model", "Neon-X", "probe"}, kExitUsage, "", "unknown model"},
        {{"--on-error", "ignore", "probe"}, kExitUsage, "", "--on-error"},
        {{"--port"}, kExitUsage, "", "--port needs a value"},
        {{"read-record", "1", "x"}, kExitUsage, "", "RECORD"},
        // A speed the link does not take is refused before any port is opened, naming those it takes.
        {{"--port", "/dev/orvanta-no-such-port", "--speed", "57600", "probe"},
         kExitUsage,
         "",
         "--speed takes one of 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57700, 115200; not \"57600\""},
        {{"--speed", "0", "detect", "--ports", "x"}, kExitUsage, "", "not \"0\""},
        // The lists quote what was given.
        {{"detect", "--ports", "a,,b"}, kExitUsage, "", "not \"a,,b\""},
        {{"detect", "--speeds", "4800,57600"}, kExitUsage, "", "; not \"4800,57600\""},
        {{"detect", "--numbers", "0-5"}, kExitUsage, "", "; not \"0-5\""},
        {{"backup", "dir", "--pages", "3-1"}, kExitUsage, "", "--pages: \"3-1\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(c.args, out, err);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(status, c.status) << shown << err.str();
        if (!c.out.empty()) {
            EXPECT_EQ(out.str(), c.out) << shown;
        }
        if (!c.err.empty()) {
            EXPECT_NE(err.str().find(c.err), std::string::npos) << shown << err.str();
        }
    }
}

// With no port named and none present, detect says so in the programs' language: there is no
// register to be found, which is no usage error.
TEST(Cli, DetectWithNoPortAtAllSaysSo) {
    CliServices services;
    services.describePorts = [] { return std::vector<link::PortDescription>{}; };
    services.opener = [](const std::string&, int) -> link::OpenedPort {
        ADD_FAILURE() << "no port may be opened";
        return {};
    };
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"--number", "7", "detect"}, out, err, services), kExitLink);
    EXPECT_EQ(err.str(), "Последовательные порты не найдены: подключите кассу или укажите порт в --ports\n");
    EXPECT_EQ(out.str(), "");
}

TEST(Cli, OverlongRecordIsRefusedBeforeTheLinkOpens) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        RunCli({"--port", "/dev/orvanta-no-such-port", "write-record", "1", "1", std::string(200, 'A')}, out, err),
        kExitBadData);
    EXPECT_NE(err.str().find("196"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace orvanta::cli
