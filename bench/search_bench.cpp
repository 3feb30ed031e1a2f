// The register search against orvanta-sim on pseudo-terminals: a full search of silent lines (every
// speed, every number), one port and four at once, and the usual case of the window's search
// button: the remembered port, the register at another speed than remembered, at number 1.
// Elapsed time is what counts: the search waits on lines, it does not compute.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvanta/link.h"
#include "orvanta/search.h"
#include "support/processes.h"

namespace {

using namespace orvanta;

class QuietView : public link::SearchView {};

link::SearchResult Search(const link::SearchRequest& request) {
    link::RegisterSearch search(link::OpenSystemPort, link::SystemPlatform());
    QuietView view;
    return search.Run(request, view);
}

// Every speed and every number on `state.range(0)` silent lines, at once.
void BM_FullSearchOfSilentPorts(benchmark::State& state) {
    std::vector<std::unique_ptr<testing::SimProcess>> sims;
    link::SearchRequest request;
    for (int i = 0; i < state.range(0); ++i) {
        sims.push_back(std::make_unique<testing::SimProcess>(
            std::vector<std::string>{"--model", "0", "--number", "1", "--silent"}));
        request.ports.push_back(sims.back()->Device());
    }
    request.scope = link::SearchScope::All;
    for (auto _ : state) {
        const link::SearchResult result = Search(request);
        if (!result.found.empty()) state.SkipWithError("a silent register was found");
        state.counters["candidates"] = static_cast<double>(result.tried);
    }
}
BENCHMARK(BM_FullSearchOfSilentPorts)->Arg(1)->Arg(4)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The cost of a miss with the search's wait and with the link's full limit: 99 numbers at one speed.
void BM_MissesAtOneSpeed(benchmark::State& state) {
    testing::SimProcess sim({"--model", "0", "--number", "1", "--silent"});
    link::SearchRequest request;
    request.ports = {sim.Device()};
    request.speeds = {9600};
    request.scope = link::SearchScope::All;
    request.answerWaitMs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const link::SearchResult result = Search(request);
        state.counters["candidates"] = static_cast<double>(result.tried);
    }
}
BENCHMARK(BM_MissesAtOneSpeed)
    ->Arg(link::kSearchAnswerWaitMs)
    ->Arg(link::kByteTimeoutMs)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The window's search: the remembered port first, remembered at 4800 with number 42, and the
// register at number 1 on the last speed tried; every miss before it and the presence check that
// confirms it.
void BM_UsualCase(benchmark::State& state) {
    testing::SimProcess sim({"--model", "0", "--number", "1", "--speed", "115200", "--only-speed", "115200"});
    link::SearchRequest request;
    request.ports = {sim.Device()};
    request.remembered = link::Candidate{sim.Device(), 4800, 42};
    request.scope = link::SearchScope::Usual;
    for (auto _ : state) {
        const link::SearchResult result = Search(request);
        if (result.found.size() != 1) state.SkipWithError("the register was not found");
    }
}
BENCHMARK(BM_UsualCase)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
