// The register list as `orvanta-cli fleet` reads it: good lists give their registers, bad ones are
// refused at their first bad line, by its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/fleet.h"

namespace orvanta::fleet {
namespace {

// Googletest appends this to the test's name, so within one suite the names must be unique and
// hold only letters, digits and underscores. It takes any row type that has a `name` member.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

struct GoodList {
    const char* name;
    std::string text;
    // In list order. A row that leaves out the fourth member of a Target, the model name, gets its
    // default.
    std::vector<Target> targets;
};

class GoodLists : public ::testing::TestWithParam<GoodList> {};

TEST_P(GoodLists, GiveTheirRegistersInOrder) {
    const FleetList list = ReadFleetList(GetParam().text);
    // The refusal is dereferenced only when the assertion fails, so a good list never reaches for
    // one.
    ASSERT_TRUE(list.Ok()) << list.refusal->message;
    EXPECT_EQ(list.targets, GetParam().targets);
}

// The byte order mark stands in a literal of its own because a hex escape takes in every hex digit
// after it: joined to "COM3", \xBF would swallow the C.
INSTANTIATE_TEST_SUITE_P(
    Lists, GoodLists,
    ::testing::Values(
        GoodList{
            "AsDetectPrintsThem", "ttyUSB0 57700 42\nttyUSB1 4800 1\n", {{"ttyUSB0", 57700, 42}, {"ttyUSB1", 4800, 1}}},
        GoodList{"WithoutLastLineEnd", "ttyUSB0 9600 7", {{"ttyUSB0", 9600, 7}}},
        GoodList{"CrLfAndByteOrderMark",
                 "\xEF\xBB\xBF"
                 "COM3 4800 1\r\nCOM4 4800 2\r\n",
                 {{"COM3", 4800, 1}, {"COM4", 4800, 2}}},
        GoodList{"CommentsAndBlankLines",
                 "# the shop\n\n   \t\n/dev/ttyUSB0 4800 5   # the till by the door\n#ttyUSB1 4800 6\n",
                 {{"/dev/ttyUSB0", 4800, 5}}},
        GoodList{
            "ModelNameAfterNumber", "ttyUSB0\t4800\t3\tDatecs   MP-550T\n", {{"ttyUSB0", 4800, 3, "Datecs MP-550T"}}},
        GoodList{"NetworkPortsTakenWhole",
                 "tcp://10.0.0.5:2001 115200 99\nrfc2217://host:7000 4800 99\n",
                 {{"tcp://10.0.0.5:2001", 115200, 99}, {"rfc2217://host:7000", 4800, 99}}},
        GoodList{
            "OnePortSeveralNumbers", "ttyUSB0 4800 1\nttyUSB0 4800 2\n", {{"ttyUSB0", 4800, 1}, {"ttyUSB0", 4800, 2}}},
        GoodList{
            "SameNumberOtherPorts", "ttyUSB0 4800 1\nttyUSB1 4800 1\n", {{"ttyUSB0", 4800, 1}, {"ttyUSB1", 4800, 1}}}),
    CaseName<GoodList>);

struct BadList {
    const char* name;
    std::string text;
    // Counted from 1, with blank and comment lines included: two empty lines before a bad one make
    // it 3. Zero means that no single line is to blame, as when the list names no register.
    int line;           // the line refused
    std::string quote;  // what its words quote
};

class BadLists : public ::testing::TestWithParam<BadList> {};

TEST_P(BadLists, AreRefusedAtTheirFirstBadLine) {
    const FleetList list = ReadFleetList(GetParam().text);
    ASSERT_FALSE(list.Ok());
    // A refusal gives back no registers at all, even when good lines came first, as the three in
    // BadLineAfterGoodOnes do.
    EXPECT_TRUE(list.targets.empty());
    EXPECT_EQ(list.refusal->line, GetParam().line);
    // A refusal of the whole list has no line to name, so only its quote is checked.
    if (GetParam().line > 0) {
        EXPECT_TRUE(list.refusal->message.starts_with("Строка " + std::to_string(GetParam().line) + " списка касс: "))
            << list.refusal->message;
    }
    EXPECT_NE(list.refusal->message.find(GetParam().quote), std::string::npos) << list.refusal->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BadLists,
    ::testing::Values(BadList{"Empty", "", 0, "нет ни одной кассы"},
                      BadList{"OnlyComments", "# nothing yet\n\n", 0, "нет ни одной кассы"},
                      BadList{"NoNumber", "ttyUSB0 4800 1\nttyUSB1 4800\n", 2, "\"ttyUSB1 4800\""},
                      BadList{"NumberInComment", "ttyUSB0 4800 #1\n", 1, "\"ttyUSB0 4800\""},
                      BadList{"SpeedNotAccepted", "\n\nttyUSB0 57600 1\n", 3, "\"57600\""},
                      BadList{"SpeedList", "ttyUSB0 4800,9600 1\n", 1, "\"4800,9600\""},
                      BadList{"SpeedNotNumber", "ttyUSB0 fast 1\n", 1, "\"fast\""},
                      BadList{"NumberZero", "ttyUSB0 4800 0\n", 1, "\"0\""},
                      BadList{"NumberTooHigh", "ttyUSB0 4800 100\n", 1, "\"100\""},
                      BadList{"NumberSigned", "ttyUSB0 4800 +5\n", 1, "\"+5\""},
                      BadList{"NumberHuge", "ttyUSB0 4800 99999999999999999999\n", 1, "99999999999999999999"},
                      BadList{"RegisterTwice", "ttyUSB0 4800 1\r\nttyUSB1 4800 1\r\nttyUSB0 9600 1\r\n", 3, "строке 1"},
                      BadList{"BadLineAfterGoodOnes", "a 4800 1\nb 4800 2\nc 4800 3\nd 4800 x\n", 4, "\"x\""}),
    CaseName<BadList>);

// A leading /dev/ is dropped and :// shrinks to one underscore, but other replaced characters give
// one each, so fe80::1 becomes fe80__1. The speed is no part of the name.
TEST(TargetFileName, KeepsThePortReadableAndSafeOnEverySystem) {
    const struct {
        Target target;
        std::string name;
    } cases[] = {
        {{"ttyUSB0", 4800, 42}, "ttyUSB0-42"},
        {{"/dev/ttyUSB0", 4800, 42}, "ttyUSB0-42"},
        {{"/dev/serial/by-id/usb-FTDI 1", 4800, 3}, "serial_by-id_usb-FTDI_1-3"},
        {{"COM3", 4800, 1}, "COM3-1"},
        {{"tcp://10.0.0.5:2001", 4800, 42}, "tcp_10.0.0.5_2001-42"},
        {{"tcp://[fe80::1]:4001", 4800, 7}, "tcp_[fe80__1]_4001-7"},
        {{"a<b>c\"d|e?f*g\\h", 4800, 9}, "a_b_c_d_e_f_g_h-9"},
        {{"..", 4800, 1}, "__-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(TargetFileName(c.target), c.name) << c.target.port;
}

// The extension starts at the last dot of the file name: wire.trace.log is split before .log. A
// dot in a folder such as logs.d does not count, and without an extension the register goes at the
// end.
TEST(TargetTracePath, PutsTheRegisterBeforeTheExtension) {
    const struct {
        std::string trace;
        Target target;
        std::string path;
    } cases[] = {
        {"wire.txt", {"ttyUSB0", 4800, 42}, "wire-ttyUSB0-42.txt"},
        {"logs/wire.txt", {"tcp://10.0.0.5:2001", 4800, 1}, "logs/wire-tcp_10.0.0.5_2001-1.txt"},
        {"wire", {"COM3", 4800, 7}, "wire-COM3-7"},
        {"logs.d/wire.trace.log", {"/dev/ttyACM0", 4800, 2}, "logs.d/wire.trace-ttyACM0-2.log"},
    };
    for (const auto& c : cases) EXPECT_EQ(TargetTracePath(c.trace, c.target), c.path) << c.trace;
}

}  // namespace
}  // namespace orvanta::fleet
