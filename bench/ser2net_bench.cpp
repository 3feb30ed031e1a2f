// The whole goods table, 10000 records, written at 115200 bit/s to orvanta-sim on a
// pseudo-terminal: directly over the pseudo-terminal, and through ser2net in front of it over
// RFC 2217 (rfc2217://) and raw TCP (tcp://). Elapsed time against the wire time of every byte of
// the line exchanged (11 bits a byte), so that what the device server costs per record shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "link/link_codes.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "support/counting_port.h"
#include "support/processes.h"
#include "support/ser2net_process.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanta;

enum Route { kPseudoTerminal = 0, kRfc2217 = 1, kRawTcp = 2 };

void BM_GoodsTableOverSer2net(benchmark::State& state) {
    constexpr int kSpeed = 115200;
    constexpr int kRecords = 10000;
    const auto route = static_cast<Route>(state.range(0));
    if (route != kPseudoTerminal && testing::Ser2netPath().empty()) {
        state.SkipWithError("ser2net is not installed");
        return;
    }
    for (auto _ : state) {
        const testing::TempDir dir("ser2net-bench");
        testing::SimProcess simulator({"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)});
        std::unique_ptr<testing::Ser2net> server;
        std::string port = simulator.Device();
        if (route != kPseudoTerminal) {
            server = std::make_unique<testing::Ser2net>(dir, simulator.Device(), "115200n82");
            port = route == kRfc2217 ? server->Rfc2217() : server->Raw();
        }
        long bytes = 0;
        link::RegisterLink link(
            [&](const std::string& name, int speed) {
                link::OpenedPort opened = link::OpenSystemPort(name, speed);
                if (opened.port) opened.port = std::make_unique<testing::CountingPort>(std::move(opened.port), bytes);
                return opened;
            },
            link::SystemPlatform());
        if (link.OpenLink(port, kSpeed) != link::kDone) {
            state.SkipWithError("cannot open the port");
            return;
        }
        // The register is found first, as the programs do on connecting: the first request of a
        // session through ser2net goes unanswered while it sets up the pseudo-terminal.
        if (link.ProbePresence(1, 3) <= 0) {
            state.SkipWithError("the register does not answer");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int record = 1; record <= kRecords; ++record) {
            if (link.WriteRecord(1, 0, record, "4820000000001;Хлеб белый нарезной;0;1;12.50;", 0, 0) < 0) {
                state.SkipWithError(("record " + std::to_string(record) + " write failed").c_str());
                return;
            }
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        link.CloseLink();
        const double wire = static_cast<double>(bytes) * 11.0 / kSpeed;
        state.counters["elapsed_s"] = elapsed;
        state.counters["wire_s"] = wire;
        state.counters["ratio"] = elapsed / wire;
        state.counters["over_wire_ms_per_record"] = 1000.0 * (elapsed - wire) / kRecords;
        state.counters["bytes"] = static_cast<double>(bytes);
    }
    state.SetLabel(route == kPseudoTerminal ? "pseudo-terminal"
                   : route == kRfc2217      ? "rfc2217 via ser2net"
                                            : "tcp via ser2net");
}
BENCHMARK(BM_GoodsTableOverSer2net)
    ->Arg(kPseudoTerminal)
    ->Arg(kRfc2217)
    ->Arg(kRawTcp)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
