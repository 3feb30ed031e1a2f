/*
 * Works out what a logo run needs before its loop starts (the record texts, the attempts for each
 * record and the progress range) and picks the closing message from the count of failed records.
 * Nothing here keeps state or calls the link.
 */
#include "logo/logo_records.h"
#include "logo/logo_plan.h"
#include "orvanta/logo.h"
#include "catalog/texts.h"

#include <algorithm>
#include <limits>

namespace orvanta::logo {

namespace {

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int LogoAttempts(int repeats) {
    if (repeats < 0) return 0;
    // The sum is made in long long because adding 1 to the largest int would overflow; that result
    // is clamped back to the largest int.
    return ClampToInt(static_cast<long long>(repeats) + 1);
}

// With the byte stream, a picture 20 wide and 3 high gets the range 60 / 8 = 7, while its stream
// holds 3 x 2 = 6 bytes.
LogoWritePlan PlanLogoWrite(const Picture& picture, tables::DeviceModel model, int repeats) {
    LogoWritePlan plan;
    plan.records = EncodeLogo(picture, model);
    plan.attempts = LogoAttempts(repeats);
    if (LogoLayoutOf(model) == LogoLayout::RowPerRecord) {
        plan.progressMaximum = kLogoReadRows;
        plan.progressFollowsRecords = true;
    } else {
        // Whole-number arithmetic, product first: a width that is not a multiple of 8 still counts
        // its partial byte here although the stream drops it.
        plan.progressMaximum = ClampToInt(static_cast<long long>(picture.Height()) * picture.Width() / 8);
        plan.progressFollowsRecords = false;
    }
    return plan;
}

LogoReadPlan PlanLogoRead(int repeats) {
    LogoReadPlan plan;
    plan.attempts = LogoAttempts(repeats);
    return plan;
}

std::string_view LogoFinalMessage(int failedRecords) {
    return failedRecords > 0 ? catalog::Words(catalog::kLogoFailure) : catalog::Words(catalog::kLogoSuccess);
}

}  // namespace orvanta::logo
