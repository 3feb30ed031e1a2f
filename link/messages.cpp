/*
 * Translates the link operations' integer results, and the reasons an open failed, into Status
 * values. Operations share numbers, so a code has meaning only together with the call that
 * returned it: -1 is LinkCloseFailed after Close but NoAttention after Record.
 */
#include "link/link_codes.h"
#include "orvanta/link.h"

namespace orvanta::link {

Status OpenFailureStatus(OpenFailure failure) {
    switch (failure) {
        case OpenFailure::None: return Status::LinkDone;
        case OpenFailure::Speed: return Status::PortBadSpeed;
        case OpenFailure::Open: return Status::PortNotOpened;
        case OpenFailure::Settings: return Status::PortSettingsRefused;
    }
    // Reached only by a value outside the cases above.
    return Status::PortNotOpened;
}

Status LinkStatus(int code, LinkCall call) {
    // Success needs no look at the call: a length returned by a read or write also becomes
    // LinkDone.
    if (code >= 0) return Status::LinkDone;
    switch (call) {
        case LinkCall::Open:
            if (code == kBadSpeed) return Status::PortBadSpeed;
            if (code == kSettingsRefused) return Status::PortSettingsRefused;
            return Status::PortNotOpened;
        case LinkCall::Close: return Status::LinkCloseFailed;
        case LinkCall::Stop: return Status::LinkNotOpen;
        case LinkCall::Presence:
            if (code == kNotOpen) return Status::LinkNotOpen;
            if (code == kBadNumber) return Status::BadRegisterNumber;
            if (code == kNoIdentify) return Status::NoIdentify;
            return Status::ExchangeFailed;
        // Left to the second switch, where -2 is BadRegisterNumber rather than Open's
        // PortBadSpeed.
        case LinkCall::Record: break;
    }
    switch (code) {
        case kNoAttention: return Status::NoAttention;
        case kBadNumber: return Status::BadRegisterNumber;
        case kBadMode: return Status::BadMode;
        case kRequestTooLong: return Status::RequestTooLong;
        case kBrokenOff: return Status::BrokenOff;
        case kAnswerTooLong: return Status::AnswerTooLong;
        case kRefused: return Status::RecordRefused;
        case kBadCheck: return Status::BadCheck;
        default: return Status::ExchangeFailed;
    }
}

// Zero or more maps to LinkDone and so gives false; -12 maps to BrokenOff and gives true, -15 to
// RecordRefused and gives false.
bool IsNoAnswer(int code) {
    const Status status = LinkStatus(code, LinkCall::Record);
    return status == Status::NoAttention || status == Status::BrokenOff;
}

}  // namespace orvanta::link
