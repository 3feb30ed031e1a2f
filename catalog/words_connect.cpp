// The words of the connect step.
#include <string>

#include "orvanta/catalog.h"
#include "catalog/texts.h"
#include "orvanta/link.h"

namespace orvanta::link {

// Words the outcome of a connect attempt, once as plain text and once as a captioned line. Success
// gives an empty string, and any status but a register not found is worded from what the link
// remembers of its last open.
std::string DescribeConnectFailure(const ConnectResult& result, const RegisterLink& link) {
    switch (result.status) {
        case Status::Connected: return {};
        case Status::RegisterNotFound: return catalog::Say(catalog::kRegisterNotFound);
        default: return link.DescribeOpenFailure();
    }
}

std::string ConnectFailureLine(const ConnectResult& result, const RegisterLink& link) {
    switch (result.status) {
        case Status::Connected: return {};
        case Status::RegisterNotFound:
            // Port, speed and number come from the result itself, not from the link.
            return catalog::Say(catalog::kRegisterNotFoundAt,
                                {result.port, std::to_string(result.speed), std::to_string(result.registerNumber)});
        default: return catalog::Say(catalog::kOpenFailureLine, {OpenFailureCaption(), link.DescribeOpenFailure()});
    }
}

}  // namespace orvanta::link
