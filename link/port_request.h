// The checks every system's port opener makes before it touches a device. Private to the core.
#pragma once

#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

// The refusal of an open of `name` at `speed` made before the device is touched: a speed the link
// does not take, or a name that is not a serial port's. Failure None when the open may go ahead.
OpenedPort RefuseBeforeOpen(const std::string& name, int speed);

}  // namespace orvanta::link
