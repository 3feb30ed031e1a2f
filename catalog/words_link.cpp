// The words of the register link's results.
#include <cerrno>
#include <string>

#include "catalog/texts_link.h"
#include "orvanta/link.h"

namespace orvanta::link {

std::string OpenFailureCaption() { return catalog::Say(catalog::kLinkOpenFailedCaption); }

namespace {

// The advice for a device that only its owner may open: no group to join would help, so the
// administrator has to give access, best with a rule that gives the port to the serial group.
std::string OwnerOnlyAdvice(const std::string& serialGroup) {
    if (serialGroup.empty()) return catalog::Say(catalog::kLinkAdviceOwnerOnly);
    return catalog::Say(catalog::kLinkAdviceOwnerOnlyGroup, {serialGroup});
}

}  // namespace

std::string RegisterLink::DescribeOpenFailure() const {
    const std::string speed = std::to_string(lastSpeed_);
    switch (lastFailure_) {
        case OpenFailure::None: return {};
        case OpenFailure::Speed: return catalog::Say(catalog::kLinkBadSpeed, {speed});
        case OpenFailure::Open:
        case OpenFailure::Settings: break;
    }
    const bool settings = lastFailure_ == OpenFailure::Settings;
    std::string text = catalog::Say(settings ? catalog::kLinkSettingsRefused : catalog::kLinkNotOpened, {lastPort_});
    if (!lastMessage_.empty()) text += "\n" + lastMessage_;
    // What to do about it, when the failure tells.
    const int error = lastFailed_.error;
    std::string advice;
    if (settings) {
        advice = catalog::Say(catalog::kLinkAdviceSettings, {speed});
    } else if ((error == EACCES || error == EPERM) && lastFailed_.ownerOnly) {
        advice = OwnerOnlyAdvice(lastFailed_.serialGroup);
    } else if (error == EACCES || error == EPERM) {
        advice = lastFailed_.group.empty() ? catalog::Say(catalog::kLinkAdviceNoRights)
                                           : catalog::Say(catalog::kLinkAdviceNoRightsGroup, {lastFailed_.group});
    } else if (error == EBUSY) {
        // The holders are joined by ", ": several programs are worded in the plural.
        const bool several = lastFailed_.holders.find(", ") != std::string::npos;
        if (lastFailed_.holders.empty()) {
            advice = catalog::Say(catalog::kLinkAdviceBusy);
        } else {
            advice = catalog::Say(several ? catalog::kLinkAdviceBusyMany : catalog::kLinkAdviceBusyOne,
                                  {lastFailed_.holders});
        }
    } else if (vanished_) {
        advice = DescribeLostPort(lastPort_);
    }
    if (!advice.empty()) text += "\n" + advice;
    return text;
}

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

std::string DescribeLostPort(std::string_view port) { return catalog::Say(catalog::kLinkPortLost, {port}); }

}  // namespace orvanta::link
