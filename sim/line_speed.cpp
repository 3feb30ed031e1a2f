// <asm/termbits.h> declares its own struct termios, which clashes with the C library's
// <termios.h>: this file must not include it (nor anything that pulls it in).
#include "sim/line_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace orvanta::sim {

std::optional<int> LineSpeed(int fd) {
    termios2 line{};
    if (::ioctl(fd, TCGETS2, &line) != 0) {
        return std::nullopt;
    }
    return static_cast<int>(line.c_ospeed);
}

}  // namespace orvanta::sim
