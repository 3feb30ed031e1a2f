#include "sim/register.h"

#include <charconv>
#include <stdexcept>

#include "sim/catalog.h"
#include "sim/turnover.h"

namespace orvanta::sim {

namespace {

using link::kCarriageReturn;
using link::kDc1;
using link::kDc3;
using link::kLineFeed;

bool IsDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// A decimal field of one to nine digits closed by ";" at the start of rest; advances rest past
// the ";". Nine digits always fit an int.
std::optional<int> TakeField(std::string_view& rest) {
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos || end == 0 || end > 9 || rest.front() == '-') {
        return std::nullopt;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + end, value);
    if (error != std::errc{} || stop != rest.data() + end) {
        return std::nullopt;
    }
    rest.remove_prefix(end + 1);
    return value;
}

}  // namespace

std::optional<Request> ParseRequest(std::string_view text) {
    if (text.empty() || (text.front() != 'R' && text.front() != 'W')) {
        return std::nullopt;
    }
    const char command = text.front();
    text.remove_prefix(1);
    const auto table = TakeField(text);
    const auto record = table ? TakeField(text) : std::nullopt;
    if (!record || (command == 'R' && !text.empty())) {
        return std::nullopt;
    }
    return Request{command, *table, *record, command == 'W' ? text : std::string_view{}};
}

SimulatedRegister::SimulatedRegister(RegisterConfig config, RecordStore& store)
    : config_(std::move(config)), store_(store) {
    if (config_.model < 0 || config_.model >= kModelCount) {
        throw std::invalid_argument("model must be 0 to 4");
    }
    if (config_.number < 1 || config_.number > 99) {
        throw std::invalid_argument("register number must be 1 to 99");
    }
    digits_ = link::AddressDigits(config_.number);
}

bool SimulatedRegister::IsSilent() const {
    const Faults& faults = config_.faults;
    return faults.silent || (faults.silentAfter >= 0 && requestsAnswered_ >= faults.silentAfter);
}

std::string SimulatedRegister::Feed(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        out += Feed(static_cast<std::uint8_t>(c));
    }
    return out;
}

std::string SimulatedRegister::Feed(std::uint8_t byte) {
    std::string out;
    if (IsSilent() || lineClosed_) {
        return out;
    }
    switch (phase_) {
        case Phase::Between: TakeBetween(byte); break;
        case Phase::CallSecond:
            phase_ = Phase::Between;
            if (byte == kDc1) {
                phase_ = Phase::CallDigit1;
            } else {
                TakeBetween(byte);
            }
            break;
        case Phase::CallDigit1:
            phase_ = Phase::Between;
            if (IsDigit(byte)) {
                digit1_ = static_cast<char>(byte);
                phase_ = Phase::CallDigit2;
            } else {
                TakeBetween(byte);
            }
            break;
        case Phase::CallDigit2:
            phase_ = Phase::Between;
            if (!IsDigit(byte)) {
                TakeBetween(byte);
            } else if (digit1_ == digits_[0] && static_cast<char>(byte) == digits_[1]) {
                session_ = Session::Called;
                out = AnswerFrame(kStatusText, false);
            } else {
                // Another register is called: whatever follows is not for this one.
                session_ = Session::Idle;
            }
            break;
        case Phase::ReleaseSecond:
            phase_ = Phase::Between;
            if (byte == kDc3) {
                session_ = Session::Idle;
            } else {
                TakeBetween(byte);
            }
            break;
        case Phase::Text:
            check_.Feed(byte);
            if (byte == kCarriageReturn) {
                phase_ = Phase::CheckHigh;
            } else if (text_.size() < kMaxRequestText) {
                text_.push_back(static_cast<char>(byte));
            } else {
                overflow_ = true;
            }
            break;
        case Phase::CheckHigh:
            check_.Feed(byte);
            phase_ = Phase::CheckLow;
            break;
        case Phase::CheckLow:
            check_.Feed(byte);
            phase_ = Phase::Between;
            TakeFrame(out);
            break;
    }
    return out;
}

