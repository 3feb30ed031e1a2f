// The Windows serial port.
//
// The port is opened as "\\.\COMn" with no sharing, which is how Windows keeps a second program
// off a port; its driver queues are set to 1024 bytes each way, the line is configured through
// the DCB with the exact speed (the driver takes 14400, 28800, 56000 and 57700 as it takes the
// standard ones), and COMMTIMEOUTS make a one-byte ReadFile wait at most 300 ms for its byte.
//
// Every byte already waiting in the driver is taken in one ReadFile, sized by ClearCommError's
// count, so that a burst costs one call; only when nothing waits does the port make the one-byte
// read with the limit. A read or write that fails on an open port means the device is gone (a USB
// adapter pulled out reports "device not connected", "access denied" or "bad command"): the port
// remembers that it vanished, as the POSIX port does, so that the user is told about the cable.
#include "link/rfc2217.h"
#include "link/system_port.h"
#include "orvanta/link.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>

#include "link/line_clock.h"
#include "link/port_request.h"
#include "link/win_port_system.h"
#include "orvanta/files.h"
#include "text/win_utf16.h"

namespace orvanta::link {

namespace {

constexpr DWORD kDriverQueue = 1024;
constexpr int kWriteStallBaseMs = 2000;

// The system's reason in the program's words for the common cases (busy, no such device, no
// rights, an input/output error), as the POSIX port gives them; the system's own otherwise.
std::string SystemMessage(DWORD error, const std::string& path) {
    int common = 0;
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY: common = EBUSY; break;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: common = ENOENT; break;
        case ERROR_PRIVILEGE_NOT_HELD: common = EACCES; break;
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE: common = EIO; break;
        default: break;
    }
    const std::string reason = common != 0
                                   ? files::DescribeSystemError(std::error_code(common, std::generic_category()))
                                   : text::SystemErrorText(error);
    return reason + ": " + path;
}

class WindowsPort final : public SerialPort {
public:
    WindowsPort(HANDLE handle, int speed) : handle_(handle), line_(speed) {}
    ~WindowsPort() override { Close(); }
    WindowsPort(const WindowsPort&) = delete;
    WindowsPort& operator=(const WindowsPort&) = delete;

    bool ReadByte(std::uint8_t& byte) override { return ReadByteWithin(byte, kByteTimeoutMs); }

    bool ReadByteWithin(std::uint8_t& byte, int limitMs) override {
        if (handle_ == INVALID_HANDLE_VALUE || (vanished_ && next_ == filled_)) return false;
        if (next_ == filled_ && !(limitMs < kByteTimeoutMs ? FillPendingWithin(limitMs) : FillPending())) return false;
        byte = pending_[next_++];
        return true;
    }

    void Write(std::string_view bytes) override {
        if (handle_ == INVALID_HANDLE_VALUE) return;
        line_.Sent(bytes.size());
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kDriverQueue));
            if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
                vanished_ = true;
                return;
            }
            // The write limit of PortTimeouts passed without room: the port is wedged, and the
            // link will notice the missing answer.
            if (written == 0) return;
            bytes.remove_prefix(written);
        }
    }

    void DiscardInput() override {
        if (handle_ == INVALID_HANDLE_VALUE) return;
        next_ = filled_ = 0;
        PurgeComm(handle_, PURGE_RXCLEAR | PURGE_RXABORT);
    }

    void Drain() override {
        if (handle_ == INVALID_HANDLE_VALUE) return;
        if (!FlushFileBuffers(handle_)) {
            const DWORD error = GetLastError();
            if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED) vanished_ = true;
        }
    }

    bool Vanished() const override { return vanished_; }

    bool Close() override {
        if (handle_ == INVALID_HANDLE_VALUE) return true;
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        next_ = filled_ = 0;
        return CloseHandle(handle) != 0;
    }

private:
    // Waits for input and reads whatever is there, up to the size of pending_. False when nothing
    // came within the limit or the device failed.
    bool FillPending() {
        next_ = filled_ = 0;
        const auto deadline = line_.AnswerDeadline();
        for (;;) {
            DWORD errors = 0;
            COMSTAT status{};
            DWORD want = 1;
            if (ClearCommError(handle_, &errors, &status) && status.cbInQue > 0) {
                want = std::min<DWORD>(status.cbInQue, sizeof pending_);
            }
            DWORD got = 0;
            if (!ReadFile(handle_, pending_, want, &got, nullptr)) {
                vanished_ = true;
                return false;
            }
            if (got > 0) {
                filled_ = got;
                return true;
            }
            // The driver's limit ran out; the request may still be on the line at a slow speed.
            if (MillisecondsLeft(deadline) == 0) return false;
        }
    }

    // FillPending for a wait shorter than the driver's read limit, which a ReadFile would sit out
    // in full: the driver's queue is looked at every millisecond until a byte is there or the
    // wait has passed.
    bool FillPendingWithin(int limitMs) {
        next_ = filled_ = 0;
        const auto deadline = line_.AnswerDeadline(limitMs);
        for (;;) {
            DWORD errors = 0;
            COMSTAT status{};
            if (!ClearCommError(handle_, &errors, &status)) {
                vanished_ = true;
                return false;
            }
            if (status.cbInQue > 0) {
                DWORD got = 0;
                const DWORD want = std::min<DWORD>(status.cbInQue, sizeof pending_);
                if (!ReadFile(handle_, pending_, want, &got, nullptr)) {
                    vanished_ = true;
                    return false;
                }
                filled_ = got;
                return got > 0;
            }
            if (MillisecondsLeft(deadline) == 0) return false;
            Sleep(1);
        }
    }

    HANDLE handle_;
    LineClock line_;
    bool vanished_ = false;
    unsigned char pending_[256];
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

