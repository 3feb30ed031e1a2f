#include "link/frame.h"

#include <cstdio>

namespace orvanta::link {

void CheckAccumulator::Feed(std::uint8_t byte) {
    // Bit i of t is the exclusive-or of bits i..7 of h; this is the byte-wise form of the
    // CRC-16/0x8001 shift register, with h and l holding its high and low halves.
    std::uint8_t t = high_;
    for (int shift = 1; shift < 8; ++shift) {
        t = static_cast<std::uint8_t>(t ^ (high_ >> shift));
    }
    const std::uint8_t oldLow = low_;
    low_ = static_cast<std::uint8_t>(byte ^ t);
    high_ = static_cast<std::uint8_t>(((t & 1u) << 7) ^ oldLow);
}

std::uint16_t FrameCheck(std::string_view text) {
    CheckAccumulator check;
    for (char c : text) {
        check.Feed(static_cast<std::uint8_t>(c));
    }
    check.Feed(kCarriageReturn);
    // Two zero bytes push the last text byte through the register, leaving the check itself.
    check.Feed(0);
    check.Feed(0);
    return static_cast<std::uint16_t>((check.High() << 8) | check.Low());
}

std::string BuildFrame(std::string_view text) {
    const std::uint16_t check = FrameCheck(text);
    std::string frame;
    frame.reserve(text.size() + 4);
    frame.push_back(static_cast<char>(kLineFeed));
    frame.append(text);
    frame.push_back(static_cast<char>(kCarriageReturn));
    frame.push_back(static_cast<char>(check >> 8));
    frame.push_back(static_cast<char>(check & 0xFF));
    return frame;
}

std::string AddressDigits(int registerNumber) {
    std::string digits(2, '0');
    digits[0] = static_cast<char>('0' + registerNumber / 10);
    digits[1] = static_cast<char>('0' + registerNumber % 10);
    return digits;
}

std::string FillRun(int count) { return std::string(static_cast<std::size_t>(count), static_cast<char>(kFill)); }

namespace {
std::string Between(int before, std::string_view middle, int after) {
    return FillRun(before) + std::string(middle) + FillRun(after);
}
const std::string kCallBytes{static_cast<char>(kDc1), static_cast<char>(kDc1)};
const std::string kReleaseBytes{static_cast<char>(kDc3), static_cast<char>(kDc3)};
}  // namespace

std::string Preamble() { return FillRun(11); }
std::string AttentionCall(std::string_view digits) { return Between(10, kCallBytes + std::string(digits), 10); }
std::string IdentifyCall(std::string_view digits) { return Between(10, kCallBytes + std::string(digits), 0); }
std::string HostAcknowledgement() { return Between(3, std::string(1, static_cast<char>(kAck)), 3); }
std::string StandardRelease() { return Between(8, kReleaseBytes, 8); }
std::string ReadRelease() { return Between(5, kReleaseBytes, 5); }
std::string WriteRelease() { return Between(10, kReleaseBytes, 15); }

namespace {

// The command letter, the table and the record, each number closed by ";". Built by appending
// (rather than with "R" + std::string) so that g++ 12's -Wrestrict, which misfires on the
// concatenation at -O3, has nothing to say.
std::string RequestHead(char command, int table, int record) {
    std::string text(1, command);
    text += std::to_string(table);
    text += ';';
    text += std::to_string(record);
    text += ';';
    return text;
}

}  // namespace

std::string ReadRequestText(int table, int record) { return RequestHead('R', table, record); }

std::string WriteRequestText(int table, int record, std::string_view recordText) {
    std::string text = RequestHead('W', table, record);
    text += recordText;
    return text;
}

std::string HexBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    char cell[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, i == 0 ? "%02X" : " %02X", static_cast<unsigned char>(bytes[i]));
        out += cell;
    }
    return out;
}

}  // namespace orvanta::link