void SimulatedRegister::TakeBetween(std::uint8_t byte) {
    if (byte == kDc1) {
        phase_ = Phase::CallSecond;
    } else if (byte == kDc3) {
        phase_ = Phase::ReleaseSecond;
    } else if (byte == kLineFeed) {
        // Frames are taken apart even when they are not for this register, so that their bytes
        // are never mistaken for a call or a release.
        phase_ = Phase::Text;
        text_.clear();
        overflow_ = false;
        check_.Reset();
    }
    // Fill bytes, the host's 0x06 and line noise are passed over.
}

void SimulatedRegister::TakeFrame(std::string& out) {
    if (session_ != Session::Called) {
        return;
    }
    // The frame is taken whole before the line closes, so that the host is waiting for its reply,
    // in the middle of a record, and has already read every answer sent before.
    if (config_.faults.closeAfter >= 0 && requestsAnswered_ >= config_.faults.closeAfter) {
        lineClosed_ = true;
        return;
    }
    if (!check_.Intact() || config_.faults.refuseRequests) {
        // The host repeats a refused request only after a new attention call, so the register
        // stays called and may take the same frame again.
        out.push_back(static_cast<char>(kRequestRefused));
        ++requestsAnswered_;
        return;
    }
    bool isRead = false;
    const std::string answer = overflow_ ? std::string(kErrorText) : Answer(text_, isRead);
    bool corrupt = false;
    if (isRead) {
        ++readAnswers_;
        corrupt = config_.faults.corruptEvery > 0 && readAnswers_ % config_.faults.corruptEvery == 0;
    }
    out.push_back(static_cast<char>(link::kAck));
    out += AnswerFrame(answer, corrupt);
    session_ = Session::Answered;
    ++requestsAnswered_;
}

std::string SimulatedRegister::Answer(std::string_view requestText, bool& isRead) {
    const auto request = ParseRequest(requestText);
    if (!request) {
        return std::string(kErrorText);
    }
    isRead = request->command == 'R';
    const Faults& faults = config_.faults;
    if (faults.answerE || faults.errorRecords.count({request->table, request->record}) != 0) {
        return std::string(kErrorText);
    }
    const TableEntry* entry = FindTable(config_.model, request->table);
    if (entry == nullptr || request->record < 1 || request->record > entry->records) {
        return std::string(kErrorText);
    }
    if (!isRead) {
        if (!store_.Put(request->table, request->record, request->text)) {
            ++storeFailures_;
        }
        return std::string(kWriteDoneText);
    }
    std::string answer = std::to_string(request->table) + ";" + std::to_string(request->record) + ";";
    if (auto stored = store_.Get(request->table, request->record)) {
        answer += *stored;
    } else if (entry->kind == TableKind::Report) {
        answer += TurnoverRecord(request->table, request->record);
    }
    return answer;
}

std::string SimulatedRegister::AnswerFrame(std::string_view text, bool corrupt) const {
    std::string body(text);
    if (config_.faults.ffInside) {
        // After the first byte, so that an "E" still leads; before the 0x0D, where it follows the
        // last ";" and so falls outside every field of a read answer.
        if (body.empty()) {
            body.push_back('\xFF');
        } else {
            body.insert(1, 1, '\xFF');
            body.push_back('\xFF');
        }
    }
    std::string frame = link::BuildFrame(body);
    if (corrupt) {
        // Inverting both check bytes leaves both halves of the host's check non-zero, which is
        // what a host that accepts a half-zero check still has to refuse.
        frame[frame.size() - 2] = static_cast<char>(~static_cast<unsigned char>(frame[frame.size() - 2]));
        frame[frame.size() - 1] = static_cast<char>(~static_cast<unsigned char>(frame[frame.size() - 1]));
    }
    return frame;
}

void SimulatedRegister::DropPartial() { phase_ = Phase::Between; }

void SimulatedRegister::ResetLine() {
    phase_ = Phase::Between;
    session_ = Session::Idle;
}

}  // namespace orvanta::sim
