// The checks every system's port opener makes before it touches a device. Private to the core.
#pragma once

#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

// The refusal of an open of `name` at `speed` made before the device is touched: a speed the link
// does not take, or a name that is not a serial port's. Failure None when the open may go ahead.
OpenedPort RefuseBeforeOpen(const std::string& name, int speed);

// A network port that did not open, for the reason given; `message` is the system's words.
OpenedPort NetworkFailed(NetworkFailure reason, std::string message = {}, int error = 0);

// The same checks for a network port's name: a speed the link does not take, or a name that is
// not "tcp://HOST:PORT" or "rfc2217://HOST:PORT". Failure None, with `address` set, when the connection may be tried.
OpenedPort RefuseTcpBeforeOpen(const std::string& name, int speed, TcpAddress& address);

}  // namespace orvanta::link
