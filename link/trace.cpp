// The wire trace.
//
// Lines read "   12.345 > FF FF 11 11 30 31": milliseconds since the trace was opened (three
// decimals, right-aligned in nine places), the direction ("> " the host sends, "< " the host
// receives) and the bytes in hex. Each Write is one line. Received bytes come one ReadByte at a
// time, so they are gathered into one line, stamped with the time of the first, until the host
// sends, a read times out, 64 bytes have gathered, or the port is closed. A read that times out
// writes "(timeout)" in place of bytes. Every line is flushed as it is written, so a crash loses
// at most the received bytes still being gathered.
#include "text/local_time.h"
#include "link/system_port.h"
#include "orvanta/link.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

#include "catalog/texts.h"
#include "link/frame.h"
#include "link/system_file.h"
#include "orvanta/version.h"

namespace orvanta::link {

// One trace may be shared by the links of a search that opens several ports at once, each on its
// own thread: every call takes the trace's lock, and a run of received bytes is one port's, ended
// before another port's bytes are gathered.
class WireTrace {
public:
    explicit WireTrace(std::FILE* file) : file_(file), start_(std::chrono::steady_clock::now()) {}
    ~WireTrace() {
        FlushReceivedLocked();
        std::fclose(file_);
    }
    WireTrace(const WireTrace&) = delete;
    WireTrace& operator=(const WireTrace&) = delete;

    void Sent(std::string_view bytes) {
        if (bytes.empty()) {
            return;
        }
        std::lock_guard lock(mutex_);
        FlushReceivedLocked();
        Line(Now(), '>', HexBytes(bytes));
    }

    // A byte received by the port `from`.
    void Received(const void* from, std::uint8_t byte) {
        std::lock_guard lock(mutex_);
        if (from != receivedFrom_) FlushReceivedLocked();
        if (received_.empty()) {
            receivedAt_ = Now();
            receivedFrom_ = from;
        }
        received_.push_back(static_cast<char>(byte));
        if (received_.size() >= kReceivedRunLimit) {
            FlushReceivedLocked();
        }
    }

    // A note of what follows, "# " and the text after the time stamp.
    void Note(std::string_view text) {
        std::lock_guard lock(mutex_);
        FlushReceivedLocked();
        Line(Now(), '#', std::string(text));
    }

    // The first line, before any time stamp.
    void Header(std::string_view text) {
        std::lock_guard lock(mutex_);
        std::fprintf(file_, "# %.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(file_);
    }

    void TimedOut() {
        std::lock_guard lock(mutex_);
        FlushReceivedLocked();
        Line(Now(), '<', "(timeout)");
    }

    void FlushReceived() {
        std::lock_guard lock(mutex_);
        FlushReceivedLocked();
    }

private:
    static constexpr std::size_t kReceivedRunLimit = 64;

    void FlushReceivedLocked() {
        if (received_.empty()) {
            return;
        }
        Line(receivedAt_, '<', HexBytes(received_));
        received_.clear();
        receivedFrom_ = nullptr;
    }

    double Now() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

    void Line(double ms, char direction, const std::string& text) {
        std::fprintf(file_, "%9.3f %c %s\n", ms, direction, text.c_str());
        std::fflush(file_);
    }

    std::mutex mutex_;
    std::FILE* file_;
    std::chrono::steady_clock::time_point start_;
    std::string received_;
    const void* receivedFrom_ = nullptr;
    double receivedAt_ = 0;
};

namespace {

class TracingPort final : public SerialPort {
public:
    TracingPort(std::unique_ptr<SerialPort> inner, std::shared_ptr<WireTrace> trace)
        : inner_(std::move(inner)), trace_(std::move(trace)) {}
    ~TracingPort() override { trace_->FlushReceived(); }

    bool ReadByte(std::uint8_t& byte) override {
        const bool got = inner_->ReadByte(byte);
        return Traced(got, byte);
    }
    bool ReadByteWithin(std::uint8_t& byte, int limitMs) override {
        const bool got = inner_->ReadByteWithin(byte, limitMs);
        return Traced(got, byte);
    }
    void Write(std::string_view bytes) override {
        trace_->Sent(bytes);
        inner_->Write(bytes);
    }
    void Drain() override { inner_->Drain(); }
    // The dropped bytes were never read, so they are not traced; what matters is that they are
    // dropped at all, or a traced link would take a late answer for the next one.
    void DiscardInput() override { inner_->DiscardInput(); }
    bool Close() override {
        trace_->FlushReceived();
        return inner_->Close();
    }
    bool Vanished() const override { return inner_->Vanished(); }

private:
    bool Traced(bool got, std::uint8_t byte) {
        if (got) {
            trace_->Received(this, byte);
        } else {
            trace_->TimedOut();
        }
        return got;
    }

    std::unique_ptr<SerialPort> inner_;
    std::shared_ptr<WireTrace> trace_;
};

}  // namespace

std::shared_ptr<WireTrace> OpenWireTrace(const std::string& path, std::string_view program) {
    std::FILE* file = OpenFileForWriting(path);
    if (file == nullptr) {
        return nullptr;
    }
    auto trace = std::make_shared<WireTrace>(file);
    const std::time_t now = std::time(nullptr);
    // Runs on several registers go on several threads at once: each takes a local time of its own.
    const std::tm local = text::LocalTime(now);
    char started[32];
    std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &local);
    trace->Header(catalog::Say(catalog::kTraceHeader, {program, ProgramVersion(), ReleaseDate(), started}));
    return trace;
}

std::unique_ptr<SerialPort> TracedPort(std::unique_ptr<SerialPort> inner, std::shared_ptr<WireTrace> trace) {
    if (inner == nullptr || trace == nullptr) {
        return inner;
    }
    return std::make_unique<TracingPort>(std::move(inner), std::move(trace));
}

PortOpener TracedOpener(PortOpener inner, std::shared_ptr<WireTrace> trace, TraceNote note) {
    if (trace == nullptr) {
        return inner;
    }
    return [inner = std::move(inner), trace = std::move(trace), note = std::move(note)](const std::string& name,
                                                                                        int speed) {
        std::string opening = catalog::Say(catalog::kTraceOpening, {name, std::to_string(speed)});
        if (note) {
            const std::string more = note();
            if (!more.empty()) opening += ", " + more;
        }
        trace->Note(opening);
        OpenedPort opened = inner(name, speed);
        if (!opened.traceNote.empty()) trace->Note(opened.traceNote);
        opened.port = TracedPort(std::move(opened.port), trace);
        return opened;
    };
}

}  // namespace orvanta::link
