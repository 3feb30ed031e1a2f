// The simulated register on a pseudo-terminal: opening the terminal, pacing both directions like a
// serial line, and the loop that carries bytes between the terminal and the register model.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <signal.h>

#include "sim/register.h"

namespace orvanta::sim {

// The times at which the bytes of a reply may leave so that the output keeps the wire rate of a
// speed: 11 bits a byte (start bit, eight data bits, two stop bits). Every time is computed from
// the start of the reply, never from the previous byte, so late wake-ups do not add up. The bytes
// received are paced by a clock of their own, the same way: the line is one wire each way, and a
// run of bytes read at once is a "reply" of the host's.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(int baud) : baud_(baud) {}

    // A reply starts: its first byte goes at `now`, or when the previous reply's last byte has
    // left the line, whichever is later.
    void BeginReply(Clock::time_point now);
    // When the next byte of the reply may be sent; counts the byte as sent.
    Clock::time_point Next();
    // When the last byte counted has left the line entirely.
    Clock::time_point LineFree() const { return lineFree_; }

private:
    std::chrono::nanoseconds LineTime(std::int64_t bytes) const;

    int baud_;
    Clock::time_point start_{};
    Clock::time_point lineFree_{};
    std::int64_t sent_ = 0;
};

// A pseudo-terminal whose device side the simulator keeps open itself, so that the master never
// reports a hang-up between two clients.
class PseudoTerminal {
public:
    // Opens a terminal pair in raw mode; null with a message on failure.
    static std::unique_ptr<PseudoTerminal> Open(std::string& error);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int Master() const { return master_; }
    int Device() const { return device_; }
    // The path a client opens, for example /dev/pts/3.
    const std::string& DevicePath() const { return devicePath_; }

private:
    PseudoTerminal() = default;
    int master_ = -1;
    int device_ = -1;
    std::string devicePath_;
};

// Makes linkPath a symbolic link to target. An existing symbolic link is replaced; any other file
// at linkPath is left alone and reported.
std::optional<std::string> MakeDeviceLink(const std::string& linkPath, const std::string& target);
// Removes linkPath when it is still a symbolic link to target.
void RemoveDeviceLink(const std::string& linkPath, const std::string& target);

struct ServeOptions {
    int speed = 0;         // bits per second to pace the output at; 0 sends at once
    int delayMs = 0;       // pause before the first byte of every reply
    int byteDelayMs = 0;   // pause before every byte
    int frameMs = 0;       // with speed: paced bytes handed over once every frameMs; 0 one by one
    int onlySpeed = 0;     // bytes are heard only while the client's line is at this speed; 0 always
    int usbLatencyMs = 0;  // replies pass an adapter with this latency timer (sim/usb_adapter.h); 0 none
};

// Where the register's replies go: the line's non-blocking descriptor, and what to do when nobody
// has read them for a while and they are dropped (the terminal drops what waits unread too).
struct LineOutput {
    int fd = -1;
    std::function<void()> stalled{};
};

// One line's traffic with the register, whatever carries it (a pseudo-terminal or a network
// connection): the bytes received go to the register at the line's pace and its replies go out
// paced as ServeOptions asks.
class LineSession {
public:
    LineSession(SimulatedRegister& simulated, const ServeOptions& options, LineOutput out);

    // Called after every wait for input with what was read, nothing when the wait ended empty: a
    // call or frame that stopped arriving is forgotten then, and a state file that failed is
    // reported. True once the register has closed the line (--close-after).
    bool Received(std::string_view bytes);

private:
    using Clock = std::chrono::steady_clock;

    SimulatedRegister& simulated_;
    const ServeOptions& options_;
    LineOutput out_;
    Pacer pacer_;
    Pacer received_;
    Clock::time_point lastInput_;
    long reportedStoreFailures_ = 0;
};

// Carries bytes between the terminal and the register until *stop becomes non-zero or the register
// closes the line (SimulatedRegister::LineClosed); the caller then closes the terminal. The signals
// that set it must be blocked by the caller; waitMask is the mask in force while waiting for
// input, so that they are taken only there. Returns false, with a message, when the terminal
// failed.
bool Serve(PseudoTerminal& terminal, SimulatedRegister& simulated, const ServeOptions& options,
           const volatile std::sig_atomic_t& stop, const sigset_t& waitMask, std::string& error);

}  // namespace orvanta::sim
