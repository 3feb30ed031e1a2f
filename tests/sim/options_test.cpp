// The command line of orvanta-sim.
#include <gtest/gtest.h>

#include "sim/options.h"

namespace orvanta::sim {
namespace {

// Both spellings of an option with a value are mixed here, "--number=42" in one word and "--model
// neon-w" in two, next to switches such as --silent that take none.
TEST(Options, TakesEveryOption) {
    const ParsedOptions parsed = ParseOptions({"--model",
                                               "neon-w",
                                               "--number=42",
                                               "--link",
                                               "/tmp/ecr",
                                               "--state",
                                               "s.txt",
                                               "--speed",
                                               "57700",
                                               "--silent",
                                               "--silent-after",
                                               "0",
                                               "--refuse-requests",
                                               "--answer-e",
                                               "--error-record",
                                               "0:5",
                                               "--error-record=136:200",
                                               "--corrupt-every",
                                               "3",
                                               "--ff-inside",
                                               "--delay",
                                               "250",
                                               "--byte-delay",
                                               "5",
                                               "--usb-frames",
                                               "1",
                                               "--close-after",
                                               "7",
                                               "--only-speed=57700"});
    // ASSERT rather than EXPECT, since o and f below refer into parsed.options; a refused line
    // ends the test here and prints the parser's error.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& o = *parsed.options;
    // The model may be given by name in any letter case: "neon-w" becomes number 4.
    EXPECT_EQ(o.config.model, 4);
    EXPECT_EQ(o.config.number, 42);
    EXPECT_EQ(o.linkPath, "/tmp/ecr");
    EXPECT_EQ(o.statePath, "s.txt");
    EXPECT_EQ(o.speed, 57700);
    EXPECT_EQ(o.delayMs, 250);
    EXPECT_EQ(o.byteDelayMs, 5);
    EXPECT_EQ(o.frameMs, 1);
    EXPECT_EQ(o.onlySpeed, 57700);
    const Faults& f = o.config.faults;
    EXPECT_EQ(f.closeAfter, 7);
    EXPECT_TRUE(f.silent && f.refuseRequests && f.answerE && f.ffInside);
    // 0 is a real setting here, so it must stay distinct from -1, the value when the option is
    // left out.
    EXPECT_EQ(f.silentAfter, 0);
    EXPECT_EQ(f.corruptEvery, 3);
    // --error-record may be repeated and each use adds a pair: "0:5" gives {0, 5}, and "136:200"
    // joins it rather than replacing it.
    EXPECT_EQ(f.errorRecords, (std::set<std::pair<int, int>>{{0, 5}, {136, 200}}));

    // Left out, every fault is off.
    const ParsedOptions plain = ParseOptions({"--number", "1", "--model", "Datecs MP-50.43"});
    ASSERT_TRUE(plain.options) << plain.error;
    const Faults& none = plain.options->config.faults;
    EXPECT_FALSE(none.silent || none.refuseRequests || none.answerE || none.ffInside);
    // "Off" differs by field: silentAfter needs -1 because 0 can be asked for, while corruptEvery
    // can use 0 because --corrupt-every 0 is refused.
    EXPECT_EQ(none.silentAfter, -1);
    EXPECT_EQ(none.corruptEvery, 0);
    // 0 stands for a speed not given; the command line cannot produce it, as --speed 0 is refused.
    EXPECT_EQ(plain.options->speed, 0);
    EXPECT_EQ(plain.options->delayMs, 0);
    EXPECT_EQ(plain.options->onlySpeed, 0);
    EXPECT_EQ(plain.options->usbLatencyMs, 0);

    // The other kind of adapter, which cannot go with --usb-frames.
    const ParsedOptions adapter =
        ParseOptions({"--model", "0", "--number", "1", "--speed", "115200", "--usb-latency", "16"});
    ASSERT_TRUE(adapter.options) << adapter.error;
    EXPECT_EQ(adapter.options->usbLatencyMs, 16);
    // The two adapters have separate fields, and choosing one leaves the other at 0.
    EXPECT_EQ(adapter.options->frameMs, 0);
}

// Each case adds its words to a line that is valid by itself, so the refusal comes from the added
// words. Where --number or --model is repeated, a good first value must not hide the bad second
// one.
TEST(Options, RefusesBadCommandLines) {
    const std::vector<std::string> base = {"--model", "0", "--number", "1"};
    // Among the cases, "--silent=1" gives a value to a switch, and "::1:4001" has an IPv6 host
    // without the brackets that set its own colons apart from the one before the port.
    const std::vector<std::vector<std::string>> extras = {
        {"--number", "0"},
        {"--number", "100"},
        {"--number", "x"},
        {"--model", "5"},
        {"--model", "Neon X"},
        {"--speed", "0"},
        {"--delay", "-1"},
        {"--silent-after", "-1"},
        {"--corrupt-every", "0"},
        {"--error-record", "5"},
        {"--error-record", "a:1"},
        {"--error-record", "1:"},
        {"--silent=1"},
        {"--link", ""},
        {"--unknown"},
        {"extra"},
        {"--delay"},
        {"--usb-frames", "0"},
        {"--close-after", "-1"},
        {"--only-speed", "0"},
        {"--only-speed", "4000001"},
        {"--only-speed", "fast"},
        {"--usb-latency", "0"},
        {"--usb-latency", "256"},
        // Two kinds of adapter at once.
        {"--usb-latency", "1", "--usb-frames", "1"},
        // Not HOST:PORT, and the options that need a terminal with a network port.
        {"--listen", "127.0.0.1"},
        {"--listen", ":4001"},
        {"--listen", "127.0.0.1:65536"},
        {"--listen", "127.0.0.1:-1"},
        {"--listen", "127.0.0.1:port"},
        {"--listen", "::1:4001"},
        {"--listen", "[]:4001"},
        {"--listen", "[::1]4001"},
        {"--listen", "127.0.0.1:0", "--link", "/tmp/kassa"},
        {"--listen", "127.0.0.1:0", "--only-speed", "9600"},
    };
    for (const auto& extra : extras) {
        std::vector<std::string> args = base;
        // The added words must go last: a lone "--delay" is a missing value only when no word
        // follows it.
        args.insert(args.end(), extra.begin(), extra.end());
        const ParsedOptions parsed = ParseOptions(args);
        EXPECT_FALSE(parsed.options) << extra.front();
        // A refusal has two parts, empty options and a message to show the user.
        EXPECT_FALSE(parsed.error.empty()) << extra.front();
    }
    // The model and the number are both required, so either one alone is refused.
    EXPECT_FALSE(ParseOptions({"--model", "0"}).options);
    EXPECT_FALSE(ParseOptions({"--number", "1"}).options);
    // Help needs nothing else.
    const ParsedOptions help = ParseOptions({"--help"});
    // Help counts as a successful parse although no model or number was given, so a caller has to
    // look at help before it uses config.
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->help);
}

TEST(Options, ListenTakesAHostAndAPort) {
    struct Case {
        const char* value;
        const char* host;
        int port;
    };
    // The brackets are dropped from the host: "[::1]:65535" gives "::1" and 65535, the highest
    // port there is. Port 0 is accepted too.
    for (const Case& c : {Case{"127.0.0.1:0", "127.0.0.1", 0}, Case{"localhost:4001", "localhost", 4001},
                          Case{"[::1]:65535", "::1", 65535}}) {
        const ParsedOptions parsed = ParseOptions({"--model", "0", "--number", "1", "--listen", c.value, "--silent"});
        ASSERT_TRUE(parsed.options) << c.value << ": " << parsed.error;
        // listen can be empty even when the parse succeeds, so it is checked before host and port
        // are read through it.
        ASSERT_TRUE(parsed.options->listen) << c.value;
        EXPECT_EQ(parsed.options->listen->host, c.host);
        EXPECT_EQ(parsed.options->listen->port, c.port);
        // The switch after the address is still seen, so --listen takes exactly one word, and a
        // fault can be combined with it.
        EXPECT_TRUE(parsed.options->config.faults.silent);
    }
    // Without --listen the field is empty, which keeps "not asked for" apart from a request for
    // port 0.
    EXPECT_FALSE(ParseOptions({"--model", "0", "--number", "1"}).options->listen);
}

}  // namespace
}  // namespace orvanta::sim
