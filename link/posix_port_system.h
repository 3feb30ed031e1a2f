// The POSIX port's view of the system around the device, behind seams that tests replace: the open
// itself (tests run as root, who is never refused, and must still show what a user without rights
// sees), the group that owns a device, where the processes holding a port are looked for, and the
// driver calls of low-latency mode (so that a driver that refuses them can be played). Private to
// the core.
//
// Like link/posix_port.cpp, a file that includes this header must not include <termios.h>.
#pragma once

#include <linux/serial.h>

#include <functional>
#include <string>

#include "link/system_port.h"
#include "orvanta/link.h"

namespace orvanta::link {

// The driver calls the port makes besides configuring the line.
class SerialDriverCalls {
public:
    virtual ~SerialDriverCalls() = default;
    // TIOCGSERIAL and TIOCSSERIAL: 0 when the driver took the call, otherwise its errno (a
    // pseudo-terminal has neither, some drivers lack them, some take the set from root only).
    virtual int GetSerial(int fd, serial_struct& serial) = 0;
    virtual int SetSerial(int fd, const serial_struct& serial) = 0;
};

// The calls as the system makes them.
SerialDriverCalls& SystemDriverCalls();

struct PortSystem {
    // open(2); the system's when empty.
    std::function<int(const char* path, int flags)> open;
    // The name of the group that owns the device at `path` ("dialout"), or empty when it cannot be
    // told; stat(2) and the group database when empty.
    std::function<std::string(const std::string& path)> ownerGroup;
    // Whether the group that owns the device at `path` may read and write it; stat(2) when empty.
    std::function<bool(const std::string& path)> groupMayOpen;
    // The system's group for serial ports ("dialout"), empty when it has none; the group database
    // when empty.
    std::function<std::string()> serialGroup;
    // Where the processes' descriptor folders are looked for.
    std::string procDir = "/proc";
    // The driver calls; the system's when null. Must outlive the port opened with them.
    SerialDriverCalls* driver = nullptr;
};

// OpenPosixPort() with the given system.
OpenedPort OpenPosixPortWith(const std::string& name, int speed, const PortSystem& system);

// The processes that have the character device at `path` open, as "name (PID n)" joined by ", "
// in the order of their process numbers; empty when none can be seen. The name is the process's
// command name from procDir/PID/comm.
std::string PortHolders(const std::string& path, const std::string& procDir);

// The group that owns the device at `path`, from stat(2) and the group database; empty when it
// cannot be told.
std::string DeviceOwnerGroup(const std::string& path);

// Whether the group that owns the device at `path` may both read and write it, from stat(2); true
// when that cannot be told, so that the advice falls back to naming the group.
bool DeviceGroupMayOpen(const std::string& path);

// The system's group for serial ports: "dialout", or "uucp" where the system calls it so; empty
// when the group database has neither.
std::string SystemSerialGroup();

}  // namespace orvanta::link
