// Network port names ("tcp://HOST:PORT", "rfc2217://HOST:PORT") as the link reads them, and the words of a network port
// that did not connect or whose connection ended: the same on every system.
#include <gtest/gtest.h>

#include <string>

#include "link/link_codes.h"
#include "orvanta/link.h"

namespace orvanta::link {
namespace {

struct NameCase {
    const char* name;
    const char* host;  // nullptr: the name is refused
    // Compared just for accepted names; refused rows put 0 here and nothing looks at it.
    int port;
};

// gtest prints a parameter through this operator; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.name; }

class TcpPortName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TcpPortName, IsReadIntoHostAndPortOrRefused) {
    const NameCase& c = GetParam();
    EXPECT_TRUE(IsTcpPortName(c.name));
    const auto address = ParseTcpPortName(c.name);
    if (c.host == nullptr) {
        // The streamed text is evaluated only when the expectation fails, which is when there is
        // an address, so the optional is not dereferenced while empty.
        EXPECT_FALSE(address.has_value()) << address->host << " " << address->port;
        return;
    }
    // An ASSERT, since the lines below dereference the address.
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
}

// Ports 1 and 65535 are the accepted ends of the range, with 0 and 65536 just outside it. The
// brackets of an IPv6 address are dropped from the host while its zone stays: "[fe80::1%eth0]"
// gives "fe80::1%eth0". Brackets around a plain name are refused. These rows run through both
// parameterized tests, so a new row has to hold under either scheme.
INSTANTIATE_TEST_SUITE_P(
    Names, TcpPortName,
    ::testing::Values(NameCase{"tcp://127.0.0.1:4001", "127.0.0.1", 4001},
                      NameCase{"tcp://moxa-kassa.local:1", "moxa-kassa.local", 1},
                      NameCase{"tcp://server_2:65535", "server_2", 65535}, NameCase{"tcp://[::1]:4001", "::1", 4001},
                      NameCase{"tcp://[fe80::1%eth0]:23", "fe80::1%eth0", 23},
                      NameCase{"tcp://[::ffff:192.168.1.20]:950", "::ffff:192.168.1.20", 950},
                      // Not HOST:PORT.
                      NameCase{"tcp://", nullptr, 0}, NameCase{"tcp://host", nullptr, 0},
                      NameCase{"tcp://host:", nullptr, 0}, NameCase{"tcp://:4001", nullptr, 0},
                      NameCase{"tcp://host:0", nullptr, 0}, NameCase{"tcp://host:65536", nullptr, 0},
                      NameCase{"tcp://host:123456", nullptr, 0}, NameCase{"tcp://host:+80", nullptr, 0},
                      NameCase{"tcp://host:80x", nullptr, 0}, NameCase{"tcp://host:4001/", nullptr, 0},
                      NameCase{"tcp://host name:4001", nullptr, 0}, NameCase{"tcp://user@host:4001", nullptr, 0},
                      // An IPv6 address without brackets cannot be told from its port.
                      NameCase{"tcp://::1:4001", nullptr, 0}, NameCase{"tcp://[::1]4001", nullptr, 0},
                      NameCase{"tcp://[::1:4001", nullptr, 0}, NameCase{"tcp://[]:4001", nullptr, 0},
                      NameCase{"tcp://[host]:4001", nullptr, 0}));

// The same HOST:PORT after "rfc2217://" names the Telnet port; the raw reader keeps to "tcp://".
TEST_P(TcpPortName, ReadsTheSameAfterTheRfc2217Scheme) {
    const NameCase& c = GetParam();
    const std::string name = "rfc2217://" + std::string(c.name).substr(6);
    EXPECT_TRUE(IsRfc2217PortName(name));
    EXPECT_TRUE(IsNetworkPortName(name));
    EXPECT_FALSE(IsTcpPortName(name));
    EXPECT_EQ(NetworkServerOf(name), std::string(c.name).substr(6));
    // Holds for the well-formed rows as well: the scheme by itself makes the raw reader refuse the
    // name.
    EXPECT_FALSE(ParseTcpPortName(name).has_value());
    const auto address = ParseNetworkPortName(name);
    if (c.host == nullptr) {
        EXPECT_FALSE(address.has_value()) << name;
        return;
    }
    ASSERT_TRUE(address.has_value()) << name;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
    EXPECT_TRUE(address->rfc2217);
    const auto raw = ParseNetworkPortName(c.name);
    ASSERT_TRUE(raw.has_value());
    EXPECT_FALSE(raw->rfc2217);
}

TEST(TcpPortNameScheme, OnlyTheLowerCaseSchemesMakeANetworkPort) {
    // Near misses of both schemes: upper case, one slash, another scheme, a leading space. Nothing
    // is trimmed or folded to lower case, and the yes-or-no check and the parser have to agree on
    // each name.
    for (const char* name : {"ttyUSB0", "/dev/ttyUSB0", "COM3", "TCP://127.0.0.1:4001", "RFC2217://127.0.0.1:4001",
                             "rfc2217:/127.0.0.1:4001", "telnet://127.0.0.1:4001", " rfc2217://127.0.0.1:4001"}) {
        EXPECT_FALSE(IsNetworkPortName(name)) << name;
        EXPECT_FALSE(ParseNetworkPortName(name).has_value()) << name;
    }
}

TEST(TcpPortNameScheme, OnlyTheLowerCaseSchemeMakesANetworkPort) {
    for (const char* name : {"ttyUSB0", "/dev/ttyUSB0", "COM3", "TCP://127.0.0.1:4001", "tcp:/127.0.0.1:4001",
                             "rfc2217://127.0.0.1:4001", " tcp://127.0.0.1:4001"}) {
        EXPECT_FALSE(IsTcpPortName(name)) << name;
        EXPECT_FALSE(ParseTcpPortName(name).has_value()) << name;
    }
}

// A failed open of a network port: the fixed first line, the system's reason when there is one,
// and what to do about it.
struct NetworkWordsCase {
    // Shown when a row fails; it takes no part in the comparison.
    const char* situation;
    NetworkFailure network;
    const char* port;
    // The system's reason. When it is empty its line is left out altogether, and the advice
    // follows the first line directly, with no blank line between them.
    const char* message;
    // The whole text, compared exactly: lines are parted by a newline and there is none at the
    // end.
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const NetworkWordsCase& c) { return out << c.situation; }

class NetworkOpenFailure : public ::testing::TestWithParam<NetworkWordsCase> {};

TEST_P(NetworkOpenFailure, SaysWhatToDo) {
    const NetworkWordsCase& c = GetParam();
    OpenFailureFacts facts;
    // The same for each row, so the differences between the texts come from the kind of network
    // failure, the port name and the system's message.
    facts.status = Status::PortNotOpened;
    facts.port = c.port;
    // None of the expected texts mentions this speed: a connection that failed has nothing to say
    // about the line.
    facts.speed = 9600;
    facts.message = c.message;
    facts.network = c.network;
    EXPECT_EQ(DescribeOpenFailure(facts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NetworkOpenFailure,
    ::testing::Values(
        NetworkWordsCase{"bad address", NetworkFailure::BadAddress, "tcp://kassa", "",
                         "Не удалось открыть порт tcp://kassa.\nАдрес порта tcp://kassa: ожидается tcp://УЗЕЛ:ПОРТ или "
                         "rfc2217://УЗЕЛ:ПОРТ, "
                         "где УЗЕЛ — имя или IP-адрес сервера портов (адрес IPv6 в квадратных скобках), а ПОРТ — "
                         "число от 1 до 65535, например tcp://192.168.1.20:4001."},
        NetworkWordsCase{"unknown host", NetworkFailure::UnknownHost, "tcp://kassa.lan:4001",
                         "Name or service not known: kassa.lan",
                         "Не удалось открыть порт tcp://kassa.lan:4001.\nName or service not known: kassa.lan\nУзел "
                         "kassa.lan не найден. Проверьте имя сервера портов и подключение к сети или укажите его "
                         "IP-адрес."},
        NetworkWordsCase{"unknown IPv6 host keeps no brackets", NetworkFailure::UnknownHost, "tcp://[fe80::1%zz]:23",
                         "",
                         "Не удалось открыть порт tcp://[fe80::1%zz]:23.\nУзел fe80::1%zz не найден. Проверьте имя "
                         "сервера портов и подключение к сети или укажите его IP-адрес."},
        NetworkWordsCase{
            "refused", NetworkFailure::Refused, "tcp://10.0.0.5:4001", "Connection refused: 10.0.0.5:4001",
            "Не удалось открыть порт tcp://10.0.0.5:4001.\nConnection refused: 10.0.0.5:4001\n10.0.0.5:4001 "
            "отклонил соединение: на этом порту никто не принимает подключения. Проверьте номер порта в "
            "адресе, что сервер портов включён и что порт не занят другой программой."},
        NetworkWordsCase{"timed out", NetworkFailure::TimedOut, "tcp://10.0.0.5:4001", "",
                         "Не удалось открыть порт tcp://10.0.0.5:4001.\n10.0.0.5:4001 не ответил за 5 с. Проверьте, "
                         "что сервер портов включён и подключён к сети, что адрес верный и что соединение не закрыто "
                         "сетевым экраном."},
        NetworkWordsCase{"no connection", NetworkFailure::NoConnection, "tcp://10.0.0.5:4001",
                         "Network is unreachable: 10.0.0.5:4001",
                         "Не удалось открыть порт tcp://10.0.0.5:4001.\nNetwork is unreachable: 10.0.0.5:4001\nНе "
                         "удалось соединиться с 10.0.0.5:4001. Проверьте адрес сервера портов и подключение к сети."},
        NetworkWordsCase{"rfc2217 bad address", NetworkFailure::BadAddress, "rfc2217://kassa", "",
                         "Не удалось открыть порт rfc2217://kassa.\nАдрес порта rfc2217://kassa: ожидается "
                         "tcp://УЗЕЛ:ПОРТ или rfc2217://УЗЕЛ:ПОРТ, где УЗЕЛ — имя или IP-адрес сервера портов (адрес "
                         "IPv6 в квадратных скобках), а ПОРТ — число от 1 до 65535, например tcp://192.168.1.20:4001."},
        NetworkWordsCase{"rfc2217 refused names the server without the scheme", NetworkFailure::Refused,
                         "rfc2217://10.0.0.5:2001", "",
                         "Не удалось открыть порт rfc2217://10.0.0.5:2001.\n10.0.0.5:2001 отклонил соединение: на "
                         "этом порту никто не принимает подключения. Проверьте номер порта в адресе, что сервер "
                         "портов включён и что порт не занят другой программой."},
        NetworkWordsCase{"rfc2217 unknown host", NetworkFailure::UnknownHost, "rfc2217://kassa.lan:2001", "",
                         "Не удалось открыть порт rfc2217://kassa.lan:2001.\nУзел kassa.lan не найден. Проверьте имя "
                         "сервера портов и подключение к сети или укажите его IP-адрес."},
        NetworkWordsCase{"server without RFC 2217", NetworkFailure::NotRfc2217, "rfc2217://10.0.0.5:2001", "",
                         "Не удалось открыть порт rfc2217://10.0.0.5:2001.\n10.0.0.5:2001 не поддерживает RFC 2217: "
                         "сервер портов не согласился управлять линией. Если он передаёт байты линии как есть, "
                         "укажите порт tcp://10.0.0.5:2001."}));

TEST(NetworkSpeedRefused, IsTheServersSettingsRefusedWithBothSpeeds) {
    OpenFailureFacts facts;
    // This status, unlike PortNotOpened above, selects a first line about refused line settings,
    // because the port was reached.
    facts.status = Status::PortSettingsRefused;
    facts.port = "rfc2217://10.0.0.5:2001";
    facts.speed = 115200;
    facts.network = NetworkFailure::SpeedRefused;
    // The speed the server set, against the speed asked for above. Swapping the two would turn the
    // advice round: the text must read 9600 instead of 115200.
    facts.answeredSpeed = 9600;
    EXPECT_EQ(DescribeOpenFailure(facts),
              "Порт rfc2217://10.0.0.5:2001 не принял настройки линии.\nСервер портов 10.0.0.5:2001 установил "
              "скорость 9600 вместо 115200. Проверьте, что сервер позволяет менять скорость линии, или укажите "
              "скорость, на которой он работает.");
}

TEST(NetworkPortLost, SaysTheConnectionWasBrokenWhereASerialPortSaysItWasPulled) {
    // Only the name is passed in, so the scheme alone chooses between the words for a broken
    // connection and those for an unplugged serial port.
    EXPECT_EQ(DescribeLostPort("tcp://192.168.1.20:4001"),
              "Соединение с 192.168.1.20:4001 разорвано: сервер портов закрыл его или пропала сеть. Проверьте сервер "
              "и сеть и повторите.");
    // Comparing rfind(text, 0) with 0 checks the beginning of the message. The server is shown as
    // written, so the brackets stay.
    EXPECT_EQ(DescribeLostPort("tcp://[::1]:4001").rfind("Соединение с [::1]:4001 разорвано", 0), 0u);
    EXPECT_EQ(DescribeLostPort("rfc2217://192.168.1.20:2001").rfind("Соединение с 192.168.1.20:2001 разорвано", 0), 0u);
    // The scheme is lower case: anything else is a serial port's name.
    EXPECT_EQ(DescribeLostPort("TCP://x:1").rfind("Порт TCP://x:1 отключился", 0), 0u);
}

}  // namespace
}  // namespace orvanta::link
