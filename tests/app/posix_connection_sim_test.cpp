// Connecting and disconnecting through the connection group over a real serial port to the
// simulated register on a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "orvanta/settings.h"
#include "link/frame.h"
#include "support/processes.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// The whole road: the window, the link, the POSIX port and orvanta-sim on a pseudo-terminal, as
// the demo runs them. The window starts in a temporary current directory that holds a settings
// file whose every connection value differs from what a connect writes, so each key a connect
// stores shows, and so does each key it leaves alone.

constexpr const char* kSeededSettings =
    "[Communication]\r\nSpeed=2400\r\nSerialPort=COM9\r\nNumECR=9\r\n[TypeECR]\r\nECR=none\r\n";

// Checked on disk when the test runs, so a build without the simulator skips these tests instead
// of failing when the process is started.
bool SimulatorBuilt() { return std::filesystem::exists(ORVANTA_SIM_PATH); }

// The simulator's device path reaches the window only through offeredPort: Choose sets the model,
// number and speed but no port. The stored COM9 must therefore give way to it, which the connect
// test proves by comparing the opened name with the device.
HarnessOptions SimulatorOptions(const std::string& device) {
    HarnessOptions options;
    options.realLink = true;
    // The connect test opens "Orvanta.ini" by its relative name and expects the harness's own
    // file, so the current directory has to be the folder that holds it.
    options.inWorkingDirectory = true;
    options.offeredPort = device;
    options.settings = kSeededSettings;
    return options;
}

// A value of the settings file, or "<none>" when the key is missing.
std::string Setting(const WindowHarness& h, std::string_view section, std::string_view key) {
    // A new SettingsFile for each call, so no object made before a connect is reused to check what
    // the connect stored.
    return settings::SettingsFile(h.SettingsPath()).Read(section, key, "<none>");
}

// The model is picked by its row in the box, and the same number goes to the simulator's --model,
// so box order and simulator numbering must agree. Number and speed are set as edit text, which
// needs no matching list entry, so refused values such as "100" or "57600" can be entered too.
void Choose(WindowHarness& h, int model, const char* number, const char* speed) {
    h.Box("ComboBox4")->setCurrentIndex(model);
    h.Box("ComboBox3")->setEditText(QString::fromUtf8(number));
    h.Box("ComboBox2")->setEditText(QString::fromUtf8(speed));
}

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa". The needle must not be empty, since an empty one matches at every position and
// gives the length plus one.
std::size_t Count(const std::string& haystack, const std::string& needle) {
    std::size_t count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++count;
    return count;
}

// One model with everything the window must show for it. The number and speed are text because
// they are typed into boxes and compared with the settings file, but they must also parse with
// std::stoi. The number must be one that a connect stores: 7, for example, connects yet is not
// written, and would fail the NumECR check here.
struct SimulatorCase {
    int model;
    const char* name;
    const char* number;
    const char* speed;
    // One character per page, 24 in all, in the order PageStates reports them. The literals are
    // split only for reading, so a changed group must keep the total length.
    const char* pagesAfterConnect;
    const char* pagesAfterDisconnect;
    // Row counts include the header row, so the last numbered row is one less: 5841 goods rows end
    // at 5840, and 100 department rows end at 99.
    int goodsRows;
    int goodsColumns;
    int paymentRows;
    int operatorRows;
    int operatorColumns;
    int departmentRows;
    // The header lines are not in the same grid for every model: Datecs MP-50.43 uses StringGrid6,
    // the others StringGrid5.
    const char* headerGrid;
    int headerRows;
    int headerColumns;
    bool sdCardButtons;
    bool dosShown;
};

// googletest prints the parameter through this operator, so a failing case is named by its model
// and not dumped as raw bytes.
std::ostream& operator<<(std::ostream& out, const SimulatorCase& c) { return out << c.name; }

class SimulatedRegister : public ::testing::TestWithParam<SimulatorCase> {};

