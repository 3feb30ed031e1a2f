// The register link: the serial port, opening a link, checking that a register answers, one record read or
// written, the wire trace and the list of serial ports.
//
// Part of the public surface of the Orvanta core library; everything here is plain C++ with no
// toolkit header.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/result.h"

// ------------------------------------------------------------------------------------------------
// The serial port as the link sees it: one-byte reads with a time limit, writes, drain, close.

namespace orvanta::link {

// How long one byte read waits before it reports that nothing came.
inline constexpr int kByteTimeoutMs = 300;

class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Waits at most kByteTimeoutMs for one byte, counted from when the bytes written before have
    // left the line. False when none came or the port failed (a USB adapter pulled out is just a
    // byte that never comes).
    virtual bool ReadByte(std::uint8_t& byte) = 0;
    // As ReadByte, with `limitMs` in place of kByteTimeoutMs: the search's short wait for the first
    // byte of an answer. A port that cannot wait less waits its usual limit.
    virtual bool ReadByteWithin(std::uint8_t& byte, int limitMs) {
        (void)limitMs;
        return ReadByte(byte);
    }
    // Sends the bytes; errors are not reported, the link only notices the missing answer.
    virtual void Write(std::string_view bytes) = 0;
    // Waits until everything written has left the port.
    virtual void Drain() = 0;
    // Drops every byte that has come in and not been read yet: the late answer to an earlier
    // request that timed out must not be taken for the answer to the next one.
    virtual void DiscardInput() {}
    // Closes the port; false when the system reported a failure. Safe to call twice.
    virtual bool Close() = 0;
    // True once the device went away under the open port (the line hung up, the device reported
    // an I/O error or no longer exists, its node was removed): a cable or adapter pulled out. The
    // port keeps saying so until it is closed.
    virtual bool Vanished() const { return false; }
};

// Why an open failed, for the link's return code and the user's message.
enum class OpenFailure { None, Speed, Open, Settings };

// Why a network port (tcp://HOST:PORT, rfc2217://HOST:PORT) did not open, for the advice of the
// user's message: a name that is not HOST:PORT, a host the system cannot find, a server that
// refused the connection or did not answer in time, or another failure of the network (the
// system's reason tells which); for rfc2217://, a server that does not speak RFC 2217 and one that
// set another speed than the link's.
enum class NetworkFailure { None, BadAddress, UnknownHost, Refused, TimedOut, NoConnection, NotRfc2217, SpeedRefused };

// The result of an open that failed so: PortBadSpeed, PortNotOpened, PortSettingsRefused; LinkDone
// for None.
Status OpenFailureStatus(OpenFailure failure);

struct OpenedPort {
    std::unique_ptr<SerialPort> port;  // null on failure
    OpenFailure failure = OpenFailure::None;
    std::string message;  // the system's description of the failure, when there is one
    // What the user can act on, when the system told it: the errno of the failing call, the group
    // that owns a device the user may not open ("dialout"), and the programs that hold a busy
    // port ("minicom (PID 1234)", several joined by ", ").
    int error = 0;
    std::string group{};
    std::string holders{};
    // A device refused for lack of rights whose group may not read and write it either
    // (crw------- root root): joining its group would not help, only the administrator can give
    // access. `serialGroup` is the system's group for serial ports ("dialout"), empty when the
    // system has none.
    bool ownerOnly = false;
    std::string serialGroup{};
    // For a network port, which way its connection failed; None for a serial port.
    NetworkFailure network = NetworkFailure::None;
    // The speed an RFC 2217 server answered with instead of the link's (SpeedRefused).
    long long answeredSpeed = 0;
    // For an opened port, what the wire trace notes after the open: the line's settings an RFC 2217
    // server did not confirm. Empty for nothing.
    std::string traceNote{};
};

// Opens a port by name (a name from the port list or an absolute path) at a speed.
using PortOpener = std::function<OpenedPort(const std::string& name, int speed)>;

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// What the link asks of the operating system besides the port: scheduling priority, keeping its
// memory resident, and a sleep. All of it is best effort; nothing here can make an exchange fail.

