// orvanta-cli: the register operations without a window, for scripts and batch set-up.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/link.h"

namespace orvanta::cli {

// Exit statuses, one list for every command (the help and the manual page give the same table).
inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;
// The port could not be opened, no register answered, or the register fell silent or the line
// dropped during a run.
inline constexpr int kExitLink = 2;
inline constexpr int kExitFile = 3;
inline constexpr int kExitBadData = 4;
// The run was stopped by the user (Ctrl-C).
inline constexpr int kExitStopped = 5;
// The run went through, but records were skipped at the error prompt (--on-error skip).
inline constexpr int kExitSkipped = 6;
// diff: the register and the profile differ.
inline constexpr int kExitDifferent = 7;

// What a run takes from the system, so that tests can supply their own.
struct CliServices {
    // Opens the serial port; link::OpenSystemPort when empty.
    link::PortOpener opener;
    // Lists the ports for "ports"; link::DescribeSerialPorts when empty.
    std::function<std::vector<link::PortDescription>()> describePorts;
};

// What the first plain argument after a command's name is, for the completion of the shell.
enum class Operand { None, Page, File, Folder };

// A command as --help, the bash completion and the manual page describe it.
struct CommandInfo {
    std::string_view name;
    std::vector<std::string_view> options;  // the command options it takes
    Operand operand = Operand::None;
    std::string_view help;  // its lines in --help, the synopsis first
};

// The commands of the command table, in the order --help lists them.
std::vector<CommandInfo> CommandList();

// Runs one command line (without the program name). Results go to out, messages to err, both UTF-8.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CliServices services = {});

}  // namespace orvanta::cli
