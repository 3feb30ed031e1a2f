// A USB serial adapter of the common kind between the register and the host. What it receives from
// the line it holds until a USB packet is full or its latency timer runs out, then hands the
// gathered bytes to the host in one piece.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace orvanta::sim {

// The data bytes of one USB packet (the adapter spends two more of its 64 on line status).
inline constexpr std::size_t kUsbPacketBytes = 62;

struct Handover {
    std::size_t count = 0;                     // bytes handed over together, in order
    std::chrono::steady_clock::time_point at;  // when the host gets them
    bool operator==(const Handover&) const = default;
};

// How the adapter hands over bytes that came off the wire at offWire (in order, one time a byte).
// Bytes gather until kUsbPacketBytes of them are there, handed over as the last of them arrives,
// or until the latency timer, started when the first of them came off the wire, runs out; a byte
// that comes off the wire at the very moment the timer runs out starts the next group.
std::vector<Handover> AdapterHandovers(const std::vector<std::chrono::steady_clock::time_point>& offWire,
                                       std::chrono::milliseconds latency);

}  // namespace orvanta::sim