namespace orvanta::link {

class LinkPlatform {
public:
    virtual ~LinkPlatform() = default;
    // Saves the current scheduling of the process and thread and raises it as far as allowed.
    virtual void RaisePriority() = 0;
    // Puts back what the matching RaisePriority() saved.
    virtual void RestorePriority() = 0;
    // Asks that the process memory stays resident while the port is open, and ends that request.
    virtual void LockResident() = 0;
    virtual void UnlockResident() = 0;
    virtual void SleepMs(int milliseconds) = 0;
};

// This system's implementation. Linux: real-time scheduling or the lowest nice value when
// permitted, mlockall, nanosleep. Windows: the real-time or high priority class with a
// time-critical thread, no memory locking, Sleep.
LinkPlatform& SystemPlatform();

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// The register link: the operations that talk to one register over one serial port.
//
// Every operation returns an integer: 0 or more is success, each failure a negative code of that
// operation, which LinkStatus() turns into the one list of results. The link owns the port, the open flag and the
// register address, and works one byte at a time with the 300 ms limit of SerialPort::ReadByte().

namespace orvanta::link {

class CheckAccumulator;
struct RegisterLinkAccess;

inline constexpr int kAttentionTries = 5;
inline constexpr int kIdentifyTries = 16;
// Attempts at one record: the link sends a record the register refuses ("E") this many times, and
// a table transfer makes this many attempts at a failing record before it asks what to do.
inline constexpr int kRecordAttempts = 10;
inline constexpr int kStopWaitMs = 1000;
// A read answer holds at most 499 text bytes, the size of the record buffer every caller passes;
// the other answers at most 243. The read's limit is the caller's buffer rather than a smaller one
// of the link's own: a logo row of 24 values of 255 alone is 96 bytes before its two leading
// fields, and such a row must be readable.
inline constexpr std::size_t kReadAnswerLimit = 499;
inline constexpr std::size_t kReceiveLimit = 243;
// The longest request text ("W", the table, ";", the record, ";" and the record text): its frame
// must fit the register's 200-byte buffer. A record that would make a longer request is refused
// before anything is sent.
inline constexpr std::size_t kRequestTextLimit = 196;

// The caption of the message that says a link could not be opened (UTF-8).
std::string OpenFailureCaption();

// The speeds a port may be opened at, 57700 (not 57600) among them.
bool IsAcceptedSpeed(int speed);
// The same speeds, slowest first.
std::vector<int> AcceptedSpeeds();

// What the words of a failed open quote: the failure, the port and speed as given, the system's
// description, and what the user can act on (OpenedPort's fields); `vanished` when the port had
// gone away under the link before.
struct OpenFailureFacts {
    Status status = Status::LinkDone;
    std::string port{};
    int speed = 0;
    std::string message{};
    int error = 0;
    std::string group{};
    std::string holders{};
    bool ownerOnly = false;
    std::string serialGroup{};
    NetworkFailure network = NetworkFailure::None;
    long long answeredSpeed = 0;
    bool vanished = false;
};

// A failed open in the user's words (UTF-8), the same in every program: the speed that is not
// supported, the port that could not be opened, or the port that did not take the line's settings,
// followed by the system's reason on a line of its own when there is one, and by a line that says
// what to do when the failure tells it (a group to join, the program that holds the port, a port
// that vanished). Empty for LinkDone.
std::string DescribeOpenFailure(const OpenFailureFacts& facts);

class RegisterLink {
public:
    RegisterLink(PortOpener opener, LinkPlatform& platform);
    ~RegisterLink();
    RegisterLink(const RegisterLink&) = delete;
    RegisterLink& operator=(const RegisterLink&) = delete;

