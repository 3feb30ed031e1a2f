// A saved device path outside the port list, and what the window says of ports that cannot be used or go away, in the
// core's words as on the command line: the system's refusals of a port (through the POSIX port layer's system calls),
// and a cable pulled under a run (the simulated register's pseudo-terminal hung up).
#include <fcntl.h>
#include <unistd.h>

#include <QDialog>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "catalog/texts.h"
#include "link/link_codes.h"
#include "support/held_port.h"
#include "support/refused_port.h"
#include "transfer_harness.h"
#include "window_harness.h"

namespace orvanta::app::test {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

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
        h.openSystemPort = testing::OpenRefusedToOutsidersOfDialout;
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
