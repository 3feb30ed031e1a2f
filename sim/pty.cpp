#include "sim/pty.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "sim/line_speed.h"
#include "sim/usb_adapter.h"

namespace orvanta::sim {

namespace {

using Clock = std::chrono::steady_clock;

// A call or frame that stops arriving for this long is forgotten. The host sends every sequence
// and frame in one piece, so only a host that died half-way leaves such a gap.
constexpr auto kPartialTimeout = std::chrono::milliseconds(1000);
// How long a reply may wait for room in the terminal before it is dropped: nobody is reading it.
constexpr int kWriteStallMs = 2000;

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

void Pacer::BeginReply(Clock::time_point now) {
    start_ = now > lineFree_ ? now : lineFree_;
    sent_ = 0;
}

Clock::time_point Pacer::Next() {
    const auto at = start_ + LineTime(sent_);
    ++sent_;
    lineFree_ = start_ + LineTime(sent_);
    return at;
}

std::chrono::nanoseconds Pacer::LineTime(std::int64_t bytes) const {
    return std::chrono::nanoseconds(bytes * 11'000'000'000LL / baud_);
}

std::unique_ptr<PseudoTerminal> PseudoTerminal::Open(std::string& error) {
    std::unique_ptr<PseudoTerminal> terminal(new PseudoTerminal);
    terminal->master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal->master_ < 0) {
        error = SystemError("cannot open a pseudo-terminal");
        return nullptr;
    }
    char name[PATH_MAX];
    if (::grantpt(terminal->master_) != 0 || ::unlockpt(terminal->master_) != 0 ||
        ::ptsname_r(terminal->master_, name, sizeof name) != 0) {
        error = SystemError("cannot prepare the pseudo-terminal");
        return nullptr;
    }
    terminal->devicePath_ = name;
    terminal->device_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal->device_ < 0) {
        error = SystemError("cannot open " + terminal->devicePath_);
        return nullptr;
    }
    // Raw mode on the device side: no echo, no line editing, no character translation, so that
    // every byte from 0x00 to 0xFF passes both ways unchanged until a client sets its own mode.
    termios mode{};
    if (::tcgetattr(terminal->device_, &mode) != 0) {
        error = SystemError("cannot read the terminal mode");
        return nullptr;
    }
    ::cfmakeraw(&mode);
    mode.c_cflag |= CLOCAL | CREAD;
    if (::tcsetattr(terminal->device_, TCSANOW, &mode) != 0) {
        error = SystemError("cannot set the terminal to raw mode");
        return nullptr;
    }
    const int flags = ::fcntl(terminal->master_, F_GETFL);
    if (flags < 0 || ::fcntl(terminal->master_, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = SystemError("cannot make the terminal non-blocking");
        return nullptr;
    }
    return terminal;
}

PseudoTerminal::~PseudoTerminal() {
    if (device_ >= 0) {
        ::close(device_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

std::optional<std::string> MakeDeviceLink(const std::string& linkPath, const std::string& target) {
    struct stat status {};
    if (::lstat(linkPath.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode)) {
            return "will not replace " + linkPath + ": it exists and is not a symbolic link";
        }
        if (::unlink(linkPath.c_str()) != 0) {
            return SystemError("cannot remove the old link " + linkPath);
        }
    }
    if (::symlink(target.c_str(), linkPath.c_str()) != 0) {
        return SystemError("cannot make the link " + linkPath);
    }
    return std::nullopt;
}

void RemoveDeviceLink(const std::string& linkPath, const std::string& target) {
    char pointsTo[PATH_MAX];
    const ssize_t length = ::readlink(linkPath.c_str(), pointsTo, sizeof pointsTo);
    // Another simulator may have taken the name over since; its link stays.
    if (length >= 0 && std::string(pointsTo, static_cast<std::size_t>(length)) == target) {
        ::unlink(linkPath.c_str());
    }
}

namespace {

// Writes bytes to the line's non-blocking descriptor, waiting for room when the other side is
// full. When no room comes for a while nobody is reading: the bytes are dropped, and the line is
// told so that it can drop what waits unread (a later client must not receive it).
void WriteOut(const LineOutput& out, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(out.fd, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno != EAGAIN) {
            return;
        }
        pollfd room{out.fd, POLLOUT, 0};
        if (::poll(&room, 1, kWriteStallMs) <= 0) {
            if (out.stalled) out.stalled();
            return;
        }
    }
}

// Each byte is due when the line would have carried it; a USB adapter passes on what it has
// received at its next frame, so every byte goes out at the first frame boundary after it is due,
// together with the others due by then.
void SendInFrames(const LineOutput& out, const std::string& reply, Pacer& pacer, std::chrono::milliseconds frame) {
    const auto frameEnd = [frame](Clock::time_point due) {
        const auto since = due.time_since_epoch();
        const auto frames = (since + frame - Clock::duration(1)) / frame;
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(frames * frame));
    };
    std::string group;
    Clock::time_point groupDue{};
    for (const char byte : reply) {
        const Clock::time_point due = frameEnd(pacer.Next());
        if (!group.empty() && due != groupDue) {
            std::this_thread::sleep_until(groupDue);
            WriteOut(out, group.data(), group.size());
            group.clear();
        }
        groupDue = due;
        group.push_back(byte);
    }
    if (!group.empty()) {
        std::this_thread::sleep_until(groupDue);
        WriteOut(out, group.data(), group.size());
    }
}

// Each byte comes off the wire when the line has carried it (at once without a speed; after the
// pauses of --byte-delay, which keep the line idle between bytes); the adapter then hands the
// bytes over as AdapterHandovers decides. The whole reply is handed over before the next input is
// looked at: the host answers nothing before it has the reply, so no later byte could join it.
void SendThroughAdapter(const LineOutput& out, const std::string& reply, const ServeOptions& options, Pacer& pacer) {
    std::vector<Clock::time_point> offWire;
    offWire.reserve(reply.size());
    auto at = Clock::now();
    if (options.speed > 0) {
        pacer.BeginReply(at);
    }
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (options.byteDelayMs > 0) {
            at += std::chrono::milliseconds(options.byteDelayMs);
            if (options.speed > 0) {
                pacer.BeginReply(at);
            }
        }
        if (options.speed > 0) {
            pacer.Next();
            at = pacer.LineFree();
        }
        offWire.push_back(at);
    }
    std::size_t sent = 0;
    for (const Handover& handover : AdapterHandovers(offWire, std::chrono::milliseconds(options.usbLatencyMs))) {
        std::this_thread::sleep_until(handover.at);
        WriteOut(out, reply.data() + sent, handover.count);
        sent += handover.count;
    }
}

void SendReply(const LineOutput& out, const std::string& reply, const ServeOptions& options, Pacer& pacer) {
    if (options.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
    }
    if (options.usbLatencyMs > 0) {
        SendThroughAdapter(out, reply, options, pacer);
        return;
    }
    if (options.speed <= 0 && options.byteDelayMs <= 0) {
        WriteOut(out, reply.data(), reply.size());
        return;
    }
    if (options.speed > 0) {
        pacer.BeginReply(Clock::now());
    }
    if (options.speed > 0 && options.byteDelayMs <= 0 && options.frameMs > 0) {
        SendInFrames(out, reply, pacer, std::chrono::milliseconds(options.frameMs));
        return;
    }
    for (const char& byte : reply) {
        if (options.byteDelayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(options.byteDelayMs));
            if (options.speed > 0) {
                pacer.BeginReply(Clock::now());
            }
        }
        if (options.speed > 0) {
            std::this_thread::sleep_until(pacer.Next());
        }
        WriteOut(out, &byte, 1);
    }
}

// True when a client closed the device side since the last call.
bool ClientClosed(int watch) {
    if (watch < 0) {
        return false;
    }
    bool closed = false;
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t length = ::read(watch, events, sizeof events);
        if (length <= 0) {
            return closed;
        }
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            closed = closed || (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace

LineSession::LineSession(SimulatedRegister& simulated, const ServeOptions& options, LineOutput out)
    : simulated_(simulated),
      options_(options),
      out_(std::move(out)),
      pacer_(options.speed),
      received_(options.speed),
      lastInput_(Clock::now()) {}

bool LineSession::Received(std::string_view bytes) {
    const auto now = Clock::now();
    if (!bytes.empty()) {
        lastInput_ = now;
        if (options_.speed > 0) {
            received_.BeginReply(now);
        }
        for (const char byte : bytes) {
            // With a speed, a byte is taken once the line could have carried the whole of it.
            if (options_.speed > 0) {
                received_.Next();
                std::this_thread::sleep_until(received_.LineFree());
            }
            const std::string reply = simulated_.Feed(static_cast<std::uint8_t>(byte));
            if (!reply.empty()) {
                SendReply(out_, reply, options_, pacer_);
            }
            if (simulated_.LineClosed()) {
                return true;
            }
        }
    } else if (now - lastInput_ > kPartialTimeout) {
        simulated_.DropPartial();
    }
    if (simulated_.StoreFailures() != reportedStoreFailures_) {
        reportedStoreFailures_ = simulated_.StoreFailures();
        std::fprintf(stderr, "orvanta-sim: a write could not be kept in the state file (%ld so far)\n",
                     reportedStoreFailures_);
    }
    return false;
}

bool Serve(PseudoTerminal& terminal, SimulatedRegister& simulated, const ServeOptions& options,
           const volatile std::sig_atomic_t& stop, const sigset_t& waitMask, std::string& error) {
    // A watch on the device node tells when a client closes it. The simulator's own descriptor
    // keeps the terminal alive, so the system would otherwise keep a client's exclusive-use flag
    // (left set by a client that died) and replies it left unread for the next client; both are
    // cleared when the close is seen. That is best effort: a client that reopens at once may read
    // before the close is seen, which is why the link empties the queues when it opens a port.
    // Without the watch the simulator still works, only without that clean-up.
    FileDescriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (watch.Get() >= 0 &&
        ::inotify_add_watch(watch.Get(), terminal.DevicePath().c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        std::fprintf(stderr, "orvanta-sim: cannot watch %s, clients are not told apart: %s\n",
                     terminal.DevicePath().c_str(), std::strerror(errno));
    }

    const LineOutput out{terminal.Master(), [&terminal] { ::tcflush(terminal.Device(), TCIFLUSH); }};
    LineSession session(simulated, options, out);
    std::vector<char> input(4096);
    const timespec tick{0, 250'000'000};

    while (stop == 0) {
        pollfd fds[2] = {{terminal.Master(), POLLIN, 0}, {watch.Get(), POLLIN, 0}};
        const int ready = ::ppoll(fds, watch.Get() >= 0 ? 2 : 1, &tick, &waitMask);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = SystemError("waiting for the terminal failed");
            return false;
        }
        ssize_t length = 0;
        if ((fds[0].revents & POLLIN) != 0) {
            length = ::read(terminal.Master(), input.data(), input.size());
            if (length < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) {
                error = SystemError("reading the terminal failed");
                return false;
            }
        } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            // Should not happen while the device side is held open; a short pause keeps a
            // hang-up from turning into a busy loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Closes are looked at after the read, so that a close that came before the bytes just
        // read is dealt with before they are, and bytes from a new client are not lost with it.
        if (ClientClosed(watch.Get())) {
            ::ioctl(terminal.Device(), TIOCNXCL);
            ::tcflush(terminal.Device(), TCIFLUSH);
            simulated.ResetLine();
        }
        // The speed is read as the bytes arrive: a client may reopen at another speed between two
        // calls. Bytes sent at a speed the register does not listen at are noise to it.
        if (length > 0 && options.onlySpeed > 0 && LineSpeed(terminal.Device()) != options.onlySpeed) {
            length = 0;
        }
        if (session.Received(std::string_view(input.data(), length > 0 ? static_cast<std::size_t>(length) : 0))) {
            return true;
        }
    }
    return true;
}

}  // namespace orvanta::sim
