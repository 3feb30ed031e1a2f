// A port wired straight to what plays the register: every write is handed to `answer`, and what it
// returns waits to be read, byte by byte. No timing and no line: the register's replies are there
// at once, and a read finds nothing when it has none.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "orvanta/link.h"

namespace orvanta::testing {

class LoopbackPort : public link::SerialPort {
public:
    using Answer = std::function<std::string(std::string_view written)>;
    explicit LoopbackPort(Answer answer) : answer_(std::move(answer)) {}
    bool ReadByte(std::uint8_t& byte) override {
        if (pending_.empty()) return false;
        byte = static_cast<std::uint8_t>(pending_.front());
        pending_.pop_front();
        return true;
    }
    void Write(std::string_view bytes) override {
        const std::string reply = answer_(bytes);
        pending_.insert(pending_.end(), reply.begin(), reply.end());
    }
    void Drain() override {}
    bool Close() override { return true; }

private:
    Answer answer_;
    std::deque<char> pending_;
};

}  // namespace orvanta::testing
