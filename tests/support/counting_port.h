// A port that counts the bytes crossing it in both directions, for comparing a run with the wire
// time of what it exchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvanta/link.h"
#include "support/forwarding_port.h"

namespace orvanta::testing {

class CountingPort : public ForwardingPort {
public:
    CountingPort(std::unique_ptr<link::SerialPort> inner, long& bytes)
        : ForwardingPort(std::move(inner)), bytes_(bytes) {}
    bool ReadByte(std::uint8_t& byte) override {
        const bool got = ForwardingPort::ReadByte(byte);
        if (got) ++bytes_;
        return got;
    }
    void Write(std::string_view bytes) override {
        bytes_ += static_cast<long>(bytes.size());
        ForwardingPort::Write(bytes);
    }

private:
    long& bytes_;
};

// Opens the system's port and counts what crosses it into `bytes`.
inline link::PortOpener CountingOpener(long& bytes) {
    return [&bytes](const std::string& name, int speed) {
        link::OpenedPort opened = link::OpenSystemPort(name, speed);
        if (opened.port) opened.port = std::make_unique<CountingPort>(std::move(opened.port), bytes);
        return opened;
    };
}

}  // namespace orvanta::testing
