/*
 * Judges the link by the run's stop reason or, without one, by given-up records plus lost port or
 * no-answer.
 */
#include "orvanta/link.h"
#include "orvanta/status.h"
#include "link/link_codes.h"

namespace orvanta {

bool LinkFailed(const Outcome& outcome) {
    if (outcome.stop == RunStop::LinkFailed) return true;
    if (outcome.stop != RunStop::None) return false;
    return outcome.recordsGivenUp > 0 && (!outcome.lostPort.empty() || link::IsNoAnswer(outcome.lastFailure));
}

}  // namespace orvanta
