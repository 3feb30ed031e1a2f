// The POSIX serial port against a pseudo-terminal: the test holds the master side and plays the
// register, the port under test opens the slave side as it would open /dev/ttyUSB0.
//
// This file reads the line settings back with termios2, so like link/posix_port.cpp it must not
// include <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "link/link_codes.h"
#include "link/posix_port_system.h"
#include "link/system_port.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"

namespace orvanta::link {
namespace {

using Clock = std::chrono::steady_clock;

// Generous bounds that only catch a hang, never a slow machine.
constexpr auto kHangBound = std::chrono::seconds(5);

class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            return;
        }
        char name[128] = {};
        if (ptsname_r(master_, name, sizeof name) == 0) {
            slavePath_ = name;
        }
    }
    ~PseudoTerminal() { CloseMaster(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Ok() const { return master_ >= 0 && !slavePath_.empty(); }
    const std::string& SlavePath() const { return slavePath_; }
    int Master() const { return master_; }

    void Send(const std::string& bytes) const {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Reads until count bytes came or the bound passed.
    std::string Receive(std::size_t count) const {
        std::string got;
        const auto deadline = Clock::now() + kHangBound;
        while (got.size() < count && Clock::now() < deadline) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t n = read(master_, buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0) {
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

    void CloseMaster() {
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }

private:
    int master_ = -1;
    std::string slavePath_;
};

// Every byte value, the line controls among them (XON, XOFF, CR, LF, the interrupt character).
std::string AllByteValues() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

std::string ReadBytes(SerialPort& port, std::size_t count) {
    std::string got;
    std::uint8_t byte = 0;
    while (got.size() < count && port.ReadByte(byte)) {
        got.push_back(static_cast<char>(byte));
    }
    return got;
}

class PosixPortSpeed : public ::testing::TestWithParam<int> {};

TEST_P(PosixPortSpeed, ExchangesEveryByteValueBothWays) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), GetParam());
    ASSERT_NE(opened.port, nullptr) << opened.message;
    EXPECT_EQ(opened.failure, OpenFailure::None);

    const std::string bytes = AllByteValues();
    opened.port->Write(bytes);
    opened.port->Drain();
    EXPECT_EQ(pty.Receive(bytes.size()), bytes);

    pty.Send(bytes);
    EXPECT_EQ(ReadBytes(*opened.port, bytes.size()), bytes);
    EXPECT_TRUE(opened.port->Close());
}

TEST_P(PosixPortSpeed, ConfiguresEightBitsNoParityTwoStopBitsAtTheExactSpeed) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    // A second descriptor of the slave, only to read the settings back. It is opened first: the
    // port's exclusive mode refuses later opens (except to root).
    const int fd = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), GetParam());
    ASSERT_NE(opened.port, nullptr) << opened.message;

    termios2 tio{};
    ASSERT_EQ(ioctl(fd, TCGETS2, &tio), 0);
    close(fd);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & PARENB, 0u);
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    EXPECT_NE(tio.c_cflag & CREAD, 0u);
    EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER));
    EXPECT_EQ(tio.c_ospeed, static_cast<speed_t>(GetParam()));
    EXPECT_EQ(tio.c_ispeed, static_cast<speed_t>(GetParam()));
}

// 4800 is the link's default; 14400, 28800, 56000 and 57700 have no B-constant and go through
// the arbitrary-rate interface like the rest.
INSTANTIATE_TEST_SUITE_P(PosixPort, PosixPortSpeed, ::testing::Values(4800, 14400, 28800, 56000, 57700, 115200));

TEST(PosixPort, ReadWithNothingSentReturnsFalseWithoutHanging) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 4800);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    std::uint8_t byte = 0;
    const auto start = Clock::now();
    EXPECT_FALSE(opened.port->ReadByte(byte));
    EXPECT_LT(Clock::now() - start, kHangBound);
}

TEST(PosixPort, ReadTakesAByteThatComesWithinTheLimit) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 9600);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    std::thread peer([&pty] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.Send("\x06");
    });
    std::uint8_t byte = 0;
    const bool got = opened.port->ReadByte(byte);
    peer.join();
    EXPECT_TRUE(got);
    EXPECT_EQ(byte, 0x06);
}

