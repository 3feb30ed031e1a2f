// The simulated register: the register's side of the link, driven one received byte at a time.
//
// The model knows nothing of ports or clocks: every byte the host sends goes into Feed(), which
// returns the bytes the register sends back at once (often none). Pauses and line pacing are the
// business of whoever carries the bytes (sim/pty.h), so tests can drive the register directly.
//
// What the register understands:
//   - 0xFF fill bytes, the host acknowledgement byte 0x06 and any other stray byte between calls
//     and frames are ignored;
//   - 0x11 0x11 d1 d2, an attention or identify call: when d1 d2 are the register's own two
//     address digits it answers with an answer frame holding a status text and is then called;
//     a call for another number ends any call of this register, silently;
//   - 0x13 0x13, a release: the call is over;
//   - 0x0A text 0x0D h l, a request frame: taken only while called, and only once per call. A
//     frame that fails its check is refused with 0x15 alone. Otherwise the register sends 0x06
//     and an answer frame: "R<t>;<r>;" is answered "<t>;<r>;" and the record text, "W<t>;<r>;text"
//     stores the text and is answered "0"; a table the model lacks, a record number 0 or beyond the
//     table, or a request text of any other form is answered "E".
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "link/frame.h"
#include "sim/record_store.h"

namespace orvanta::sim {

// The byte a register sends instead of 0x06 when it does not take a request frame.
inline constexpr std::uint8_t kRequestRefused = 0x15;
// The status text of the answer to an attention or identify call; the host does not read it.
inline constexpr std::string_view kStatusText = "0";
// The answer text to a write the register has stored.
inline constexpr std::string_view kWriteDoneText = "0";
// The answer text of a refused request.
inline constexpr std::string_view kErrorText = "E";
// Request texts longer than this are not kept; such a frame is answered "E".
inline constexpr std::size_t kMaxRequestText = 1024;

// Faults the register can be told to show, each one a failure the host must survive.
struct Faults {
    bool silent = false;                              // answers nothing at all
    long silentAfter = -1;                            // goes silent for good after this many request frames were
                                                      // answered (0x15 included); -1: never
    bool refuseRequests = false;                      // every request frame with a good check gets 0x15
    bool answerE = false;                             // every request is answered "E" and nothing is stored
    std::set<std::pair<int, int>> errorRecords = {};  // (table, record) pairs always answered "E"
    int corruptEvery = 0;                             // the check bytes of every Nth read answer are inverted; 0: none
    bool ffInside = false;                            // 0xFF after the first byte of every answer text and again
                                                      // before its 0x0D (a single 0xFF in an empty text), with the
                                                      // check computed over the text as sent
    long closeAfter = -1;                             // the line closes when a request frame comes after this many
                                                      // were answered (0x15 included); -1: never
};

struct RegisterConfig {
    int model = 0;   // 0..4
    int number = 1;  // 1..99
    Faults faults;
};

class SimulatedRegister {
public:
    // Throws std::invalid_argument for a model outside 0..4 or a number outside 1..99.
    SimulatedRegister(RegisterConfig config, RecordStore& store);

    // Takes one byte from the host and returns what the register sends in reply.
    std::string Feed(std::uint8_t byte);
    // The same for a run of bytes; the replies are joined in order.
    std::string Feed(std::string_view bytes);

    // Forgets a half-received call, release or frame. The carrier calls it when the line has been
    // quiet too long in the middle of one, so that a lost byte cannot swallow the next call.
    void DropPartial();
    // Forgets everything about the line, the current call included: the host went away.
    void ResetLine();

    // Request frames answered so far (0x15 refusals included), and read answers sent.
    long RequestsAnswered() const { return requestsAnswered_; }
    long ReadAnswers() const { return readAnswers_; }
    // Writes that could not be appended to the state file.
    long StoreFailures() const { return storeFailures_; }
    // True once a request frame came beyond Faults::closeAfter. It was not answered, nothing more
    // is, and the carrier is to close the line at once, as a pulled adapter would.
    bool LineClosed() const { return lineClosed_; }

    const RegisterConfig& Config() const { return config_; }

private:
    enum class Phase { Between, CallSecond, CallDigit1, CallDigit2, ReleaseSecond, Text, CheckHigh, CheckLow };
    enum class Session { Idle, Called, Answered };

    void TakeBetween(std::uint8_t byte);
    void TakeFrame(std::string& out);
    bool IsSilent() const;
    // The answer text of a request text that passed its check; also reports whether it was a read.
    std::string Answer(std::string_view request, bool& isRead);
    std::string AnswerFrame(std::string_view text, bool corrupt) const;

    RegisterConfig config_;
    RecordStore& store_;
    std::string digits_;
    Phase phase_ = Phase::Between;
    Session session_ = Session::Idle;
    char digit1_ = 0;
    std::string text_;
    bool overflow_ = false;
    link::CheckAccumulator check_;  // over the frame being received, from the byte after its 0x0A
    long requestsAnswered_ = 0;
    long readAnswers_ = 0;
    long storeFailures_ = 0;
    bool lineClosed_ = false;
};

// A request text taken apart: the command letter, table and record numbers, and for a write the
// record text. Nothing when the text has any other form.
struct Request {
    char command;  // 'R' or 'W'
    int table;
    int record;
    std::string_view text;  // the record text of a write; empty for a read
};
std::optional<Request> ParseRequest(std::string_view text);

}  // namespace orvanta::sim
