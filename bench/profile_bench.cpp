// A whole-register restore against the single-page writes of the same files: a Datecs MP-550T
// profile (10000 goods and every other table) written through orvanta-sim paced at 115200 bit/s,
// once page by page as the single-page write does it, once as one profile restore. The restore
// should cost nothing beyond the pages it writes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "orvanta/orvanta.h"
#include "support/processes.h"
#include "support/seed_profile.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanta;

constexpr int kSpeed = 115200;
constexpr tables::DeviceModel kModel = tables::DeviceModel::MP550T;

class YesConfirmation final : public transfer::Confirmation {
public:
    bool Confirm(std::string_view) override { return true; }
};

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
        testing::SimProcess simulator({"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)});
        link::RegisterLink registerLink(link::OpenSystemPort, link::SystemPlatform());
        if (registerLink.OpenLink(simulator.Device(), kSpeed) != link::kDone) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        transfer::RegisterLinkCalls calls(registerLink, link::SystemPlatform(),
                                          transfer::LinkTarget{simulator.Device(), kSpeed});
        transfer::FixedPrompt prompt(transfer::PromptChoice::Finish);
        transfer::TransferFlags flags;
        YesConfirmation yes;

        // Page by page, each timed from its first record to its last, as `write PAGE` runs it.
        double singles = 0;
        long records = 0;
        for (const profile::ProfilePage& page : loaded.pages) {
            transfer::TableTransfer engine(calls, prompt, yes, flags);
            transfer::PageRun run;
            run.page = page.page;
            run.model = kModel;
            run.registerNumber = 1;
            run.pageCaption = std::string(tables::InfoOf(*tables::PageAt(page.page)).caption);
            files::Grid grid = page.texts.grid;
            transfer::EditMap edits(page.texts.edits);
            const auto start = std::chrono::steady_clock::now();
            const Outcome outcome = engine.Write(run, {&grid, &edits});
            singles += Seconds(start);
            if (outcome.status != Status::TableDone && outcome.status != Status::ParametersDone) {
                state.SkipWithError("a single-page write failed");
                return;
            }
            records += outcome.recordsDone;
        }

        profile::ProfileRun restore(calls, prompt, flags);
        const auto start = std::chrono::steady_clock::now();
        const profile::ProfileResult result = restore.Restore({kModel, 1, false}, loaded);
        const double whole = Seconds(start);
        if (result.end != profile::RunEnd::Done) {
            state.SkipWithError("the restore failed");
            return;
        }
        registerLink.CloseLink();
        state.counters["single_pages_s"] = singles;
        state.counters["restore_s"] = whole;
        state.counters["restore_pct_of_singles"] = 100.0 * whole / singles;
        state.counters["records"] = static_cast<double>(records);
    }
}
BENCHMARK(BM_ProfileRestoreAgainstSinglePageWrites)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
