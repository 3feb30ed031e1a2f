// The link's cost on the host: CPU per record exchange against an in-process register, and whole
// runs of record writes through orvanta-sim at a paced 115200 bit/s compared with the wire time of
// the bytes exchanged (11 bits a byte).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <deque>

#include "orvanta/link.h"
#include "sim/register.h"
#include "support/counting_port.h"
#include "support/processes.h"

namespace {

using namespace orvanta;

// A port wired straight to a simulated register: what the host writes is fed to the register and
// its replies wait to be read.
class LoopbackPort : public link::SerialPort {
public:
    explicit LoopbackPort(sim::SimulatedRegister& reg) : register_(reg) {}
    bool ReadByte(std::uint8_t& byte) override {
        if (pending_.empty()) return false;
        byte = static_cast<std::uint8_t>(pending_.front());
        pending_.pop_front();
        return true;
    }
    void Write(std::string_view bytes) override {
        const std::string reply = register_.Feed(bytes);
        pending_.insert(pending_.end(), reply.begin(), reply.end());
    }
    void Drain() override {}
    bool Close() override { return true; }

private:
    sim::SimulatedRegister& register_;
    std::deque<char> pending_;
};

using testing::CountingPort;

class NoSleepPlatform : public link::LinkPlatform {
public:
    void RaisePriority() override { link::SystemPlatform().RaisePriority(); }
    void RestorePriority() override { link::SystemPlatform().RestorePriority(); }
    void LockResident() override {}
    void UnlockResident() override {}
    void SleepMs(int) override {}
};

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
            opened.port = std::make_unique<LoopbackPort>(reg);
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
        testing::SimProcess simulator({"--model", "0", "--number", "1", "--speed", std::to_string(kSpeed)});
        long bytes = 0;
        link::RegisterLink link(
            [&](const std::string& name, int speed) {
                link::OpenedPort opened = link::OpenPosixPort(name, speed);
                if (opened.port) opened.port = std::make_unique<CountingPort>(std::move(opened.port), bytes);
                return opened;
            },
            link::SystemPlatform());
        if (link.OpenLink(simulator.Device(), kSpeed) != link::kDone) {
            state.SkipWithError("cannot open the simulator's device");
            return;
        }
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int record = 1; record <= kRecords; ++record) {
            if (link.WriteRecord(1, 0, record, "4820000000001;Хлеб белый нарезной;0;1;12.50;", 0, 0) < 0) {
                state.SkipWithError("record write failed");
                return;
            }
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = CpuSeconds() - cpuBefore;
        link.CloseLink();
        const double wire = static_cast<double>(bytes) * 11.0 / kSpeed;
        state.counters["wire_s"] = wire;
        state.counters["elapsed_s"] = elapsed;
        state.counters["host_cpu_s"] = cpu;
        state.counters["host_cpu_pct_of_wire"] = 100.0 * cpu / wire;
        state.counters["bytes"] = static_cast<double>(bytes);
    }
}
BENCHMARK(BM_WritesThroughSimulator)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
