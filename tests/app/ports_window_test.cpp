// The port box and what the window says about ports: each port shown with what the system knows
// of it, the list made again when it opens, typed ports and speeds kept through a connect and its
// reopens, and the words of ports that cannot be used or go away (the core's, as on the command line).
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDialog>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/port_box.h"
#include "support/held_port.h"
#include "transfer_harness.h"
#include "window_harness.h"
#include "catalog/texts.h"
#include "link/link_codes.h"

namespace orvanta::app::test {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

TEST(PortBox, ShowsWhatIsKnownBesideEachNameWhileTheNameIsWhatConnectsAndIsStored) {
    HarnessOptions options;
    options.activate = false;
    WindowHarness h(options);
    h.systemPorts = {{"ttyUSB0", "FT232R USB UART (FTDI, serial A50285BI)", "/dev/serial/by-id/usb-FTDI-port0"},
                     {"ttyS0", "", ""}};
    h.window->StartUp();
    QComboBox* box = h.Box("ComboBox1");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(PortLine(*box, 0),
              QStringLiteral("ttyUSB0  FT232R USB UART (FTDI, serial A50285BI)  /dev/serial/by-id/usb-FTDI-port0"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("ttyS0"));
    EXPECT_EQ(PortLine(*box, 1), QStringLiteral("ttyS0"));
    EXPECT_EQ(box->currentText(), QStringLiteral("ttyUSB0"));

    h.ConnectAs(0);
    ASSERT_EQ(h.window->state.Connected, 1);
    EXPECT_EQ(h.openedNames, std::vector<std::string>{"ttyUSB0"});
    EXPECT_EQ(box->currentText(), QStringLiteral("ttyUSB0"));
    EXPECT_NE(h.SettingsText().find("SerialPort=ttyUSB0\r\n"), std::string::npos) << h.SettingsText();
}

TEST(PortBox, ListsThePortsAgainWhenItOpensAndKeepsWhatItShows) {
    HarnessOptions options;
    options.offeredPort = "/dev/pts/4";
    WindowHarness h(options);
    QComboBox* box = h.Box("ComboBox1");
    ASSERT_EQ(box->count(), 3);

    // An adapter plugged in after the start; a port typed meanwhile stays.
    h.systemPorts.push_back({"ttyACM0", "Arduino Uno (serial 7573)", ""});
    box->setEditText(QStringLiteral("/dev/serial/by-id/usb-typed"));
    box->showPopup();
    box->hidePopup();
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), QStringLiteral("/dev/pts/4")) << "the port of the command line stays first";
    EXPECT_EQ(box->itemText(3), QStringLiteral("ttyACM0"));
    EXPECT_EQ(PortLine(*box, 3), QStringLiteral("ttyACM0  Arduino Uno (serial 7573)"));
    EXPECT_EQ(box->currentText(), QStringLiteral("/dev/serial/by-id/usb-typed"));

    // A chosen port stays chosen; one that went away stays as its text.
    box->setCurrentIndex(3);
    h.systemPorts.erase(h.systemPorts.begin());
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QStringLiteral("ttyACM0"));
    EXPECT_EQ(box->currentIndex(), 2);
    h.systemPorts.pop_back();
    box->showPopup();
    box->hidePopup();
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentText(), QStringLiteral("ttyACM0"));
}

TEST(PortBox, ASavedPathOutsideTheListIsTypedInWhileItsDeviceIsThere) {
    // The settings file gives a connection value 29 characters, so the link stands in a short path.
    const std::string stable = "/tmp/ovt-port-" + std::to_string(getpid());
    std::remove(stable.c_str());
    ASSERT_EQ(symlink("/dev/null", stable.c_str()), 0);
    for (const auto& [saved, shown] : {std::pair{stable, stable}, std::pair{stable + "x", std::string("ttyS0")}}) {
        HarnessOptions options;
        options.settings =
            "[Communication]\r\nSpeed=4800\r\nSerialPort=" + saved + "\r\nNumECR=1\r\n[TypeECR]\r\nECR=Neon\r\n";
        WindowHarness h(options);
        EXPECT_EQ(h.Box("ComboBox1")->currentText(), Q(shown)) << saved;
    }
    std::remove(stable.c_str());
}

