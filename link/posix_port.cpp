// The POSIX serial port.
//
// The line is configured through termios2 (TCGETS2/TCSETS2 with BOTHER), the kernel's
// arbitrary-rate interface, for every speed alike: 14400, 28800, 56000 and 57700 have no B-constant,
// and using one path for all nine speeds means the standard ones are not a special case that could
// behave differently. <asm/termbits.h> declares its own struct termios and clashes with the C
// library's <termios.h>, so this file must never include <termios.h> (nor anything that pulls it
// in); the drain is therefore done with the TCSBRK ioctl that tcdrain() itself uses.
//
// Once the line is configured the driver is asked for low-latency mode (ASYNC_LOW_LATENCY): a USB
// adapter such as an FTDI one then sets its latency timer to the least, 1 ms, instead of holding the
// bytes of a short answer for up to 16 ms before the host sees them. It is best effort: a
// pseudo-terminal, a driver without the call or one that takes it from root only refuses, and the
// port works as before. The flags found are put back on close, and only when they were changed.
//
// The descriptor stays in non-blocking mode for its whole life. Every read is preceded by poll()
// with the 300 ms limit and every write that cannot go through waits in poll() with a bounded limit,
// so no call on a wedged or vanished port can block the link's thread for ever.
//
// A port whose device goes away (a USB adapter pulled out: the kernel hangs the tty up, reads give
// end of file or EIO, poll reports POLLHUP, and udev removes the node) remembers that it vanished,
// so that the user can be told the cable was pulled rather than that the register is silent.
#include "link/rfc2217.h"
#include "link/system_port.h"
#include "orvanta/link.h"

#include <asm/termbits.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "link/line_clock.h"
#include "link/port_request.h"
#include "link/posix_port_system.h"
#include "orvanta/files.h"

namespace orvanta::link {
namespace {

// A write that makes no progress for this long (on top of the wire time of a full kernel output
// buffer at the port's speed) is given up: the port is wedged and the link will notice the
// missing answer.
constexpr int kWriteStallBaseMs = 2000;
constexpr int kKernelOutputBuffer = 4096;

// The system's reason in the program's words for the common cases (busy, no such device, no
// rights, an input/output error), the system's own otherwise; then the device.
std::string SystemMessage(int error, const std::string& path) {
    return files::DescribeSystemError(std::error_code(error, std::generic_category())) + ": " + path;
}

class SystemCalls final : public SerialDriverCalls {
public:
    int GetSerial(int fd, serial_struct& serial) override { return ioctl(fd, TIOCGSERIAL, &serial) < 0 ? errno : 0; }
    int SetSerial(int fd, const serial_struct& serial) override {
        return ioctl(fd, TIOCSSERIAL, &serial) < 0 ? errno : 0;
    }
};

// Sets ASYNC_LOW_LATENCY when the driver lets us; returns the flags it had when they were changed.
std::optional<int> AskLowLatency(int fd, SerialDriverCalls& driver) {
    serial_struct serial{};
    if (driver.GetSerial(fd, serial) != 0 || (serial.flags & ASYNC_LOW_LATENCY) != 0) {
        return std::nullopt;
    }
    const int found = serial.flags;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (driver.SetSerial(fd, serial) != 0) {
        return std::nullopt;
    }
    return found;
}

// Puts back the flags AskLowLatency found, leaving the rest of what the driver holds as it is now.
void PutBackFlags(int fd, SerialDriverCalls& driver, int flags) {
    serial_struct serial{};
    if (driver.GetSerial(fd, serial) != 0) {
        return;
    }
    serial.flags = flags;
    driver.SetSerial(fd, serial);
}

// The errors of a device that is no longer there.
bool IsGoneError(int error) { return error == EIO || error == ENXIO || error == ENODEV; }

class PosixPort final : public SerialPort {
public:
    PosixPort(int fd, int speed, std::string path, SerialDriverCalls& driver, std::optional<int> flagsToPutBack)
        : fd_(fd),
          line_(speed),
          writeStallMs_(kWriteStallBaseMs + kKernelOutputBuffer * kBitsPerByte * 1000 / speed),
          path_(std::move(path)),
          driver_(driver),
          flagsToPutBack_(flagsToPutBack) {}
    ~PosixPort() override { Close(); }
    PosixPort(const PosixPort&) = delete;
    PosixPort& operator=(const PosixPort&) = delete;

