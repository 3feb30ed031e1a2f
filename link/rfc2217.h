// Telnet (RFC 854) with the COM-PORT-OPTION of RFC 2217, as a network port named
// "rfc2217://HOST:PORT" speaks it: the commands it sends and the streaming reader of what the
// server sends back, data bytes apart from the server's answers. No system calls: the ports of
// every system use it over their own sockets. Private to the core.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvanta/link.h"

namespace orvanta::link::rfc2217 {

// Telnet's command bytes.
inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;

// The options the port asks for.
inline constexpr std::uint8_t kBinary = 0;
inline constexpr std::uint8_t kSuppressGoAhead = 3;
inline constexpr std::uint8_t kComPortOption = 44;

// The client's COM-PORT-OPTION commands; the server answers each with its number + 100.
inline constexpr std::uint8_t kSetBaudRate = 1;
inline constexpr std::uint8_t kSetDataSize = 2;
inline constexpr std::uint8_t kSetParity = 3;
inline constexpr std::uint8_t kSetStopSize = 4;
inline constexpr std::uint8_t kSetControl = 5;
inline constexpr std::uint8_t kPurgeData = 12;
inline constexpr std::uint8_t kServerOffset = 100;

// The values the port sets: 8 data bits, no parity, two stop bits, DTR on, RTS off; PURGE-DATA 1
// empties the server's receive buffer.
inline constexpr std::uint8_t kDataSize8 = 8;
inline constexpr std::uint8_t kParityNone = 1;
inline constexpr std::uint8_t kStopSize2 = 2;
inline constexpr std::uint8_t kControlDtrOn = 8;
inline constexpr std::uint8_t kControlRtsOff = 12;
inline constexpr std::uint8_t kPurgeReceive = 1;

// The line's bytes as they go to the server: every 255 doubled.
std::string EscapeData(std::string_view bytes);

// The option requests sent right after the connection: WILL and DO BINARY, WILL and DO
// SUPPRESS-GO-AHEAD, WILL COM-PORT-OPTION.
std::string OptionRequests();

// One COM-PORT-OPTION command: IAC SB 44 command value IAC SE, a 255 in the value doubled.
std::string ComPortCommand(std::uint8_t command, std::string_view value);

// The line's settings in the order they are sent: the speed (four bytes, most significant first),
// 8 data bits, no parity, two stop bits, DTR on, RTS off.
std::string LineSettings(std::uint32_t speed);

// The server's answer to one of the line's settings, by the setting's command number.
struct Answers {
    std::optional<std::uint32_t> speed;
    std::optional<std::uint8_t> dataSize;
    std::optional<std::uint8_t> parity;
    std::optional<std::uint8_t> stopSize;
    // SET-CONTROL is sent twice (DTR, then RTS); the server answers each with the value it set.
    bool dtrConfirmed = false;
    bool rtsConfirmed = false;
};

// Reads the server's bytes one at a time, as they come and however the stream was cut: hands out
// the line's data bytes (a doubled 255 as one), keeps the answers to the option requests and the
// COM-PORT-OPTION commands, and ignores every other Telnet command and sub-negotiation
// (NOTIFY-LINESTATE, NOTIFY-MODEMSTATE and the like). Requests for options the port does not know
// are refused, the replies collected for the port to send.
class Reader {
public:
    // Takes one byte of the stream; true, with `data` set, when it is a byte of the line.
    bool Feed(std::uint8_t byte, std::uint8_t& data);

    // Forgets a command cut off by dropped input, so that the next byte is read from the start.
    void Restart() { state_ = State::Data; }

    // Whether anything Telnet came at all, whether the server took the COM-PORT-OPTION (DO 44 or
    // an answer of it), and whether it refused it (DONT 44, or WONT 44 without a DO).
    bool SawTelnet() const { return sawTelnet_; }
    bool ComPortAccepted() const { return comPortAccepted_; }
    bool ComPortRefused() const { return comPortRefused_ && !comPortAccepted_; }
    const Answers& LineAnswers() const { return answers_; }
    // How many PURGE-DATA commands the server has answered.
    int PurgeAnswers() const { return purgeAnswers_; }

    // The replies owed to the server (refusals of unknown options); taken once.
    std::string TakeReplies() { return std::exchange(replies_, {}); }

private:
    enum class State { Data, Iac, Verb, Sub, SubIac };
    void Option(std::uint8_t verb, std::uint8_t option);
    void SubNegotiation();

    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    std::string sub_;
    bool sawTelnet_ = false;
    bool comPortAccepted_ = false;
    bool comPortRefused_ = false;
    int purgeAnswers_ = 0;
    Answers answers_;
    std::string replies_;
    std::string refusedDo_;  // options already refused, so that no refusal is sent twice
    std::string refusedWill_;
};

// How long the port waits for the server's answers at the open, in all.
inline constexpr int kNegotiationMs = 1000;

// Opens a network port: a raw connection for "tcp://", and for "rfc2217://" the same connection
// with the option negotiated and the line's settings sent, then the port speaking Telnet. `raw`
// opens the connection itself (the system's OpenTcpPort).
using RawOpener = OpenedPort (*)(const std::string& name, int speed, int connectTimeoutMs);
OpenedPort OpenNetworkPort(const std::string& name, int speed, RawOpener raw, int connectTimeoutMs,
                           int negotiationMs = kNegotiationMs);

}  // namespace orvanta::link::rfc2217
