// The POSIX serial port: exclusive open, 8 data bits, no parity, two stop bits, DTR on, RTS off,
// any of the link's speeds (the non-standard ones through the kernel's arbitrary-rate interface).
#pragma once

#include <string>

#include "link/port.h"

namespace orvanta::link {

// "/dev/<name>" for a bare name such as ttyUSB0; an absolute path unchanged.
std::string PortDevicePath(const std::string& name);

// Opens and configures a port. A speed the link does not accept fails with OpenFailure::Speed
// before anything is opened.
OpenedPort OpenPosixPort(const std::string& name, int speed);

}  // namespace orvanta::link
