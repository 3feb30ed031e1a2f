// The time a serial line takes, the same for every system's port. Private to the core.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "orvanta/link.h"

namespace orvanta::link {

using Clock = std::chrono::steady_clock;

inline constexpr int kBitsPerByte = 11;  // start bit, 8 data bits, two stop bits

// Milliseconds from now to `deadline`, 0 once it has passed.
inline int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// When the bytes written to a port will have left the line at its speed. A write returns once the
// system has the bytes, long before a slow line has carried them, and a register cannot answer a
// request it has not heard to its end (at 4800 bit/s a full frame takes 450 ms): the wait for an
// answer counts from then.
class LineClock {
public:
    explicit LineClock(int speed) : speed_(speed) {}

    // `count` bytes handed to the system now, to follow whatever is still on the line.
    void Sent(std::size_t count) {
        lineFreeAt_ = std::max(Clock::now(), lineFreeAt_) +
                      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
                          static_cast<std::int64_t>(count) * kBitsPerByte * 1'000'000'000LL / speed_));
    }

    // The limit for the next byte of an answer: the byte time limit, counted from when the last
    // byte sent has left the line.
    Clock::time_point AnswerDeadline(int limitMs = kByteTimeoutMs) const {
        return std::max(Clock::now(), lineFreeAt_) + std::chrono::milliseconds(limitMs);
    }

private:
    int speed_;
    Clock::time_point lineFreeAt_{};
};

}  // namespace orvanta::link
