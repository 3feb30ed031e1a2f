// The words of a search for registers.
#include <string>

#include "catalog/texts.h"
#include "orvanta/search.h"

namespace orvanta::link {

namespace {

std::string Named(const Candidate& candidate) {
    return catalog::Say(catalog::kSearchCandidate,
                        {candidate.port, std::to_string(candidate.speed), std::to_string(candidate.number)});
}

}  // namespace

std::string DescribeSearchResult(const SearchResult& result) {
    std::string text;
    if (result.status == Status::SearchFound && result.found.size() == 1) {
        text = catalog::Say(catalog::kSearchFoundOne, {Named(result.found.front())});
    } else if (result.status == Status::SearchFound && !result.found.empty()) {
        text =
            catalog::Say(catalog::kSearchFoundMany, {std::to_string(result.found.size()), Named(result.found.front())});
    } else {
        text =
            catalog::Say(result.status == Status::SearchStopped ? catalog::kSearchStopped : catalog::kSearchNoneFound);
        text += catalog::Say(catalog::kSearchTried, {std::to_string(result.tried), std::to_string(result.total)});
        // Ports that would not open explain an empty search; beside a register found they are noise.
        for (const PortFailure& failure : result.failures) text += "\n" + DescribeOpenFailure(failure.failure);
    }
    return text;
}

}  // namespace orvanta::link
