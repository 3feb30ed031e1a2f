// Telnet with the COM-PORT-OPTION: the commands, the reader of the server's stream, and the port
// that speaks it over a raw connection of any system.
#include "link/rfc2217.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "catalog/texts.h"
#include "link/line_clock.h"
#include "link/port_request.h"

namespace orvanta::link::rfc2217 {

namespace {

// A sub-negotiation longer than this is no answer the port waits for; the rest of it is skipped.
constexpr std::size_t kSubLimit = 32;

std::string Bytes(std::initializer_list<std::uint8_t> bytes) {
    std::string out;
    for (const std::uint8_t b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

}  // namespace

std::string EscapeData(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        out.push_back(c);
        if (static_cast<std::uint8_t>(c) == kIac) out.push_back(c);
    }
    return out;
}

std::string OptionRequests() {
    return Bytes({kIac, kWill, kBinary, kIac, kDo, kBinary, kIac, kWill, kSuppressGoAhead, kIac, kDo, kSuppressGoAhead,
                  kIac, kWill, kComPortOption});
}

std::string ComPortCommand(std::uint8_t command, std::string_view value) {
    return Bytes({kIac, kSb, kComPortOption, command}) + EscapeData(value) + Bytes({kIac, kSe});
}

std::string LineSettings(std::uint32_t speed) {
    const std::string baud = Bytes({static_cast<std::uint8_t>(speed >> 24), static_cast<std::uint8_t>(speed >> 16),
                                    static_cast<std::uint8_t>(speed >> 8), static_cast<std::uint8_t>(speed)});
    return ComPortCommand(kSetBaudRate, baud) + ComPortCommand(kSetDataSize, Bytes({kDataSize8})) +
           ComPortCommand(kSetParity, Bytes({kParityNone})) + ComPortCommand(kSetStopSize, Bytes({kStopSize2})) +
           ComPortCommand(kSetControl, Bytes({kControlDtrOn})) + ComPortCommand(kSetControl, Bytes({kControlRtsOff}));
}

bool Reader::Feed(std::uint8_t byte, std::uint8_t& data) {
    switch (state_) {
        case State::Data:
            if (byte == kIac) {
                state_ = State::Iac;
                return false;
            }
            data = byte;
            return true;
        case State::Iac:
            if (byte == kIac) {
                state_ = State::Data;
                data = byte;
                return true;
            }
            sawTelnet_ = true;
            if (byte >= kWill && byte <= kDont) {
                verb_ = byte;
                state_ = State::Verb;
            } else if (byte == kSb) {
                sub_.clear();
                state_ = State::Sub;
            } else {
                // NOP, GA, BREAK and the other single commands carry nothing for the line.
                state_ = State::Data;
            }
            return false;
        case State::Verb:
            Option(verb_, byte);
            state_ = State::Data;
            return false;
        case State::Sub:
            if (byte == kIac) {
                state_ = State::SubIac;
            } else if (sub_.size() < kSubLimit) {
                sub_.push_back(static_cast<char>(byte));
            }
            return false;
        case State::SubIac:
            if (byte == kIac) {
                if (sub_.size() < kSubLimit) sub_.push_back(static_cast<char>(byte));
                state_ = State::Sub;
            } else {
                // IAC SE ends the sub-negotiation; any other command after IAC ends a broken one.
                if (byte == kSe) SubNegotiation();
                state_ = State::Data;
            }
            return false;
    }
    return false;
}

void Reader::Option(std::uint8_t verb, std::uint8_t option) {
    const bool ours = option == kBinary || option == kSuppressGoAhead;
    if (option == kComPortOption) {
        if (verb == kDo) comPortAccepted_ = true;
        if (verb == kDont || verb == kWont) comPortRefused_ = true;
        if (verb == kWill && refusedWill_.find(static_cast<char>(option)) == std::string::npos) {
            // The server offers to be the client's com port: the port only asks, never serves.
            refusedWill_.push_back(static_cast<char>(option));
            replies_ += Bytes({kIac, kDont, option});
        }
        return;
    }
    if (ours) return;  // the answers to the port's own requests
    if (verb == kDo && refusedDo_.find(static_cast<char>(option)) == std::string::npos) {
        refusedDo_.push_back(static_cast<char>(option));
        replies_ += Bytes({kIac, kWont, option});
    } else if (verb == kWill && refusedWill_.find(static_cast<char>(option)) == std::string::npos) {
        refusedWill_.push_back(static_cast<char>(option));
        replies_ += Bytes({kIac, kDont, option});
    }
}

void Reader::SubNegotiation() {
    if (sub_.size() < 2 || static_cast<std::uint8_t>(sub_[0]) != kComPortOption) return;
    const auto command = static_cast<std::uint8_t>(sub_[1]);
    const std::string_view value = std::string_view(sub_).substr(2);
    if (command < kServerOffset) return;  // a command of the server's own, answered by nothing
    comPortAccepted_ = true;
    if (value.empty()) return;
    const auto first = static_cast<std::uint8_t>(value[0]);
    switch (command - kServerOffset) {
        case kSetBaudRate:
            if (value.size() >= 4) {
                std::uint32_t speed = 0;
                for (std::size_t i = 0; i < 4; ++i) speed = (speed << 8) | static_cast<std::uint8_t>(value[i]);
                answers_.speed = speed;
            }
            break;
        case kSetDataSize: answers_.dataSize = first; break;
        case kSetParity: answers_.parity = first; break;
        case kSetStopSize: answers_.stopSize = first; break;
        case kSetControl:
            if (first == kControlDtrOn) answers_.dtrConfirmed = true;
            if (first == kControlRtsOff) answers_.rtsConfirmed = true;
            break;
        case kPurgeData: ++purgeAnswers_; break;
        default: break;
    }
}

namespace {

// The port over the raw connection once the option is agreed: the line's bytes escaped on the way
// out, the server's stream read apart on the way in. What the link waits for stays the raw
// connection's: its answer time limit per byte, its end of the connection.
class Rfc2217Port final : public SerialPort {
public:
    Rfc2217Port(std::unique_ptr<SerialPort> raw, Reader reader) : raw_(std::move(raw)), reader_(std::move(reader)) {}

