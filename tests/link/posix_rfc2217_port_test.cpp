// An rfc2217:// port against a small RFC 2217 server in the test: a server that confirms the
// line's settings, one that confirms only some, one that refuses the option, one that speaks no
// Telnet, and one that sets another speed; then the line's bytes through a confirmed port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "link/rfc2217.h"
#include "link/system_port.h"
#include "orvanta/link.h"

namespace orvanta::link {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (const int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

// The server's answer to one COM-PORT-OPTION command.
std::string Answer(int command, std::string value) {
    return Bytes({255, 250, 44, command + 100}) + rfc2217::EscapeData(value) + Bytes({255, 240});
}

std::string SpeedValue(std::uint32_t speed) {
    return Bytes({static_cast<int>(speed >> 24) & 0xFF, static_cast<int>(speed >> 16) & 0xFF,
                  static_cast<int>(speed >> 8) & 0xFF, static_cast<int>(speed) & 0xFF});
}

// A listening socket on a free port of 127.0.0.1.
class Listener {
public:
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 4) != 0) {
            throw std::runtime_error("listen");
        }
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::string Name() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }
    int Accept() const { return accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Reads what the client sent until `wanted` is among it (a hang guard, not a timing); all of it.
std::string ReceiveUntil(int fd, const std::string& wanted, std::string& got) {
    char buffer[256];
    while (got.find(wanted) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

void SendAll(int fd, const std::string& bytes) { send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

// How the server answers the option requests and the line's settings.
struct ServerCase {
    const char* situation;
    std::string optionAnswer;   // sent after the option requests; empty: nothing
    bool answersSettings;       // waits for the settings and answers those below
    std::uint32_t speedAnswer;  // 0: the speed is not answered
    bool answersLine;           // data size, parity and stop size
    bool answersControl;        // DTR and RTS
    NetworkFailure failure;     // None: the port opens
    const char* traceNote;      // what the trace notes after the open; "" for nothing
};

std::ostream& operator<<(std::ostream& out, const ServerCase& c) { return out << c.situation; }

// Plays one server for one connection, then keeps it open until the client is done.
void Serve(const Listener& listener, const ServerCase& c, int speed) {
    const int peer = listener.Accept();
    if (peer < 0) return;
    std::string got;
    ReceiveUntil(peer, rfc2217::OptionRequests(), got);
    if (!c.optionAnswer.empty()) SendAll(peer, c.optionAnswer);
    if (c.answersSettings) {
        ReceiveUntil(peer, rfc2217::LineSettings(static_cast<std::uint32_t>(speed)), got);
        std::string answers;
        if (c.speedAnswer != 0) answers += Answer(1, SpeedValue(c.speedAnswer));
        if (c.answersLine) answers += Answer(2, "\x08") + Answer(3, "\x01") + Answer(4, "\x02");
        if (c.answersControl) answers += Answer(5, "\x08") + Answer(5, "\x0C");
        SendAll(peer, answers);
    }
    // The client closes first; the read ends with it.
    ReceiveUntil(peer, std::string(1, '\0') + "never", got);
    close(peer);
}

class Rfc2217Open : public ::testing::TestWithParam<ServerCase> {};

TEST_P(Rfc2217Open, UsesOrRefusesTheServer) {
    const ServerCase& c = GetParam();
    const Listener listener;
    std::thread server([&] { Serve(listener, c, 19200); });
    const std::filesystem::path tracePath =
        std::filesystem::temp_directory_path() / ("rfc2217_open_" + std::to_string(getpid()) + ".trace");
    {
        auto trace = OpenWireTrace(tracePath.string(), "test");
        ASSERT_NE(trace, nullptr);
        const PortOpener opener = TracedOpener(
            [](const std::string& name, int speed) {
                return rfc2217::OpenNetworkPort(name, speed, &OpenTcpPort, kTcpConnectTimeoutMs);
            },
            trace);
        OpenedPort opened = opener(listener.Name(), 19200);
        EXPECT_EQ(opened.network, c.failure);
        if (c.failure == NetworkFailure::None) {
            ASSERT_NE(opened.port, nullptr);
            opened.port->Close();
        } else {
            EXPECT_EQ(opened.port, nullptr);
            EXPECT_EQ(opened.failure,
                      c.failure == NetworkFailure::SpeedRefused ? OpenFailure::Settings : OpenFailure::Open);
            if (c.failure == NetworkFailure::SpeedRefused) {
                EXPECT_EQ(opened.answeredSpeed, static_cast<long long>(c.speedAnswer));
            }
        }
    }
    server.join();
    std::ifstream in(tracePath);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(tracePath);
    const std::string prefix = "сервер портов не подтвердил ";
    if (*c.traceNote == '\0') {
        EXPECT_EQ(text.str().find(prefix), std::string::npos) << text.str();
    } else {
        EXPECT_NE(text.str().find(prefix + c.traceNote + ", порт используется как есть"), std::string::npos)
            << text.str();
    }
}

const std::string kAccept = Bytes({255, 253, 44, 255, 253, 0, 255, 251, 0, 255, 253, 3, 255, 251, 3});

INSTANTIATE_TEST_SUITE_P(
    Servers, Rfc2217Open,
    ::testing::Values(
        ServerCase{"confirms everything", kAccept, true, 19200, true, true, NetworkFailure::None, ""},
        // A server in front of a pseudo-terminal: the speed is set, the modem lines are not there.
        ServerCase{"confirms all but DTR and RTS", kAccept, true, 19200, true, false, NetworkFailure::None,
                   "SET-CONTROL DTR ON, SET-CONTROL RTS OFF"},
        ServerCase{"confirms nothing", kAccept, true, 0, false, false, NetworkFailure::None,
                   "SET-BAUDRATE 19200, SET-DATASIZE 8, SET-PARITY NONE, SET-STOPSIZE 2, SET-CONTROL DTR ON, "
                   "SET-CONTROL RTS OFF"},
        ServerCase{"refuses the option", Bytes({255, 254, 44}), false, 0, false, false, NetworkFailure::NotRfc2217, ""},
        ServerCase{"will not do the option", Bytes({255, 252, 44}), false, 0, false, false, NetworkFailure::NotRfc2217,
                   ""},
        ServerCase{"speaks no Telnet", "", false, 0, false, false, NetworkFailure::NotRfc2217, ""},
        ServerCase{"sends the line's bytes raw", "\x06\x15", false, 0, false, false, NetworkFailure::NotRfc2217, ""},
        ServerCase{"sets another speed", kAccept, true, 9600, true, true, NetworkFailure::SpeedRefused, ""}));

TEST(Rfc2217Port, CarriesTheLineBytesAndTellsTheServerToPurge) {
    const Listener listener;
    const int speed = 115200;
    OpenedPort opened;
    std::thread client([&] { opened = OpenSystemPort(listener.Name(), speed); });
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    std::string got;
    ReceiveUntil(peer, rfc2217::OptionRequests(), got);
    // An unknown request among the answers is refused by the port.
    SendAll(peer, kAccept + Bytes({255, 253, 1}));
    ReceiveUntil(peer, rfc2217::LineSettings(speed), got);
    SendAll(peer, Answer(1, SpeedValue(speed)) + Answer(2, "\x08") + Answer(3, "\x01") + Answer(4, "\x02") +
                      Answer(5, "\x08") + Answer(5, "\x0C"));
    client.join();
    ASSERT_NE(opened.port, nullptr) << opened.message;
    // The refusal follows the settings: the request was read after the option was agreed.
    EXPECT_NE(ReceiveUntil(peer, Bytes({255, 252, 1}), got).find(Bytes({255, 252, 1})), std::string::npos);
    EXPECT_TRUE(opened.traceNote.empty()) << opened.traceNote;

    // Every byte value out, 255 doubled on the wire.
    std::string all;
    for (int value = 0; value < 256; ++value) all.push_back(static_cast<char>(value));
    opened.port->Write(all);
    got.clear();
    ReceiveUntil(peer, rfc2217::EscapeData(all), got);
    EXPECT_EQ(got, rfc2217::EscapeData(all));

    // Every byte value in, with the server's notices between them left out.
    const std::string notice = Answer(6, "\x60") + Answer(7, "\x30") + Bytes({255, 241});
    SendAll(peer, rfc2217::EscapeData(all.substr(0, 100)) + notice + rfc2217::EscapeData(all.substr(100)) + notice);
    std::string read;
    std::uint8_t byte = 0;
    while (read.size() < all.size() && opened.port->ReadByte(byte)) read.push_back(static_cast<char>(byte));
    EXPECT_EQ(read, all);

    // A discard drops what came and asks the server to drop its receive buffer; line bytes that
    // come before the server's answer to that are late as well.
    SendAll(peer, "late");
    ASSERT_TRUE(opened.port->ReadByte(byte));
    got.clear();
    std::thread server([&] {
        ReceiveUntil(peer, rfc2217::ComPortCommand(rfc2217::kPurgeData, "\x01"), got);
        SendAll(peer, "later" + Answer(12, "\x01") + "X");
    });
    opened.port->DiscardInput();
    server.join();
    EXPECT_EQ(got, Bytes({255, 250, 44, 12, 1, 255, 240}));
    ASSERT_TRUE(opened.port->ReadByte(byte));
    EXPECT_EQ(byte, 'X');

    // The server going away is the port vanishing, as for tcp://.
    close(peer);
    EXPECT_FALSE(opened.port->ReadByte(byte));
    EXPECT_TRUE(opened.port->Vanished());
}

}  // namespace
}  // namespace orvanta::link
