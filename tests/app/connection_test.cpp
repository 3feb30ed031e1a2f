// Connecting and disconnecting through the connection group, over a scripted serial port.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "link/frame.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Shown ('+') and hidden ('-') pages by TabSheet number 1..24.
std::string PageStates(const WindowHarness& h) {
    std::string states;
    for (int number = 1; number <= 24; ++number) {
        states += h.PageShown(("TabSheet" + std::to_string(number)).c_str()) ? '+' : '-';
    }
    return states;
}

struct ConnectCase {
    int model;
    const char* pagesAfterConnect;
    const char* pagesAfterDisconnect;
    int goodsColumns;
    int operatorColumns;
    int operatorRows;
    int departmentRows;
    bool sdCardButtons;
    bool dosShown;
};

std::ostream& operator<<(std::ostream& out, const ConnectCase& c) { return out << "model " << c.model; }

class ConnectModel : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectModel, ShowsTheModelsPagesAndGridShapes) {
    const ConnectCase& c = GetParam();
    WindowHarness h;
    h.ConnectAs(c.model, QStringLiteral("3"));
    MainWindow& w = *h.window;
    ASSERT_EQ(w.state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(w.state.ActiveRegisterNumber, 3);
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Отключить"));
    EXPECT_EQ(h.Label("Label3")->text(), h.Box("ComboBox4")->currentText() + QStringLiteral(" подключена"));
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_FALSE(h.Enabled(box)) << box;
    EXPECT_TRUE(h.Enabled("Button4"));
    EXPECT_TRUE(h.Enabled("Button9"));
    EXPECT_TRUE(h.Enabled("Button8")) << "the goods page is active";
    EXPECT_EQ(h.Enabled("Button14"), c.sdCardButtons);
    EXPECT_EQ(h.Enabled("Button15"), c.sdCardButtons);
    EXPECT_EQ(!h.Hidden("CheckBox6"), c.dosShown);
    EXPECT_EQ(PageStates(h), c.pagesAfterConnect);
    EXPECT_EQ(h.Grid("StringGrid1").ColumnCount(), c.goodsColumns);
    EXPECT_EQ(h.Grid("StringGrid2").ColumnCount(), c.operatorColumns);
    EXPECT_EQ(h.Grid("StringGrid2").RowCount(), c.operatorRows);
    EXPECT_EQ(h.Grid("StringGrid4").RowCount(), c.departmentRows);
    if (c.operatorRows == 31) {
        EXPECT_EQ(h.Grid("StringGrid2").CellText(30, 0), QStringLiteral("30"));
    }
    if (c.departmentRows == 100) {
        EXPECT_EQ(h.Grid("StringGrid4").CellText(99, 0), QStringLiteral("99"));
    }
    const std::string ini = h.SettingsText();
    EXPECT_NE(ini.find("ECR=" + h.Box("ComboBox4")->currentText().toStdString()), std::string::npos) << ini;
    EXPECT_NE(ini.find("NumECR=3"), std::string::npos) << ini;

    w.Button5Click();
    EXPECT_EQ(w.state.Connected, 0);
    EXPECT_EQ(w.state.ActiveRegisterNumber, -1);
    EXPECT_TRUE(h.script->closed);
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_TRUE(h.Enabled(box)) << box;
    for (const char* button : {"Button4", "Button8", "Button9"}) EXPECT_FALSE(h.Enabled(button)) << button;
    EXPECT_EQ(PageStates(h), c.pagesAfterDisconnect);
    EXPECT_EQ(h.Grid("StringGrid1").ColumnCount(), 11);
    EXPECT_EQ(h.Grid("StringGrid2").ColumnCount(), 4);
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 1), QStringLiteral("Пароль"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 3), QStringLiteral("Разрешение"));
}

//                     TabSheet 1........10 11..15 16.....23 24
INSTANTIATE_TEST_SUITE_P(
    EveryModel, ConnectModel,
    ::testing::Values(
        ConnectCase{0, "++++++++++" "-----" "--------" "+", "++++++++++" "-----" "--------" "+", 11, 4, 21, 21, false, false},
        ConnectCase{1, "++++++++++" "-----" "--------" "+", "++++++++++" "-----" "--------" "+", 11, 4, 21, 21, false, false},
        ConnectCase{2, "++++++++++" "-----" "--------" "+", "++++++++++" "-----" "--------" "+", 11, 4, 21, 21, true, false},
        ConnectCase{3, "++--------" "-++++" "--------" "+", "++++++++++" "-----" "--------" "+", 12, 3, 31, 21, false, true},
        ConnectCase{4, "+++++" "+--++" "-----" "++++++++" "-", "++++++++++" "-----" "++++++++" "-", 11, 4, 31, 100, false,
                    false}));