TEST(PosixPort, SecondOpenOfABusyPortFailsUntilTheFirstCloses) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort first = OpenPosixPort(pty.SlavePath(), 9600);
    ASSERT_NE(first.port, nullptr) << first.message;

    OpenedPort second = OpenPosixPort(pty.SlavePath(), 9600);
    EXPECT_EQ(second.port, nullptr);
    EXPECT_EQ(second.failure, OpenFailure::Open);
    EXPECT_NE(second.message.find(pty.SlavePath()), std::string::npos) << second.message;

    EXPECT_TRUE(first.port->Close());
    OpenedPort third = OpenPosixPort(pty.SlavePath(), 9600);
    EXPECT_NE(third.port, nullptr) << third.message;
    EXPECT_EQ(third.failure, OpenFailure::None);
}

TEST(PosixPort, DestroyingThePortReleasesIt) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    {
        OpenedPort first = OpenPosixPort(pty.SlavePath(), 9600);
        ASSERT_NE(first.port, nullptr) << first.message;
    }
    OpenedPort again = OpenPosixPort(pty.SlavePath(), 9600);
    EXPECT_NE(again.port, nullptr) << again.message;
}

TEST(PosixPort, UnknownSpeedFailsBeforeTheDeviceIsLookedAt) {
    // The path does not exist: a failure to open it would say Open, not Speed.
    for (const int speed : {57600, 0, -9600, 2400, 230400}) {
        OpenedPort opened = OpenPosixPort("/nonexistent/orvanta-port", speed);
        EXPECT_EQ(opened.port, nullptr);
        EXPECT_EQ(opened.failure, OpenFailure::Speed) << speed;
    }
    // Nor is an existing port taken: it still opens afterwards.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    EXPECT_EQ(OpenPosixPort(pty.SlavePath(), 57600).failure, OpenFailure::Speed);
    EXPECT_NE(OpenPosixPort(pty.SlavePath(), 57700).port, nullptr);
}

TEST(PosixPort, MissingDeviceFailsWithTheSystemMessageAndThePath) {
    OpenedPort opened = OpenPosixPort("ttyOrvantaMissing9", 9600);
    EXPECT_EQ(opened.port, nullptr);
    EXPECT_EQ(opened.failure, OpenFailure::Open);
    // The system's reason in the program's words.
    EXPECT_EQ(opened.message, "нет такого файла или папки: /dev/ttyOrvantaMissing9");

    OpenedPort absolute = OpenPosixPort("/dev/orvanta-missing", 4800);
    EXPECT_EQ(absolute.failure, OpenFailure::Open);
    EXPECT_EQ(absolute.message, "нет такого файла или папки: /dev/orvanta-missing");
}

TEST(PosixPort, SomethingThatIsNotATerminalFailsOnTheSettings) {
    OpenedPort opened = OpenPosixPort("/dev/null", 9600);
    EXPECT_EQ(opened.port, nullptr);
    EXPECT_EQ(opened.failure, OpenFailure::Settings);
    EXPECT_NE(opened.message.find("/dev/null"), std::string::npos) << opened.message;
}

TEST(PosixPort, NamesThatAreNotPlainDeviceNamesAreRefused) {
    for (const char* name : {"../etc/passwd", "pts/3", "..", ".", ""}) {
        OpenedPort opened = OpenPosixPort(name, 9600);
        EXPECT_EQ(opened.port, nullptr) << name;
        EXPECT_EQ(opened.failure, OpenFailure::Open) << name;
        EXPECT_FALSE(opened.message.empty()) << name;
    }
}

TEST(PosixPortPath, BareNamesGoUnderDevAndAbsolutePathsStay) {
    EXPECT_EQ(PortDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("ttyS0"), "/dev/ttyS0");
    EXPECT_EQ(PortDevicePath("/dev/pts/3"), "/dev/pts/3");
    EXPECT_EQ(PortDevicePath("/tmp/orvanta-sim-link"), "/tmp/orvanta-sim-link");
}

