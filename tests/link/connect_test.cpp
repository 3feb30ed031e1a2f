// The connect step: the port opened, the register looked for, and what each end says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_access.h"
#include "link/link_codes.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"

namespace orvanta::link {
namespace {

using testing::FakePlatform;
using testing::PortScript;

// One row of the connect table: what the port and the register do, then what ConnectRegister, the
// link and the two failure texts must give. portOpenedCalled and linkOpenAfter differ when the
// port opens but no register is found: the callback has run by then, yet the link ends closed.
struct ConnectCase {
    const char* name;
    int speed;
    OpenFailure portFailure;  // what the port's opener reports; None opens a scripted port
    bool registerAnswers;
    int number;
    Status status;
    bool portOpenedCalled;
    bool linkOpenAfter;
    // The command line's line, byte for byte; the window's text is DescribeConnectFailure's.
    const char* line;
    const char* text;
};

class ConnectStep : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectStep, OpensTheLinkAndLooksForTheRegister) {
    const ConnectCase& c = GetParam();
    auto script = std::make_shared<PortScript>();
    // Without a scripted answer the port has nothing to hand over, which is how a silent register
    // is played.
    if (c.registerAnswers) script->Answer("READY");
    FakePlatform platform;
    RegisterLink link(
        [&](const std::string& name, int speed) {
            // A row with a port failure gets it from here and leaves the script alone. In the
            // 57600 row portFailure stays None, because the link itself turns that speed down.
            if (c.portFailure == OpenFailure::None) return testing::ScriptedOpener(script)(name, speed);
            OpenedPort refused;
            refused.failure = c.portFailure;
            return refused;
        },
        platform);

    std::vector<std::string> steps;
    const ConnectResult result =
        ConnectRegister(link, "ttyUSB0", c.speed, c.number, [&] { steps.push_back("opened"); });

    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.port, "ttyUSB0");
    EXPECT_EQ(result.speed, c.speed);
    EXPECT_EQ(result.registerNumber, c.number);
    // The callback must have run in just the rows where the port was opened, whether or not a
    // register answered afterwards.
    EXPECT_EQ(!steps.empty(), c.portOpenedCalled);
    EXPECT_EQ(link.IsOpen(), c.linkOpenAfter);
    EXPECT_EQ(RegisterLinkAccess::OpenFlag(link), c.linkOpenAfter ? 1 : -1);
    EXPECT_EQ(ConnectFailureLine(result, link), c.line);
    EXPECT_EQ(DescribeConnectFailure(result, link), c.text);
    // Picks the rows whose port was opened and then given back. The speed condition keeps out the
    // 57600 row: its portFailure is None too, but no port was opened there, so the script was
    // neither closed nor sent a release.
    if (!c.linkOpenAfter && c.portFailure == OpenFailure::None && c.speed == 9600) {
        // Given back at once, with the release a close sends.
        EXPECT_TRUE(script->closed);
        // Only the tail is compared, since what comes before it depends on the row: number 7 has
        // the identify calls ahead of the release, number 0 has none.
        EXPECT_EQ(script->sent.substr(script->sent.size() - StandardRelease().size()), StandardRelease());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectStep,
    ::testing::Values(
        ConnectCase{"register answers", 9600, OpenFailure::None, true, 7, Status::Connected, true, true, "", ""},
        ConnectCase{"nobody answers", 9600, OpenFailure::None, false, 7, Status::RegisterNotFound, true, false,
                    "Касса не обнаружена (порт ttyUSB0, скорость 9600, номер 7)", "Касса не обнаружена"},
        // Nothing is sent for a number no register can have, and the port is given back.
        ConnectCase{"number out of range", 9600, OpenFailure::None, true, 0, Status::RegisterNotFound, true, false,
                    "Касса не обнаружена (порт ttyUSB0, скорость 9600, номер 0)", "Касса не обнаружена"},
        ConnectCase{"speed the link refuses", 57600, OpenFailure::None, true, 1, Status::PortBadSpeed, false, false,
                    "Ошибка подключения: Скорость 57600 не поддерживается.", "Скорость 57600 не поддерживается."},
        ConnectCase{"port not opened", 9600, OpenFailure::Open, true, 1, Status::PortNotOpened, false, false,
                    "Ошибка подключения: Не удалось открыть порт ttyUSB0.", "Не удалось открыть порт ttyUSB0."},
        ConnectCase{"settings refused", 9600, OpenFailure::Settings, true, 1, Status::PortSettingsRefused, false, false,
                    "Ошибка подключения: Порт ttyUSB0 не принял настройки линии.\nПроверьте, что это последовательный "
                    "порт и что он работает на скорости 9600.",
                    "Порт ttyUSB0 не принял настройки линии.\nПроверьте, что это последовательный порт и что он "
                    "работает на скорости 9600."}),
    [](const ::testing::TestParamInfo<ConnectCase>& p) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "port not
        // opened" becomes port_not_opened. The name of a new row must keep to letters, digits and
        // spaces and be unique in the table.
        std::string name = p.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

// A reopen goes back to the port and speed of the last open, whoever opened it.
TEST(Reopen, OpensThePortAndSpeedOfTheLastOpenAgain) {
    FakePlatform platform;
    std::vector<std::pair<std::string, int>> opens;
    auto script = std::make_shared<PortScript>();
    RegisterLink link(
        [&](const std::string& name, int speed) {
            opens.emplace_back(name, speed);
            return testing::ScriptedOpener(script)(name, speed);
        },
        platform);
    ASSERT_EQ(link.OpenLink("ttyUSB1", 19200), kDone);
    EXPECT_EQ(link.Reopen(), kDone);
    EXPECT_EQ(opens, (std::vector<std::pair<std::string, int>>{{"ttyUSB1", 19200}, {"ttyUSB1", 19200}}));
    // Both opens share one script, so this counts closes over both ports: Reopen gives the old one
    // back once, and the new one stays open.
    EXPECT_EQ(script->closes, 1);
    EXPECT_TRUE(link.IsOpen());
    // The wait goes to the platform the link was given, so the fake can record it without the test
    // sleeping.
    link.Pause(250);
    EXPECT_EQ(platform.sleptMs, 250);
}

}  // namespace
}  // namespace orvanta::link
