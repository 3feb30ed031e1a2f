// The port box: each port shown with what the system knows of it, the list made again when it
// opens, typed ports and speeds kept through a connect and its reopens.
#include <QDialog>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/port_box.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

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

// A network port typed in the box connects under its name, is stored, and is shown again at the
// next start although no device of that name exists.
TEST(PortBox, ATypedNetworkPortConnectsAndIsShownAgainAtTheNextStart) {
    for (const char* name : {"tcp://127.0.0.1:4001", "rfc2217://127.0.0.1:2001", "rfc2217://[::1]:2001"}) {
        std::string settings;
        {
            WindowHarness h;
            h.Box("ComboBox1")->setEditText(QString::fromUtf8(name));
            h.ConnectAs(0);
            ASSERT_EQ(h.window->state.Connected, 1) << name;
            EXPECT_EQ(h.openedNames, std::vector<std::string>{name});
            settings = h.SettingsText();
            EXPECT_NE(settings.find("SerialPort=" + std::string(name) + "\r\n"), std::string::npos) << settings;
        }
        HarnessOptions options;
        options.settings = settings;
        WindowHarness again(options);
        EXPECT_EQ(again.Box("ComboBox1")->currentText().toStdString(), name);
        again.ConnectAs(0);
        EXPECT_EQ(again.openedNames, std::vector<std::string>{name});
    }
}

}  // namespace
}  // namespace orvanta::app::test
