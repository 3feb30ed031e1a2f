// The words of the logo runs.
#include "catalog/texts_logo.h"
#include "orvanta/logo.h"

namespace orvanta::logo {

const std::string_view kLogoSuccessMessage = catalog::kLogoSuccess.source;
const std::string_view kLogoFailureMessage = catalog::kLogoFailure.source;
const std::string_view kNegativeRepeatsMessage = catalog::kLogoNegativeRepeats.source;
const std::string_view kNoLogoRecordsMessage = catalog::kLogoNoRecords.source;

}  // namespace orvanta::logo
