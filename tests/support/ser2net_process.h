// ser2net, a serial device server, run in the foreground for a test or a benchmark in front of a
// device (a simulated register's pseudo-terminal), serving it over RFC 2217 and raw TCP.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "support/processes.h"
#include "support/temp_dir.h"

namespace orvanta::testing {

// Where ser2net is installed; empty when it is not.
inline std::string Ser2netPath() {
    for (const char* path : {"/usr/sbin/ser2net", "/usr/bin/ser2net", "/usr/local/sbin/ser2net"}) {
        if (access(path, X_OK) == 0) return path;
    }
    return {};
}

// A free TCP port of 127.0.0.1: bound by the system, then let go for ser2net to take.
inline int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

inline bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    close(fd);
    return connected;
}

// ser2net in the foreground with two connections to one device: an RFC 2217 accepter and a raw
// one, the device's line at `line` ("115200n82").
class Ser2net {
public:
    Ser2net(const TempDir& dir, const std::string& device, const std::string& line)
        : rfc2217Port_(FreePort()), rawPort_(FreePort()) {
        const std::string connector = "    connector: serialdev," + device + "," + line + ",local\n";
        const std::string config = dir.File(
            "ser2net.yaml", "%YAML 1.1\n---\nconnection: &rfc2217\n    accepter: telnet(rfc2217),tcp,127.0.0.1," +
                                std::to_string(rfc2217Port_) + "\n" + connector + "connection: &raw\n" +
                                "    accepter: tcp,127.0.0.1," + std::to_string(rawPort_) + "\n" + connector);
        // What ser2net says of itself (a missing mDNS service and the like) is no part of the test.
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        pid_ = detail::Spawn({Ser2netPath(), "-n", "-d", "-c", config}, quiet, quiet);
        close(quiet);
        // Ready once both accepters take connections (a hang guard, not a timing).
        for (int i = 0; i < 200 && !(Accepts(rfc2217Port_) && Accepts(rawPort_)); ++i) usleep(50000);
    }
    ~Ser2net() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Ser2net(const Ser2net&) = delete;
    Ser2net& operator=(const Ser2net&) = delete;

    std::string Rfc2217() const { return "rfc2217://127.0.0.1:" + std::to_string(rfc2217Port_); }
    std::string Raw() const { return "tcp://127.0.0.1:" + std::to_string(rawPort_); }

private:
    int rfc2217Port_;
    int rawPort_;
    pid_t pid_ = -1;
};

}  // namespace orvanta::testing