TEST_P(SimulatedRegister, ConnectsAsTheModelAndDisconnects) {
    if (!SimulatorBuilt()) GTEST_SKIP() << "orvanta-sim is not built";
    const SimulatorCase& c = GetParam();
    // The simulator starts first because its device path goes into the window's options. Being
    // declared first it is also destroyed last, so the line still has its other end while the
    // harness is torn down.
    orvanta::testing::SimProcess simulator({"--model", std::to_string(c.model), "--number", c.number});
    WindowHarness h(SimulatorOptions(simulator.Device()));
    MainWindow& w = *h.window;
    Choose(h, c.model, c.number, c.speed);
    // The same call connects or disconnects depending on the current state, so this first call
    // connects and the second one further down disconnects.
    w.ConnectOrDisconnect();

    // Fatal, because every check below reads the connected state; the texts of the messages shown
    // are printed to explain a refusal.
    ASSERT_EQ(w.state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(h.interaction->asked.empty());
    EXPECT_EQ(w.state.ActiveRegisterNumber, std::stoi(c.number));
    // Whole vectors are compared, so a second opening of the port or an attempt at another speed
    // would fail as well as a wrong value.
    EXPECT_EQ(h.openedNames, std::vector<std::string>{simulator.Device()});
    EXPECT_EQ(h.openedSpeeds, std::vector<int>{std::stoi(c.speed)});
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(h.Box("ComboBox4")->currentText(), name);
    EXPECT_EQ(h.Label("Label3")->text(), name + QStringLiteral(" подключена"));
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Программирование ") + name);
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Отключить"));
    // While connected the four choice boxes are locked and the work buttons released; the
    // disconnect below must reverse both.
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_FALSE(h.Enabled(box)) << box;
    for (const char* button : {"Button4", "Button9", "Button8"}) EXPECT_TRUE(h.Enabled(button)) << button;
    EXPECT_EQ(h.Enabled("Button14"), c.sdCardButtons);
    EXPECT_EQ(h.Enabled("Button15"), c.sdCardButtons);
    EXPECT_EQ(!h.Hidden("CheckBox6"), c.dosShown);

    EXPECT_EQ(PageStates(h), c.pagesAfterConnect);
    EXPECT_EQ(h.Grid("StringGrid1").RowCount(), c.goodsRows);
    // Edit3 holds the last goods row, not the row count: with the header row left out, 10001 rows
    // give "10000".
    EXPECT_EQ(h.Edit("Edit3")->text(), QString::number(c.goodsRows - 1));
    EXPECT_EQ(h.Grid("StringGrid1").ColumnCount(), c.goodsColumns);
    EXPECT_EQ(h.Grid("StringGrid3").RowCount(), c.paymentRows);
    EXPECT_EQ(h.Grid("StringGrid2").RowCount(), c.operatorRows);
    EXPECT_EQ(h.Grid("StringGrid2").ColumnCount(), c.operatorColumns);
    EXPECT_EQ(h.Grid("StringGrid2").CellText(c.operatorRows - 1, 0), QString::number(c.operatorRows - 1));
    EXPECT_EQ(h.Grid("StringGrid4").RowCount(), c.departmentRows);
    EXPECT_EQ(h.Grid("StringGrid4").CellText(c.departmentRows - 1, 0), QString::number(c.departmentRows - 1));
    EXPECT_EQ(h.Grid(c.headerGrid).RowCount(), c.headerRows);
    EXPECT_EQ(h.Grid(c.headerGrid).ColumnCount(), c.headerColumns);

    // The settings file is the one in the current directory, and every connection key is written.
    EXPECT_TRUE(std::filesystem::equivalent("Orvanta.ini", h.SettingsPath()));
    EXPECT_EQ(Setting(h, "Communication", "Speed"), c.speed);
    EXPECT_EQ(Setting(h, "Communication", "SerialPort"), simulator.Device());
    EXPECT_EQ(Setting(h, "Communication", "NumECR"), c.number);
    EXPECT_EQ(Setting(h, "TypeECR", "ECR"), c.name);

    w.ConnectOrDisconnect();
    EXPECT_EQ(w.state.Connected, 0);
    EXPECT_EQ(w.state.ActiveRegisterNumber, -1);
    EXPECT_FALSE(w.Link().IsOpen());
    // Only the end of the traffic is compared, because the bytes of the connect come before the
    // release.
    EXPECT_TRUE(h.wire->ends_with(link::StandardRelease())) << "the release ends the conversation";
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_TRUE(h.Enabled(box)) << box;
    for (const char* button : {"Button4", "Button8", "Button9"}) EXPECT_FALSE(h.Enabled(button)) << button;
    // Disconnecting does not bring back the page layout of the start-up. The group of eight pages
    // that the window starts with is hidden for models 0 to 3, while Neon-W keeps it and hides the
    // last page instead.
    EXPECT_EQ(PageStates(h), c.pagesAfterDisconnect);
    // The grids return to a common shape whichever model was connected: Datecs MP-50.43 goes from
    // 12 goods columns back to 11 and from 3 operator columns back to 4.
    EXPECT_EQ(h.Grid("StringGrid1").ColumnCount(), 11);
    EXPECT_EQ(h.Grid("StringGrid2").ColumnCount(), 4);
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 1), QStringLiteral("Пароль"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 2), QStringLiteral("Имя"));
    EXPECT_EQ(h.Grid("StringGrid2").CellText(0, 3), QStringLiteral("Разрешение"));
    EXPECT_TRUE(h.interaction->asked.empty()) << h.interaction->MessageTexts().join(" | ").toStdString();
}