    int OpenLink(const std::string& portName, int speed);
    int CloseLink();
    int StopLink();
    int CheckPresence(int registerNumber);
    // A short presence probe for a search: `calls` identify calls and no release pauses. Its
    // results are those of CheckPresence (LinkCall::Presence): done when the register answered,
    // no identify when it did not, not open, a bad number. An answer is
    // no proof: a search confirms it with CheckPresence(). The first byte of each answer is waited
    // for at most `firstByteMs` after the call has left the line (the rest of it as always).
    int ProbePresence(int registerNumber, int calls, int firstByteMs = kByteTimeoutMs);
    // On success outText holds the answer text (through HostCharset when translate is 1) and the
    // result is its length.
    int ReadRecord(int registerNumber, int table, int record, std::string& outText, int mode, int translate);
    // On success the result is the length of the request frame sent.
    int WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int mode, int translate);
    // Closes the link and opens it again at the port and speed of the last OpenLink, as a transfer
    // does before it tries a failing record again; OpenLink's result.
    int Reopen();
    // Waits, through the link's platform: the pause of a clear between two attempts at a record.
    void Pause(int milliseconds);

    bool IsOpen() const { return openFlag_ == 1 && port_ != nullptr; }
    // Why the last OpenLink failed, for the user.
    OpenFailure LastOpenFailure() const { return lastFailure_; }
    // The same as a result: PortBadSpeed, PortNotOpened or PortSettingsRefused; LinkDone when the
    // last open succeeded.
    Status LastOpenStatus() const { return OpenFailureStatus(lastFailure_); }
    const std::string& LastOpenMessage() const { return lastMessage_; }
    // The system's error number of the last failed OpenLink (errno on Linux), 0 when none was told.
    int LastOpenError() const { return lastFailed_.error; }
    // The facts of the last failed OpenLink; status LinkDone when it succeeded.
    OpenFailureFacts LastOpenFailureFacts() const;
    // The last failed OpenLink in the user's words (UTF-8), the same in every program:
    // DescribeOpenFailure(LastOpenFailureFacts()): the speed that is not supported, the port that
    // could not be opened, or the port that did not take the line's settings, followed by the system's reason on a line
    // of its own when there is one, and by a line that says what to do when the failure tells it (a group to join, the
    // program that holds the port, a port that vanished). Empty when the last open succeeded.
    std::string DescribeOpenFailure() const;
    // The port of the last OpenLink, as it was given.
    const std::string& PortName() const { return lastPort_; }
    // True when the port went away under the link (SerialPort::Vanished) and has not been opened
    // again since: a reopen that fails keeps it true, a successful open clears it.
    bool PortVanished() const;

private:
    // The tests and fuzz targets reach the steps below through link/link_access.h.
    friend struct RegisterLinkAccess;

    // The attention and identify steps of every exchange: 0 when the register answered, -1
    // otherwise.
    int Attention();
    int Identify();

    enum class Take { Ok, Missing, TooLong };
    void Send(std::string_view bytes);
    bool ReadOne(std::uint8_t& byte);
    // Takes the text of an answer after its 0x0A up to 0x0D, then the two check bytes. Fill bytes
    // are kept or dropped as the caller asks, and every byte is fed to `check` when there is one.
    Take TakeAnswerText(std::string& text, std::size_t limit, bool keepFill, CheckAccumulator* check);
    // Takes the whole answer to an attention or identify call and acknowledges it; its first byte
    // is waited for at most `firstByteMs`.
    bool TakeStatusAnswer(int firstByteMs = kByteTimeoutMs);
    // Fill bytes, then up to `calls` identify calls to the address set; 0 at the first answer.
    int IdentifyCalls(int calls, int firstByteMs = kByteTimeoutMs);
    void SetAddress(int registerNumber);
    // Drops what came in since the last operation: only a late answer to a request that timed out
    // can be waiting then, and it must not pass for the answer to this operation's request.
    void DiscardLateInput();

