// What a logo write or read goes over, how often a failed record is tried, and the message that
// ends the run. The loops that call the link are the window's and the command line's; these are
// the decisions they share.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logo/logo_records.h"
#include "logo/picture.h"
#include "tables/models.h"
#include "tables/page_tables.h"

namespace orvanta::logo {

// The register table that holds the logo, and the link arguments every logo call passes.
inline constexpr int kLogoTable = 136;
inline constexpr int kLogoMode = 0;
inline constexpr int kLogoTranslate = 0;

// The repeat count the page starts with ("Количество повторений при ошибке:").
inline constexpr int kDefaultLogoRepeats = 10;

// The run's closing messages.
inline constexpr std::string_view kLogoSuccessMessage = "Успешно!";
inline constexpr std::string_view kLogoFailureMessage = "Фатальная ошибка!";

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

// What became of one record of a run.
enum class LogoRecordOutcome {
    Done,     // an attempt succeeded
    Failed,   // every attempt failed
    NotTried, // the repeat count was negative, so no attempt was made
};

// The outcome of a record after its attempts, from whether the last one succeeded; `attempts` is
// the number of attempts made.
LogoRecordOutcome OutcomeOf(int attempts, bool lastSucceeded);

// The message that ends a write or a read: "Фатальная ошибка!" as soon as one record failed after
// all its attempts, wherever it stands in the run, and "Успешно!" otherwise. A record that was not
// tried is no failure, so a run with a negative repeat count, which sends nothing, ends with
// "Успешно!".
std::string_view LogoFinalMessage(std::span<const LogoRecordOutcome> outcomes);
// The same from a count of failed records, for a loop that only counts them.
std::string_view LogoFinalMessage(int failedRecords);

}  // namespace orvanta::logo
