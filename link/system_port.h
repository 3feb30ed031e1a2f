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

// A port that records its traffic into a trace before passing it on.
std::unique_ptr<SerialPort> TracedPort(std::unique_ptr<SerialPort> inner, std::shared_ptr<WireTrace> trace);

}  // namespace orvanta::link
