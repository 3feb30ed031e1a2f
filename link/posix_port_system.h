// The POSIX port's view of the system around the device, so that tests can make an open fail as
// it fails for a user without rights (tests run as root, who is never refused) and name the group
// they choose, and so that the search for the program holding a port can be pointed elsewhere.
#pragma once

#include <functional>
#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

struct PortSystem {
    // open(2); the system's when empty.
    std::function<int(const char* path, int flags)> open;
    // The name of the group that owns the device at `path` ("dialout"), or empty when it cannot be
    // told; stat(2) and the group database when empty.
    std::function<std::string(const std::string& path)> ownerGroup;
    // Where the processes' descriptor folders are looked for.
    std::string procDir = "/proc";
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

}  // namespace orvanta::link
