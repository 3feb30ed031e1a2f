// The simulated register behind a network port: it listens for raw TCP connections itself, as a
// serial device server does, and carries the bytes of one client at a time.
#pragma once

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include <signal.h>

#include "sim/options.h"
#include "sim/pty.h"
#include "sim/register.h"

namespace orvanta::sim {

class TcpListener {
public:
    // Listens at the address; null with a message on failure.
    static std::unique_ptr<TcpListener> Open(const ListenAddress& address, std::string& error);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int Socket() const { return socket_; }
    // The name a client opens, with the port the system picked: "tcp://127.0.0.1:40231".
    const std::string& PortName() const { return portName_; }

private:
    TcpListener() = default;
    int socket_ = -1;
    std::string portName_;
};

// Serves clients one at a time until *stop becomes non-zero or the register closes the line
// (--close-after), as Serve() does for a terminal. A client that connects while another is served
// is disconnected at once; a client that goes away lets the next one in, to a register whose
// half-heard call or frame is forgotten. Returns false, with a message, when the listener failed.
bool ServeTcp(TcpListener& listener, SimulatedRegister& simulated, const ServeOptions& options,
              const volatile std::sig_atomic_t& stop, const sigset_t& waitMask, std::string& error);

}  // namespace orvanta::sim