    // Every byte already waiting is taken in one read() and handed out from pending_; only when
    // it runs empty does the port wait, at most kByteTimeoutMs, for the next byte. The link sees
    // the same bytes in the same order and the same per-byte limit, with far fewer system calls
    // when an adapter delivers its bytes in bursts.
    bool ReadByte(std::uint8_t& byte) override { return ReadByteWithin(byte, kByteTimeoutMs); }

    bool ReadByteWithin(std::uint8_t& byte, int limitMs) override {
        if (fd_ < 0 || (vanished_ && next_ == filled_)) {
            return false;
        }
        if (next_ == filled_ && !FillPending(limitMs)) {
            return false;
        }
        byte = pending_[next_++];
        return true;
    }

    void Write(std::string_view bytes) override {
        if (fd_ < 0) {
            return;
        }
        line_.Sent(bytes.size());
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        auto stallDeadline = Clock::now() + std::chrono::milliseconds(writeStallMs_);
        while (left > 0) {
            const ssize_t n = write(fd_, data, left);
            if (n > 0) {
                data += n;
                left -= static_cast<std::size_t>(n);
                stallDeadline = Clock::now() + std::chrono::milliseconds(writeStallMs_);
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && errno != EAGAIN) {
                // EIO, ENXIO...: the port is gone; the link sees the missing answer.
                if (IsGoneError(errno)) vanished_ = true;
                return;
            }
            // The output buffer is full: wait for room, but not past the stall limit.
            const int wait = MillisecondsLeft(stallDeadline);
            if (wait == 0) {
                return;
            }
            pollfd p{fd_, POLLOUT, 0};
            const int ready = poll(&p, 1, wait);
            if (ready < 0 && errno != EINTR) {
                return;
            }
            if (ready > 0 && !(p.revents & POLLOUT)) {
                if (p.revents & POLLHUP) vanished_ = true;
                return;  // POLLHUP, POLLERR, POLLNVAL
            }
        }
    }

    void DiscardInput() override {
        if (fd_ < 0) {
            return;
        }
        next_ = filled_ = 0;
        ioctl(fd_, TCFLSH, TCIFLUSH);
    }

    void Drain() override {
        if (fd_ < 0) {
            return;
        }
        // TCSBRK with a non-zero argument sends no break: it only waits for the output (tcdrain).
        while (ioctl(fd_, TCSBRK, 1) < 0) {
            if (errno != EINTR) {
                if (IsGoneError(errno)) vanished_ = true;
                break;
            }
        }
    }

    bool Vanished() const override { return vanished_; }

    bool Close() override {
        if (fd_ < 0) {
            return true;
        }
        const int fd = std::exchange(fd_, -1);
        next_ = filled_ = 0;
        if (const auto flags = std::exchange(flagsToPutBack_, std::nullopt)) {
            PutBackFlags(fd, driver_, *flags);
        }
        ioctl(fd, TIOCNXCL);
        flock(fd, LOCK_UN);
        return close(fd) == 0;
    }

private:
    // Waits for input and reads whatever is there, up to the size of pending_. False when nothing
    // came within the limit or the device failed.
    bool FillPending(int limitMs) {
        next_ = filled_ = 0;
        const auto deadline = line_.AnswerDeadline(limitMs);
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = poll(&p, 1, MillisecondsLeft(deadline));
            if (ready < 0) {
                if (errno == EINTR && MillisecondsLeft(deadline) > 0) {
                    continue;
                }
                return false;
            }
            if (ready == 0) {
                // Nothing came: a device whose node has been removed is not coming back.
                struct stat st {};
                if (stat(path_.c_str(), &st) < 0 && (errno == ENOENT || errno == ENODEV)) vanished_ = true;
                return false;
            }
            // Data still waiting is taken even when the other side has hung up meanwhile.
            if (p.revents & POLLIN) {
                const ssize_t n = read(fd_, pending_, sizeof pending_);
                if (n > 0) {
                    filled_ = static_cast<std::size_t>(n);
                    return true;
                }
                // A wake-up without data (another reader, a flush) is waited out within the limit;
                // end of file and EIO (adapter pulled, peer closed) mean no byte will come.
                if (n < 0 && (errno == EINTR || errno == EAGAIN) && MillisecondsLeft(deadline) > 0) {
                    continue;
                }
                if (n == 0 || IsGoneError(errno)) vanished_ = true;
                return false;
            }
            // POLLHUP, POLLERR or POLLNVAL without data: the device is gone or broken.
            if (p.revents & POLLHUP) vanished_ = true;
            return false;
        }
    }

