// A profile restore to 1, 2, 4 and 8 registers at once, each orvanta-sim on its own
// pseudo-terminal paced at 115200 bit/s, against the restore to one: the work waits on lines, so
// eight registers should take hardly longer than one. The host's CPU time per register and second
// of the run is reported beside it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/fleet.h"
#include "orvanta/orvanta.h"
#include "support/processes.h"
#include "support/seed_profile.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanta;

constexpr int kSpeed = 115200;
constexpr tables::DeviceModel kModel = tables::DeviceModel::MP550T;
// Every page of the model but the goods: a restore of a few seconds a register.
constexpr const char* kPages = "1-23";

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_RestoreToRegisters(benchmark::State& state) {
    testing::TempDir dir("fleet-bench");
    if (!testing::WriteSeedProfile(dir.Path() / "seed", kModel)) {
        state.SkipWithError("cannot write the seed profile");
        return;
    }
    std::string error;
    const auto pages = profile::ParsePageList(kPages, kModel, error);
    if (!pages) {
        state.SkipWithError(error.c_str());
        return;
    }
    const profile::LoadedProfile loaded = profile::LoadProfile(dir.Path() / "seed", {kModel, false, pages, false});
    if (!loaded.Ok()) {
        state.SkipWithError("the seed profile is refused");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<testing::SimProcess>> sims;
    std::vector<fleet::Target> targets;
    for (int i = 0; i < count; ++i) {
        sims.push_back(std::make_unique<testing::SimProcess>(
            std::vector<std::string>{"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)}));
        targets.push_back({sims.back()->Device(), kSpeed, 1});
    }
    const auto job = fleet::RestoreJob({kModel, false, transfer::PromptChoice::Finish}, loaded, false);
    for (auto _ : state) {
        fleet::FleetRun run(fleet::SystemConnector(link::OpenSystemPort, link::SystemPlatform(), kModel), *job);
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const auto results = run.Run(targets, {});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!fleet::AllOk(results)) {
            state.SkipWithError("a register's restore failed");
            return;
        }
        state.counters["cpu_per_register_pct"] = 100.0 * (CpuSeconds() - cpuBefore) / seconds / count;
    }
}
BENCHMARK(BM_RestoreToRegisters)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