// The pages most models show: the first ten and the 24th, in the window's page order (a "+" for a
// page shown, a "-" for one hidden).
constexpr const char* kFirstTenAndLastPages =
    "++++++++++"
    "-----"
    "--------"
    "+";

// Each model with another register number and speed, so that every stored value is the case's own.
INSTANTIATE_TEST_SUITE_P(
    EveryModel, SimulatedRegister,
    ::testing::Values(SimulatorCase{0, "Datecs MP-550T", "1", "4800", kFirstTenAndLastPages, kFirstTenAndLastPages,
                                    10001, 11, 6, 21, 4, 21, "StringGrid5", 8, 2, false, false},
                      SimulatorCase{1, "Datecs MP-50 Junior", "2", "9600", kFirstTenAndLastPages, kFirstTenAndLastPages,
                                    5001, 11, 6, 21, 4, 21, "StringGrid5", 13, 2, false, false},
                      SimulatorCase{2, "Neon", "3", "19200", kFirstTenAndLastPages, kFirstTenAndLastPages, 10001, 11, 5,
                                    21, 4, 21, "StringGrid5", 13, 2, true, false},
                      SimulatorCase{3, "Datecs MP-50.43", "4", "38400",
                                    "++--------"
                                    "-++++"
                                    "--------"
                                    "+",
                                    kFirstTenAndLastPages, 5841, 12, 5, 31, 3, 21, "StringGrid6", 15, 2, false, true},
                      SimulatorCase{4, "Neon-W", "5", "115200",
                                    "+++++"
                                    "+--++"
                                    "-----"
                                    "++++++++"
                                    "-",
                                    "++++++++++"
                                    "-----"
                                    "++++++++"
                                    "-",
                                    10001, 11, 6, 31, 4, 100, "StringGrid5", 21, 3, false, false}));