TEST(ConnectSettings, TypedPortAndSpeedStayShownAndSkipAndRetryReopenThem) {
    WindowHarness h;
    h.Box("ComboBox1")->setEditText(QStringLiteral("/dev/pts/7"));
    h.Box("ComboBox2")->setEditText(QStringLiteral("57700"));
    h.ConnectAs(0);
    ASSERT_EQ(h.window->state.Connected, 1);
    EXPECT_EQ(h.Box("ComboBox1")->currentText(), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(h.Box("ComboBox2")->currentText(), QStringLiteral("57700"));
    // The typed port is what the user chose and is kept; a speed outside the list stores the default.
    EXPECT_NE(h.SettingsText().find("SerialPort=/dev/pts/7\r\n"), std::string::npos) << h.SettingsText();
    EXPECT_NE(h.SettingsText().find("Speed=4800\r\n"), std::string::npos) << h.SettingsText();

    // A parameter page whose record the register never takes: "Повторить", then "Пропустить".
    h.window->Pages()->SelectPage(6);
    h.Edit("Edit15")->setText(QStringLiteral("1"));
    h.interaction->promptAnswers = {PromptChoice::Retry, PromptChoice::Skip};
    h.window->WriteTable();
    EXPECT_EQ(h.openedNames, std::vector<std::string>(3, "/dev/pts/7"));
    EXPECT_EQ(h.openedSpeeds, std::vector<int>(3, 57700));
}

// "test_app (PID 1234)": how the window names this program when it holds a port.
std::string ThisProgram() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name + " (PID " + std::to_string(getpid()) + ")";
}

TEST(PortFailures, TheConnectMessageSaysWhatToDo) {
    // A user outside the device's group: the port's open refused as the system refuses it.
    {
        HarnessOptions options;
        options.realLink = true;
        WindowHarness h(options);
        h.portSystem.open = [](const char*, int) {
            errno = EACCES;
            return -1;
        };
        h.portSystem.ownerGroup = [](const std::string&) { return std::string("dialout"); };
        h.portSystem.groupMayOpen = [](const std::string&) { return true; };
        h.Box("ComboBox1")->setCurrentIndex(1);
        h.window->ConnectOrDisconnect();
        ASSERT_EQ(h.interaction->asked.size(), 1u);
        EXPECT_EQ(h.interaction->asked[0].message.caption, QStringLiteral("Ошибка подключения"));
        EXPECT_EQ(h.interaction->asked[0].message.text,
                  QStringLiteral("Не удалось открыть порт ttyUSB0.\nнет прав доступа") +
                      QStringLiteral(": /dev/ttyUSB0\nНет прав на порт: добавьте пользователя в группу dialout и "
                                     "войдите в систему заново."))
            << h.interaction->asked[0].message.text.toStdString();
    }
    // A port that opens and refuses its settings.
    {
        HarnessOptions options;
        options.realLink = true;
        WindowHarness h(options);
        h.Box("ComboBox1")->setEditText(QStringLiteral("/dev/null"));
        h.window->ConnectOrDisconnect();
        ASSERT_EQ(h.interaction->asked.size(), 1u);
        EXPECT_TRUE(h.interaction->asked[0].message.text.startsWith(
            QStringLiteral("Порт /dev/null не принял настройки линии.\n")))
            << h.interaction->asked[0].message.text.toStdString();
    }
    // A port another descriptor holds.
    {
        const testing::HeldPort held;
        ASSERT_TRUE(held.Ok());
        HarnessOptions options;
        options.realLink = true;
        options.offeredPort = held.Path();
        WindowHarness h(options);
        h.window->ConnectOrDisconnect();
        ASSERT_EQ(h.interaction->asked.size(), 1u);
        EXPECT_TRUE(h.interaction->asked[0].message.text.endsWith(
            Q("\nПорт занят другой программой: " + ThisProgram() + ". Закройте её и подключитесь снова.")))
            << h.interaction->asked[0].message.text.toStdString();
    }
}

TEST(VanishedPort, ThePromptAndTheClosingMessagesSayTheCableWasPulled) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    const std::string port = w.window->ConnectedPort();
    constexpr int kDepartmentsPage = 3;
    w.Select(kDepartmentsPage);
    PumpWatch pull([&] { return w.Edit("Edit1")->text() == U("00003"); }, [&] { w.StopSimulator(); });
    w.interaction->promptAnswers = {PromptChoice::Finish};
    w.window->ReadTable();

    EXPECT_TRUE(pull.fired);
    const QString lost = Q(link::DescribeLostPort(port));
    ASSERT_EQ(w.Prompts(), 1);
    for (const auto& asked : w.interaction->asked) {
        if (asked.kind == ScriptedInteraction::Asked::Kind::Prompt) {
            EXPECT_EQ(asked.text, Q(std::string(catalog::kPromptText.source)) + QStringLiteral("\n") + lost);
        }
    }
    // One closing box: the fixed words for the engineer's "Завершить операцию", the reason on the
    // next line, then the records read before the port went.
    EXPECT_EQ(w.Messages(), (QStringList{U("Операция прервана\n") + lost + U("\nПрочитано из ЭККА записей: 3 (1–3)")}));
    // The prompt has its usual words again for the next run.
    EXPECT_EQ(w.window->TransferPromptWindow()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              Q(std::string(catalog::kPromptText.source)));
}

}  // namespace
}  // namespace orvanta::app::test
