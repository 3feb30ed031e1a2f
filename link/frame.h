// Frames and check bytes of the register link.
//
// Every frame on the wire is 0x0A, a text, 0x0D and two check bytes. The check is a CRC-16 with
// the polynomial 0x8001, computed most significant bit first from zero, over the text and the
// 0x0D. The host sequences (fill runs, attention and identify calls, acknowledgement, releases)
// are fixed byte strings, built here once so that the link and the simulated register share them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orvanta/link.h"

namespace orvanta::link {

inline constexpr std::uint8_t kLineFeed = 0x0A;
inline constexpr std::uint8_t kCarriageReturn = 0x0D;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kDc1 = 0x11;
inline constexpr std::uint8_t kDc3 = 0x13;
inline constexpr std::uint8_t kFill = 0xFF;
inline constexpr std::uint8_t kRefusal = 'E';

// The check state of one frame: two bytes, h and l, both zero after Reset(). A receiver feeds
// every byte after the leading 0x0A, check bytes included; an undamaged frame leaves both zero.
class CheckAccumulator {
public:
    void Reset() {
        high_ = 0;
        low_ = 0;
    }
    void Feed(std::uint8_t byte);
    std::uint8_t High() const { return high_; }
    std::uint8_t Low() const { return low_; }
    // True only when both bytes are zero: a single damaged byte always leaves one of them set.
    bool Intact() const { return high_ == 0 && low_ == 0; }

private:
    std::uint8_t high_ = 0;
    std::uint8_t low_ = 0;
};

// The 16-bit check of a text followed by 0x0D, as sent after the 0x0D (high byte first).
std::uint16_t FrameCheck(std::string_view text);

// Two ASCII digits of a register number 1..99 ("01" for register 1).
std::string AddressDigits(int registerNumber);

// Host sequences, byte for byte.
std::string FillRun(int count);
std::string Preamble();                              // FF x11
std::string AttentionCall(std::string_view digits);  // FF x10, 11 11, digits, FF x10
std::string IdentifyCall(std::string_view digits);   // FF x10, 11 11, digits
std::string HostAcknowledgement();                   // FF x3, 06, FF x3
std::string StandardRelease();                       // FF x8, 13 13, FF x8
std::string ReadRelease();                           // FF x5, 13 13, FF x5
std::string WriteRelease();                          // FF x10, 13 13, FF x15

// Request texts: "R<table>;<record>;" and "W<table>;<record>;<recordText>".
std::string ReadRequestText(int table, int record);
std::string WriteRequestText(int table, int record, std::string_view recordText);

}  // namespace orvanta::link
