// A whole goods table through the window: 10000 records written from the goods grid with
// "Записать в ЭККА" and read back into it with "Прочитать из ЭККА", over the window's own link and
// POSIX port to orvanta-sim paced at 115200 bit/s. The window is shown (offscreen), so every record
// moves the progress bar, Edit1 and the grid as an engineer sees them.
//
// For each run it reports the wire time of every byte exchanged (11 bits a byte at 115200), the
// elapsed time, and the host's CPU time as a share of the wire time: the part of a record's time
// the program spends itself rather than waiting for the line. The same table through the transfer
// engine alone, with a grid in memory and no window, is measured beside it: the difference between
// the two is what the window adds (progress, Edit1, the grid's repaint and scrolling, the event
// pump), the rest is the link's own reading and writing.
//
// Only the simulator's replies are paced; what the host sends reaches it at once. A write, whose
// replies are short, therefore ends well within the wire time of its bytes.
//
// Each is run twice: /0 with the simulator's bytes arriving one at a time (a UART without a receive
// FIFO: the host wakes up for every byte), /1 with them handed over once a millisecond, as a USB
// serial adapter passes on what it received at each of its 1 ms frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/byte_grid_model.h"
#include "app/look.h"
#include "app/main_window.h"
#include "app/scripted_interaction.h"
#include "orvanta/files.h"
#include "orvanta/link.h"
#include "support/counted_sim_link.h"
#include "support/counting_port.h"
#include "support/processes.h"
#include "orvanta/transfer.h"

namespace {

using namespace orvanta;

constexpr int kSpeed = 115200;
constexpr int kGoods = 10000;

QApplication& Application() {
    static int argc = 1;
    static char name[] = "transfer_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        app::ApplyLook(*app);
        return app;
    }();
    return *application;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct RunCost {
    double wire = 0;
    double elapsed = 0;
    double cpu = 0;
};

// Runs one command of the window and measures it.
template <typename Command>
RunCost Measure(long& bytes, Command command) {
    const long bytesBefore = bytes;
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    command();
    RunCost cost;
    cost.elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.cpu = CpuSeconds() - cpuBefore;
    cost.wire = static_cast<double>(bytes - bytesBefore) * 11.0 / kSpeed;
    return cost;
}

void Report(benchmark::State& state, const char* what, const RunCost& cost) {
    const std::string prefix(what);
    state.counters[prefix + "_wire_s"] = cost.wire;
    state.counters[prefix + "_elapsed_s"] = cost.elapsed;
    state.counters[prefix + "_cpu_s"] = cost.cpu;
    state.counters[prefix + "_cpu_pct_of_wire"] = cost.wire > 0 ? 100.0 * cost.cpu / cost.wire : 0;
}

std::vector<std::string> SimulatorOptions(const benchmark::State& state) {
    std::vector<std::string> options = {"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)};
    if (state.range(0) > 0) {
        options.insert(options.end(), {"--usb-frames", std::to_string(state.range(0))});
    }
    return options;
}

void BM_WindowGoodsTableThroughSimulator(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        testing::SimProcess simulator(SimulatorOptions(state));
        long bytes = 0;
        app::MainWindowServices services;
        services.opener = testing::CountingOpener(bytes);
        services.listPorts = [device = simulator.Device()] { return std::vector<std::string>{device}; };
        auto scripted = std::make_unique<app::ScriptedInteraction>();
        app::ScriptedInteraction& interaction = *scripted;
        services.interaction = std::move(scripted);
        services.offeredPort = simulator.Device();
        QTemporaryDir settings;
        services.settingsDir = settings.path().toStdString();
        app::MainWindow window(std::move(services));
        window.show();
        window.StartUp();
        window.Find<QComboBox>("ComboBox2")->setCurrentText(QString::number(kSpeed));
        window.Find<QComboBox>("ComboBox4")->setCurrentIndex(0);
        window.ConnectOrDisconnect();
        if (window.state.Connected != 1) {
            state.SkipWithError("the window did not connect to the simulator");
            return;
        }
        app::ByteGridModel& goods = *window.Grid("StringGrid1");
        for (int row = 1; row <= kGoods; ++row) {
            goods.SetCellText(row, 1, QString::number(4820000000000LL + row));
            goods.SetCellText(row, 2, QStringLiteral("Хлеб белый нарезной %1").arg(row));
            goods.SetCellText(row, 3, QStringLiteral("12.50"));
            goods.SetCellText(row, 4, QStringLiteral("1"));
        }

        interaction.messageAnswers.push_back(app::MessageAnswer::Yes);
        const RunCost write = Measure(bytes, [&] { window.WriteTable(); });
        const bool written = interaction.MessageTexts().back() == QStringLiteral("Операция завершена успешно");
        const RunCost read = Measure(bytes, [&] { window.ReadTable(); });
        const bool read_back = interaction.MessageTexts().back() == QStringLiteral("Операция завершена успешно") &&
                               goods.CellText(kGoods, 2) == QStringLiteral("Хлеб белый нарезной %1").arg(kGoods);
        if (!written || !read_back) {
            const std::string last = interaction.MessageTexts().isEmpty()
                                         ? std::string("no message")
                                         : interaction.MessageTexts().back().toStdString();
            state.SkipWithError(("the goods table did not go through: " + std::string(written ? "read" : "write") +
                                 " ended with \"" + last + "\"")
                                    .c_str());
            return;
        }
        Report(state, "write", write);
        Report(state, "read", read);
        state.counters["records"] = kGoods;
    }
}
BENCHMARK(BM_WindowGoodsTableThroughSimulator)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_EngineGoodsTableThroughSimulator(benchmark::State& state) {
    for (auto _ : state) {
        testing::CountedSimLink line(SimulatorOptions(state), kSpeed);
        if (!line.opened) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        transfer::UnattendedTransfer engine(line.registerLink);
        files::Grid goods(kGoods + 1, 11);
        for (int row = 1; row <= kGoods; ++row) {
            goods.SetCell(row, 1, std::to_string(4820000000000LL + row));
            goods.SetCell(row, 2, "Khleb belyi nareznoi " + std::to_string(row));
            goods.SetCell(row, 3, "12.50");
            goods.SetCell(row, 4, "1");
        }
        transfer::PageRun run;
        run.registerNumber = 1;
        Status written{};
        Status readBack{};
        const RunCost write = Measure(line.bytes, [&] { written = engine.Write(run, {&goods, nullptr}).status; });
        const RunCost read = Measure(line.bytes, [&] { readBack = engine.Read(run, {&goods, nullptr}).status; });
        if (written != Status::TableDone || readBack != Status::TableDone) {
            state.SkipWithError("the goods table did not go through");
            return;
        }
        Report(state, "write", write);
        Report(state, "read", read);
        state.counters["records"] = kGoods;
    }
}
BENCHMARK(BM_EngineGoodsTableThroughSimulator)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
