// The serial ports present, from the kernel's tty class in sysfs.
//
// Every tty the kernel knows is an entry of /sys/class/tty; the virtual ones (consoles, tty0..63,
// ptmx, pseudo-terminals) have no "device" link, real ports have one. The 8250 driver registers
// a fixed number of ttyS ports whether or not a UART answers at their addresses; such a
// placeholder still has a device link, and its "type" attribute reads 0 (PORT_UNKNOWN). Every
// serial-core port (ttyS, ttyAMA, ...) has that attribute, so the test is made on all of them;
// USB and ACM adapters have no "type" and are always kept. An rfcomm port bound to a Bluetooth
// address has a device link only while connected, yet opening it connects, so it is kept always.
#include "orvanta/link.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "link/port_list_sysfs.h"

namespace orvanta::link {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// True when the entry has a "type" attribute that reads 0: a serial-core port with no UART.
bool IsEmptyUartSlot(const std::string& entryDir) {
    std::ifstream in(entryDir + "/type");
    if (!in) {
        return false;
    }
    long type = -1;
    if (!(in >> type)) {
        return false;
    }
    return type == 0;
}

bool IsListedPort(const std::string& classTtyDir, std::string_view name) {
    const std::string entryDir = classTtyDir + "/" + std::string(name);
    if (name.starts_with("rfcomm")) {
        return true;
    }
    if (!Exists(entryDir + "/device")) {
        return false;
    }
    return !IsEmptyUartSlot(entryDir);
}

}  // namespace

std::vector<std::string> ListSerialPortsIn(const std::string& classTtyDir) {
    std::vector<std::string> names;
    DIR* dir = opendir(classTtyDir.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        if (IsListedPort(classTtyDir, name)) {
            names.emplace_back(name);
        }
    }
    closedir(dir);
    return names;
}

std::vector<std::string> ListSerialPorts() { return ListSerialPortsIn("/sys/class/tty"); }

}  // namespace orvanta::link
