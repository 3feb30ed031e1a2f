/*
 * Pins down the bytes the host puts on the line: text frames with their check, the fixed call,
 * acknowledgement and release sequences, and the conversion between host and register characters.
 * A frame is built from text, then its bytes are fed to a CheckAccumulator as a receiver would do.
 * Expected values are written out as bytes, so a change in either direction shows.
 */
#include <gtest/gtest.h>

#include "link/charset.h"
#include "link/frame.h"

namespace orvanta::link {
namespace {

struct FrameCase {
    std::string text;
    std::string hex;
};

TEST(Frame, BuildsKnownFrames) {
    // Each frame is 0x0A, the text, 0x0D and two check bytes, so even an empty text takes four
    // bytes.
    const FrameCase cases[] = {
        {"R1;1;", "0A 52 31 3B 31 3B 0D E7 85"},
        {"R15;2;", "0A 52 31 35 3B 32 3B 0D 83 1B"},
        {"W5;1;1;2", "0A 57 35 3B 31 3B 31 3B 32 0D F7 37"},
        {"", "0A 0D 80 09"},
    };
    for (const auto& c : cases) EXPECT_EQ(HexBytes(BuildFrame(c.text)), c.hex) << c.text;
}

TEST(Frame, CheckIsTheStandardCrc16OfTheTextAndCarriageReturn) {
    // The check covers the text and the closing 0x0D; the well-known check value of "123456789"
    // for this CRC is what a frame of that text would carry without the 0x0D.
    CheckAccumulator check;
    for (char c : std::string("123456789")) check.Feed(static_cast<std::uint8_t>(c));
    // The two zeros stand where a frame has its check bytes; the value is read only after them.
    check.Feed(0);
    check.Feed(0);
    EXPECT_EQ((check.High() << 8) | check.Low(), 0xA829);
}

TEST(Frame, ReceiverAcceptsOnlyAnUndamagedFrame) {
    const std::string frame = BuildFrame("R1;1;");
    CheckAccumulator check;
    // Feeding starts at index 1 because the check leaves out the leading 0x0A.
    for (std::size_t i = 1; i < frame.size(); ++i) check.Feed(static_cast<std::uint8_t>(frame[i]));
    EXPECT_TRUE(check.Intact());

    for (std::size_t damaged = 1; damaged < frame.size(); ++damaged) {
        for (int bit = 0; bit < 8; ++bit) {
            check.Reset();
            for (std::size_t i = 1; i < frame.size(); ++i) {
                auto b = static_cast<std::uint8_t>(frame[i]);
                // Flips one bit at a time: 8 bytes of 8 bits give 64 damaged frames.
                if (i == damaged) b ^= static_cast<std::uint8_t>(1u << bit);
                check.Feed(b);
            }
            EXPECT_FALSE(check.Intact()) << "byte " << damaged << " bit " << bit;
        }
    }
}

TEST(Frame, HostSequencesAreByteExact) {
    EXPECT_EQ(HexBytes(AttentionCall(AddressDigits(42))),
              "FF FF FF FF FF FF FF FF FF FF 11 11 34 32 FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(HexBytes(IdentifyCall(AddressDigits(1))), "FF FF FF FF FF FF FF FF FF FF 11 11 30 31");
    EXPECT_EQ(HexBytes(HostAcknowledgement()), "FF FF FF 06 FF FF FF");
    EXPECT_EQ(StandardRelease(), FillRun(8) + "\x13\x13" + FillRun(8));
    EXPECT_EQ(ReadRelease(), FillRun(5) + "\x13\x13" + FillRun(5));
    EXPECT_EQ(WriteRelease(), FillRun(10) + "\x13\x13" + FillRun(15));
    EXPECT_EQ(Preamble(), FillRun(11));
}

TEST(Charset, ConvertsHostTextToTheRegisterSet) {
    EXPECT_EQ(ToRegister("abc"), "ABC");
    EXPECT_EQ(ToRegister("\xA8\xEB\xEA\xE0"), "\x20\x6B\x6A\x60");  // Ёлка
    EXPECT_EQ(ToRegister("\xBF"), "\x5C");                          // ї
    EXPECT_EQ(ToRegister("\xFB\xFF"), "\x7E\x7D");                  // ыя
    EXPECT_EQ(ToHost("\x6B\x6A"), "\xCB\xCA");                      // ЛК
    EXPECT_EQ(ToHost("\x80\xFF"), "\x80\xFF");                      // no register meaning: unchanged
}

TEST(Charset, EveryRegisterByteRoundTrips) {
    for (int b = 0; b < 0x80; ++b) {
        // Holds from the register's side only: host "a" and "A" both become "A".
        EXPECT_EQ(RegisterCharset[HostCharset[b]], b) << b;
    }
}

}  // namespace
}  // namespace orvanta::link
