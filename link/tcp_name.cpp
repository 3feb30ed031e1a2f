// The names of network ports: "tcp://HOST:PORT" and "rfc2217://HOST:PORT", read the same way on
// every system.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "link/port_request.h"
#include "orvanta/link.h"

namespace orvanta::link {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

// A host name or an IPv4 address: letters, digits, dashes, dots and underscores.
bool IsPlainHost(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), IsNameCharacter);
}

// What stands between the brackets of an IPv6 address: hex digits, colons and the dots of an
// embedded IPv4 address, then perhaps "%" and the interface of a link-local address. The system's
// resolver has the last word on whether it is an address.
bool IsBracketedHost(std::string_view host) {
    const std::size_t percent = host.find('%');
    const std::string_view address = host.substr(0, percent);
    const bool addressOk =
        address.find(':') != std::string_view::npos && std::all_of(address.begin(), address.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
        });
    return addressOk && (percent == std::string_view::npos || IsPlainHost(host.substr(percent + 1)));
}

// A port number: one to five digits, 1 to 65535.
int ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return 0;
    int port = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        port = port * 10 + (c - '0');
    }
    return port <= 65535 ? port : 0;
}

}  // namespace

bool IsTcpPortName(std::string_view name) { return name.starts_with(kTcpScheme); }

bool IsRfc2217PortName(std::string_view name) { return name.starts_with(kRfc2217Scheme); }

bool IsNetworkPortName(std::string_view name) { return IsTcpPortName(name) || IsRfc2217PortName(name); }

std::string_view NetworkServerOf(std::string_view name) {
    if (IsTcpPortName(name)) return name.substr(kTcpScheme.size());
    if (IsRfc2217PortName(name)) return name.substr(kRfc2217Scheme.size());
    return name;
}

std::optional<TcpAddress> ParseTcpPortName(std::string_view name) {
    if (!IsTcpPortName(name)) return std::nullopt;
    return ParseNetworkPortName(name);
}

std::optional<TcpAddress> ParseNetworkPortName(std::string_view name) {
    if (!IsNetworkPortName(name)) return std::nullopt;
    const std::string_view rest = NetworkServerOf(name);
    std::string_view host;
    std::string_view port;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':') return std::nullopt;
        host = rest.substr(1, close - 1);
        port = rest.substr(close + 2);
        if (!IsBracketedHost(host)) return std::nullopt;
    } else {
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        if (!IsPlainHost(host)) return std::nullopt;
    }
    const int number = ParsePort(port);
    if (number == 0) return std::nullopt;
    return TcpAddress{std::string(host), number, IsRfc2217PortName(name)};
}

OpenedPort NetworkFailed(NetworkFailure reason, std::string message, int error) {
    OpenedPort failed;
    failed.failure = OpenFailure::Open;
    failed.network = reason;
    failed.message = std::move(message);
    failed.error = error;
    return failed;
}

OpenedPort RefuseTcpBeforeOpen(const std::string& name, int speed, TcpAddress& address) {
    if (!IsAcceptedSpeed(speed)) return RefuseBeforeOpen(name, speed);
    const auto parsed = ParseNetworkPortName(name);
    if (!parsed) return NetworkFailed(NetworkFailure::BadAddress);
    address = *parsed;
    return {};
}

}  // namespace orvanta::link
