// The network port against a server in the test itself: the bytes both ways, what is dropped, a
// connection that ends under the port, and each way an open fails.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>

#include "link/system_port.h"
#include "orvanta/link.h"

namespace orvanta::link {
namespace {

// A socket bound to a free port of 127.0.0.1, listening or not.
class LocalSocket {
public:
    explicit LocalSocket(bool listening, int backlog = 4) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
        if (listening && listen(fd_, backlog) != 0) throw std::runtime_error("listen");
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LocalSocket() { close(fd_); }
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;

    std::string Name() const { return "tcp://127.0.0.1:" + std::to_string(port_); }
    // The next client's connection, as the server sees it.
    int Accept() const { return accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }
    // Whether a client's connection waits to be taken.
    bool Pending() const {
        pollfd p{fd_, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Reads what the client sent until `count` bytes came (a hang guard, not a timing).
std::string Receive(int fd, std::size_t count) {
    std::string got;
    char buffer[256];
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

std::string ReadAvailable(SerialPort& port) {
    std::string got;
    std::uint8_t byte = 0;
    while (port.ReadByte(byte)) got.push_back(static_cast<char>(byte));
    return got;
}

TEST(TcpPort, CarriesEveryByteValueBothWays) {
    const LocalSocket server(true);
    OpenedPort opened = OpenSystemPort(server.Name(), 115200);
    ASSERT_TRUE(opened.port) << opened.message;
    const int peer = server.Accept();
    ASSERT_GE(peer, 0);

    std::string all;
    for (int value = 0; value < 256; ++value) all.push_back(static_cast<char>(value));
    opened.port->Write(all);
    opened.port->Drain();
    EXPECT_EQ(Receive(peer, all.size()), all);

    ASSERT_EQ(send(peer, all.data(), all.size(), 0), static_cast<ssize_t>(all.size()));
    EXPECT_EQ(ReadAvailable(*opened.port), all);
    EXPECT_FALSE(opened.port->Vanished());
    EXPECT_TRUE(opened.port->Close());
    EXPECT_TRUE(opened.port->Close());
    close(peer);
}

TEST(TcpPort, DiscardInputDropsWhatArrivedAndKeepsWhatComesLater) {
    const LocalSocket server(true);
    OpenedPort opened = OpenSystemPort(server.Name(), 9600);
    ASSERT_TRUE(opened.port) << opened.message;
    const int peer = server.Accept();
    send(peer, "late answer", 11, 0);
    std::uint8_t byte = 0;
    // The first byte shows the bytes are there; the rest of them arrived with it.
    ASSERT_TRUE(opened.port->ReadByte(byte));
    opened.port->DiscardInput();
    send(peer, "X", 1, 0);
    EXPECT_EQ(ReadAvailable(*opened.port), "X");
    EXPECT_FALSE(opened.port->Vanished());
    close(peer);
}

// The server ends the connection, politely or with a reset: the port reports that it vanished,
// whichever call meets the end first, and then reads nothing.
struct DropCase {
    const char* situation;
    bool reset;      // the server resets the connection instead of closing it
    bool byDiscard;  // the end is met by DiscardInput rather than by a read
};

std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << c.situation; }

class TcpPortDropped : public ::testing::TestWithParam<DropCase> {};

TEST_P(TcpPortDropped, IsReportedAsVanished) {
    const DropCase& c = GetParam();
    const LocalSocket server(true);
    OpenedPort opened = OpenSystemPort(server.Name(), 9600);
    ASSERT_TRUE(opened.port) << opened.message;
    const int peer = server.Accept();
    send(peer, "ok", 2, 0);
    if (c.reset) {
        const linger abort{1, 0};
        setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    close(peer);
    // The bytes sent before the end are still read (unless dropped), then the end is met.
    std::uint8_t byte = 0;
    if (c.byDiscard) {
        // Wait for the end to arrive, so that the discard meets it (a hang guard, not a timing).
        for (int i = 0; i < 50 && !opened.port->Vanished(); ++i) {
            opened.port->DiscardInput();
            if (!opened.port->Vanished()) usleep(20000);
        }
    } else if (!c.reset) {
        EXPECT_EQ(ReadAvailable(*opened.port), "ok");
    } else {
        ReadAvailable(*opened.port);  // a reset may take the unread bytes with it
    }
    EXPECT_TRUE(opened.port->Vanished());
    EXPECT_FALSE(opened.port->ReadByte(byte));
    // Writing to the ended connection raises no signal and leaves the port vanished.
    opened.port->Write("more");
    opened.port->Write("more");
    EXPECT_TRUE(opened.port->Vanished());
}

INSTANTIATE_TEST_SUITE_P(Ends, TcpPortDropped,
                         ::testing::Values(DropCase{"closed, met by a read", false, false},
                                           DropCase{"reset, met by a read", true, false},
                                           DropCase{"closed, met by a discard", false, true},
                                           DropCase{"reset, met by a discard", true, true}));

TEST(TcpPort, AWriteToAConnectionTheServerClosedMakesItVanish) {
    const LocalSocket server(true);
    OpenedPort opened = OpenSystemPort(server.Name(), 9600);
    ASSERT_TRUE(opened.port) << opened.message;
    close(server.Accept());
    // The first write after the close draws the server's reset, a later one fails with EPIPE;
    // MSG_NOSIGNAL keeps that from ending the test with SIGPIPE.
    for (int i = 0; i < 50 && !opened.port->Vanished(); ++i) {
        opened.port->Write("W");
        if (!opened.port->Vanished()) usleep(20000);
    }
    EXPECT_TRUE(opened.port->Vanished());
}

// A device server frees its line only once it has closed its end, and turns a new connection
// away until then: Close returns after the server has ended the connection, so the next open
// (a search's next speed, the next register on the line) finds the line free.
TEST(TcpPort, CloseReturnsOnceTheServerHasEndedTheConnection) {
    const LocalSocket server(true);
    OpenedPort opened = OpenSystemPort(server.Name(), 9600);
    ASSERT_TRUE(opened.port) << opened.message;
    std::atomic<bool> serverEnded = false;
    std::string heard;
    std::thread peer([&] {
        const int fd = server.Accept();
        // The server takes its time over the line's last bytes, then lets the line go.
        heard = Receive(fd, 1000);
        usleep(100000);
        serverEnded = true;
        close(fd);
    });
    opened.port->Write("last");
    EXPECT_TRUE(opened.port->Close());
    EXPECT_TRUE(serverEnded);
    peer.join();
    EXPECT_EQ(heard, "last");
}

TEST(TcpPortOpen, AServerThatTakesNoConnectionIsRefused) {
    const LocalSocket nobody(false);  // bound, so that no one else takes the port, but not listening
    const OpenedPort opened = OpenSystemPort(nobody.Name(), 9600);
    EXPECT_FALSE(opened.port);
    EXPECT_EQ(opened.failure, OpenFailure::Open);
    EXPECT_EQ(opened.network, NetworkFailure::Refused);
    EXPECT_EQ(opened.error, ECONNREFUSED);
    EXPECT_NE(opened.message.find(nobody.Name().substr(6)), std::string::npos) << opened.message;
}

TEST(TcpPortOpen, AServerThatNeverAnswersTimesOut) {
    // A listener whose queue holds one connection: once it is taken, the system drops the next
    // client's connection request unanswered, as a server that is switched off does.
    const LocalSocket full(true, 0);
    OpenedPort first = OpenTcpPort(full.Name(), 9600, 2000);
    ASSERT_TRUE(first.port) << first.message;
    const OpenedPort opened = OpenTcpPort(full.Name(), 9600, 200);
    EXPECT_FALSE(opened.port);
    EXPECT_EQ(opened.network, NetworkFailure::TimedOut);
    EXPECT_EQ(opened.error, ETIMEDOUT);
}

TEST(TcpPortOpen, RefusesBeforeConnectingWhatCannotBeTried) {
    const LocalSocket server(true);
    const OpenedPort badSpeed = OpenSystemPort(server.Name(), 57600);
    EXPECT_EQ(badSpeed.failure, OpenFailure::Speed);
    EXPECT_EQ(badSpeed.network, NetworkFailure::None);
    for (const char* name :
         {"tcp://", "tcp://127.0.0.1", "tcp://127.0.0.1:0", "tcp://127.0.0.1:99999", "tcp://::1:80"}) {
        const OpenedPort opened = OpenSystemPort(name, 9600);
        EXPECT_FALSE(opened.port) << name;
        EXPECT_EQ(opened.failure, OpenFailure::Open) << name;
        EXPECT_EQ(opened.network, NetworkFailure::BadAddress) << name;
    }
    // Nothing reached the server.
    EXPECT_FALSE(server.Pending());
}

TEST(TcpPortOpen, AHostThatCannotBeFoundIsNamed) {
    const OpenedPort opened = OpenSystemPort("tcp://no-such-host.invalid:1", 9600);
    EXPECT_FALSE(opened.port);
    EXPECT_EQ(opened.network, NetworkFailure::UnknownHost);
    EXPECT_NE(opened.message.find("no-such-host.invalid"), std::string::npos) << opened.message;
}

}  // namespace
}  // namespace orvanta::link
