// The command line's port list, and what it says when a port cannot be used or goes away: the
// words are the core's, the same as the window's.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "orvanta/link.h"
#include "orvanta/transfer.h"
#include "support/held_port.h"
#include "support/refused_port.h"
#include "support/scripted_port.h"
#include "catalog/texts.h"
#include "link/link_codes.h"

namespace orvanta::cli {
namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

CliRun RunWith(const std::vector<std::string>& args, CliServices services) {
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = RunCli(args, out, err, std::move(services));
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(CliPorts, ListsWhatIsKnownOfEachPortOrTheBareNames) {
    CliServices services;
    services.describePorts = [] {
        return std::vector<link::PortDescription>{
            {"ttyUSB0", "FT232R USB UART (FTDI, serial A50285BI)",
             "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
            {"ttyS0", "", ""},
        };
    };
    EXPECT_EQ(RunWith({"ports"}, services).out,
              "ttyUSB0  FT232R USB UART (FTDI, serial A50285BI)  "
              "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0\n"
              "ttyS0\n");
    const CliRun names = RunWith({"ports", "--names"}, services);
    EXPECT_EQ(names.status, kExitDone);
    EXPECT_EQ(names.out, "ttyUSB0\nttyS0\n");
    EXPECT_EQ(names.err, "");
    EXPECT_EQ(RunWith({"ports", "--all"}, services).status, kExitUsage);
    // Without a list of its own it lists the system's ports.
    std::string systemNames;
    for (const std::string& name : link::ListSerialPorts()) systemNames += name + "\n";
    EXPECT_EQ(RunWith({"ports", "--names"}, {}).out, systemNames);
}

TEST(CliPorts, RefusedPermissionNamesTheGroupToJoin) {
    CliServices services;
    services.opener = testing::OpenRefusedToOutsidersOfDialout;
    const CliRun run = RunWith({"--port", "ttyUSB0", "probe"}, services);
    EXPECT_EQ(run.status, kExitLink);
    // The system's reason in the program's words.
    EXPECT_EQ(run.err,
              "Ошибка подключения: Не удалось открыть порт ttyUSB0.\n"
              "нет прав доступа: /dev/ttyUSB0\nНет прав на порт: добавьте пользователя в группу dialout и войдите в "
              "систему заново.\n");
}

TEST(CliPorts, PortHeldByAnotherDescriptorNamesTheProgram) {
    const testing::HeldPort held;
    ASSERT_TRUE(held.Ok());
    std::ifstream comm("/proc/self/comm");
    std::string program;
    std::getline(comm, program);

    const CliRun run = RunWith({"--port", held.Path(), "probe"}, {});
    EXPECT_EQ(run.status, kExitLink);
    EXPECT_NE(run.err.find("Порт занят другой программой: " + program + " (PID " + std::to_string(getpid()) +
                           "). Закройте её и подключитесь снова.\n"),
              std::string::npos)
        << run.err;
}

TEST(CliPorts, APortThatVanishesUnderARunIsNamedAtThePromptAndAtTheEnd) {
    auto script = std::make_shared<testing::PortScript>();
    script->Answer("0");  // the presence check; then the cable is pulled
    script->vanishesAtEnd = true;
    CliServices services;
    services.opener = testing::ScriptedOpener(script);
    const CliRun run = RunWith({"--port", "ttyUSB0", "read", "3"}, services);
    // The line dropped, nobody stopped the run: the link failed.
    EXPECT_EQ(run.status, kExitLink);
    const std::string lost = link::DescribeLostPort("ttyUSB0") + "\n";
    const std::size_t prompt = run.err.find(std::string(catalog::kPromptText.source));
    ASSERT_NE(prompt, std::string::npos) << run.err;
    // The prompt's line, then the run's end: the lost port in place of the words of a stop, and the
    // records read before it.
    EXPECT_EQ(run.err.substr(run.err.find('\n', prompt) + 1), lost + "Прочитано из ЭККА записей: 0\n") << run.err;
}

}  // namespace
}  // namespace orvanta::cli
