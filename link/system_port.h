// The system's own serial layer behind OpenSystemPort (termios2 on Linux, the Win32
// communications calls on Windows) and the traced port behind TracedOpener. Tests and the link
// benchmark open ports with them directly.
#pragma once

#include <memory>
#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

#if defined(_WIN32)
// Opens and configures a port on "\\.\COMn". A speed the link does not accept fails with
// OpenFailure::Speed before anything is opened.
OpenedPort OpenWindowsPort(const std::string& name, int speed);
#else
// Opens and configures a port. A speed the link does not accept fails with OpenFailure::Speed
// before anything is opened.
OpenedPort OpenPosixPort(const std::string& name, int speed);
#endif

// Connects to the serial device server of a "tcp://HOST:PORT" or "rfc2217://HOST:PORT" name
// (link/posix_tcp_port.cpp, link/win_tcp_port.cpp), giving up after connectTimeoutMs, and hands
// over the raw connection: the Telnet of rfc2217:// is link/rfc2217.cpp's. The speed only times the link: the
// server sets its line's speed itself. A speed the link does not accept or a malformed name fails
// before anything is sent.
OpenedPort OpenTcpPort(const std::string& name, int speed, int connectTimeoutMs = kTcpConnectTimeoutMs);

// A port that records its traffic into a trace before passing it on.
std::unique_ptr<SerialPort> TracedPort(std::unique_ptr<SerialPort> inner, std::shared_ptr<WireTrace> trace);

}  // namespace orvanta::link
