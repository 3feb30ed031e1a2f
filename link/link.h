// The register link: the operations that talk to one register over one serial port.
//
// Every operation returns an integer: 0 or more is success, each failure a distinct negative code.
// The link owns the port, the open flag and the register address, and works one byte at a time
// with the 300 ms limit of SerialPort::ReadByte().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "link/frame.h"
#include "link/platform.h"
#include "link/port.h"

namespace orvanta::link {

// Return codes.
inline constexpr int kDone = 1;
inline constexpr int kNoAttention = -1;        // ReadRecord, WriteRecord: no answer to five attention calls
inline constexpr int kNotOpen = -1;            // StopLink, CheckPresence: the link is not open
inline constexpr int kCloseFailed = -1;        // CloseLink
inline constexpr int kBadSpeed = -2;           // OpenLink
inline constexpr int kBadNumber = -2;          // ReadRecord, WriteRecord, CheckPresence: not 1..99
inline constexpr int kOpenFailed = -3;         // OpenLink
inline constexpr int kNoIdentify = -3;         // CheckPresence: no answer to sixteen identify calls
inline constexpr int kSettingsRefused = -5;    // OpenLink
inline constexpr int kBadMode = -10;           // ReadRecord, WriteRecord
inline constexpr int kRequestTooLong = -11;   // WriteRecord: request text over 196 bytes, nothing sent
inline constexpr int kBrokenOff = -12;         // a byte missing after the request frame, or the request refused
inline constexpr int kAnswerTooLong = -14;     // an answer that does not fit its buffer
inline constexpr int kRefused = -15;           // "E" to the tenth attempt
inline constexpr int kBadCheck = -1000;        // a read answer damaged on the line

inline constexpr int kAttentionTries = 5;
inline constexpr int kIdentifyTries = 16;
inline constexpr int kRecordAttempts = 10;
inline constexpr int kStopWaitMs = 1000;
// A read answer holds at most 499 text bytes, the size of the record buffer every caller passes;
// the other answers at most 243. The read's limit is the caller's buffer rather than a smaller one
// of the link's own: a logo row of 24 values of 255 alone is 96 bytes before its two leading
// fields, and such a row must be readable.
inline constexpr std::size_t kReadAnswerLimit = 499;
inline constexpr std::size_t kReceiveLimit = 243;
// The longest request text: its frame must fit 200 bytes.
inline constexpr std::size_t kRequestTextLimit = 196;

// The speeds a port may be opened at, 57700 (not 57600) among them.
bool IsAcceptedSpeed(int speed);

struct LinkState {
    int openFlag = -1;   // 1 while the port is open and configured, -1 otherwise
};

class RegisterLink {
public:
    RegisterLink(PortOpener opener, LinkPlatform& platform);
    ~RegisterLink();
    RegisterLink(const RegisterLink&) = delete;
    RegisterLink& operator=(const RegisterLink&) = delete;

    int OpenLink(const std::string& portName, int speed);
    int CloseLink();
    int StopLink();
    int CheckPresence(int registerNumber);
    // On success outText holds the answer text (through HostCharset when translate is 1) and the
    // result is its length.
    int ReadRecord(int registerNumber, int table, int record, std::string& outText, int mode, int translate);
    // On success the result is the length of the request frame sent.
    int WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int mode,
                    int translate);
    // Internal steps, public for tests: 0 when the register answered, -1 otherwise.
    int Attention();
    int Identify();

    const LinkState& State() const { return state_; }
    bool IsOpen() const { return state_.openFlag == 1 && port_ != nullptr; }
    // Why the last OpenLink failed, for the user.
    OpenFailure LastOpenFailure() const { return lastFailure_; }
    const std::string& LastOpenMessage() const { return lastMessage_; }
    // The text of the last answer to an attention, identify or write request.
    const std::string& ReceiveBuffer() const { return receive_; }

private:
    enum class Take { Ok, Missing, TooLong };
    void Send(std::string_view bytes);
    bool ReadOne(std::uint8_t& byte);
    // Takes the text of an answer after its 0x0A up to 0x0D, then the two check bytes. Fill bytes
    // are kept or dropped, and the bytes fed to the check accumulator, as the caller asks.
    Take TakeAnswerText(std::string& text, std::size_t limit, bool keepFill, bool feedCheck);
    // Takes the whole answer to an attention or identify call and acknowledges it.
    bool TakeStatusAnswer();
    void SetAddress(int registerNumber);
    // Drops what came in since the last operation: only a late answer to a request that timed out
    // can be waiting then, and it must not pass for the answer to this operation's request.
    void DiscardLateInput();

    PortOpener opener_;
    LinkPlatform& platform_;
    std::unique_ptr<SerialPort> port_;
    LinkState state_;
    std::string digits_ = "01";
    std::string receive_;
    CheckAccumulator check_;
    OpenFailure lastFailure_ = OpenFailure::None;
    std::string lastMessage_;
};

}  // namespace orvanta::link
