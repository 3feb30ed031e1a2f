// The network port on Windows: a raw TCP connection to a serial device server through Winsock,
// behind the same SerialPort as a serial device; the twin of link/posix_tcp_port.cpp.
//
// Winsock is started once for the program, at the first network port. The socket stays
// non-blocking for its whole life and every wait is a select() with a limit, so a server that
// stops answering cannot hold the link's thread; select() rather than WSAPoll(), which on some
// Windows versions never reports a connection that failed. Small writes leave at once
// (TCP_NODELAY), the answer's time limit is counted from when the bytes written would have left a
// line at the link's speed, and a connection that ends under the port is reported as a port that
// vanished.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

#include "link/line_clock.h"
#include "link/port_request.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "text/win_utf16.h"

namespace orvanta::link {
namespace {

// A write that makes no progress for this long is given up: the server takes nothing more.
constexpr int kWriteStallMs = 2000;

// How long a close waits for the server to end the connection after the port has ended its side.
constexpr int kCloseWaitMs = 1000;

// WSAStartup once; false when Winsock cannot be used at all.
bool StartWinsock() {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        WSADATA data{};
        started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    });
    return started;
}

// The errors of a connection that has ended under the port.
bool IsDroppedError(int error) {
    return error == WSAECONNRESET || error == WSAECONNABORTED || error == WSAESHUTDOWN || error == WSAENOTCONN ||
           error == WSAENETRESET || error == WSAETIMEDOUT || error == WSAEHOSTUNREACH || error == WSAENETUNREACH ||
           error == WSAENETDOWN;
}

// The system's reason in its own words (the C library's table has no words for the network
// errors on Windows), then the server.
std::string SystemMessage(int error, const std::string& where) {
    return text::SystemErrorText(static_cast<DWORD>(error)) + ": " + where;
}

// Waits until the socket is ready for reading or writing, or has failed; 0 when the time ran out,
// 1 when it is ready, -1 when it failed (its error in `error`).
int WaitFor(SOCKET socket, bool forWriting, int milliseconds, int& error) {
    fd_set ready;
    fd_set failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(socket, &ready);
    FD_SET(socket, &failed);
    timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    const int count = select(0, forWriting ? nullptr : &ready, forWriting ? &ready : nullptr, &failed, &limit);
    if (count == SOCKET_ERROR) {
        error = WSAGetLastError();
        return -1;
    }
    if (count == 0) return 0;
    if (FD_ISSET(socket, &failed)) {
        int result = 0;
        int length = sizeof result;
        getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&result), &length);
        error = result != 0 ? result : WSAECONNRESET;
        return -1;
    }
    return 1;
}

class WindowsTcpPort final : public SerialPort {
public:
    WindowsTcpPort(SOCKET socket, int speed) : socket_(socket), line_(speed) {}
    ~WindowsTcpPort() override { Close(); }
    WindowsTcpPort(const WindowsTcpPort&) = delete;
    WindowsTcpPort& operator=(const WindowsTcpPort&) = delete;

    bool ReadByte(std::uint8_t& byte) override {
        if (socket_ == INVALID_SOCKET || (vanished_ && next_ == filled_)) return false;
        if (next_ == filled_ && !FillPending()) return false;
        byte = pending_[next_++];
        return true;
    }

    void Write(std::string_view bytes) override {
        if (socket_ == INVALID_SOCKET || vanished_) return;
        line_.Sent(bytes.size());
        auto stallDeadline = Clock::now() + std::chrono::milliseconds(kWriteStallMs);
        while (!bytes.empty()) {
            const int n = send(socket_, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 65536)), 0);
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
                stallDeadline = Clock::now() + std::chrono::milliseconds(kWriteStallMs);
                continue;
            }
            const int error = WSAGetLastError();
            if (error != WSAEWOULDBLOCK) {
                if (IsDroppedError(error)) vanished_ = true;
                return;
            }
            const int wait = MillisecondsLeft(stallDeadline);
            if (wait == 0) return;
            int failure = 0;
            if (WaitFor(socket_, true, wait, failure) < 0) {
                if (IsDroppedError(failure)) vanished_ = true;
                return;
            }
        }
    }

    // The bytes are the socket's once Write has handed them over; the time the server's line
    // takes to carry them is counted by the answer's time limit.
    void Drain() override {}

    // Reads and drops whatever has arrived, without waiting for more.
    void DiscardInput() override {
        if (socket_ == INVALID_SOCKET) return;
        next_ = filled_ = 0;
        for (;;) {
            const int n = recv(socket_, reinterpret_cast<char*>(pending_), sizeof pending_, 0);
            if (n > 0) continue;
            if (n == 0 || IsDroppedError(WSAGetLastError())) vanished_ = true;
            return;
        }
    }

    bool Vanished() const override { return vanished_; }

    // As on POSIX: the port ends its side and waits, within a limit, for the server to end its
    // own, since a device server lets its line go only then and turns new connections away until then.
    bool Close() override {
        if (socket_ == INVALID_SOCKET) return true;
        const SOCKET socket = std::exchange(socket_, INVALID_SOCKET);
        next_ = filled_ = 0;
        if (!vanished_ && shutdown(socket, SD_SEND) == 0) {
            const auto deadline = Clock::now() + std::chrono::milliseconds(kCloseWaitMs);
            for (int wait = kCloseWaitMs; wait > 0; wait = MillisecondsLeft(deadline)) {
                int error = 0;
                if (WaitFor(socket, false, wait, error) <= 0) break;
                const int n = recv(socket, reinterpret_cast<char*>(pending_), sizeof pending_, 0);
                if (n == 0 || (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK)) break;
            }
        }
        return closesocket(socket) == 0;
    }

