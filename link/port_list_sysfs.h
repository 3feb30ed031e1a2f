// The port listing over a given sysfs tty class folder, so that tests can point it at a fake tree.
#pragma once

#include <string>
#include <vector>

#include "orvanta/link.h"

namespace orvanta::link {

// ListSerialPorts() over classTtyDir instead of /sys/class/tty.
std::vector<std::string> ListSerialPortsIn(const std::string& classTtyDir);

// DescribeSerialPorts() over classTtyDir instead of /sys/class/tty and byIdDir instead of
// /dev/serial/by-id.
std::vector<PortDescription> DescribeSerialPortsIn(const std::string& classTtyDir, const std::string& byIdDir);

}  // namespace orvanta::link
