// The network port on POSIX systems: a raw TCP connection to a serial device server, behind the
// same SerialPort as a serial device.
//
// The server puts the line's bytes on its serial line as they come and sends back what the line
// brings, so the port reads and writes the bytes unchanged. Small writes must leave at once, not
// wait to be gathered with later ones (TCP_NODELAY): the link sends a request and waits for its
// answer byte by byte. The answer's time limit is counted as the serial port counts it, from when
// the bytes written would have left a line at the link's speed, since the server's line takes as
// long as a local one to carry them.
//
// The socket stays non-blocking for its whole life and every wait is a poll() with a limit, so a
// server that stops answering cannot hold the link's thread. A connection that ends (the server
// closed it, or reset it, or the network lost it) is reported as a port that vanished, as a pulled
// USB adapter is: the link then tells the user the connection was broken.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "link/line_clock.h"
#include "link/port_request.h"
#include "link/system_port.h"
#include "orvanta/files.h"
#include "orvanta/link.h"

namespace orvanta::link {
namespace {

// A write that makes no progress for this long is given up: the server takes nothing more, and
// the link will notice the missing answer.
constexpr int kWriteStallMs = 2000;

// How long a close waits for the server to end the connection after the port has ended its side.
constexpr int kCloseWaitMs = 1000;

// The errors of a connection that has ended under the port.
bool IsDroppedError(int error) {
    return error == ECONNRESET || error == EPIPE || error == ECONNABORTED || error == ENOTCONN || error == ETIMEDOUT ||
           error == EHOSTUNREACH || error == ENETUNREACH || error == ENETDOWN;
}

std::string SystemMessage(int error, const std::string& where) {
    return files::DescribeSystemError(std::error_code(error, std::generic_category())) + ": " + where;
}

class PosixTcpPort final : public SerialPort {
public:
    PosixTcpPort(int fd, int speed) : fd_(fd), line_(speed) {}
    ~PosixTcpPort() override { Close(); }
    PosixTcpPort(const PosixTcpPort&) = delete;
    PosixTcpPort& operator=(const PosixTcpPort&) = delete;

    // As on the serial port, whatever has arrived is taken in one read and handed out byte by
    // byte; only an empty buffer waits, at most until the answer's time limit.
    bool ReadByte(std::uint8_t& byte) override {
        if (fd_ < 0 || (vanished_ && next_ == filled_)) return false;
        if (next_ == filled_ && !FillPending()) return false;
        byte = pending_[next_++];
        return true;
    }

    void Write(std::string_view bytes) override {
        if (fd_ < 0 || vanished_) return;
        line_.Sent(bytes.size());
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        auto stallDeadline = Clock::now() + std::chrono::milliseconds(kWriteStallMs);
        while (left > 0) {
            // MSG_NOSIGNAL: a connection the server closed gives EPIPE here, not a signal that
            // would end the program.
            const ssize_t n = send(fd_, data, left, MSG_NOSIGNAL);
            if (n > 0) {
                data += n;
                left -= static_cast<std::size_t>(n);
                stallDeadline = Clock::now() + std::chrono::milliseconds(kWriteStallMs);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                if (IsDroppedError(errno)) vanished_ = true;
                return;
            }
            const int wait = MillisecondsLeft(stallDeadline);
            if (wait == 0) return;
            pollfd p{fd_, POLLOUT, 0};
            const int ready = poll(&p, 1, wait);
            if (ready < 0 && errno != EINTR) return;
            if (ready > 0 && !(p.revents & POLLOUT)) {
                if (p.revents & (POLLHUP | POLLERR)) vanished_ = true;
                return;
            }
        }
    }

    // The bytes are the socket's once Write has handed them over; the time the server's line
    // takes to carry them is counted by the answer's time limit.
    void Drain() override {}

    // Reads and drops whatever has arrived, without waiting for more.
    void DiscardInput() override {
        if (fd_ < 0) return;
        next_ = filled_ = 0;
        for (;;) {
            const ssize_t n = recv(fd_, pending_, sizeof pending_, MSG_DONTWAIT);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n == 0 || (n < 0 && IsDroppedError(errno))) vanished_ = true;
            return;
        }
    }

    bool Vanished() const override { return vanished_; }

