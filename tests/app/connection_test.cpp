// Connecting and disconnecting through the connection group over a scripted serial port.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "orvanta/settings.h"
#include "link/frame.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// The texts checked lie in fixed cells: row 0 holds the column captions and column 0 the row
// numbers. Connecting as model 3 has to fill them, up to caption column 11 of the goods grid and
// row 25 of the operators grid.
TEST(ConnectModel3, GoodsGridGetsTheSecondBarcodeAndOperatorsTheirOrder) {
    WindowHarness h;
    h.ConnectAs(3);
    EXPECT_EQ(h.Grid("StringGrid1").CellText(0, 11), QStringLiteral("Штрих-код2"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 1), QStringLiteral("Имя"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 2), QStringLiteral("Пароль"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(25, 0), QStringLiteral("25"));
}

// Whether a register is connected is the connection's own state: a caption put on Button5 by
// anything else does not turn a click into the other command.
TEST(ConnectionState, ButtonCaptionDoesNotChooseBetweenConnectAndDisconnect) {
    // The button starts with the caption it shows while connected. If the caption chose the
    // command, the first click would disconnect and no port would be opened.
    WindowHarness h;
    h.Button("Button5")->setText(QStringLiteral("Отключить"));
    h.ConnectAs(0);
    EXPECT_EQ(h.window->state.Connected, 1);
    EXPECT_EQ(h.openedNames.size(), 1u);
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Отключить"));

    // Now the opposite caption is set while connected. A command chosen by caption would open a
    // second port here instead of closing the first.
    h.Button("Button5")->setText(QStringLiteral("Подключить"));
    h.window->ConnectOrDisconnect();
    EXPECT_EQ(h.window->state.Connected, 0);
    EXPECT_EQ(h.openedNames.size(), 1u) << "a click while connected opens nothing";
    EXPECT_TRUE(h.script->closed);
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
}

// A connect that does not reach a register: what the user is told and the state left behind.
struct FailedConnectCase {
    const char* what;
    // Typed into ComboBox2 as text, so a value that is not a number can be tried.
    const char* speed;
    const char* number;
    bool answers;  // the register answers an identify call
    // Compared whole, while the text below is compared by its start only. A case may therefore
    // leave out details at the end of a message.
    const char* caption;
    const char* text;  // the message, or its start
    // Tells failures before the port is opened from those after it. When true, the test also
    // demands that the port is closed again.
    bool portOpened;
};

// Failed cases are printed with this operator, so a report shows the description instead of the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FailedConnectCase& c) { return out << c.what; }

class FailedConnect : public ::testing::TestWithParam<FailedConnectCase> {};

// A failed connect must leave the window as it was before: not connected, the button offering to
// connect, the port box usable again, and one message shown.
TEST_P(FailedConnect, TellsWhyAndStaysDisconnected) {
    const FailedConnectCase& c = GetParam();
    WindowHarness h;
    h.Box("ComboBox2")->setEditText(QString::fromUtf8(c.speed));
    h.Box("ComboBox3")->setEditText(QString::fromUtf8(c.number));
    if (c.answers) h.RegisterAnswers();
    h.window->ConnectOrDisconnect();

    EXPECT_EQ(h.window->state.Connected, 0);
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
    EXPECT_TRUE(h.Enabled("ComboBox1"));
    // The negation turns the list into a bool that can be compared with the expectation. An empty
    // list means the connect gave up before it tried the port.
    EXPECT_EQ(!h.openedNames.empty(), c.portOpened);
    if (c.portOpened) {
        EXPECT_TRUE(h.script->closed) << "the port is closed again";
    }
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_EQ(message.caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(message.text.startsWith(QString::fromUtf8(c.text))) << message.text.toStdString();
}

// The scripted register answers in both cases, so the typed text alone causes the failure. A bad
// number still gets as far as opening the port at 4800 and ends as a register not found. A bad
// speed is noticed before the port is opened, and the message quotes it.
INSTANTIATE_TEST_SUITE_P(Cases, FailedConnect,
                         ::testing::Values(FailedConnectCase{"number is no whole number", "4800", "abc", true,
                                                             "Предупреждение", "Касса не обнаружена", true},
                                           FailedConnectCase{"speed is no number", "fast", "1", true, "",
                                                             "«fast» не является целым числом", false}));

TEST(FailedConnectEdges, NumberThatIsNoNumberSendsNoIdentifyCall) {
    WindowHarness h;
    h.Box("ComboBox3")->setEditText(QStringLiteral("abc"));
    h.RegisterAnswers();
    h.window->ConnectOrDisconnect();
    // The whole sent stream is searched for the byte 0x11, since other bytes may precede it. The
    // register is set up to answer, so silence on the line is not what stops the call.
    EXPECT_EQ(h.script->sent.find('\x11'), std::string::npos) << link::HexBytes(h.script->sent);
    // A number that cannot be read leaves -1 as the active register, not 0, which would look like
    // a real number.
    EXPECT_EQ(h.window->state.ActiveRegisterNumber, -1);
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The harness makes the open fail with a system message of its own. The text shown has to carry
// both the port name and that reason, so the two are looked for separately and the wording around
// them is left free.
TEST(FailedConnectEdges, PortThatCannotBeOpenedIsNamedWithTheSystemsReason) {
    WindowHarness h;
    h.failOpen = true;
    h.failMessage = "No such file or directory: /dev/ttyUSB0";
    h.Box("ComboBox1")->setCurrentIndex(1);
    h.window->ConnectOrDisconnect();
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_EQ(message.caption, QStringLiteral("Ошибка подключения"));
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_TRUE(message.ownerless);
    EXPECT_TRUE(message.text.contains(QStringLiteral("ttyUSB0")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("No such file or directory")));
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
}

// Two different speeds come out of one connect: the link uses the typed 57700, while the settings
// file receives 4800, the first list item, because the typed speed is not in the list.
TEST(ConnectSettings, TypedSpeedOutsideTheListOpensAtItAndStoresTheFirstItem) {
    WindowHarness h;
    h.Box("ComboBox2")->setEditText(QStringLiteral("57700"));
    h.ConnectAs(0);
    ASSERT_EQ(h.openedSpeeds, std::vector<int>{57700});
    // The box keeps showing the speed the link is open at.
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QStringLiteral("57700"));
    EXPECT_NE(h.SettingsText().find("Speed=4800"), std::string::npos);
}

// The port goes into the options before the harness is built, since the window takes it at
// construction. It must reach both the open call and the settings file.
TEST(ConnectSettings, PortOfferedOnTheCommandLineIsOpenedAndStored) {
    HarnessOptions options;
    options.offeredPort = "/dev/pts/7";
    WindowHarness h(options);
    h.ConnectAs(2);
    ASSERT_EQ(h.openedNames, std::vector<std::string>{"/dev/pts/7"});
    EXPECT_NE(h.SettingsText().find("SerialPort=/dev/pts/7"), std::string::npos);
}

TEST(ConnectSettings, ConnectingAwayFromTheGridPagesLeavesClearDisabled) {
    WindowHarness h;
    // The page is selected before the connect. Button8 must still be disabled afterwards, so
    // connecting may not enable it without regard to the selected page.
    h.window->Pages()->SelectPage(5);
    h.ConnectAs(0);
    EXPECT_FALSE(h.Enabled("Button8"));
}

}  // namespace
}  // namespace orvanta::app::test