private:
    bool FillPending() {
        next_ = filled_ = 0;
        const auto deadline = line_.AnswerDeadline();
        for (;;) {
            int error = 0;
            const int ready = WaitFor(socket_, false, MillisecondsLeft(deadline), error);
            if (ready == 0) return false;
            if (ready < 0) {
                if (IsDroppedError(error)) vanished_ = true;
                return false;
            }
            const int n = recv(socket_, reinterpret_cast<char*>(pending_), sizeof pending_, 0);
            if (n > 0) {
                filled_ = static_cast<std::size_t>(n);
                return true;
            }
            if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK && MillisecondsLeft(deadline) > 0) continue;
            if (n == 0 || IsDroppedError(WSAGetLastError())) vanished_ = true;
            return false;
        }
    }

    SOCKET socket_;
    LineClock line_;
    bool vanished_ = false;
    unsigned char pending_[256];
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

// One connection attempt to one address, within the deadline: the connected socket, or
// INVALID_SOCKET with `error` set (WSAETIMEDOUT when the deadline passed).
SOCKET ConnectOne(const addrinfo& address, Clock::time_point deadline, int& error) {
    const SOCKET socket = ::socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (socket == INVALID_SOCKET) {
        error = WSAGetLastError();
        return INVALID_SOCKET;
    }
    u_long nonBlocking = 1;
    ioctlsocket(socket, FIONBIO, &nonBlocking);
    if (connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) == SOCKET_ERROR &&
        WSAGetLastError() != WSAEWOULDBLOCK) {
        error = WSAGetLastError();
        closesocket(socket);
        return INVALID_SOCKET;
    }
    const int ready = WaitFor(socket, true, MillisecondsLeft(deadline), error);
    if (ready <= 0) {
        if (ready == 0) error = WSAETIMEDOUT;
        closesocket(socket);
        return INVALID_SOCKET;
    }
    return socket;
}

}  // namespace

OpenedPort OpenTcpPort(const std::string& name, int speed, int connectTimeoutMs) {
    TcpAddress address;
    OpenedPort result = RefuseTcpBeforeOpen(name, speed, address);
    if (result.failure != OpenFailure::None) return result;
    const std::string where(NetworkServerOf(name));
    if (!StartWinsock()) return NetworkFailed(NetworkFailure::NoConnection, SystemMessage(WSASYSNOTREADY, where));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (const int rc = getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found); rc != 0) {
        return NetworkFailed(NetworkFailure::UnknownHost,
                             text::SystemErrorText(static_cast<DWORD>(rc)) + ": " + address.host);
    }

    // Every address of the host is tried in the system's order within one time limit.
    const auto deadline = Clock::now() + std::chrono::milliseconds(connectTimeoutMs);
    SOCKET socket = INVALID_SOCKET;
    int error = WSAETIMEDOUT;
    bool refused = false;
    for (const addrinfo* entry = found; entry != nullptr && socket == INVALID_SOCKET; entry = entry->ai_next) {
        if (MillisecondsLeft(deadline) == 0) {
            error = WSAETIMEDOUT;
            break;
        }
        socket = ConnectOne(*entry, deadline, error);
        refused = refused || (socket == INVALID_SOCKET && error == WSAECONNREFUSED);
    }
    freeaddrinfo(found);
    if (socket == INVALID_SOCKET) {
        if (refused) error = WSAECONNREFUSED;
        const NetworkFailure reason = error == WSAECONNREFUSED ? NetworkFailure::Refused
                                      : error == WSAETIMEDOUT  ? NetworkFailure::TimedOut
                                                               : NetworkFailure::NoConnection;
        const int common = reason == NetworkFailure::Refused    ? ECONNREFUSED
                           : reason == NetworkFailure::TimedOut ? ETIMEDOUT
                                                                : 0;
        return NetworkFailed(reason, SystemMessage(error, where), common);
    }
    const BOOL on = TRUE;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    result.port = std::make_unique<WindowsTcpPort>(socket, speed);
    return result;
}

}  // namespace orvanta::link
