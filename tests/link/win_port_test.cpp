// The Windows serial port: the line settings and time limits it asks of the driver, the names it
// opens, the words of its failures, and, when the test is given a COM port with a simulated
// register behind it (ORVANTA_TEST_COM, set by scripts/test-windows.sh), the port itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "link/link_codes.h"
#include "link/win_port_list.h"
#include "link/win_port_system.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"

namespace orvanta::link {
namespace {

TEST(WindowsPortSettings, EverySpeedIsSetExactlyWithEightDataBitsNoParityTwoStopBits) {
    for (const int speed : AcceptedSpeeds()) {
        DCB dcb{};
        // What a driver may have left from another program: odd framing and both flow controls.
        dcb.ByteSize = 7;
        dcb.Parity = EVENPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fOutxCtsFlow = TRUE;
        dcb.fOutX = TRUE;
        dcb.fInX = TRUE;
        dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fAbortOnError = TRUE;
        SetLineSettings(dcb, speed);
        SCOPED_TRACE(speed);
        EXPECT_EQ(dcb.BaudRate, static_cast<DWORD>(speed));
        EXPECT_EQ(dcb.ByteSize, 8);
        EXPECT_EQ(dcb.Parity, NOPARITY);
        EXPECT_EQ(dcb.StopBits, TWOSTOPBITS);
        EXPECT_TRUE(dcb.fBinary);
        EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_ENABLE));
        EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_DISABLE));
        EXPECT_FALSE(dcb.fOutxCtsFlow || dcb.fOutxDsrFlow || dcb.fOutX || dcb.fInX || dcb.fAbortOnError);
    }
}

TEST(WindowsPortSettings, AReadWaitsAtMostTheByteLimitForOneByte) {
    const COMMTIMEOUTS timeouts = PortTimeouts(57700);
    EXPECT_EQ(timeouts.ReadIntervalTimeout, 0u);
    EXPECT_EQ(timeouts.ReadTotalTimeoutMultiplier, 0u);
    EXPECT_EQ(timeouts.ReadTotalTimeoutConstant, static_cast<DWORD>(kByteTimeoutMs));
    // A write is given up only well after a full queue could have gone out at the slowest speed.
    EXPECT_GT(PortTimeouts(4800).WriteTotalTimeoutConstant, 1024u * 11 * 1000 / 4800);
}

TEST(WindowsPortNames, ABareNameOpensTheDeviceAndAFullPathOpensAsGiven) {
    EXPECT_EQ(PortDevicePath("COM5"), "\\\\.\\COM5");
    EXPECT_EQ(PortDevicePath("COM12"), "\\\\.\\COM12");
    EXPECT_EQ(PortDevicePath("\\\\.\\COM12"), "\\\\.\\COM12");
    for (const char* refused : {"", ".", "..", "C:\\COM5", "dir/COM5", "..\\COM5"}) {
        EXPECT_EQ(PortDevicePath(refused), "") << refused;
    }
}

TEST(WindowsPortErrors, SystemErrorsBecomeTheCodesTheMessagesUnderstand) {
    struct Case {
        DWORD error;
        int expected;
    };
    for (const Case& c :
         {Case{ERROR_ACCESS_DENIED, EBUSY}, Case{ERROR_SHARING_VIOLATION, EBUSY}, Case{ERROR_FILE_NOT_FOUND, ENOENT},
          Case{ERROR_PATH_NOT_FOUND, ENOENT}, Case{ERROR_PRIVILEGE_NOT_HELD, EACCES}, Case{ERROR_GEN_FAILURE, EIO}}) {
        EXPECT_EQ(ErrnoOfPortError(c.error), c.expected) << c.error;
    }
}

TEST(WindowsPortOpen, AMissingPortAndARefusedSpeedAreWordedAsOnLinux) {
    testing::FakePlatform platform;
    RegisterLink link(OpenSystemPort, platform);
    EXPECT_EQ(link.OpenLink("COM250", 4800), kOpenFailed);
    const std::string text = link.DescribeOpenFailure();
    EXPECT_EQ(text.rfind("Не удалось открыть порт COM250.\n", 0), 0u) << text;
    EXPECT_NE(text.find(": \\\\.\\COM250"), std::string::npos) << text;

    EXPECT_EQ(link.OpenLink("COM250", 57600), kBadSpeed);
    EXPECT_EQ(link.DescribeOpenFailure(), "Скорость 57600 не поддерживается.");
}

TEST(WindowsPortList, TheDescriptionIsTheFriendlyNameWithoutThePortAndTheMaker) {
    struct Case {
        const char* friendly;
        const char* maker;
        const char* expected;
    };
    for (const Case& c :
         {Case{"USB Serial Port (COM3)", "FTDI", "USB Serial Port (FTDI)"},
          Case{"Prolific USB-to-Serial Comm Port (COM3)", "Prolific", "Prolific USB-to-Serial Comm Port"},
          Case{"Communications Port (COM3)", "(Standard port types)", "Communications Port (Standard port types)"},
          Case{"", "FTDI", "FTDI"}, Case{"COM3", "", ""}, Case{"", "", ""}}) {
        EXPECT_EQ(DescribeWindowsPort(c.friendly, "COM3", c.maker), c.expected) << c.friendly;
    }
}

// A COM port with a simulated register behind it, from the test script; the tests below are
// skipped without one.
const char* TestPort() { return std::getenv("ORVANTA_TEST_COM"); }

TEST(WindowsPortLine, ARegisterAnswersAt57700AndTheLimitEndsAReadWithNothingWaiting) {
    if (TestPort() == nullptr) GTEST_SKIP() << "ORVANTA_TEST_COM names no port";
    RegisterLink link(OpenSystemPort, SystemPlatform());
    ASSERT_EQ(link.OpenLink(TestPort(), 57700), kDone) << link.DescribeOpenFailure();
    EXPECT_EQ(link.CheckPresence(1), kDone);
    std::string text;
    EXPECT_GE(link.ReadRecord(1, 0, 1, text, 0, 0), 0);
    EXPECT_EQ(link.CloseLink(), kDone);

    OpenedPort opened = OpenSystemPort(TestPort(), 57700);
    ASSERT_NE(opened.port, nullptr) << opened.message;
    std::uint8_t byte = 0;
    EXPECT_FALSE(opened.port->ReadByte(byte));
    EXPECT_FALSE(opened.port->Vanished());
}

}  // namespace
}  // namespace orvanta::link