    PortOpener opener_;
    LinkPlatform& platform_;
    std::unique_ptr<SerialPort> port_;
    int openFlag_ = -1;  // 1 while the port is open and configured, -1 otherwise
    std::string digits_ = "01";
    // The text of the last answer to an attention, identify or write request.
    std::string receive_;
    OpenFailure lastFailure_ = OpenFailure::None;
    std::string lastMessage_;
    std::string lastPort_;
    int lastSpeed_ = 0;
    OpenedPort lastFailed_;  // the failure data of the last failed open, without a port
    bool vanished_ = false;
};

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// The connect step every program takes before a run: the port opened at a speed, then the register
// looked for at its number.

namespace orvanta::link {

struct ConnectResult {
    // Connected; RegisterNotFound (the port opened, nobody answered, and the link was closed
    // again); or why the port did not open: PortBadSpeed, PortNotOpened, PortSettingsRefused,
    // whose details the link keeps (RegisterLink::DescribeOpenFailure).
    Status status = Status::LinkNotOpen;
    std::string port{};
    int speed = 0;
    int registerNumber = 0;
};

// Opens `link` on the port at the speed and checks that the register numbered `registerNumber`
// answers. `portOpened`, when given, is called between the two, before the check that may keep
// the line busy for a few seconds. A number outside 1 to 99 finds no register, and nothing is sent
// for it.
ConnectResult ConnectRegister(RegisterLink& link, const std::string& port, int speed, int registerNumber,
                              const std::function<void()>& portOpened = {});

// The words of a connect that failed (UTF-8); empty for Connected. For a port that did not open,
// the link's description of the failure; for a register that did not answer, the fixed words of
// general.register-not-found. The window shows them under a caption of its own.
std::string DescribeConnectFailure(const ConnectResult& result, const RegisterLink& link);

// The same as one line for a log or a console: a port that did not open after kOpenFailureCaption
// and ": ", a register that did not answer with the port, speed and number tried.
std::string ConnectFailureLine(const ConnectResult& result, const RegisterLink& link);

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// What a link result means, in the words shown to the user (UTF-8).

namespace orvanta::link {

// The operations whose integer results LinkStatus() reads; the same number means different things
// for different operations.
enum class LinkCall { Open, Close, Stop, Presence, Record };

// The result of a link operation: LinkDone for 0 or more, otherwise the failure of that operation's
// negative code (ExchangeFailed for a code the operation does not have).
Status LinkStatus(int code, LinkCall call);

// A sentence for a negative result of ReadRecord or WriteRecord, with the code in brackets.
std::string DescribeRecordFailure(int code);

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// The serial ports present on this machine.

namespace orvanta::link {

// Names as users see them ("ttyUSB0", "ttyS0", "ttyACM0"; "COM3" on Windows), in the order the
// system gives them. A ttyS device is listed only when real hardware stands behind it.
std::vector<std::string> ListSerialPorts();

// A listed port with what the system knows of it.
struct PortDescription {
    std::string name{};         // "ttyUSB0", the name the link opens and the settings keep
    std::string description{};  // "FT232R USB UART (FTDI, serial A50285BI)"; empty when nothing is known
    std::string stableName{};   // "/dev/serial/by-id/usb-FTDI_...": a name that survives replugging; or empty
};

// The ports of ListSerialPorts(), in its order, each with the product, maker and serial number of
// the USB device behind it and the /dev/serial/by-id name that points to it.
std::vector<PortDescription> DescribeSerialPorts();

// One line for a port, as both programs show it: the name, then the description and the stable
// name when there are, two spaces apart:
//   ttyUSB0  FT232R USB UART (FTDI, serial A50285BI)  /dev/serial/by-id/usb-FTDI_FT232R_...-port0
// A port with nothing known is its name alone.
std::string FormatPortLine(const PortDescription& port);

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// The system's serial port: exclusive open, 8 data bits, no parity, two stop bits, DTR on, RTS off,
// any of the link's speeds. On Linux through termios2 (the non-standard speeds through the
// kernel's arbitrary-rate interface), on Windows through the Win32 communications calls.

namespace orvanta::link {

// The device a port name opens. Linux: "/dev/<name>" for a bare name such as ttyUSB0, an absolute
// path unchanged. Windows: "\\.\<name>" for a bare name such as COM5, a path that starts with
// "\\" unchanged. Empty when the name is neither.
std::string PortDevicePath(const std::string& name);

// A port named "tcp://HOST:PORT" is a raw TCP connection to a serial device server, which carries
// the line's bytes both ways; the server sets the line's speed itself. The scheme is lower case;
// HOST is a name, an IPv4 address or an IPv6 address in brackets ("tcp://[fe80::1]:4001"), PORT a
// number from 1 to 65535.
inline constexpr std::string_view kTcpScheme = "tcp://";
// A port named "rfc2217://HOST:PORT" is the same connection speaking Telnet with the
// COM-PORT-OPTION of RFC 2217: the link sets the server's line (speed, 8 data bits, no parity, two
// stop bits, DTR on, RTS off) at the open.
inline constexpr std::string_view kRfc2217Scheme = "rfc2217://";

// True when the name is meant as a raw network port: it starts with kTcpScheme, well formed or not.
bool IsTcpPortName(std::string_view name);
// True when the name starts with kRfc2217Scheme, well formed or not.
bool IsRfc2217PortName(std::string_view name);
// True when the name is meant as a network port of either kind.
bool IsNetworkPortName(std::string_view name);
// A network port's HOST:PORT, as the name gives it: the name without its scheme.
std::string_view NetworkServerOf(std::string_view name);

struct TcpAddress {
    std::string host{};  // without the brackets of an IPv6 address
    int port = 0;
    bool rfc2217 = false;  // the name's scheme was rfc2217://
};

// The host and port of a raw network port's name; nullopt when the name is not a well-formed
// "tcp://HOST:PORT".
std::optional<TcpAddress> ParseTcpPortName(std::string_view name);
// The same for either scheme: "tcp://HOST:PORT" or "rfc2217://HOST:PORT".
std::optional<TcpAddress> ParseNetworkPortName(std::string_view name);

// How long a network port waits for its server to take the connection before it gives up.
inline constexpr int kTcpConnectTimeoutMs = 5000;

// Opens and configures a port with this system's serial layer, or connects to a serial device
// server for a "tcp://" or "rfc2217://" name. A speed the link does not accept
// fails with OpenFailure::Speed before anything is opened. What a program passes to RegisterLink
// when it has no port of its own to supply.
OpenedPort OpenSystemPort(const std::string& name, int speed);

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// The wire trace: every byte sent and received, in hex, with its direction and the milliseconds
// since the trace began. One line per run of bytes in one direction.

namespace orvanta::link {

class WireTrace;

// Opens (truncates) a trace file and writes its first line, "# " with the program, its version,
// its release date and the date and time the trace began, so that a trace sent to support says
// what made it and when;
// null when it cannot be created. Lines that start with "#" after the time stamp are notes, not
// bytes.
std::shared_ptr<WireTrace> OpenWireTrace(const std::string& path, std::string_view program = "orvanta");

// What a traced opener notes at each open after the port and the speed: the register number and
// the model the port is opened for, or what a search is looking for. Empty for nothing more.
using TraceNote = std::function<std::string()>;

// An opener whose ports are traced; the opener unchanged when trace is null.
// Each open is noted in the trace first (the port, the speed and what `note` adds), so that the
// exchanges of a search can be told apart by port and speed.
PortOpener TracedOpener(PortOpener inner, std::shared_ptr<WireTrace> trace, TraceNote note = {});

}  // namespace orvanta::link

// ------------------------------------------------------------------------------------------------
// Frames as they go on the wire: 0x0A, a text, 0x0D and two check bytes, the check a CRC-16 with
// the polynomial 0x8001, most significant bit first from zero, over the text and the 0x0D.

namespace orvanta::link {

// The request (or answer) frame of a text: 0x0A, the text, 0x0D, check high, check low.
std::string BuildFrame(std::string_view text);

// Hex dump of bytes as "0A 52 31 ...", upper case, one space between bytes.
std::string HexBytes(std::string_view bytes);

}  // namespace orvanta::link
