#include "sim/tcp_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace orvanta::sim {

namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The host and port a socket is bound to, as a client names them.
std::string BoundName(int socket) {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return {};
    }
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (bound.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(bound);
        ::inet_ntop(AF_INET6, &address.sin6_addr, host, sizeof host);
        port = ntohs(address.sin6_port);
        return "tcp://[" + std::string(host) + "]:" + std::to_string(port);
    }
    const auto& address = reinterpret_cast<const sockaddr_in&>(bound);
    ::inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
    port = ntohs(address.sin_port);
    return "tcp://" + std::string(host) + ":" + std::to_string(port);
}

}  // namespace

std::unique_ptr<TcpListener> TcpListener::Open(const ListenAddress& address, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (const int rc = ::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found); rc != 0) {
        error = "cannot find " + address.host + ": " + ::gai_strerror(rc);
        return nullptr;
    }
    std::unique_ptr<TcpListener> listener(new TcpListener);
    const addrinfo& first = *found;
    listener->socket_ = ::socket(first.ai_family, first.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, first.ai_protocol);
    if (listener->socket_ < 0) {
        error = SystemError("cannot make a socket");
        ::freeaddrinfo(found);
        return nullptr;
    }
    // A simulator started again at once takes its port back from the connections of the last one.
    const int on = 1;
    ::setsockopt(listener->socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const bool bound = ::bind(listener->socket_, first.ai_addr, first.ai_addrlen) == 0;
    ::freeaddrinfo(found);
    if (!bound) {
        error = SystemError("cannot listen at " + address.host + ":" + port);
        return nullptr;
    }
    if (::listen(listener->socket_, 4) != 0) {
        error = SystemError("cannot listen at " + address.host + ":" + port);
        return nullptr;
    }
    listener->portName_ = BoundName(listener->socket_);
    return listener;
}

TcpListener::~TcpListener() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool ServeTcp(TcpListener& listener, SimulatedRegister& simulated, const ServeOptions& options,
              const volatile std::sig_atomic_t& stop, const sigset_t& waitMask, std::string& error) {
    int client = -1;
    const auto dropClient = [&] {
        ::close(client);
        client = -1;
        simulated.ResetLine();
    };
    // The session writes to the client of the moment; a reply nobody takes is simply dropped.
    LineOutput out{-1, {}};
    std::unique_ptr<LineSession> session;
    std::vector<char> input(4096);
    const timespec tick{0, 250'000'000};

    while (stop == 0) {
        pollfd fds[2] = {{listener.Socket(), POLLIN, 0}, {client, POLLIN, 0}};
        const int ready = ::ppoll(fds, client >= 0 ? 2 : 1, &tick, &waitMask);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = SystemError("waiting for a connection failed");
            if (client >= 0) ::close(client);
            return false;
        }
        // The client's bytes and its end are taken before a newcomer is looked at: a client that
        // left just before the next one came must make room for it.
        ssize_t length = 0;
        if (client >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            length = ::recv(client, input.data(), input.size(), 0);
            if (length == 0 || (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                // The client went away (closed, reset): the next one may come.
                dropClient();
                session.reset();
                length = 0;
            }
        }
        if ((fds[0].revents & POLLIN) != 0) {
            const int incoming = ::accept4(listener.Socket(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (incoming >= 0 && client >= 0) {
                // One client at a time, as on a serial line: the newcomer is sent away at once.
                ::close(incoming);
            } else if (incoming >= 0) {
                client = incoming;
                const int on = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                simulated.ResetLine();
                out.fd = client;
                session = std::make_unique<LineSession>(simulated, options, out);
            }
        }
        if (session &&
            session->Received(std::string_view(input.data(), length > 0 ? static_cast<std::size_t>(length) : 0))) {
            ::close(client);
            return true;
        }
    }
    if (client >= 0) ::close(client);
    return true;
}

}  // namespace orvanta::sim
