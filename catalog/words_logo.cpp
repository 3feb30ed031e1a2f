// The words of the logo runs.
#include <string>

#include "catalog/texts_logo.h"
#include "orvanta/logo.h"

namespace orvanta::logo {

const std::string_view kLogoSuccessMessage = catalog::kLogoSuccess.source;
const std::string_view kLogoFailureMessage = catalog::kLogoFailure.source;
const std::string_view kNegativeRepeatsMessage = catalog::kLogoNegativeRepeats.source;
const std::string_view kNoLogoRecordsMessage = catalog::kLogoNoRecords.source;
const std::string_view kUnreadableBmpMessage = catalog::kLogoUnreadableBmp.source;

std::string LogoTooLargeText(long long width, long long height, long long limit) {
    return catalog::Say(catalog::kLogoTooLarge, {std::to_string(width), std::to_string(height), std::to_string(limit)});
}

}  // namespace orvanta::logo
