// The Telnet and COM-PORT-OPTION bytes of an rfc2217:// port: what it sends, and how it reads the
// server's stream apart into the line's bytes and the server's answers.
#include <gtest/gtest.h>

#include <string>

#include "link/frame.h"
#include "link/rfc2217.h"
#include "orvanta/link.h"

namespace orvanta::link::rfc2217 {
namespace {

std::string Hex(std::string_view bytes) { return HexBytes(bytes); }

// Bytes from their hex, "FF FA 2C" and the like.
std::string FromHex(std::string_view hex) {
    // Each byte takes three characters, two digits and a space, so the index steps by three. The
    // last pair has no space after it and is still read: "FF FA" has 5 characters, pairs start at
    // 0 and 3, and 3 + 2 <= 5 holds. Empty text gives no bytes.
    std::string out;
    for (std::size_t i = 0; i + 2 <= hex.size(); i += 3) {
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

struct EncodeCase {
    // The encoder has already run when a case is built, so the test itself only compares text. The
    // bytes are a std::string because they may hold zeros.
    const char* what;
    std::string bytes;
    const char* expected;
};

// gtest prints a failed case through this operator, so the report shows its description instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const EncodeCase& c) { return out << c.what; }

class Encoding : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Encoding, GivesTheBytesOnTheWire) { EXPECT_EQ(Hex(GetParam().bytes), GetParam().expected); }

// The speed travels as four bytes, highest first: 115200 is 00 01 C2 00 and 4800 is 00 00 12 C0.
// The value with leading zeros is given its length, since a plain literal would end at the first
// zero. The 4800 case keeps 10 bytes, four of head, four of speed and two of end, which is the
// speed command alone.
INSTANTIATE_TEST_SUITE_P(
    Commands, Encoding,
    ::testing::Values(
        EncodeCase{"plain data unchanged",
                   EscapeData("\x0A"
                              "R1\x0D"),
                   "0A 52 31 0D"},
        EncodeCase{"255 doubled", EscapeData("\xFF"), "FF FF"},
        EncodeCase{"255 doubled each time, 254 left", EscapeData("\xFF\xFE\xFF\xFF"), "FF FF FE FF FF FF FF"},
        EncodeCase{"option requests", OptionRequests(), "FF FB 00 FF FD 00 FF FB 03 FF FD 03 FF FB 2C"},
        EncodeCase{"purge the receive buffer", ComPortCommand(kPurgeData, "\x01"), "FF FA 2C 0C 01 FF F0"},
        EncodeCase{"255 in a value doubled", ComPortCommand(kSetBaudRate, std::string("\x00\x00\x00\xFF", 4)),
                   "FF FA 2C 01 00 00 00 FF FF FF F0"},
        EncodeCase{"settings at 115200", LineSettings(115200),
                   "FF FA 2C 01 00 01 C2 00 FF F0 FF FA 2C 02 08 FF F0 FF FA 2C 03 01 FF F0 FF FA 2C 04 02 FF F0 "
                   "FF FA 2C 05 08 FF F0 FF FA 2C 05 0C FF F0"},
        EncodeCase{"settings at 4800", LineSettings(4800).substr(0, 10), "FF FA 2C 01 00 00 12 C0 FF F0"}));

// What a stream from the server leaves: the line's bytes, the replies owed, and what the server
// said of the option and the settings.
struct ReadCase {
    const char* what;
    const char* stream;  // hex
    const char* data;    // hex of the line's bytes handed out
    const char* replies = "";
    // The defaults fit a stream that held some command but settled nothing about option 44. A
    // doubled 255 is plain data and does not count as Telnet.
    bool telnet = true;
    bool accepted = false;
    bool refused = false;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.what; }

class Reading : public ::testing::TestWithParam<ReadCase> {};

// The stream goes in byte by byte, as it would from a connection, and Feed returns true just when
// it has put a data byte into out. Taking the replies empties them, so the second call must give
// nothing; otherwise an answer would go out twice.
TEST_P(Reading, SeparatesDataFromCommands) {
    const ReadCase& c = GetParam();
    Reader reader;
    std::string data;
    for (const char byte : FromHex(c.stream)) {
        std::uint8_t out = 0;
        if (reader.Feed(static_cast<std::uint8_t>(byte), out)) data.push_back(static_cast<char>(out));
    }
    EXPECT_EQ(Hex(data), c.data);
    EXPECT_EQ(Hex(reader.TakeReplies()), c.replies);
    EXPECT_EQ(reader.TakeReplies(), "");
    EXPECT_EQ(reader.SawTelnet(), c.telnet);
    EXPECT_EQ(reader.ComPortAccepted(), c.accepted);
    EXPECT_EQ(reader.ComPortRefused(), c.refused);
}

// In the unknown requests, DO 01 draws WONT 01 and WILL 01 draws DONT 01, while the repeated DO 01
// draws nothing. WILL 2C is turned down too: only DO 2C or a sub-negotiation of option 44 counts
// as acceptance. In the cut sub-negotiation, FF FD ends it, the 41 after it is data rather than
// the option of a DO, and the unfinished answer accepts nothing.
INSTANTIATE_TEST_SUITE_P(
    Streams, Reading,
    ::testing::Values(
        ReadCase{"raw bytes only", "0A 52 31 0D", "0A 52 31 0D", "", false},
        ReadCase{"doubled 255 is one data byte", "41 FF FF 42 FF FF", "41 FF 42 FF", "", false},
        ReadCase{"DO 44 accepts", "FF FD 2C", "", "", true, true},
        ReadCase{"DONT 44 refuses", "FF FE 2C", "", "", true, false, true},
        ReadCase{"WONT 44 refuses", "FF FC 2C", "", "", true, false, true},
        ReadCase{"WONT 44 after DO 44 is no refusal", "FF FD 2C FF FC 2C", "", "", true, true, false},
        ReadCase{"answers to the port's own requests need no reply", "FF FD 00 FF FB 00 FF FD 03 FF FB 03", "", "",
                 true},
        ReadCase{"unknown requests refused once each", "FF FD 01 FF FB 01 FF FD 01 FF FB 18 FF FB 2C", "",
                 "FF FC 01 FF FE 01 FF FE 18 FF FE 2C", true},
        ReadCase{"single commands skipped between data", "41 FF F1 42 FF F9 43", "41 42 43"},
        ReadCase{"notify linestate and modemstate skipped", "41 FF FA 2C 6A 60 FF F0 42 FF FA 2C 6B 30 FF F0 43",
                 "41 42 43", "", true, true},
        ReadCase{"a 255 inside a sub-negotiation stays in it", "FF FA 2C 6A FF FF FF F0 41", "41", "", true, true},
        ReadCase{"another option's sub-negotiation skipped", "FF FA 18 01 FF F0 41", "41"},
        ReadCase{"a sub-negotiation cut by another command ends", "FF FA 2C 65 FF FD 41", "41"},
        ReadCase{"an overlong sub-negotiation skipped to its end",
                 "FF FA 18 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                 "00 00 00 00 00 00 00 FF F0 41",
                 "41"}));

// The server's answers carry the command's number plus 100, so 65 hex (101) answers command 1, the
// speed. Code 69 comes twice, with 08 and with 0C, and both confirmations must be set by the end.
TEST(ReadingAnswers, KeepsTheServerSettings) {
    Reader reader;
    const std::string stream = FromHex(
        "FF FD 2C FF FA 2C 65 00 01 C2 00 FF F0 FF FA 2C 66 08 FF F0 FF FA 2C 67 01 FF F0 FF FA 2C 68 02 FF F0 "
        "FF FA 2C 69 08 FF F0 FF FA 2C 69 0C FF F0");
    for (const char byte : stream) {
        std::uint8_t out = 0;
        // The whole stream is commands, so no byte of it may come out as the line's data.
        EXPECT_FALSE(reader.Feed(static_cast<std::uint8_t>(byte), out));
    }
    const Answers& a = reader.LineAnswers();
    EXPECT_EQ(a.speed, 115200u);
    EXPECT_EQ(a.dataSize, 8);
    EXPECT_EQ(a.parity, 1);
    EXPECT_EQ(a.stopSize, 2);
    EXPECT_TRUE(a.dtrConfirmed);
    EXPECT_TRUE(a.rtsConfirmed);
}

// This stream has no DO 44, so the acceptance rests on the answer alone. Its value 00 00 00 FF FF
// shrinks to four bytes and reads as 255.
TEST(ReadingAnswers, AnAnswerAloneAcceptsTheOptionAndA255SpeedIsUndoubled) {
    Reader reader;
    for (const char byte : FromHex("FF FA 2C 65 00 00 00 FF FF FF F0")) {
        std::uint8_t out = 0;
        reader.Feed(static_cast<std::uint8_t>(byte), out);
    }
    EXPECT_TRUE(reader.ComPortAccepted());
    EXPECT_EQ(reader.LineAnswers().speed, 255u);
    // The client's own commands coming back (below 100) are no answers.
    Reader echo;
    // Command 01 holds the same four bytes as a real speed answer, yet the speed must stay empty:
    // an echo proves nothing about what the server set.
    for (const char byte : FromHex("FF FA 2C 01 00 01 C2 00 FF F0")) {
        std::uint8_t out = 0;
        echo.Feed(static_cast<std::uint8_t>(byte), out);
    }
    EXPECT_FALSE(echo.LineAnswers().speed.has_value());
}

// After FF FA the reader is inside a sub-negotiation and would swallow the 41. Restart must bring
// it back to plain data.
TEST(ReadingAnswers, RestartForgetsACommandCutOff) {
    Reader reader;
    std::uint8_t out = 0;
    reader.Feed(0xFF, out);
    reader.Feed(0xFA, out);
    reader.Restart();
    ASSERT_TRUE(reader.Feed(0x41, out));
    EXPECT_EQ(out, 0x41);
}

}  // namespace
}  // namespace orvanta::link::rfc2217
