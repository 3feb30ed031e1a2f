/*
 * Cuts the arrival times, in one forward pass, into the groups that reach the host together.
 */
#include "sim/usb_adapter.h"

namespace orvanta::sim {

std::vector<Handover> AdapterHandovers(const std::vector<std::chrono::steady_clock::time_point>& offWire,
                                       std::chrono::milliseconds latency) {
    std::vector<Handover> handovers;
    std::size_t first = 0;
    while (first < offWire.size()) {
        const auto timerEnd = offWire[first] + latency;
        // Counting the first byte in at once keeps a zero latency from giving empty groups and an
        // endless loop.
        std::size_t end = first + 1;
        while (end < offWire.size() && end - first < kUsbPacketBytes && offWire[end] < timerEnd) {
            ++end;
        }
        const std::size_t count = end - first;
        handovers.push_back({count, count == kUsbPacketBytes ? offWire[end - 1] : timerEnd});
        first = end;
    }
    return handovers;
}

}  // namespace orvanta::sim
