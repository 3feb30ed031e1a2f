// What became of each record of a logo run, for tests that state a run record by record and check
// the message that ends it.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "logo/logo_plan.h"
#include "orvanta/logo.h"

namespace orvanta::logo::testing {

enum class LogoRecordOutcome {
    Done,      // an attempt succeeded
    Failed,    // every attempt failed
    NotTried,  // the repeat count was negative, so no attempt was made
};

// The outcome of a record after its attempts, from whether the last one succeeded; `attempts` is
// the number of attempts made.
inline LogoRecordOutcome OutcomeOf(int attempts, bool lastSucceeded) {
    if (attempts <= 0) return LogoRecordOutcome::NotTried;
    return lastSucceeded ? LogoRecordOutcome::Done : LogoRecordOutcome::Failed;
}

// The run's closing message from its records: a record that was not tried is no failure.
inline std::string_view LogoFinalMessage(std::span<const LogoRecordOutcome> outcomes) {
    return logo::LogoFinalMessage(
        static_cast<int>(std::count(outcomes.begin(), outcomes.end(), LogoRecordOutcome::Failed)));
}

}  // namespace orvanta::logo::testing
