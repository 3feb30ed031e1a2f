// The driver calls the POSIX serial port makes besides configuring the line, behind an interface so
// that tests can play a driver that refuses them. Private to the core.
//
// Like link/posix_port.cpp, a file that includes this header must not include <termios.h>.
#pragma once

#include <linux/serial.h>

#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

class PosixPortSystem {
public:
    virtual ~PosixPortSystem() = default;
    // TIOCGSERIAL and TIOCSSERIAL: 0 when the driver took the call, otherwise its errno (a
    // pseudo-terminal has neither, some drivers lack them, some take the set from root only).
    virtual int GetSerial(int fd, serial_struct& serial) = 0;
    virtual int SetSerial(int fd, const serial_struct& serial) = 0;
};

// The calls as the system makes them.
PosixPortSystem& RealPosixPortSystem();

// OpenPosixPort with the driver calls made through `system`, which must outlive the port.
OpenedPort OpenPosixPortWith(const std::string& name, int speed, PosixPortSystem& system);

}  // namespace orvanta::link
