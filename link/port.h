// The serial port as the link sees it: one-byte reads with a time limit, writes, drain, close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta::link {

// How long one byte read waits before it reports that nothing came.
inline constexpr int kByteTimeoutMs = 300;

class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Waits at most kByteTimeoutMs for one byte. False when none came or the port failed (a USB
    // adapter pulled out is just a byte that never comes).
    virtual bool ReadByte(std::uint8_t& byte) = 0;
    // Sends the bytes; errors are not reported, the link only notices the missing answer.
    virtual void Write(std::string_view bytes) = 0;
    // Waits until everything written has left the port.
    virtual void Drain() = 0;
    // Drops every byte that has come in and not been read yet: the late answer to an earlier
    // request that timed out must not be taken for the answer to the next one.
    virtual void DiscardInput() {}
    // Closes the port; false when the system reported a failure. Safe to call twice.
    virtual bool Close() = 0;
};

// Why an open failed, for the link's return code and the user's message.
enum class OpenFailure { None, Speed, Open, Settings };

struct OpenedPort {
    std::unique_ptr<SerialPort> port;   // null on failure
    OpenFailure failure = OpenFailure::None;
    std::string message;                // the system's description of the failure, when there is one
};

// Opens a port by name (a name from the port list or an absolute path) at a speed.
using PortOpener = std::function<OpenedPort(const std::string& name, int speed)>;

}  // namespace orvanta::link