TEST(PosixPortPath, RelativePathsAndDotNamesAreRefused) {
    EXPECT_EQ(PortDevicePath("../etc/passwd"), "");
    EXPECT_EQ(PortDevicePath("pts/3"), "");
    EXPECT_EQ(PortDevicePath("ttyUSB0/"), "");
    EXPECT_EQ(PortDevicePath(".."), "");
    EXPECT_EQ(PortDevicePath("."), "");
    EXPECT_EQ(PortDevicePath(""), "");
    EXPECT_EQ(PortDevicePath(std::string("tty\0x", 5)), "");
}

TEST(PosixPort, PeerClosingWhileReadingEndsTheReadPromptly) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 4800);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    std::uint8_t byte = 0;

    // The peer goes away while a read waits (a USB adapter pulled out, the simulator killed).
    std::thread peer([&pty] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.CloseMaster();
    });
    const auto start = Clock::now();
    const bool got = opened.port->ReadByte(byte);
    peer.join();
    EXPECT_FALSE(got);
    EXPECT_LT(Clock::now() - start, kHangBound);

    // Afterwards every call ends without hanging: a bounded loop of reads, a write, a drain.
    const auto after = Clock::now();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(opened.port->ReadByte(byte));
    }
    opened.port->Write(std::string(64, '\xFF'));
    opened.port->Drain();
    EXPECT_LT(Clock::now() - after, std::chrono::milliseconds(10 * kByteTimeoutMs) + kHangBound);
    opened.port->Close();
}

TEST(PosixPort, WriteGivesUpWhenThePeerNeverReads) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 115200);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    // Far more than the pseudo-terminal holds: the write stalls and must end by itself.
    const auto start = Clock::now();
    opened.port->Write(std::string(4 * 1024 * 1024, 'x'));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
}

TEST(PosixPort, CloseIsIdempotentAndCallsAfterCloseDoNothing) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 19200);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    EXPECT_TRUE(opened.port->Close());
    EXPECT_TRUE(opened.port->Close());
    std::uint8_t byte = 0;
    EXPECT_FALSE(opened.port->ReadByte(byte));
    opened.port->Write("\x06");
    opened.port->Drain();
}

TEST(PosixPort, OpeningDiscardsBytesThatWaitedBeforeIt) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    pty.Send("stale");
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 9600);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    pty.Send("\x06");
    std::uint8_t byte = 0;
    ASSERT_TRUE(opened.port->ReadByte(byte));
    EXPECT_EQ(byte, 0x06);
}

// The port's system with only the driver calls played.
PortSystem WithDriver(SerialDriverCalls& driver) {
    PortSystem system;
    system.driver = &driver;
    return system;
}

// A driver that holds a serial_struct and can refuse either call; every set it is asked for is kept.
class FakeDriver final : public SerialDriverCalls {
public:
    explicit FakeDriver(int flags) {
        held.flags = flags;
        held.custom_divisor = 7;
        held.closing_wait = 3000;
    }
    int GetSerial(int, serial_struct& serial) override {
        if (getError != 0) return getError;
        serial = held;
        return 0;
    }
    int SetSerial(int, const serial_struct& serial) override {
        sets.push_back(serial.flags);
        if (setError != 0) return setError;
        held = serial;
        return 0;
    }

    serial_struct held{};
    int getError = 0;
    int setError = 0;
    std::vector<int> sets;
};

// The port works through the pseudo-terminal whatever the driver said.
void ExpectWorking(SerialPort& port, const PseudoTerminal& pty) {
    port.Write("\x05");
    port.Drain();
    EXPECT_EQ(pty.Receive(1), "\x05");
    pty.Send("\x06");
    EXPECT_EQ(ReadBytes(port, 1), "\x06");
}

constexpr int kFoundFlags = ASYNC_SKIP_TEST | ASYNC_SPD_HI;
constexpr int kLowLatency = static_cast<int>(ASYNC_LOW_LATENCY);

