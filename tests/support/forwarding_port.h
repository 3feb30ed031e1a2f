// A port that passes every call on to another, the real one underneath: the ports of the tests
// and the benchmarks that watch a line (counting, timing or keeping its bytes) override only what
// they watch, and a port that vanishes underneath still says so.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "orvanta/link.h"

namespace orvanta::testing {

class ForwardingPort : public link::SerialPort {
public:
    explicit ForwardingPort(std::unique_ptr<link::SerialPort> inner) : inner_(std::move(inner)) {}
    bool ReadByte(std::uint8_t& byte) override { return inner_->ReadByte(byte); }
    bool ReadByteWithin(std::uint8_t& byte, int limitMs) override { return inner_->ReadByteWithin(byte, limitMs); }
    void Write(std::string_view bytes) override { inner_->Write(bytes); }
    void Drain() override { inner_->Drain(); }
    // Passed on, so that a watched run drops a late answer exactly as an unwatched one does.
    void DiscardInput() override { inner_->DiscardInput(); }
    bool Close() override { return inner_->Close(); }
    bool Vanished() const override { return inner_->Vanished(); }

private:
    std::unique_ptr<link::SerialPort> inner_;
};

}  // namespace orvanta::testing
