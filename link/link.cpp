/*
 * Runs the serial conversation with a register: opens and closes the port, finds out whether a
 * numbered register answers, and reads or writes one record per call. A record call sets the
 * address, gets the register's attention, sends a framed request, then takes and acknowledges the
 * answer. OpenLink must succeed first; without a port Send drops its bytes and ReadOne fails, so a
 * valid record call ends in kNoAttention. The port and the resident lock are held and given up
 * together. The exchanges share digits_ and receive_, so one must end before the next begins.
 */
#include "orvanta/link.h"

#include <algorithm>
#include <array>

#include "link/charset.h"
#include "link/frame.h"
#include "link/link_codes.h"
#include "link/port_request.h"

namespace orvanta::link {

namespace {

constexpr std::array<int, 9> kAcceptedSpeeds = {4800, 9600, 14400, 19200, 28800, 38400, 56000, 57700, 115200};

// A register that streams bytes without ever ending its answer must not keep the link reading
// forever: past this many bytes an answer is abandoned.
constexpr std::size_t kAnswerDrainLimit = 4096;

// Holds raised priorities for the length of one operation and puts them back on every way out.
class RaisedPriority {
public:
    explicit RaisedPriority(LinkPlatform& platform) : platform_(platform) { platform_.RaisePriority(); }
    ~RaisedPriority() { Restore(); }
    RaisedPriority(const RaisedPriority&) = delete;
    RaisedPriority& operator=(const RaisedPriority&) = delete;
    // May be called early, as WriteRecord does; raised_ then keeps the destructor from restoring a
    // second time.
    void Restore() {
        if (raised_) {
            raised_ = false;
            platform_.RestorePriority();
        }
    }

private:
    LinkPlatform& platform_;
    bool raised_ = true;
};

bool ValidNumber(int registerNumber) { return registerNumber >= 1 && registerNumber <= 99; }

}  // namespace

std::vector<int> AcceptedSpeeds() { return {kAcceptedSpeeds.begin(), kAcceptedSpeeds.end()}; }

bool IsAcceptedSpeed(int speed) {
    return std::find(kAcceptedSpeeds.begin(), kAcceptedSpeeds.end(), speed) != kAcceptedSpeeds.end();
}

// The speed is tested first, so a bad speed with a bad name is reported as Speed. When both pass,
// the result carries no failure set here and still no port.
OpenedPort RefuseBeforeOpen(const std::string& name, int speed) {
    OpenedPort refused;
    if (!IsAcceptedSpeed(speed)) {
        refused.failure = OpenFailure::Speed;
        refused.message = "Speed not supported: " + std::to_string(speed);
    } else if (PortDevicePath(name).empty()) {
        refused.failure = OpenFailure::Open;
        refused.message = "Not a serial port name: " + name;
    }
    return refused;
}

RegisterLink::RegisterLink(PortOpener opener, LinkPlatform& platform)
    : opener_(std::move(opener)), platform_(platform) {}

// Gives back the lock taken in OpenLink, but sends no release to the register; CloseLink does
// that.
RegisterLink::~RegisterLink() {
    if (port_) {
        port_->Close();
        platform_.UnlockResident();
    }
}

void RegisterLink::Send(std::string_view bytes) {
    if (port_) port_->Write(bytes);
}

bool RegisterLink::ReadOne(std::uint8_t& byte) { return port_ && port_->ReadByte(byte); }

void RegisterLink::SetAddress(int registerNumber) { digits_ = AddressDigits(registerNumber); }

// Closes whatever port was open before it looks at the new speed, so a refused speed also leaves
// the link closed. On failure the reason stays in the last... members until the next call.
int RegisterLink::OpenLink(const std::string& portName, int speed) {
    lastFailure_ = OpenFailure::None;
    lastMessage_.clear();
    lastFailed_ = {};
    // Kept before any check, so that Reopen can repeat an attempt that failed.
    lastPort_ = portName;
    lastSpeed_ = speed;
    if (port_) {
        // A second open without a close in between would leak the first port and keep it locked.
        if (port_->Vanished()) vanished_ = true;
        port_->Close();
        port_.reset();
        platform_.UnlockResident();
    }
    openFlag_ = -1;
    if (!IsAcceptedSpeed(speed)) {
        lastFailure_ = OpenFailure::Speed;
        return kBadSpeed;
    }
    platform_.LockResident();
    OpenedPort opened = opener_(portName, speed);
    if (!opened.port) {
        platform_.UnlockResident();
        // An opener that returns no port and no reason still counts as a failed open.
        lastFailure_ = opened.failure == OpenFailure::None ? OpenFailure::Open : opened.failure;
        lastMessage_ = opened.message;
        // The move comes last because it may empty the message copied above.
        lastFailed_ = std::move(opened);
        switch (lastFailure_) {
            case OpenFailure::Speed: return kBadSpeed;
            case OpenFailure::Settings: return kSettingsRefused;
            default: return kOpenFailed;
        }
    }
    port_ = std::move(opened.port);
    openFlag_ = 1;
    // Cleared only on success: after a failed reopen PortVanished still reports the loss.
    vanished_ = false;
    return kDone;
}

bool RegisterLink::PortVanished() const { return vanished_ || (port_ && port_->Vanished()); }

// OpenLink receives lastPort_ by reference and assigns it to itself, which leaves the string
// intact; clearing lastPort_ there first would lose the name.
int RegisterLink::Reopen() {
    CloseLink();
    return OpenLink(lastPort_, lastSpeed_);
}

void RegisterLink::Pause(int milliseconds) { platform_.SleepMs(milliseconds); }

// The link counts as closed whatever the result: the port object is dropped even when its Close
// fails, and kCloseFailed also means there was no port.
int RegisterLink::CloseLink() {
    Send(StandardRelease());
    openFlag_ = -1;
    if (!port_) return kCloseFailed;
    // Must be noted while the port object exists, since PortVanished can no longer ask it after
    // the reset.
    if (port_->Vanished()) vanished_ = true;
    platform_.UnlockResident();
    port_->Drain();
    const bool closed = port_->Close();
    port_.reset();
    return closed ? kDone : kCloseFailed;
}

int RegisterLink::StopLink() {
    if (openFlag_ == -1 || !port_) return kNotOpen;
    RaisedPriority priority(platform_);
    Send(StandardRelease());
    port_->Drain();
    platform_.SleepMs(kStopWaitMs + 1);
    return kDone;
}

void RegisterLink::DiscardLateInput() {
    if (port_) port_->DiscardInput();
}

// Reads from just after the 0x0A through the two check bytes. Past the limit it keeps reading but
// stores nothing, so the rest of a long answer is not left for the next read: with a limit of 10,
// a 12-byte text gives its first 10 bytes and TooLong. On Missing, text may hold a partial answer.
RegisterLink::Take RegisterLink::TakeAnswerText(std::string& text, std::size_t limit, bool keepFill,
                                                CheckAccumulator* check) {
    text.clear();
    bool tooLong = false;
    std::uint8_t byte = 0;
    for (std::size_t taken = 0;; ++taken) {
        if (taken > kAnswerDrainLimit || !ReadOne(byte)) return Take::Missing;
        // Fed before fill or excess bytes are dropped, because the check covers every byte
        // received.
        if (check != nullptr) check->Feed(byte);
        if (byte == kCarriageReturn) break;
        if (byte == kFill && !keepFill) continue;
        if (text.size() < limit) {
            text.push_back(static_cast<char>(byte));
        } else {
            tooLong = true;
        }
    }
    // Taken by count, not by value: a check byte may itself equal 0x0D or 0xFF.
    for (int i = 0; i < 2; ++i) {
        if (!ReadOne(byte)) return Take::Missing;
        if (check != nullptr) check->Feed(byte);
    }
    return tooLong ? Take::TooLong : Take::Ok;
}

bool RegisterLink::TakeStatusAnswer(int firstByteMs) {
    std::uint8_t byte = 0;
    // The shorter limit covers the first byte only; the rest of the answer is read through
    // ReadOne.
    const bool got = firstByteMs < kByteTimeoutMs ? port_ && port_->ReadByteWithin(byte, firstByteMs) : ReadOne(byte);
    if (!got || byte != kLineFeed) return false;
    if (TakeAnswerText(receive_, kReceiveLimit, false, nullptr) != Take::Ok) return false;
    Send(HostAcknowledgement());
    return true;
}

// Success leaves the exchange open for the request that follows. Failure has already sent the
// release, so callers return without sending one.
int RegisterLink::Attention() {
    for (int attempt = 0; attempt < kAttentionTries; ++attempt) {
        Send(AttentionCall(digits_));
        if (TakeStatusAnswer()) return 0;
    }
    Send(StandardRelease());
    return -1;
}

int RegisterLink::Identify() { return IdentifyCalls(kIdentifyTries); }

// Sends no release on either outcome; CheckPresence follows it with StopLink.
int RegisterLink::IdentifyCalls(int calls, int firstByteMs) {
    Send(FillRun(5));
    for (int attempt = 0; attempt < calls; ++attempt) {
        Send(IdentifyCall(digits_));
        if (TakeStatusAnswer(firstByteMs)) return 0;
    }
    return -1;
}

// The first StopLink ends any earlier exchange and waits, and also serves as the test for an open
// port. Late input is discarded after that wait, so that an old byte is not taken for the identify
// answer.
int RegisterLink::CheckPresence(int registerNumber) {
    if (!ValidNumber(registerNumber)) return kBadNumber;
    RaisedPriority priority(platform_);
    if (StopLink() == kNotOpen) return kNotOpen;
    DiscardLateInput();
    SetAddress(registerNumber);
    const int identified = Identify();
    StopLink();
    return identified == 0 ? kDone : kNoIdentify;
}

// A quicker check without the two StopLink waits. With a firstByteMs below kByteTimeoutMs, silence
// costs about calls times firstByteMs: 2 calls at 50 ms wait some 100 ms.
int RegisterLink::ProbePresence(int registerNumber, int calls, int firstByteMs) {
    if (!ValidNumber(registerNumber)) return kBadNumber;
    if (!IsOpen()) return kNotOpen;
    RaisedPriority priority(platform_);
    DiscardLateInput();
    SetAddress(registerNumber);
    return IdentifyCalls(calls, firstByteMs) == 0 ? kDone : kNoIdentify;
}

// Returns the answer's length in bytes, 0 for an empty record, and touches outText only on
// success. An answer beginning with 'E' is a refusal: it is acknowledged and the request repeated
// after a new attention call, up to kRecordAttempts.
int RegisterLink::ReadRecord(int registerNumber, int table, int record, std::string& outText, int mode, int translate) {
    if (mode != 0 && mode != 1) return kBadMode;
    if (!ValidNumber(registerNumber)) return kBadNumber;
    SetAddress(registerNumber);
    const std::string frame = Preamble() + BuildFrame(ReadRequestText(table, record));

    RaisedPriority priority(platform_);
    DiscardLateInput();
    Send(Preamble());
    std::string answer;
    for (int attempt = 1;; ++attempt) {
        if (Attention() != 0) return kNoAttention;
        Send(frame);
        std::uint8_t byte = 0;
        // A read request that the register does not take is not repeated.
        if (!ReadOne(byte) || byte != kAck) return kBrokenOff;
        if (!ReadOne(byte)) return kBrokenOff;  // the answer's 0x0A
        // A new accumulator for each attempt, since the check must start from zero.
        CheckAccumulator check;
        const Take taken = TakeAnswerText(answer, kReadAnswerLimit, true, &check);
        if (taken == Take::Missing) return kBrokenOff;
        // A damaged or oversized answer is neither acknowledged nor released: the caller decides
        // whether to try the record again.
        if (!check.Intact()) return kBadCheck;
        if (taken == Take::TooLong) return kAnswerTooLong;
        Send(HostAcknowledgement());
        if (answer.empty() || answer[0] != static_cast<char>(kRefusal)) break;
        if (attempt == kRecordAttempts) {
            Send(ReadRelease());
            return kRefused;
        }
    }
    // Conversion keeps the length, so the count returned below fits either form.
    outText = translate == 1 ? ToHost(answer) : answer;
    Send(ReadRelease());
    return static_cast<int>(answer.size());
}

// Returns the length of the frame without the preamble: the 6-byte request "W1;2;A" gives 10, for
// 0x0A, the text, 0x0D and two check bytes.
int RegisterLink::WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int mode,
                              int translate) {
    if (mode != 0 && mode != 1) return kBadMode;
    if (!ValidNumber(registerNumber)) return kBadNumber;
    std::string request = WriteRequestText(table, record, recordText);
    // The register's frame buffer holds 200 bytes; a longer request would overrun it.
    if (request.size() > kRequestTextLimit) return kRequestTooLong;
    SetAddress(registerNumber);
    // Converting after the length test is sound because no byte is added, and the head's 'W',
    // digits and ";" map to themselves. It must precede BuildFrame, so that the check covers the
    // bytes actually sent.
    if (translate == 1) request = ToRegister(request);
    const std::string built = BuildFrame(request);
    const std::string frame = Preamble() + built;

    RaisedPriority priority(platform_);
    DiscardLateInput();
    Send(Preamble());
    bool requestRefused = false;
    for (int attempt = 1; attempt <= kRecordAttempts; ++attempt) {
        if (Attention() != 0) return kNoAttention;
        Send(frame);
        std::uint8_t byte = 0;
        if (!ReadOne(byte)) {
            Send(StandardRelease());
            return kBrokenOff;
        }
        // Describes the latest attempt only; a later accepted request clears it.
        requestRefused = byte != kAck;
        if (requestRefused) continue;
        if (!ReadOne(byte)) {  // the answer's 0x0A
            Send(StandardRelease());
            return kBrokenOff;
        }
        const Take taken = TakeAnswerText(receive_, kReceiveLimit, false, nullptr);
        if (taken != Take::Ok) {
            Send(StandardRelease());
            return taken == Take::TooLong ? kAnswerTooLong : kBrokenOff;
        }
        Send(HostAcknowledgement());
        if (receive_.empty() || receive_[0] != static_cast<char>(kRefusal)) break;
    }
    // Priority drops before the closing release is sent, not at the end of the function.
    priority.Restore();
    Send(WriteRelease());
    // Ten refused requests mean nothing was stored: that is a failure, not a frame length.
    if (requestRefused) return kBrokenOff;
    // Attention also fills receive_, so it holds the write's answer only if the last request was
    // accepted; the requestRefused test has to come first.
    if (!receive_.empty() && receive_[0] == static_cast<char>(kRefusal)) {
        Send(StandardRelease());
        return kRefused;
    }
    return static_cast<int>(built.size());
}

}  // namespace orvanta::link
