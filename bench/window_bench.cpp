// The window on the offscreen platform: how long it takes from nothing to the first shown window
// (the four windows built, the main window shown, painted once and through its first activation),
// how long the model switch takes between 10000 and 5000 goods rows with the goods page on
// screen, and how much memory the process holds once the window has started.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/look.h"
#include "app/main_window.h"
#include "window_bench_main.h"

namespace {

using orvanta::app::MainWindow;
using orvanta::app::MainWindowServices;
using Clock = std::chrono::steady_clock;

// The goods grid holds 10000 rows for Datecs MP-550T and 5000 for Datecs MP-50 Junior.
constexpr int kTenThousandRows = 0;
constexpr int kFiveThousandRows = 1;

// Notes the first paint of the window it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// A main window that keeps its settings file in a scratch folder, as a fresh start in an empty
// directory would.
struct StartedWindow {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

// Builds the four windows, shows the main one and handles events until it has been painted and
// its first activation has loaded the settings. False when that did not happen within the guard.
bool StartWindow(StartedWindow& started) {
    MainWindowServices services;
    services.settingsDir = started.folder.path().toStdString();
    started.window = std::make_unique<MainWindow>(std::move(services));
    PaintWatch watch;
    started.window->installEventFilter(&watch);
    started.window->show();
    // The activation is the last to set SettingsDir; a guard rather than a time limit keeps a
    // platform that never paints from hanging the run.
    for (int round = 0; round < 100000; ++round) {
        if (watch.painted && !started.window->state.SettingsDir.empty()) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    started.window->removeEventFilter(&watch);
    return watch.painted && !started.window->state.SettingsDir.empty();
}

// Resident set size of this process in bytes.
double ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr double kMiB = 1024.0 * 1024.0;

// Registered first, so that it sees the process as the program sees it when it starts: nothing
// built before this window. It also gives the time of that first, cold start.
void BM_MemoryAfterStart(benchmark::State& state) {
    for (auto _ : state) {
        const double before = ResidentBytes();
        const auto start = Clock::now();
        StartedWindow started;
        if (!StartWindow(started)) state.SkipWithError("the window did not show");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double after = ResidentBytes();
        state.SetIterationTime(seconds);
        state.counters["rss_MiB"] = after / kMiB;
        state.counters["window_MiB"] = (after - before) / kMiB;
        state.counters["cold_start_ms"] = seconds * 1000.0;
    }
}
BENCHMARK(BM_MemoryAfterStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Start-up to the first shown window, each run on a window of its own; closing it is not timed.
void BM_StartUpToFirstShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto started = std::make_unique<StartedWindow>();
        if (!StartWindow(*started)) state.SkipWithError("the window did not show");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        started.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpToFirstShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// One model switch to the model of range(0) rows, with the goods page on screen, until the events
// it caused have been handled; the switch back is not timed.
void BM_ModelSwitchGoodsRows(benchmark::State& state) {
    StartedWindow started;
    if (!StartWindow(started)) {
        state.SkipWithError("the window did not show");
        return;
    }
    MainWindow& window = *started.window;
    auto* model = window.Find<QComboBox>("ComboBox4");
    const int to = state.range(0) == 10000 ? kTenThousandRows : kFiveThousandRows;
    const int from = to == kTenThousandRows ? kFiveThousandRows : kTenThousandRows;
    const auto switchTo = [&](int item) {
        model->setCurrentIndex(item);
        window.SwitchModel();
        QCoreApplication::processEvents();
    };
    for (auto _ : state) {
        switchTo(from);
        const auto start = Clock::now();
        switchTo(to);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ModelSwitchGoodsRows)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return orvanta::bench::RunWindowBenchmarks(argc, argv); }
