// The serial ports present on Windows.
//
// The serial drivers enter every port they serve under the registry key
// HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM, one value a port whose data is its name
// ("COM3"); the list follows that key's order.
// What is known of a port comes from the device installer: every device of the Ports class keeps
// its port name in its device key, and has a friendly name ("USB Serial Port (COM3)") and a
// manufacturer ("FTDI"). A port the installer does not know (a virtual one, a port mapped by a
// compatibility layer) is listed by its name alone. Windows has no names that survive replugging
// the way /dev/serial/by-id does; the port keeps its COM number instead.
#include <windows.h>
#include <setupapi.h>

#include <map>
#include <vector>

#include "link/win_port_list.h"
#include "orvanta/link.h"
#include "text/win_utf16.h"

namespace orvanta::link {

namespace {

// The device setup class of serial and parallel ports.
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

// A REG_SZ value as UTF-8, empty when it is missing or of another type.
std::string StringValue(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return {};
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS)
        return {};
    value.resize(wcsnlen(value.c_str(), value.size()));
    return text::Utf8FromWide(value);
}

std::string DeviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t buffer[512] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, &type, reinterpret_cast<BYTE*>(buffer),
                                           sizeof buffer - sizeof(wchar_t), nullptr) ||
        type != REG_SZ)
        return {};
    return text::Utf8FromWide(buffer);
}

// The description of every port the device installer knows, by port name.
std::map<std::string, std::string> InstalledPorts() {
    std::map<std::string, std::string> described;
    const HDEVINFO devices = SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return described;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) continue;
        const std::string port = StringValue(key, L"PortName");
        RegCloseKey(key);
        if (port.empty()) continue;
        described.emplace(port, DescribeWindowsPort(DeviceProperty(devices, device, SPDRP_FRIENDLYNAME), port,
                                                    DeviceProperty(devices, device, SPDRP_MFG)));
    }
    SetupDiDestroyDeviceInfoList(devices);
    return described;
}

}  // namespace

std::string DescribeWindowsPort(const std::string& friendlyName, const std::string& port,
                                const std::string& manufacturer) {
    std::string name = friendlyName;
    const std::string suffix = " (" + port + ")";
    if (name.size() >= suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    if (name == port) name.clear();
    // Windows names the maker of its own drivers "(Standard port types)", brackets included.
    std::string maker = manufacturer;
    if (maker.size() >= 2 && maker.front() == '(' && maker.back() == ')') maker = maker.substr(1, maker.size() - 2);
    if (maker.empty() || name.find(maker) != std::string::npos) return name;
    return name.empty() ? maker : name + " (" + maker + ")";
}

std::vector<std::string> ListSerialPorts() {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD valueNameLength = 256;
        wchar_t data[256] = {};
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        const std::string name = text::Utf8FromWide(data);
        if (!name.empty()) names.push_back(name);
    }
    RegCloseKey(key);
    return names;
}

std::vector<PortDescription> DescribeSerialPorts() {
    const std::map<std::string, std::string> installed = InstalledPorts();
    std::vector<PortDescription> ports;
    for (std::string& name : ListSerialPorts()) {
        PortDescription port;
        if (const auto found = installed.find(name); found != installed.end()) port.description = found->second;
        port.name = std::move(name);
        ports.push_back(std::move(port));
    }
    return ports;
}

}  // namespace orvanta::link
