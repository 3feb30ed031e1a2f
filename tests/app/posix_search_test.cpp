// "Найти": the register search from the window.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTimer>

#include <filesystem>

#include "app/search_controller.h"
#include "support/processes.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Clicks SearchButton and checks the connection boxes, the message and the buttons once the click
// returns, which is when the search has ended. Tests that need a register start SimProcess
// simulators first, because their device names become the harness's port list, and are skipped if
// the simulator program does not exist. The stop test needs no simulator but must queue its click
// on Button6 before the search begins.
bool SimulatorBuilt() { return std::filesystem::exists(ORVANTA_SIM_PATH); }

// Switches the harness to a real link and gives it just these ports.
HarnessOptions OnPorts(std::vector<std::string> ports) {
    HarnessOptions options;
    options.realLink = true;
    options.ports = std::move(ports);
    return options;
}

// A register that hears 57700 only: the search fills the boxes with its port, speed and number,
// says what it found, and nothing but identify calls and releases went over the line.
TEST(WindowSearch, FillsTheConnectionBoxesWithTheRegisterFound) {
    if (!SimulatorBuilt()) GTEST_SKIP() << "orvanta-sim is not built";
    orvanta::testing::SimProcess simulator({"--model", "Neon", "--number", "1", "--only-speed", "57700"});
    // The simulator is declared before the window, so it is still running when the window is
    // destroyed.
    WindowHarness h(OnPorts({simulator.Device()}));
    h.Button("SearchButton")->click();

    EXPECT_EQ(h.Box("ComboBox1")->currentText().toStdString(), simulator.Device());
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QStringLiteral("57700"));
    EXPECT_EQ(h.Box("ComboBox3")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(
        h.interaction->MessageTexts(),
        QStringList{QString::fromStdString("Найден ЭККА: порт " + simulator.Device() + ", скорость 57700, номер 1.")});
    EXPECT_EQ(h.wire->find('\x0A'), std::string::npos) << "a request frame was sent";
    // Finding a register only fills in the boxes; connecting stays a separate step.
    EXPECT_EQ(h.window->state.Connected, 0);
    for (const char* control : {"Button5", "SearchButton", "ComboBox1", "ComboBox2", "Button1"}) {
        EXPECT_TRUE(h.Enabled(control)) << control;
    }
    EXPECT_FALSE(h.Enabled("Button6"));

    // The boxes now connect at once.
    h.window->ConnectOrDisconnect();
    // This succeeds only if the boxes hold the right speed, since the simulator hears no other.
    EXPECT_EQ(h.window->state.Connected, 1) << h.interaction->MessageTexts().join(" | ").toStdString();
    EXPECT_FALSE(h.Enabled("SearchButton")) << "no search while connected";
}

TEST(WindowSearch, SeveralRegistersAreCountedAndTheFirstIsOffered) {
    if (!SimulatorBuilt()) GTEST_SKIP() << "orvanta-sim is not built";
    orvanta::testing::SimProcess first({"--model", "0", "--number", "1"});
    // Both simulators have the same model and number, so only the device tells them apart.
    orvanta::testing::SimProcess second({"--model", "0", "--number", "1"});
    WindowHarness h(OnPorts({first.Device(), second.Device()}));
    h.Button("SearchButton")->click();
    // The first one is the first in the port list given to the harness.
    EXPECT_EQ(h.interaction->MessageTexts(),
              QStringList{QString::fromStdString("Найдено ЭККА: 2. Выбран первый: порт " + first.Device() +
                                                 ", скорость 4800, номер 1.")});
    EXPECT_EQ(h.Box("ComboBox1")->currentText().toStdString(), first.Device());
}

// "Стоп" ends a search that finds nothing; the boxes keep what they showed and the controls come
// back.
TEST(WindowSearch, StopEndsTheSearch) {
    WindowHarness h;
    const QString port = h.Box("ComboBox1")->currentText();
    // The zero timer fires once the search lets events through, so these checks see the buttons as
    // they are during the search.
    QTimer::singleShot(0, h.Button("Button6"), [&h] {
        EXPECT_TRUE(h.Enabled("Button6"));
        EXPECT_FALSE(h.Enabled("Button5"));
        EXPECT_FALSE(h.Enabled("SearchButton"));
        h.Button("Button6")->click();
    });
    h.Button("SearchButton")->click();

    const link::SearchResult& result = h.window->Searches().LastResult();
    EXPECT_TRUE(result.stopped);
    // Fewer attempts than planned show that the search was cut short and did not just run out.
    EXPECT_LT(result.tried, result.total);
    // ASSERT, because front() below needs a message to exist.
    ASSERT_EQ(h.interaction->MessageTexts().size(), 1);
    EXPECT_TRUE(h.interaction->MessageTexts().front().startsWith(QStringLiteral("Поиск остановлен, касса не найдена")));
    EXPECT_EQ(h.Box("ComboBox1")->currentText(), port);
    EXPECT_TRUE(h.Enabled("Button5"));
    EXPECT_TRUE(h.Enabled("SearchButton"));
    EXPECT_FALSE(h.Enabled("Button6"));
    EXPECT_EQ(h.window->Find<QProgressBar>("ProgressBar1")->value(), 0);
}

}  // namespace
}  // namespace orvanta::app::test
