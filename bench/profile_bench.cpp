// A whole-register restore against the single-page writes of the same files: a Datecs MP-550T
// profile (10000 goods and every other table) written through orvanta-sim paced at 115200 bit/s,
// page by page as the single-page write does it, and as one profile restore. The restore should
// cost nothing beyond the pages it writes. The two are timed in the order singles, restore,
// restore, singles, so that a load on the machine that grows or falls during the run weighs on
// both alike; the wire time of the bytes exchanged is reported beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "orvanta/orvanta.h"
#include "support/counted_sim_link.h"
#include "support/seed_profile.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanta;

constexpr int kSpeed = 115200;
constexpr tables::DeviceModel kModel = tables::DeviceModel::MP550T;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_ProfileRestoreAgainstSinglePageWrites(benchmark::State& state) {
    testing::TempDir dir("profile-bench");
    if (!testing::WriteSeedProfile(dir.Path() / "seed", kModel)) {
        state.SkipWithError("cannot write the seed profile");
        return;
    }
    const profile::LoadedProfile loaded =
        profile::LoadProfile(dir.Path() / "seed", {kModel, false, std::nullopt, false});
    if (!loaded.Ok()) {
        state.SkipWithError("the seed profile is refused");
        return;
    }
    for (auto _ : state) {
        testing::CountedSimLink line({"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)}, kSpeed);
        if (!line.opened) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        transfer::RegisterLinkCalls calls(line.registerLink);
        transfer::FixedPrompt prompt(transfer::PromptChoice::Finish);
        transfer::TransferFlags flags;

        long records = 0;
        // Page by page, each timed from its first record to its last, as `write PAGE` runs it.
        const auto singles = [&]() -> std::optional<double> {
            double seconds = 0;
            records = 0;
            for (const profile::ProfilePage& page : loaded.pages) {
                transfer::UnattendedTransfer engine(line.registerLink);
                transfer::PageRun run;
                run.page = page.page;
                run.model = kModel;
                run.registerNumber = 1;
                files::Grid grid = page.texts.grid;
                transfer::EditMap edits(page.texts.edits);
                const auto start = std::chrono::steady_clock::now();
                const Outcome outcome = engine.Write(run, {&grid, &edits});
                seconds += Seconds(start);
                if (outcome.status != Status::TableDone && outcome.status != Status::ParametersDone) {
                    return std::nullopt;
                }
                records += outcome.recordsDone;
            }
            return seconds;
        };
        const auto restore = [&]() -> std::optional<double> {
            profile::ProfileRun run(calls, prompt, flags);
            const auto start = std::chrono::steady_clock::now();
            const profile::ProfileResult result = run.Restore({kModel, 1, false}, loaded);
            if (result.end != profile::RunEnd::Done) return std::nullopt;
            return Seconds(start);
        };

        const long before = line.bytes;
        const auto first = singles();
        const long onePass = line.bytes - before;
        const auto second = restore();
        const auto third = restore();
        const auto fourth = singles();
        line.registerLink.CloseLink();
        if (!first || !second || !third || !fourth) {
            state.SkipWithError("a write did not go through");
            return;
        }
        const double single = (*first + *fourth) / 2;
        const double whole = (*second + *third) / 2;
        state.counters["single_pages_s"] = single;
        state.counters["restore_s"] = whole;
        state.counters["restore_pct_of_singles"] = 100.0 * whole / single;
        state.counters["wire_s"] = static_cast<double>(onePass) * 11.0 / kSpeed;
        state.counters["records"] = static_cast<double>(records);
    }
}
BENCHMARK(BM_ProfileRestoreAgainstSinglePageWrites)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
