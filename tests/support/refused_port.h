// A serial port the system refuses to a user outside its group "dialout", as the POSIX port layer
// meets it: for the tests of what each program then tells the user.
#pragma once

#include <cerrno>
#include <string>

#include "link/posix_port_system.h"
#include "orvanta/link.h"

namespace orvanta::testing {

inline link::OpenedPort OpenRefusedToOutsidersOfDialout(const std::string& name, int speed) {
    link::PortSystem refusing;
    refusing.open = [](const char*, int) {
        errno = EACCES;
        return -1;
    };
    refusing.ownerGroup = [](const std::string&) { return std::string("dialout"); };
    refusing.groupMayOpen = [](const std::string&) { return true; };
    return link::OpenPosixPortWith(name, speed, refusing);
}

}  // namespace orvanta::testing