    // A device server lets its line go only when it has closed its end of the connection, and
    // until then answers a new connection with "port in use" and ends it: a search that reopens
    // the port at its next speed, or the next register on the same line, would find the port
    // gone. So the port ends its side first and waits, within a limit, for the server to end its
    // own, dropping whatever the line still brings.
    bool Close() override {
        if (fd_ < 0) return true;
        const int fd = std::exchange(fd_, -1);
        next_ = filled_ = 0;
        if (!vanished_ && shutdown(fd, SHUT_WR) == 0) {
            const auto deadline = Clock::now() + std::chrono::milliseconds(kCloseWaitMs);
            for (int wait = kCloseWaitMs; wait > 0; wait = MillisecondsLeft(deadline)) {
                pollfd p{fd, POLLIN, 0};
                const int ready = poll(&p, 1, wait);
                if (ready < 0 && errno == EINTR) continue;
                if (ready <= 0) break;
                const ssize_t n = recv(fd, pending_, sizeof pending_, 0);
                if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) break;
            }
        }
        return close(fd) == 0;
    }

private:
    bool FillPending() {
        next_ = filled_ = 0;
        const auto deadline = line_.AnswerDeadline();
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = poll(&p, 1, MillisecondsLeft(deadline));
            if (ready < 0) {
                if (errno == EINTR && MillisecondsLeft(deadline) > 0) continue;
                return false;
            }
            if (ready == 0) return false;
            // POLLIN comes with the end of the connection too: the read tells data from the end.
            if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = recv(fd_, pending_, sizeof pending_, 0);
                if (n > 0) {
                    filled_ = static_cast<std::size_t>(n);
                    return true;
                }
                if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) &&
                    MillisecondsLeft(deadline) > 0) {
                    continue;
                }
                if (n == 0 || IsDroppedError(errno) || (p.revents & (POLLHUP | POLLERR))) vanished_ = true;
                return false;
            }
            return false;  // POLLNVAL
        }
    }

    int fd_;
    LineClock line_;
    bool vanished_ = false;
    unsigned char pending_[256];
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

// One connection attempt to one address, within the deadline: the connected socket, or -1 with
// `error` set (ETIMEDOUT when the deadline passed).
int ConnectOne(const addrinfo& address, Clock::time_point deadline, int& error) {
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (connect(fd, address.ai_addr, address.ai_addrlen) < 0 && errno != EINPROGRESS) {
        error = errno;
        close(fd);
        return -1;
    }
    for (;;) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            error = ready == 0 ? ETIMEDOUT : errno;
            close(fd);
            return -1;
        }
        break;
    }
    int result = 0;
    socklen_t length = sizeof result;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) < 0) result = errno;
    if (result != 0) {
        error = result;
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

OpenedPort OpenTcpPort(const std::string& name, int speed, int connectTimeoutMs) {
    TcpAddress address;
    OpenedPort result = RefuseTcpBeforeOpen(name, speed, address);
    if (result.failure != OpenFailure::None) return result;
    const std::string where(NetworkServerOf(name));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (const int rc = getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found); rc != 0) {
        const std::string reason = rc == EAI_SYSTEM
                                       ? files::DescribeSystemError(std::error_code(errno, std::generic_category()))
                                       : std::string(gai_strerror(rc));
        return NetworkFailed(NetworkFailure::UnknownHost, reason + ": " + address.host);
    }

    // Every address of the host is tried in the system's order within one time limit: a name
    // with an IPv6 and an IPv4 address still connects when the server listens on one of them.
    const auto deadline = Clock::now() + std::chrono::milliseconds(connectTimeoutMs);
    int fd = -1;
    int error = ETIMEDOUT;
    bool refused = false;
    for (const addrinfo* entry = found; entry != nullptr && fd < 0; entry = entry->ai_next) {
        if (MillisecondsLeft(deadline) == 0) {
            error = ETIMEDOUT;
            break;
        }
        fd = ConnectOne(*entry, deadline, error);
        refused = refused || (fd < 0 && error == ECONNREFUSED);
    }
    freeaddrinfo(found);
    if (fd < 0) {
        // One address that refused says more than another that was out of reach.
        if (refused) error = ECONNREFUSED;
        const NetworkFailure reason = error == ECONNREFUSED ? NetworkFailure::Refused
                                      : error == ETIMEDOUT  ? NetworkFailure::TimedOut
                                                            : NetworkFailure::NoConnection;
        return NetworkFailed(reason, SystemMessage(error, where), error);
    }
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    result.port = std::make_unique<PosixTcpPort>(fd, speed);
    return result;
}

}  // namespace orvanta::link
