// The words of the register link's results.
#include <cerrno>
#include <string>

#include "catalog/texts.h"
#include "orvanta/link.h"
#include "link/link_codes.h"

namespace orvanta::link {

// Words what went wrong on the link to a register: a port that did not open, a record exchange
// that failed, a port that was lost. For an open, RegisterLink gathers what it remembers into
// OpenFailureFacts, and the free DescribeOpenFailure builds the text from those facts alone: what
// failed, the system's message, then advice. The advice depends first on the network cause, then
// on refused settings, then on the error number. Exchange codes go through LinkStatus to find
// their words.
std::string OpenFailureCaption() { return catalog::Say(catalog::kLinkOpenFailedCaption); }

namespace {

// The advice for a device that only its owner may open: no group to join would help, so the
// administrator has to give access, best with a rule that gives the port to the serial group.
std::string OwnerOnlyAdvice(const std::string& serialGroup) {
    if (serialGroup.empty()) return catalog::Say(catalog::kLinkAdviceOwnerOnly);
    return catalog::Say(catalog::kLinkAdviceOwnerOnlyGroup, {serialGroup});
}

// A network port's HOST:PORT as the user typed it, for the words that name the server.
std::string ServerOf(std::string_view port) { return std::string(NetworkServerOf(port)); }

// What to do about a network port that did not connect.
std::string NetworkAdvice(const OpenFailureFacts& facts) {
    switch (facts.network) {
        case NetworkFailure::None: break;
        case NetworkFailure::BadAddress: return catalog::Say(catalog::kLinkTcpBadAddress, {facts.port});
        case NetworkFailure::UnknownHost: {
            const auto address = ParseNetworkPortName(facts.port);
            // Only the host is named, since it is the name that was not found; if the port name
            // does not parse, the whole server part stands in for it.
            return catalog::Say(catalog::kLinkTcpUnknownHost, {address ? address->host : ServerOf(facts.port)});
        }
        case NetworkFailure::Refused: return catalog::Say(catalog::kLinkTcpRefused, {ServerOf(facts.port)});
        case NetworkFailure::TimedOut:
            // Whole seconds by integer division: a timeout of 2500 ms would be shown as 2.
            return catalog::Say(catalog::kLinkTcpTimedOut,
                                {ServerOf(facts.port), std::to_string(kTcpConnectTimeoutMs / 1000)});
        case NetworkFailure::NoConnection: return catalog::Say(catalog::kLinkTcpNoConnection, {ServerOf(facts.port)});
        case NetworkFailure::NotRfc2217: return catalog::Say(catalog::kLinkRfc2217NotSpoken, {ServerOf(facts.port)});
        case NetworkFailure::SpeedRefused:
            // The speed the server answered with goes before the one asked for.
            return catalog::Say(
                catalog::kLinkRfc2217SpeedRefused,
                {ServerOf(facts.port), std::to_string(facts.answeredSpeed), std::to_string(facts.speed)});
    }
    return {};
}

}  // namespace

// Copies the link's private record of its last open into one struct, so that the wording needs no
// access to the link's members.
OpenFailureFacts RegisterLink::LastOpenFailureFacts() const {
    OpenFailureFacts facts;
    facts.status = LastOpenStatus();
    facts.port = lastPort_;
    facts.speed = lastSpeed_;
    facts.message = lastMessage_;
    facts.error = lastFailed_.error;
    facts.group = lastFailed_.group;
    facts.holders = lastFailed_.holders;
    facts.ownerOnly = lastFailed_.ownerOnly;
    facts.serialGroup = lastFailed_.serialGroup;
    facts.network = lastFailed_.network;
    facts.answeredSpeed = lastFailed_.answeredSpeed;
    facts.vanished = vanished_;
    return facts;
}

// The link:: prefix is needed: inside the class the member's name hides the free function, and the
// call would not compile without it.
std::string RegisterLink::DescribeOpenFailure() const { return link::DescribeOpenFailure(LastOpenFailureFacts()); }

// Returns up to three parts, each begun on a new line and left out when empty. A bad speed returns
// early with one sentence, and a status that is not an open failure gives an empty string.
std::string DescribeOpenFailure(const OpenFailureFacts& facts) {
    const std::string speed = std::to_string(facts.speed);
    switch (facts.status) {
        case Status::PortBadSpeed: return catalog::Say(catalog::kLinkBadSpeed, {speed});
        case Status::PortNotOpened:
        case Status::PortSettingsRefused: break;
        default: return {};
    }
    const bool settings = facts.status == Status::PortSettingsRefused;
    std::string text = catalog::Say(settings ? catalog::kLinkSettingsRefused : catalog::kLinkNotOpened, {facts.port});
    if (!facts.message.empty()) text += "\n" + facts.message;
    // What to do about it, when the failure tells.
    const int error = facts.error;
    std::string advice;
    // The first match wins, so a network cause goes ahead of the error numbers, whose advice is
    // about rights to a device and the programs holding it.
    if (facts.network != NetworkFailure::None) {
        advice = NetworkAdvice(facts);
    } else if (settings) {
        advice = catalog::Say(catalog::kLinkAdviceSettings, {speed});
    } else if ((error == EACCES || error == EPERM) && facts.ownerOnly) {
        // Tested before the general rights branch, which matches the same two errors and would
        // otherwise take this case.
        advice = OwnerOnlyAdvice(facts.serialGroup);
    } else if (error == EACCES || error == EPERM) {
        advice = facts.group.empty() ? catalog::Say(catalog::kLinkAdviceNoRights)
                                     : catalog::Say(catalog::kLinkAdviceNoRightsGroup, {facts.group});
    } else if (error == EBUSY) {
        // The holders are joined by ", ": several programs are worded in the plural.
        const bool several = facts.holders.find(", ") != std::string::npos;
        // With no known holder the port is only called busy; "a" gets the singular words and "a,
        // b" the plural ones.
        if (facts.holders.empty()) {
            advice = catalog::Say(catalog::kLinkAdviceBusy);
        } else {
            advice =
                catalog::Say(several ? catalog::kLinkAdviceBusyMany : catalog::kLinkAdviceBusyOne, {facts.holders});
        }
    } else if (facts.vanished) {
        // Considered only when no network cause, refused settings, rights error or busy error has
        // explained the failure.
        advice = DescribeLostPort(facts.port);
    }
    if (!advice.empty()) text += "\n" + advice;
    return text;
}

// The code is read as the result of a record call. A status not listed keeps the general words,
// and the number is added in every case, so such failures can still be told apart.
std::string DescribeRecordFailure(int code) {
    const catalog::Text* text = &catalog::kLinkRecordFailed;
    switch (LinkStatus(code, LinkCall::Record)) {
        case Status::NoAttention: text = &catalog::kLinkRecordNoAttention; break;
        case Status::BadRegisterNumber: text = &catalog::kLinkRecordBadNumber; break;
        case Status::BadMode: text = &catalog::kLinkRecordBadMode; break;
        case Status::RequestTooLong: text = &catalog::kLinkRecordTooLong; break;
        case Status::BrokenOff: text = &catalog::kLinkRecordBrokenOff; break;
        case Status::AnswerTooLong: text = &catalog::kLinkRecordAnswerTooLong; break;
        case Status::RecordRefused: text = &catalog::kLinkRecordRefused; break;
        case Status::BadCheck: text = &catalog::kLinkRecordBadCheck; break;
        default: break;
    }
    return catalog::Say(catalog::kLinkRecordWithCode, {catalog::Say(*text), std::to_string(code)});
}

// A network port is worded by its server and any other by its port name. DescribeOpenFailure uses
// the same words for a vanished port.
std::string DescribeLostPort(std::string_view port) {
    if (IsNetworkPortName(port)) return catalog::Say(catalog::kLinkTcpLost, {ServerOf(port)});
    return catalog::Say(catalog::kLinkPortLost, {port});
}

}  // namespace orvanta::link