    bool ReadByte(std::uint8_t& byte) override {
        for (;;) {
            std::uint8_t in = 0;
            if (!raw_->ReadByte(in)) return false;
            const bool data = reader_.Feed(in, byte);
            SendReplies();
            if (data) return true;
        }
    }

    void Write(std::string_view bytes) override { raw_->Write(EscapeData(bytes)); }
    void Drain() override { raw_->Drain(); }

    // What has arrived is dropped here, and the server is told to drop what it holds from the line
    // as well, so that a late answer is not taken for the next one.
    //
    // The server's answer to the purge is waited for (line bytes that come before it are late as
    // well and dropped): the request written next then carries the acknowledgement of that answer.
    // Left unacknowledged, it would hold the register's answer back in a server that gathers small
    // writes until the last one is acknowledged, for as long as this system delays an
    // acknowledgement (40 ms on Linux, up to 200 ms on Windows), at every exchange. A server that
    // once leaves a purge unanswered is not waited for again.
    void DiscardInput() override {
        raw_->DiscardInput();
        reader_.Restart();
        const int answered = reader_.PurgeAnswers();
        raw_->Write(ComPortCommand(kPurgeData, std::string(1, static_cast<char>(kPurgeReceive))));
        while (waitForPurge_ && reader_.PurgeAnswers() == answered) {
            std::uint8_t in = 0;
            std::uint8_t data = 0;
            if (!raw_->ReadByte(in)) {
                waitForPurge_ = false;
                break;
            }
            reader_.Feed(in, data);
            SendReplies();
        }
    }

