// When a USB serial adapter hands the bytes it gathered from the line over to the host.
#include <gtest/gtest.h>

#include "sim/usb_adapter.h"

namespace orvanta::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

// Times are microseconds after an arbitrary start.
struct Case {
    const char* what;
    std::vector<Micros> offWire;
    std::chrono::milliseconds latency;
    std::vector<std::pair<std::size_t, Micros>> handovers;  // count, when
};

// n bytes, the first at `from`, one every `step` (0: all at once).
std::vector<Micros> Bytes(int n, Micros from, Micros step) {
    std::vector<Micros> times;
    for (int i = 0; i < n; ++i) times.push_back(from + i * step);
    return times;
}

TEST(UsbAdapter, HandsOverAFullPacketOrWhenTheTimerRunsOut) {
    // 95 us a byte is 115200 bit/s at 11 bits a byte, near enough.
    const std::vector<Case> cases = {
        {"nothing", {}, 16ms, {}},
        {"one byte waits out the timer", {Micros(5000)}, 16ms, {{1, 21000us}}},
        {"a short reply at once", Bytes(20, 0us, 0us), 16ms, {{20, 16000us}}},
        {"a short paced reply within the timer", Bytes(20, 95us, 95us), 16ms, {{20, 16095us}}},
        {"a packet fills before the timer, the rest waits for it",
         Bytes(100, 0us, 0us),
         16ms,
         {{62, 0us}, {38, 16000us}}},
        {"a paced packet goes as its 62nd byte arrives",
         Bytes(70, 95us, 95us),
         16ms,
         {{62, 5890us}, {8, 5985us + 16000us}}},
        {"a short timer cuts a paced reply, each group timed from its own first byte",
         Bytes(25, 95us, 95us),
         1ms,
         {{11, 1095us}, {11, 2140us}, {3, 3185us}}},
        {"a byte that arrives as the timer runs out starts the next group",
         Bytes(4, 0us, 1000us),
         2ms,
         {{2, 2000us}, {2, 4000us}}},
        {"a pause on the line longer than the timer", {0us, 20000us}, 16ms, {{1, 16000us}, {1, 36000us}}},
        {"the longest timer", Bytes(3, 0us, 0us), 255ms, {{3, 255000us}}},
    };
    const Clock::time_point start{100s};
    for (const Case& c : cases) {
        std::vector<Clock::time_point> offWire;
        for (const Micros t : c.offWire) offWire.push_back(start + t);
        std::vector<Handover> expected;
        for (const auto& [count, at] : c.handovers) expected.push_back({count, start + at});
        EXPECT_EQ(AdapterHandovers(offWire, c.latency), expected) << c.what;
    }
}

}  // namespace
}  // namespace orvanta::sim
