// A serial port for tests: it plays the register's bytes from a script and records every byte
// the host sends, so a whole conversation can be checked byte for byte.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "link/frame.h"
#include "orvanta/link.h"

namespace orvanta::testing {

struct PortScript {
    // Bytes the register sends, in order; a Silence() marker makes one read time out.
    std::deque<int> incoming;
    std::string sent;
    bool closed = false;
    int closes = 0;
    int discards = 0;
    // The port reports that it vanished (a cable pulled out) once every scripted byte is read.
    bool vanishesAtEnd = false;

    static constexpr int kSilence = -1;
    // Marks the end of bytes that were already waiting, unread, before the host's next operation
    // (a late answer): the host's discard of waiting input drops everything up to the mark.
    static constexpr int kLateUntilHere = -2;
    PortScript& Late(std::string_view bytes) {
        Bytes(bytes);
        incoming.push_back(kLateUntilHere);
        return *this;
    }
    PortScript& Bytes(std::string_view bytes) {
        for (char c : bytes) incoming.push_back(static_cast<unsigned char>(c));
        return *this;
    }
    PortScript& Byte(int b) {
        incoming.push_back(b);
        return *this;
    }
    PortScript& Silence(int count = 1) {
        for (int i = 0; i < count; ++i) incoming.push_back(kSilence);
        return *this;
    }
    // The register's answer frame to a call or request.
    PortScript& Answer(std::string_view text) { return Bytes(link::BuildFrame(text)); }
    // Acknowledgement of a request, then the answer frame.
    PortScript& Reply(std::string_view text) { return Byte(link::kAck).Answer(text); }

    // Held by the ports while they use the script: a search opens several ports at once, each on
    // a thread of its own, all playing the one script.
    std::mutex lock;
};

class ScriptedPort : public link::SerialPort {
public:
    explicit ScriptedPort(std::shared_ptr<PortScript> script) : script_(std::move(script)) {}
    bool ReadByte(std::uint8_t& byte) override {
        std::lock_guard guard(script_->lock);
        // A late answer that was not discarded is read like any other bytes.
        while (!script_->incoming.empty() && script_->incoming.front() == PortScript::kLateUntilHere) {
            script_->incoming.pop_front();
        }
        if (script_->closed || script_->incoming.empty()) return false;
        const int next = script_->incoming.front();
        script_->incoming.pop_front();
        if (next == PortScript::kSilence) return false;
        byte = static_cast<std::uint8_t>(next);
        return true;
    }
    void Write(std::string_view bytes) override {
        std::lock_guard guard(script_->lock);
        if (!script_->closed) script_->sent.append(bytes);
    }
    void Drain() override {}
    void DiscardInput() override {
        std::lock_guard guard(script_->lock);
        ++script_->discards;
        for (auto mark = script_->incoming.begin(); mark != script_->incoming.end(); ++mark) {
            if (*mark != PortScript::kLateUntilHere) continue;
            script_->incoming.erase(script_->incoming.begin(), mark + 1);
            return;
        }
    }
    bool Close() override {
        std::lock_guard guard(script_->lock);
        script_->closed = true;
        ++script_->closes;
        return true;
    }
    bool Vanished() const override {
        std::lock_guard guard(script_->lock);
        return script_->vanishesAtEnd && script_->incoming.empty();
    }

private:
    std::shared_ptr<PortScript> script_;
};

// Records priority raising so tests can check that every way out restores it.
// Counts what the link asks of the system. Links on several threads (a search of several ports)
// share it, so every count is taken under a lock.
class FakePlatform : public link::LinkPlatform {
public:
    int depth = 0;
    int maxDepth = 0;
    int raises = 0;
    int locked = 0;
    int sleptMs = 0;
    void RaisePriority() override {
        std::lock_guard lock(mutex_);
        ++raises;
        maxDepth = std::max(maxDepth, ++depth);
    }
    void RestorePriority() override {
        std::lock_guard lock(mutex_);
        --depth;
    }
    void LockResident() override {
        std::lock_guard lock(mutex_);
        ++locked;
    }
    void UnlockResident() override {
        std::lock_guard lock(mutex_);
        --locked;
    }
    void SleepMs(int milliseconds) override {
        std::lock_guard lock(mutex_);
        sleptMs += milliseconds;
    }

private:
    std::mutex mutex_;
};

// An opener that hands out scripted ports, one script for every open.
inline link::PortOpener ScriptedOpener(std::shared_ptr<PortScript> script) {
    return [script](const std::string&, int) {
        {
            std::lock_guard guard(script->lock);
            script->closed = false;
        }
        link::OpenedPort opened;
        opened.port = std::make_unique<ScriptedPort>(script);
        return opened;
    };
}

}  // namespace orvanta::testing
