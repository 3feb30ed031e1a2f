// What a logo write or read goes over, how often a failed record is tried, and the message that
// ends the run: the decisions of the logo runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvanta/logo.h"

namespace orvanta::logo {

// The link arguments every logo call passes.
inline constexpr int kLogoMode = 0;
inline constexpr int kLogoTranslate = 0;

// How many times each record is tried for a repeat count: once plus `repeats` more, so 0 gives
// one attempt and 2 up to three. A negative count gives none: the run sends nothing at all.
int LogoAttempts(int repeats);

struct LogoWritePlan {
    // The record texts: element i is record i + 1 of kLogoTable.
    std::vector<std::string> records;
    int attempts = 0;
    // The progress bar's range is 0 to progressMaximum. With one row a record the bar follows the
    // records (position r once record r is built) over the range 0 to 200. With the byte stream
    // the range is the picture's byte count, H x W / 8, and the position stays at 0.
    int progressMaximum = 0;
    bool progressFollowsRecords = false;
};

LogoWritePlan PlanLogoWrite(const Picture& picture, tables::DeviceModel model, int repeats);

struct LogoReadPlan {
    // Records 1 to 200 of kLogoTable; record r is drawn into row r - 1.
    tables::RecordRange records{1, kLogoReadRows};
    int attempts = 0;
    // The bar's range is 0 to 200 and its position the record being read.
    int progressMaximum = kLogoReadRows;
};

LogoReadPlan PlanLogoRead(int repeats);

// The message that ends a write or a read: the fatal error as soon as one record failed after all
// its attempts, wherever it stands in the run, and success otherwise.
std::string_view LogoFinalMessage(int failedRecords);

}  // namespace orvanta::logo
