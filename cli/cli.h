// orvanta-cli: the register operations without a window, for scripts and batch set-up.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "orvanta/link.h"

namespace orvanta::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitLink = 2;
inline constexpr int kExitFile = 3;
inline constexpr int kExitBadData = 4;
inline constexpr int kExitGivenUp = 5;

// What a run takes from the system, so that tests can supply their own.
struct CliServices {
    // Opens the serial port; link::OpenSystemPort when empty.
    link::PortOpener opener;
    // Lists the ports for "ports"; link::DescribeSerialPorts when empty.
    std::function<std::vector<link::PortDescription>()> describePorts;
};

// Runs one command line (without the program name). Results go to out, messages to err, both UTF-8.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CliServices services = {});

}  // namespace orvanta::cli
