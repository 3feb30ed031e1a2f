// The register list (fleet::ReadFleetList) and the report a run on it writes
// (fleet::ReadFailedTargets). The first byte chooses which one the rest of the input is.
//
// Checked on every run: a list taken names at least one register, each once, with a port without
// spaces or a comment mark, a speed the link accepts and a number 1 to 99; a report written of its
// registers, every one failed, gives all of them back. A refusal names its line in words. A report
// taken gives back registers with ports, speeds the link accepts and numbers 1 to 99.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "fuzz/require.h"
#include "orvanta/fleet.h"

using namespace orvanta;

namespace {

void CheckTargets(const std::vector<fleet::Target>& targets) {
    for (const fleet::Target& target : targets) {
        FUZZ_REQUIRE(!target.port.empty());
        FUZZ_REQUIRE(link::IsAcceptedSpeed(target.speed));
        FUZZ_REQUIRE(target.number >= 1 && target.number <= 99);
    }
}

void List(std::string_view text) {
    const fleet::FleetList list = fleet::ReadFleetList(text);
    if (!list.Ok()) {
        FUZZ_REQUIRE(list.targets.empty() && !list.refusal->message.empty() && list.refusal->line >= 0);
        return;
    }
    FUZZ_REQUIRE(!list.targets.empty());
    CheckTargets(list.targets);
    std::set<std::pair<std::string, int>> named;
    std::vector<fleet::TargetResult> results;
    for (const fleet::Target& target : list.targets) {
        FUZZ_REQUIRE(target.port.find_first_of(" \t\r\n#") == std::string::npos);
        FUZZ_REQUIRE(named.emplace(target.port, target.number).second);
        fleet::TargetResult result;
        result.target = target;
        result.result.verdict = fleet::Verdict::Failed;
        result.result.text = target.model;
        results.push_back(result);
    }
    const fleet::FleetList again = fleet::ReadFailedTargets(fleet::WriteFleetReport(results));
    FUZZ_REQUIRE(again.Ok() && again.targets.size() == list.targets.size());
    for (std::size_t i = 0; i < again.targets.size(); ++i) {
        FUZZ_REQUIRE(again.targets[i].port == list.targets[i].port);
        FUZZ_REQUIRE(again.targets[i].speed == list.targets[i].speed);
        FUZZ_REQUIRE(again.targets[i].number == list.targets[i].number);
    }
}

void Report(std::string_view text) {
    const fleet::FleetList list = fleet::ReadFailedTargets(text);
    if (!list.Ok()) {
        FUZZ_REQUIRE(list.targets.empty() && !list.refusal->message.empty() && list.refusal->line >= 1);
        return;
    }
    CheckTargets(list.targets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        List(text);
    } else {
        Report(text);
    }
    return 0;
}