TEST(ConnectModel3, GoodsGridGetsTheSecondBarcodeAndOperatorsTheirOrder) {
    WindowHarness h;
    h.ConnectAs(3);
    EXPECT_EQ(h.Grid("StringGrid1").CellText(0, 11), QStringLiteral("Штрих-код2"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 1), QStringLiteral("Имя"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 2), QStringLiteral("Пароль"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(25, 0), QStringLiteral("25"));
}

// A connect that does not reach a register: what the user is told and the state left behind.
struct FailedConnectCase {
    const char* what;
    const char* speed;
    const char* number;
    bool answers;            // the register answers an identify call
    const char* caption;
    const char* text;        // the message, or its start
    bool portOpened;
};

std::ostream& operator<<(std::ostream& out, const FailedConnectCase& c) { return out << c.what; }

class FailedConnect : public ::testing::TestWithParam<FailedConnectCase> {};

TEST_P(FailedConnect, TellsWhyAndStaysDisconnected) {
    const FailedConnectCase& c = GetParam();
    WindowHarness h;
    h.Box("ComboBox2")->setEditText(QString::fromUtf8(c.speed));
    h.Box("ComboBox3")->setEditText(QString::fromUtf8(c.number));
    if (c.answers) h.RegisterAnswers();
    h.window->Button5Click();

    EXPECT_EQ(h.window->state.Connected, 0);
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
    EXPECT_TRUE(h.Enabled("ComboBox1"));
    EXPECT_EQ(!h.openedNames.empty(), c.portOpened);
    if (c.portOpened) {
        EXPECT_TRUE(h.script->closed) << "the port is closed again";
    }
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_EQ(message.caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(message.text.startsWith(QString::fromUtf8(c.text))) << message.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedConnect,
    ::testing::Values(
        FailedConnectCase{"number is no whole number", "4800", "abc", true, "Предупреждение", "Касса не обнаружена", true},
        FailedConnectCase{"silent register", "4800", "1", false, "Предупреждение", "Касса не обнаружена", true},
        FailedConnectCase{"number 0", "4800", "0", true, "Предупреждение", "Касса не обнаружена", true},
        FailedConnectCase{"number 100", "4800", "100", true, "Предупреждение", "Касса не обнаружена", true},
        FailedConnectCase{"speed the link does not take", "57600", "1", true, "Ошибка подключения",
                          "Скорость 57600 не поддерживается", false},
        FailedConnectCase{"speed is no number", "fast", "1", true, "", "«fast» не является целым числом", false}));

TEST(FailedConnectEdges, NumberThatIsNoNumberSendsNoIdentifyCall) {
    WindowHarness h;
    h.Box("ComboBox3")->setEditText(QStringLiteral("abc"));
    h.RegisterAnswers();
    h.window->Button5Click();
    EXPECT_EQ(h.script->sent.find('\x11'), std::string::npos) << link::HexBytes(h.script->sent);
    EXPECT_EQ(h.window->state.ActiveRegisterNumber, -1);
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(FailedConnectEdges, PortThatCannotBeOpenedIsNamedWithTheSystemsReason) {
    WindowHarness h;
    h.failOpen = true;
    h.failMessage = "No such file or directory: /dev/ttyUSB0";
    h.Box("ComboBox1")->setCurrentIndex(1);
    h.window->Button5Click();
    ASSERT_EQ(h.interaction->asked.size(), 1u);
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_EQ(message.caption, QStringLiteral("Ошибка подключения"));
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_TRUE(message.ownerless);
    EXPECT_TRUE(message.text.contains(QStringLiteral("ttyUSB0")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("No such file or directory")));
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
}

TEST(ConnectSettings, NumberOutsideOneToFiveConnectsAndIsNotStored) {
    WindowHarness h;
    h.ConnectAs(0, QStringLiteral("7"));
    EXPECT_EQ(h.window->state.ActiveRegisterNumber, 7);
    EXPECT_NE(h.SettingsText().find("NumECR=1"), std::string::npos);
}

TEST(ConnectSettings, TypedSpeedOutsideTheListOpensAtItAndStoresTheFirstItem) {
    WindowHarness h;
    h.Box("ComboBox2")->setEditText(QStringLiteral("57700"));
    h.ConnectAs(0);
    ASSERT_EQ(h.openedSpeeds, std::vector<int>{57700});
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QStringLiteral("4800"));
    EXPECT_NE(h.SettingsText().find("Speed=4800"), std::string::npos);
}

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
    h.window->Pages()->SelectPage(5);
    h.ConnectAs(0);
    EXPECT_FALSE(h.Enabled("Button8"));
}

// The whole road: the window, the link, the POSIX port and a simulated register on a
// pseudo-terminal, as the demo runs them.
TEST(ConnectSimulator, ConnectsToTheSimulatedRegisterAndDisconnects) {
    if (!QFile::exists(QStringLiteral(ORVANTA_SIM_PATH))) GTEST_SKIP() << "orvanta-sim is not built";
    TestApplication();
    QProcess simulator;
    simulator.start(QStringLiteral(ORVANTA_SIM_PATH), {"--model", "2", "--number", "2"});
    ASSERT_TRUE(simulator.waitForStarted(5000));
    ASSERT_TRUE(simulator.waitForReadyRead(5000));
    const std::string device = simulator.readLine().trimmed().toStdString();
    ASSERT_FALSE(device.empty());

    HarnessOptions options;
    options.realLink = true;
    options.offeredPort = device;
    WindowHarness h(options);
    h.Box("ComboBox4")->setCurrentIndex(2);
    h.Box("ComboBox3")->setEditText(QStringLiteral("2"));
    h.window->Button5Click();
    EXPECT_EQ(h.window->state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Neon подключена"));
    h.window->Button5Click();
    EXPECT_EQ(h.window->state.Connected, 0);
    EXPECT_NE(h.SettingsText().find("SerialPort=" + device), std::string::npos);

    simulator.terminate();
    simulator.waitForFinished(5000);
}

}  // namespace
}  // namespace orvanta::app::test
