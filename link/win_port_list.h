// The Windows port listing's wording of what the device installer knows of a port, apart from the
// registry, so that tests check it. Windows only; private to the core.
#pragma once

#include <string>

namespace orvanta::link {

// "USB Serial Port (FTDI)" from the friendly name "USB Serial Port (COM3)" of port COM3 and the
// manufacturer "FTDI": the friendly name without the port it names, then the manufacturer in
// brackets when it is known and not already part of the name. Empty when nothing is known.
std::string DescribeWindowsPort(const std::string& friendlyName, const std::string& port,
                                const std::string& manufacturer);

}  // namespace orvanta::link
