// The link's cost on the host: CPU per record exchange against an in-process register, and whole
// runs of record writes through orvanta-sim at a paced 115200 bit/s compared with the wire time of
// the bytes exchanged (11 bits a byte), directly and through a USB adapter with a latency timer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "link/link_codes.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "sim/register.h"
#include "support/counted_sim_link.h"
#include "support/counting_port.h"
#include "support/forwarding_port.h"
#include "support/loopback_port.h"
#include "support/processes.h"

namespace {

using namespace orvanta;

using testing::CountingPort;

class NoSleepPlatform : public link::LinkPlatform {
public:
    void RaisePriority() override { link::SystemPlatform().RaisePriority(); }
    void RestorePriority() override { link::SystemPlatform().RestorePriority(); }
    void LockResident() override {}
    void UnlockResident() override {}
    void SleepMs(int) override {}
};

// Writes goods records 1..count through the link; false, with the benchmark failed, at the first
// record that does not go through.
bool WriteGoodsRecords(link::RegisterLink& link, int count, benchmark::State& state) {
    for (int record = 1; record <= count; ++record) {
        if (link.WriteRecord(1, 0, record, "4820000000001;Хлеб белый нарезной;0;1;12.50;", 0, 0) < 0) {
            state.SkipWithError("record write failed");
            return false;
        }
    }
    return true;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_HostCpuPerRecord(benchmark::State& state) {
    sim::RecordStore store;
    sim::SimulatedRegister reg(sim::RegisterConfig{}, store);
    NoSleepPlatform platform;
    link::RegisterLink link(
        [&](const std::string&, int) {
            link::OpenedPort opened;
            opened.port = std::make_unique<orvanta::testing::LoopbackPort>(
                [&reg](std::string_view bytes) { return reg.Feed(bytes); });
            return opened;
        },
        platform);
    link.OpenLink("loopback", 115200);
    const bool write = state.range(0) == 1;
    std::string answer;
    int record = 0;
    for (auto _ : state) {
        record = record % 10000 + 1;
        const int result = write ? link.WriteRecord(1, 0, record, "4820000000001;Хлеб белый нарезной;0;1;12.50;", 0, 0)
                                 : link.ReadRecord(1, 0, record, answer, 0, 0);
        if (result < 0) state.SkipWithError("record exchange failed");
    }
    state.SetLabel(write ? "write" : "read");
}
BENCHMARK(BM_HostCpuPerRecord)->Arg(1)->Arg(0);

// 1000 goods records written through orvanta-sim paced at 115200 bit/s. Reports the wire time of
// every byte exchanged and the host's CPU time as a share of it.
void BM_WritesThroughSimulator(benchmark::State& state) {
    constexpr int kSpeed = 115200;
    constexpr int kRecords = 1000;
    for (auto _ : state) {
        testing::CountedSimLink line({"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)}, kSpeed);
        if (!line.opened) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (!WriteGoodsRecords(line.registerLink, kRecords, state)) return;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = CpuSeconds() - cpuBefore;
        line.registerLink.CloseLink();
        const double wire = static_cast<double>(line.bytes) * 11.0 / kSpeed;
        state.counters["wire_s"] = wire;
        state.counters["elapsed_s"] = elapsed;
        state.counters["host_cpu_s"] = cpu;
        state.counters["host_cpu_pct_of_wire"] = 100.0 * cpu / wire;
        state.counters["bytes"] = static_cast<double>(line.bytes);
    }
}
BENCHMARK(BM_WritesThroughSimulator)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A port that adds up the time the host spends waiting in reads and in writes, for telling the
// host's own time apart from the time it waits for the other side.
class TimingPort : public orvanta::testing::ForwardingPort {
public:
    TimingPort(std::unique_ptr<link::SerialPort> inner, double& readSeconds, double& writeSeconds)
        : ForwardingPort(std::move(inner)), readSeconds_(readSeconds), writeSeconds_(writeSeconds) {}
    bool ReadByte(std::uint8_t& byte) override {
        const auto start = std::chrono::steady_clock::now();
        const bool got = ForwardingPort::ReadByte(byte);
        readSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return got;
    }
    void Write(std::string_view bytes) override {
        const auto start = std::chrono::steady_clock::now();
        ForwardingPort::Write(bytes);
        writeSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    double& readSeconds_;
    double& writeSeconds_;
};

// The whole goods table, 10000 records, written through orvanta-sim at 115200 bit/s with both
// directions paced, the answers passing a USB adapter whose latency timer is the argument in
// milliseconds (0: no adapter, the bytes reach the host as they come off the wire). Elapsed time
// against the wire time of every byte exchanged; the time the host waited in reads (for the
// register's answers) and spent in writes tells where the rest goes.
void BM_GoodsTableThroughUsbAdapter(benchmark::State& state) {
    constexpr int kSpeed = 115200;
    constexpr int kRecords = 10000;
    const int latency = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> options = {"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)};
        if (latency > 0) options.insert(options.end(), {"--usb-latency", std::to_string(latency)});
        testing::SimProcess simulator(options);
        long bytes = 0;
        double readSeconds = 0;
        double writeSeconds = 0;
        link::RegisterLink link(
            [&](const std::string& name, int speed) {
                link::OpenedPort opened = link::OpenPosixPort(name, speed);
                if (opened.port) {
                    opened.port = std::make_unique<CountingPort>(std::move(opened.port), bytes);
                    opened.port = std::make_unique<TimingPort>(std::move(opened.port), readSeconds, writeSeconds);
                }
                return opened;
            },
            link::SystemPlatform());
        if (link.OpenLink(simulator.Device(), kSpeed) != link::kDone) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!WriteGoodsRecords(link, kRecords, state)) return;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        link.CloseLink();
        const double wire = static_cast<double>(bytes) * 11.0 / kSpeed;
        state.counters["elapsed_s"] = elapsed;
        state.counters["wire_s"] = wire;
        state.counters["ratio"] = elapsed / wire;
        state.counters["over_wire_ms_per_record"] = 1000.0 * (elapsed - wire) / kRecords;
        state.counters["host_read_wait_s"] = readSeconds;
        state.counters["host_write_s"] = writeSeconds;
        state.counters["bytes"] = static_cast<double>(bytes);
    }
    state.SetLabel(latency > 0 ? "usb latency " + std::to_string(latency) + " ms" : "no adapter");
}
BENCHMARK(BM_GoodsTableThroughUsbAdapter)
    ->Arg(16)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