    bool Vanished() const override { return raw_->Vanished(); }
    bool Close() override { return raw_->Close(); }

private:
    void SendReplies() {
        const std::string replies = reader_.TakeReplies();
        if (!replies.empty()) raw_->Write(replies);
    }

    std::unique_ptr<SerialPort> raw_;
    Reader reader_;
    bool waitForPurge_ = true;
};

// Reads the server's stream until `done` holds, the time is up or the connection ended; line
// bytes that come meanwhile are dropped, as a serial port's open empties its queues.
template <typename Done>
void ReadAnswers(SerialPort& port, Reader& reader, Clock::time_point deadline, Done done) {
    while (!done() && MillisecondsLeft(deadline) > 0 && !port.Vanished()) {
        std::uint8_t in = 0;
        std::uint8_t data = 0;
        if (!port.ReadByte(in)) continue;
        reader.Feed(in, data);
        const std::string replies = reader.TakeReplies();
        if (!replies.empty()) port.Write(replies);
    }
}

bool AllAnswered(const Answers& a) {
    return a.speed && a.dataSize && a.parity && a.stopSize && a.dtrConfirmed && a.rtsConfirmed;
}

// The settings the server did not confirm, by their commands' names, for the wire trace.
std::string Unconfirmed(const Answers& a) {
    std::vector<const char*> names;
    if (a.dataSize != kDataSize8) names.push_back("SET-DATASIZE 8");
    if (a.parity != kParityNone) names.push_back("SET-PARITY NONE");
    if (a.stopSize != kStopSize2) names.push_back("SET-STOPSIZE 2");
    if (!a.dtrConfirmed) names.push_back("SET-CONTROL DTR ON");
    if (!a.rtsConfirmed) names.push_back("SET-CONTROL RTS OFF");
    std::string joined;
    for (const char* name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

}  // namespace

OpenedPort OpenNetworkPort(const std::string& name, int speed, RawOpener raw, int connectTimeoutMs, int negotiationMs) {
    OpenedPort opened = raw(name, speed, connectTimeoutMs);
    if (opened.port == nullptr || !IsRfc2217PortName(name)) return opened;
    SerialPort& port = *opened.port;
    Reader reader;
    const auto deadline = Clock::now() + std::chrono::milliseconds(negotiationMs);

    port.Write(OptionRequests());
    ReadAnswers(port, reader, deadline, [&] { return reader.ComPortAccepted() || reader.ComPortRefused(); });
    if (port.Vanished()) {
        port.Close();
        return NetworkFailed(NetworkFailure::NoConnection);
    }
    if (!reader.ComPortAccepted()) {
        port.Close();
        return NetworkFailed(NetworkFailure::NotRfc2217);
    }

    port.Write(LineSettings(static_cast<std::uint32_t>(speed)));
    ReadAnswers(port, reader, deadline, [&] { return AllAnswered(reader.LineAnswers()); });
    const Answers& answers = reader.LineAnswers();
    if (answers.speed && *answers.speed != static_cast<std::uint32_t>(speed)) {
        port.Close();
        OpenedPort refused = NetworkFailed(NetworkFailure::SpeedRefused);
        refused.failure = OpenFailure::Settings;
        refused.answeredSpeed = static_cast<long long>(*answers.speed);
        return refused;
    }
    std::string unconfirmed = Unconfirmed(answers);
    if (!answers.speed)
        unconfirmed = "SET-BAUDRATE " + std::to_string(speed) + (unconfirmed.empty() ? "" : ", ") + unconfirmed;
    if (!unconfirmed.empty()) opened.traceNote = catalog::Say(catalog::kTraceRfc2217Unconfirmed, {unconfirmed});
    opened.port = std::make_unique<Rfc2217Port>(std::move(opened.port), std::move(reader));
    return opened;
}

}  // namespace orvanta::link::rfc2217