    int fd_;
    LineClock line_;
    int writeStallMs_;
    std::string path_;
    bool vanished_ = false;
    SerialDriverCalls& driver_;
    std::optional<int> flagsToPutBack_;  // the driver's flags before low-latency mode was set
    unsigned char pending_[256];
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
};

// A bare name must be a plain device name: no directory part, not "." or "..", no NUL.
bool IsPlainDeviceName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Raw line, 8 data bits, no parity, two stop bits, receiver on, modem lines ignored, no flow
// control, the given speed through BOTHER. Returns 0 or the errno of the failing call.
int ConfigureLine(int fd, int speed) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) < 0) {
        return errno;
    }
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                          IXANY | INPCK | IUCLC | IMAXBEL);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD | BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = static_cast<speed_t>(speed);
    tio.c_ospeed = static_cast<speed_t>(speed);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (ioctl(fd, TCSETS2, &tio) < 0) {
        return errno;
    }
    // TCSETS2 succeeds when any part of the request was taken; make sure the framing was.
    termios2 check{};
    if (ioctl(fd, TCGETS2, &check) < 0) {
        return errno;
    }
    if ((check.c_cflag & (CSIZE | PARENB | CSTOPB)) != (CS8 | CSTOPB)) {
        return EINVAL;
    }
    return 0;
}

// A failure to open the device: the system's words, and what the user can act on.
OpenedPort OpenFailed(int error, const std::string& path, const PortSystem& system) {
    OpenedPort result;
    result.failure = OpenFailure::Open;
    result.message = SystemMessage(error, path);
    result.error = error;
    if (error == EACCES || error == EPERM) {
        // Joining the device's group helps only when that group may read and write it.
        const bool groupMayOpen = system.groupMayOpen ? system.groupMayOpen(path) : DeviceGroupMayOpen(path);
        if (groupMayOpen) {
            result.group = system.ownerGroup ? system.ownerGroup(path) : DeviceOwnerGroup(path);
        } else {
            result.ownerOnly = true;
            result.serialGroup = system.serialGroup ? system.serialGroup() : SystemSerialGroup();
        }
    } else if (error == EBUSY) {
        result.holders = PortHolders(path, system.procDir);
    }
    return result;
}

// The first line of a small file without its line end; empty when it cannot be read.
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when one of the process's descriptors is the character device `device`.
bool HoldsDevice(const std::string& fdDir, dev_t device) {
    DIR* dir = opendir(fdDir.c_str());
    if (dir == nullptr) {
        return false;  // gone meanwhile, or another user's process
    }
    bool holds = false;
    while (const dirent* entry = readdir(dir)) {
        if (!IsNumber(entry->d_name)) {
            continue;
        }
        struct stat st {};
        if (stat((fdDir + "/" + entry->d_name).c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device) {
            holds = true;
            break;
        }
    }
    closedir(dir);
    return holds;
}

}  // namespace

std::string DeviceOwnerGroup(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) < 0) {
        return {};
    }
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    return found->gr_name;
}

bool DeviceGroupMayOpen(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) < 0) return true;
    constexpr mode_t kReadWrite = S_IRGRP | S_IWGRP;
    return (st.st_mode & kReadWrite) == kReadWrite;
}

