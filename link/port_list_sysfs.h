// The port listing over a given sysfs tty class folder, so that tests can point it at a fake tree.
#pragma once

#include <string>
#include <vector>

namespace orvanta::link {

// ListSerialPorts() over classTtyDir instead of /sys/class/tty.
std::vector<std::string> ListSerialPortsIn(const std::string& classTtyDir);

}  // namespace orvanta::link
