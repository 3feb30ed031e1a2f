// The serial ports present on this machine.
#pragma once

#include <string>
#include <vector>

namespace orvanta::link {

// Names as users see them ("ttyUSB0", "ttyS0", "ttyACM0"), in the order the system gives them.
// A ttyS device is listed only when real hardware stands behind it.
std::vector<std::string> ListSerialPorts();

}  // namespace orvanta::link