std::string SystemSerialGroup() {
    for (const char* name : {"dialout", "uucp"}) {
        std::vector<char> buffer(16384);
        group entry{};
        group* found = nullptr;
        if (getgrnam_r(name, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return name;
    }
    return {};
}

std::string PortHolders(const std::string& path, const std::string& procDir) {
    // The device is compared by its number, not by the name a link points at: another program
    // may hold /dev/ttyUSB0 while this one was given a /dev/serial/by-id name of it.
    struct stat device {};
    if (stat(path.c_str(), &device) < 0 || !S_ISCHR(device.st_mode)) {
        return {};
    }
    std::vector<long> pids;
    if (DIR* dir = opendir(procDir.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (IsNumber(entry->d_name) && HoldsDevice(procDir + "/" + entry->d_name + "/fd", device.st_rdev)) {
                pids.push_back(std::strtol(entry->d_name, nullptr, 10));
            }
        }
        closedir(dir);
    }
    std::sort(pids.begin(), pids.end());
    std::string holders;
    for (const long pid : pids) {
        const std::string name = FirstLine(procDir + "/" + std::to_string(pid) + "/comm");
        if (!holders.empty()) {
            holders += ", ";
        }
        holders += (name.empty() ? std::string("?") : name) + " (PID " + std::to_string(pid) + ")";
    }
    return holders;
}

std::string PortDevicePath(const std::string& name) {
    if (!name.empty() && name.front() == '/') {
        return name;
    }
    if (!IsPlainDeviceName(name)) {
        return {};
    }
    return "/dev/" + name;
}

SerialDriverCalls& SystemDriverCalls() {
    static SystemCalls calls;
    return calls;
}

OpenedPort OpenPosixPort(const std::string& name, int speed) { return OpenPosixPortWith(name, speed, {}); }

OpenedPort OpenPosixPortWith(const std::string& name, int speed, const PortSystem& system) {
    OpenedPort result = RefuseBeforeOpen(name, speed);
    if (result.failure != OpenFailure::None) return result;
    const std::string path = PortDevicePath(name);

    // Non-blocking so that the open itself does not wait for carrier on a line without CLOCAL yet.
    constexpr int kFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    const int fd = system.open ? system.open(path.c_str(), kFlags) : open(path.c_str(), kFlags);
    if (fd < 0) {
        // EBUSY here is another program's exclusive mode (TIOCEXCL).
        return OpenFailed(errno, path, system);
    }
    // The lock comes first: TIOCEXCL acts on the tty itself, and a port held by someone else must
    // not have its state changed by a failed attempt of ours.
    if (flock(fd, LOCK_EX | LOCK_NB) < 0) {
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        // Closed before the holders are looked for, so that this attempt is not taken for one.
        close(fd);
        return OpenFailed(error, path, system);
    }
    ioctl(fd, TIOCEXCL);

    if (const int error = ConfigureLine(fd, speed); error != 0) {
        ioctl(fd, TIOCNXCL);
        flock(fd, LOCK_UN);
        close(fd);
        result.failure = OpenFailure::Settings;
        result.message = SystemMessage(error, path);
        result.error = error;
        return result;
    }
    SerialDriverCalls& driver = system.driver != nullptr ? *system.driver : SystemDriverCalls();
    const std::optional<int> flagsToPutBack = AskLowLatency(fd, driver);

    // DTR on, RTS off. A pseudo-terminal has no modem lines and refuses both: that is fine.
    int dtr = TIOCM_DTR;
    ioctl(fd, TIOCMBIS, &dtr);
    int rts = TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &rts);
    // Start from empty queues, so that bytes left from an earlier session are not taken for an answer.
    ioctl(fd, TCFLSH, TCIOFLUSH);

    result.port = std::make_unique<PosixPort>(fd, speed, path, driver, flagsToPutBack);
    return result;
}

OpenedPort OpenSystemPort(const std::string& name, int speed) {
    if (IsNetworkPortName(name)) return rfc2217::OpenNetworkPort(name, speed, &OpenTcpPort, kTcpConnectTimeoutMs);
    return OpenPosixPort(name, speed);
}

}  // namespace orvanta::link