TEST(PosixPortLowLatency, AskedOnOpenAndPutBackOnClose) {
    // Closed, then destroyed without a close: the flags come back either way, once.
    for (const bool closeFirst : {true, false}) {
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Ok());
        FakeDriver driver(kFoundFlags);
        OpenedPort opened = OpenPosixPortWith(pty.SlavePath(), 57700, WithDriver(driver));
        ASSERT_NE(opened.port, nullptr) << opened.message;
        EXPECT_EQ(driver.sets, std::vector<int>{kFoundFlags | kLowLatency});
        ExpectWorking(*opened.port, pty);
        if (closeFirst) {
            EXPECT_TRUE(opened.port->Close());
            EXPECT_TRUE(opened.port->Close());
        }
        opened.port.reset();
        EXPECT_EQ(driver.sets, (std::vector<int>{kFoundFlags | kLowLatency, kFoundFlags})) << closeFirst;
        EXPECT_EQ(driver.held.flags, kFoundFlags);
        // Only the flags are ours: the rest of what the driver holds is passed back as it was.
        EXPECT_EQ(driver.held.custom_divisor, 7);
        EXPECT_EQ(driver.held.closing_wait, 3000);
    }
}

// A driver that refuses the get or the set (no such call, a pseudo-terminal, root only), or one
// already in low-latency mode: the port opens and works, and its close touches nothing.
TEST(PosixPortLowLatency, RefusedOrAlreadySetLeavesTheFlagsAlone) {
    struct Case {
        const char* what;
        int flags;
        int getError;
        int setError;
        std::vector<int> sets;  // every set asked for, over open and close
    };
    const std::vector<Case> cases = {
        {"no such call", kFoundFlags, ENOTTY, 0, {}},
        {"get refused", kFoundFlags, EINVAL, 0, {}},
        {"set from root only", kFoundFlags, 0, EPERM, {kFoundFlags | kLowLatency}},
        {"set refused", kFoundFlags, 0, EINVAL, {kFoundFlags | kLowLatency}},
        {"already in low-latency mode", kFoundFlags | kLowLatency, 0, 0, {}},
    };
    for (const Case& c : cases) {
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Ok());
        FakeDriver driver(c.flags);
        driver.getError = c.getError;
        driver.setError = c.setError;
        OpenedPort opened = OpenPosixPortWith(pty.SlavePath(), 9600, WithDriver(driver));
        ASSERT_NE(opened.port, nullptr) << c.what << ": " << opened.message;
        EXPECT_EQ(opened.failure, OpenFailure::None) << c.what;
        ExpectWorking(*opened.port, pty);
        EXPECT_TRUE(opened.port->Close()) << c.what;
        EXPECT_EQ(driver.sets, c.sets) << c.what;
        EXPECT_EQ(driver.held.flags, c.flags) << c.what;
    }
}

TEST(PosixPort, RemembersThatItsDeviceWentAway) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    OpenedPort opened = OpenPosixPort(pty.SlavePath(), 9600);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    std::uint8_t byte = 0;
    // A register that is only silent is no vanished port.
    EXPECT_FALSE(opened.port->ReadByte(byte));
    opened.port->Write("\x06");
    EXPECT_FALSE(opened.port->Vanished());

    pty.CloseMaster();  // the terminal hangs up, as a USB adapter pulled out does
    EXPECT_FALSE(opened.port->ReadByte(byte));
    EXPECT_TRUE(opened.port->Vanished());
    opened.port->Write("\x06");
    EXPECT_TRUE(opened.port->Vanished());
}

// ---- Failures the user can act on ------------------------------------------------------------