// A register number can be usable without being remembered: 7 connects and becomes the active
// number, but NumECR keeps its old value while the other keys are updated.
TEST(SimulatedRegisterNumber, SevenConnectsAndLeavesTheStoredNumberAlone) {
    if (!SimulatorBuilt()) GTEST_SKIP() << "orvanta-sim is not built";
    orvanta::testing::SimProcess simulator({"--model", "0", "--number", "7"});
    WindowHarness h(SimulatorOptions(simulator.Device()));
    Choose(h, 0, "7", "4800");
    h.window->ConnectOrDisconnect();
    ASSERT_EQ(h.window->state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(h.window->state.ActiveRegisterNumber, 7);
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Datecs MP-550T подключена"));
    // The seeded 9 must survive. Speed changing from 2400 to 4800 and ECR from "none" to the model
    // name show that this connect did write to the file, so the number was left out on its own.
    EXPECT_EQ(Setting(h, "Communication", "NumECR"), "9");
    EXPECT_EQ(Setting(h, "Communication", "Speed"), "4800");
    EXPECT_EQ(Setting(h, "TypeECR", "ECR"), "Datecs MP-550T");
    h.window->ConnectOrDisconnect();
    EXPECT_EQ(h.window->state.Connected, 0);
}

// Connects that do not reach the simulated register: the message, the state left behind, what
// went over the line, and a settings file that nothing was written to.
struct SimulatorFailureCase {
    const char* what;
    // Passed whole to the simulator process, so a case can make the register itself misbehave, as
    // "--silent" does.
    std::vector<std::string> simulator;
    const char* number;
    const char* speed;
    const char* caption;
    const char* text;  // the message, or its start
    // Tells how far the attempt got: -1 when the port was opened but no register was found, 0 when
    // the speed was refused before any port was opened.
    int activeRegisterNumber;
    bool portOpened;
    std::size_t identifyCalls;  // calls of register 01 sent before giving up
};

std::ostream& operator<<(std::ostream& out, const SimulatorFailureCase& c) { return out << c.what; }

class SimulatedRegisterFailure : public ::testing::TestWithParam<SimulatorFailureCase> {};

// Each case runs one failing connect, then checks that the window looks as it did before, that the
// line carried no more than the case allows, and that a single message gave the reason.
TEST_P(SimulatedRegisterFailure, TellsWhyAndStaysDisconnected) {
    if (!SimulatorBuilt()) GTEST_SKIP() << "orvanta-sim is not built";
    const SimulatorFailureCase& c = GetParam();
    orvanta::testing::SimProcess simulator(c.simulator);
    WindowHarness h(SimulatorOptions(simulator.Device()));
    // Model 2 in every case, matching the simulator's own --model, so a failure comes from the
    // number, the speed or the silence and not from a model mismatch.
    Choose(h, 2, c.number, c.speed);
    h.window->ConnectOrDisconnect();

    MainWindow& w = *h.window;
    EXPECT_EQ(w.state.Connected, 0);
    EXPECT_EQ(w.state.ActiveRegisterNumber, c.activeRegisterNumber);
    EXPECT_FALSE(w.Link().IsOpen());
    EXPECT_EQ(h.Label("Label3")->text(), QStringLiteral("Не подключена"));
    EXPECT_EQ(h.Label("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(h.Button("Button5")->text(), QStringLiteral("Подключить"));
    EXPECT_TRUE(h.Enabled("Button5"));
    for (const char* box : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) EXPECT_TRUE(h.Enabled(box)) << box;
    for (const char* button : {"Button4", "Button8", "Button9"}) EXPECT_FALSE(h.Enabled(button)) << button;
    // Neither choosing the model nor the failed connect may change the pages. This differs from
    // the layout after a real disconnect, where model 2 has the group of eight hidden.
    EXPECT_EQ(PageStates(h),
              "++++++++++"
              "-----"
              "++++++++"
              "+")
        << "the pages as the window started";
    // The whole text is compared, so a single key stored before the failure would show.
    EXPECT_EQ(h.SettingsText(), kSeededSettings);

    EXPECT_EQ(!h.openedNames.empty(), c.portOpened);
    // Counts calls to register 01 only. For numbers 0 and 100 a zero here would not rule out a
    // call to some other address, which is why the exact comparison below follows.
    EXPECT_EQ(Count(*h.wire, link::IdentifyCall("01")), c.identifyCalls) << link::HexBytes(*h.wire);
    if (c.portOpened && c.identifyCalls == 0) {
        // Nothing but the release of the closing port.
        EXPECT_EQ(*h.wire, link::StandardRelease()) << link::HexBytes(*h.wire);
    }
    // A port that was never opened has nothing to release, so not even the release bytes may
    // appear.
    if (!c.portOpened) {
        EXPECT_TRUE(h.wire->empty()) << link::HexBytes(*h.wire);
    }

    // Exactly one message, and fatal because front() below needs an element.
    ASSERT_EQ(h.interaction->asked.size(), 1u) << h.interaction->MessageTexts().join(" | ").toStdString();
    const MessageRequest& message = h.interaction->asked.front().message;
    EXPECT_EQ(message.caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(message.text.startsWith(QString::fromUtf8(c.text))) << message.text.toStdString();
}

// The cases fail at three depths: 57600 is refused before the port is opened, numbers 0 and 100
// after opening but before any identify call, and the silent register only after all
// kIdentifyTries calls. The constant comes from the link, so the expectation follows a changed
// number of tries.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatedRegisterFailure,
                         ::testing::Values(SimulatorFailureCase{"silent register",
                                                                {"--model", "2", "--number", "1", "--silent"},
                                                                "1",
                                                                "4800",
                                                                "Предупреждение",
                                                                "Касса не обнаружена",
                                                                -1,
                                                                true,
                                                                link::kIdentifyTries},
                                           SimulatorFailureCase{"number 0",
                                                                {"--model", "2", "--number", "1"},
                                                                "0",
                                                                "4800",
                                                                "Предупреждение",
                                                                "Касса не обнаружена",
                                                                -1,
                                                                true,
                                                                0},
                                           SimulatorFailureCase{"number 100",
                                                                {"--model", "2", "--number", "1"},
                                                                "100",
                                                                "4800",
                                                                "Предупреждение",
                                                                "Касса не обнаружена",
                                                                -1,
                                                                true,
                                                                0},
                                           SimulatorFailureCase{"speed the link does not take",
                                                                {"--model", "2", "--number", "1"},
                                                                "1",
                                                                "57600",
                                                                "Ошибка подключения",
                                                                "Скорость 57600 не поддерживается",
                                                                0,
                                                                false,
                                                                0}));

}  // namespace
}  // namespace orvanta::app::test
