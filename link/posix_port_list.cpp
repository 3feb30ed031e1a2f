// The serial ports present, from the kernel's tty class in sysfs.
//
// Every tty the kernel knows is an entry of /sys/class/tty; the virtual ones (consoles, tty0..63,
// ptmx, pseudo-terminals) have no "device" link, real ports have one. The 8250 driver registers
// a fixed number of ttyS ports whether or not a UART answers at their addresses; such a
// placeholder still has a device link, and its "type" attribute reads 0 (PORT_UNKNOWN). Every
// serial-core port (ttyS, ttyAMA, ...) has that attribute, so the test is made on all of them;
// USB and ACM adapters have no "type" and are always kept. An rfcomm port bound to a Bluetooth
// address has a device link only while connected, yet opening it connects, so it is kept always.
//
// What the system knows of a port comes from the USB device behind it: the tty's device is a
// port or an interface of that device, and the first folder above it with an idProduct attribute
// is the device itself, with its product, manufacturer and serial strings when it has them. udev
// makes the /dev/serial/by-id names, links to "../../ttyUSB0", from the same strings; a port keeps
// that name whichever number the kernel gives it on the next plug.
#include "orvanta/link.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

namespace {

namespace fs = std::filesystem;

// A USB device sits a few folders above its tty: the port, the interface, the device.
constexpr int kLevelsToUsbDevice = 6;

// A sysfs attribute's first line without trailing blanks; empty when there is none.
std::string Attribute(const fs::path& folder, const char* name) {
    std::ifstream in(folder / name);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return line;
}

// The folder of the USB device behind a tty entry, or an empty path when there is none.
fs::path UsbDeviceOf(const std::string& entryDir) {
    std::error_code error;
    fs::path folder = fs::canonical(entryDir + "/device", error);
    if (error) return {};
    for (int level = 0; level < kLevelsToUsbDevice && !folder.empty(); ++level) {
        if (fs::exists(folder / "idProduct", error)) return folder;
        if (folder == folder.root_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

// "product (manufacturer, serial NUMBER)", each part only when known; the manufacturer stands
// first when there is no product, and the vendor and product numbers when neither is known.
std::string DescribeUsbDevice(const fs::path& device) {
    if (device.empty()) return {};
    const std::string product = Attribute(device, "product");
    const std::string manufacturer = Attribute(device, "manufacturer");
    const std::string serial = Attribute(device, "serial");
    std::string main = product;
    std::vector<std::string> details;
    if (main.empty()) {
        main = manufacturer;
    } else if (!manufacturer.empty()) {
        details.push_back(manufacturer);
    }
    if (main.empty()) {
        const std::string vendorId = Attribute(device, "idVendor");
        const std::string productId = Attribute(device, "idProduct");
        if (!vendorId.empty() && !productId.empty()) main = "USB " + vendorId + ":" + productId;
    }
    if (!serial.empty()) details.push_back("serial " + serial);
    std::string joined;
    for (const std::string& detail : details) joined += (joined.empty() ? "" : ", ") + detail;
    if (main.empty()) return joined;
    return joined.empty() ? main : main + " (" + joined + ")";
}

// The by-id links by the tty name they point to; of several links to one tty the first by name.
std::map<std::string, std::string> StableNames(const std::string& byIdDir) {
    std::vector<std::string> links;
    std::error_code error;
    for (fs::directory_iterator it(byIdDir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_symlink(error)) links.push_back(it->path().filename().string());
    }
    std::sort(links.begin(), links.end());
    std::map<std::string, std::string> names;
    for (const std::string& link : links) {
        const fs::path target = fs::read_symlink(fs::path(byIdDir) / link, error);
        if (error || target.filename().empty()) continue;
        names.emplace(target.filename().string(), byIdDir + "/" + link);
    }
    return names;
}

}  // namespace

std::vector<PortDescription> DescribeSerialPortsIn(const std::string& classTtyDir, const std::string& byIdDir) {
    const std::map<std::string, std::string> stableNames = StableNames(byIdDir);
    std::vector<PortDescription> ports;
    for (std::string& name : ListSerialPortsIn(classTtyDir)) {
        PortDescription port;
        port.description = DescribeUsbDevice(UsbDeviceOf(classTtyDir + "/" + name));
        if (const auto found = stableNames.find(name); found != stableNames.end()) port.stableName = found->second;
        port.name = std::move(name);
        ports.push_back(std::move(port));
    }
    return ports;
}

std::vector<PortDescription> DescribeSerialPorts() {
    return DescribeSerialPortsIn("/sys/class/tty", "/dev/serial/by-id");
}

}  // namespace orvanta::link