// A failure to open the device: the system's words, and what the user can act on.
OpenedPort OpenFailed(DWORD error, const std::string& path) {
    OpenedPort result;
    result.failure = OpenFailure::Open;
    result.message = SystemMessage(error, path);
    result.error = ErrnoOfPortError(error);
    return result;
}

OpenedPort SettingsRefused(HANDLE handle, const std::string& path) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    OpenedPort result;
    result.failure = OpenFailure::Settings;
    result.message = SystemMessage(error, path);
    result.error = EINVAL;
    return result;
}

// A port name is a device name with no path in it ("COM5"), or a full device path ("\\.\COM5").
bool IsPlainDeviceName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

void SetLineSettings(DCB& dcb, int speed) {
    dcb.DCBlength = sizeof(DCB);
    dcb.BaudRate = static_cast<DWORD>(speed);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = TWOSTOPBITS;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
}

COMMTIMEOUTS PortTimeouts(int speed) {
    COMMTIMEOUTS timeouts{};
    // No interval limit and no per-byte part: a read of one byte returns with it as soon as it
    // comes, or empty after the constant.
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = kByteTimeoutMs;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant =
        static_cast<DWORD>(kWriteStallBaseMs + static_cast<int>(kDriverQueue) * kBitsPerByte * 1000 / speed);
    return timeouts;
}

int ErrnoOfPortError(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY: return EBUSY;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH: return ENOENT;
        case ERROR_PRIVILEGE_NOT_HELD: return EACCES;
        default: return EIO;
    }
}

std::string PortDevicePath(const std::string& name) {
    if (name.starts_with("\\\\")) return name;
    if (!IsPlainDeviceName(name)) return {};
    return "\\\\.\\" + name;
}

OpenedPort OpenWindowsPort(const std::string& name, int speed) {
    OpenedPort result = RefuseBeforeOpen(name, speed);
    if (result.failure != OpenFailure::None) return result;
    const std::string path = PortDevicePath(name);

    // No sharing: the port is this program's until it closes it.
    const HANDLE handle = CreateFileW(text::WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return OpenFailed(GetLastError(), path);

    // The queue sizes are a request the driver may round or ignore; a port that refuses it still
    // works with its own.
    SetupComm(handle, kDriverQueue, kDriverQueue);
    DCB dcb{};
    dcb.DCBlength = sizeof(DCB);
    // A driver that cannot describe the state it is in (a line left by another program at a speed
    // it has no name for) is configured from a blank state instead: every field the line needs is
    // set below, and the rest are the usual flow-control characters, which stay unused.
    if (!GetCommState(handle, &dcb)) {
        dcb = DCB{};
        dcb.DCBlength = sizeof(DCB);
        dcb.XonChar = 0x11;
        dcb.XoffChar = 0x13;
        dcb.XonLim = kDriverQueue / 2;
        dcb.XoffLim = kDriverQueue / 4;
    }
    SetLineSettings(dcb, speed);
    if (!SetCommState(handle, &dcb)) return SettingsRefused(handle, path);
    // A driver may take the call and keep part of its old framing; make sure the framing was taken.
    DCB check{};
    check.DCBlength = sizeof(DCB);
    if (!GetCommState(handle, &check)) return SettingsRefused(handle, path);
    if (check.ByteSize != 8 || check.Parity != NOPARITY || check.StopBits != TWOSTOPBITS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SettingsRefused(handle, path);
    }
    COMMTIMEOUTS timeouts = PortTimeouts(speed);
    if (!SetCommTimeouts(handle, &timeouts)) return SettingsRefused(handle, path);
    // Start from empty queues, so that bytes left from an earlier session are not taken for an answer.
    PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);

    result.port = std::make_unique<WindowsPort>(handle, speed);
    return result;
}

OpenedPort OpenSystemPort(const std::string& name, int speed) {
    if (IsNetworkPortName(name)) return rfc2217::OpenNetworkPort(name, speed, &OpenTcpPort, kTcpConnectTimeoutMs);
    return OpenWindowsPort(name, speed);
}

}  // namespace orvanta::link