// "test_link (PID 1234)": how the port names this program when it holds a port.
std::string ThisProgram() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name + " (PID " + std::to_string(getpid()) + ")";
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/orvanta-port-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(PosixPortFailure, RefusedPermissionNamesTheGroupThatOwnsTheDevice) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    // The group the system names for the terminal, which the port must find by itself.
    struct stat st {};
    ASSERT_EQ(stat(pty.SlavePath().c_str(), &st), 0);
    const group* owner = getgrgid(st.st_gid);
    const std::string systemGroup = owner != nullptr ? owner->gr_name : "";

    // The group may read and write the device, so joining it helps.
    ASSERT_EQ(chmod(pty.SlavePath().c_str(), 0660), 0);
    for (const int error : {EACCES, EPERM}) {
        PortSystem refusing;
        refusing.open = [error](const char*, int) {
            errno = error;
            return -1;
        };
        OpenedPort opened = OpenPosixPortWith(pty.SlavePath(), 9600, refusing);
        EXPECT_EQ(opened.port, nullptr);
        EXPECT_EQ(opened.failure, OpenFailure::Open);
        EXPECT_EQ(opened.error, error);
        EXPECT_EQ(opened.message, "нет прав доступа: " + pty.SlavePath());
        EXPECT_EQ(opened.group, systemGroup);
        EXPECT_EQ(opened.holders, "");

        refusing.ownerGroup = [](const std::string&) { return std::string("dialout"); };
        EXPECT_EQ(OpenPosixPortWith(pty.SlavePath(), 9600, refusing).group, "dialout");
    }
}

// A device whose group may not read and write it (crw------- root root, or a group that may only
// read or only write): no group is named, since joining it would not help; the advice names the
// system's serial group instead.
TEST(PosixPortFailure, RefusedPermissionOnADeviceOnlyItsOwnerMayOpenNamesNoGroup) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    struct Case {
        mode_t mode;
        bool ownerOnly;
    };
    for (const Case c : {Case{0600, true}, Case{0620, true}, Case{0640, true}, Case{0660, false}}) {
        ASSERT_EQ(chmod(pty.SlavePath().c_str(), c.mode), 0);
        EXPECT_EQ(DeviceGroupMayOpen(pty.SlavePath()), !c.ownerOnly) << std::oct << c.mode;
        PortSystem refusing;
        refusing.open = [](const char*, int) {
            errno = EACCES;
            return -1;
        };
        refusing.ownerGroup = [](const std::string&) { return std::string("root"); };
        refusing.serialGroup = [] { return std::string("dialout"); };
        const OpenedPort opened = OpenPosixPortWith(pty.SlavePath(), 9600, refusing);
        EXPECT_EQ(opened.ownerOnly, c.ownerOnly) << std::oct << c.mode;
        EXPECT_EQ(opened.group, c.ownerOnly ? "" : "root") << std::oct << c.mode;
        EXPECT_EQ(opened.serialGroup, c.ownerOnly ? "dialout" : "") << std::oct << c.mode;
    }
}

TEST(PosixPortFailure, PortHeldByAnotherDescriptorNamesTheProgramThroughALinkToo) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    TemporaryFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // A stable name is a symbolic link to the device, as /dev/serial/by-id names are.
    const std::string stable = folder.Path() + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    ASSERT_EQ(symlink(pty.SlavePath().c_str(), stable.c_str()), 0);

    const int holder = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    for (const std::string& path : {pty.SlavePath(), stable}) {
        OpenedPort busy = OpenPosixPort(path, 9600);
        EXPECT_EQ(busy.port, nullptr) << path;
        EXPECT_EQ(busy.failure, OpenFailure::Open) << path;
        EXPECT_EQ(busy.error, EBUSY) << path;
        EXPECT_EQ(busy.message, "устройство или ресурс заняты: " + path);
        EXPECT_EQ(busy.holders, ThisProgram()) << path;
    }

    // Both programs word it through the link with the name the user gave.
    testing::FakePlatform platform;
    RegisterLink link(OpenPosixPort, platform);
    EXPECT_EQ(link.OpenLink(stable, 4800), kOpenFailed);
    EXPECT_EQ(link.DescribeOpenFailure(),
              "Не удалось открыть порт " + stable + ".\nустройство или ресурс заняты: " + stable +
                  "\nПорт занят другой программой: " + ThisProgram() + ". Закройте её и подключитесь снова.");

    close(holder);
    // Free again, the link opens it by the stable name, which it keeps.
    EXPECT_EQ(link.OpenLink(stable, 4800), kDone) << link.DescribeOpenFailure();
    EXPECT_EQ(link.PortName(), stable);
    EXPECT_EQ(link.CloseLink(), kDone);
}

}  // namespace
}  // namespace orvanta::link
