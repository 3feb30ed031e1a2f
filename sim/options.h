// The command line of orvanta-sim.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/register.h"

namespace orvanta::sim {

struct ListenAddress {
    std::string host;  // a name, an IPv4 address, or an IPv6 address without its brackets
    int port = 0;      // 0 lets the system pick a free port
};

// "HOST:PORT" ("127.0.0.1:4001", "[::1]:0", "localhost:0"); nullopt when it is not that.
std::optional<ListenAddress> ParseListenAddress(const std::string& text);

struct SimOptions {
    RegisterConfig config;                // model, number and faults
    std::string linkPath;                 // --link: a symlink to make to the device side; empty for none
    std::optional<ListenAddress> listen;  // --listen: serve raw TCP there instead of a terminal
    std::string statePath;                // --state: the state file; empty keeps the records in memory only
    int speed = 0;                        // --speed: bits per second to pace the output at; 0 sends at once
    int delayMs = 0;                      // --delay: pause before the first byte of every reply
    int byteDelayMs = 0;                  // --byte-delay: pause before every byte sent
    int frameMs = 0;                      // --usb-frames: paced bytes handed over once every frameMs
    int onlySpeed = 0;                    // --only-speed: hear the host only while its line is at this speed; 0 always
    int usbLatencyMs = 0;                 // --usb-latency: replies held by an adapter with this latency timer; 0 none
    bool help = false;                    // --help: print the help text and stop
};

struct ParsedOptions {
    std::optional<SimOptions> options;  // set when the command line was valid
    std::string error;                  // what was wrong otherwise, one line
};

// Parses the arguments that follow the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text printed by --help.
std::string HelpText();

}  // namespace orvanta::sim
