// The wire trace: every byte sent and received, in hex, with its direction and the milliseconds
// since the trace began. One line per run of bytes in one direction.
#pragma once

#include <memory>
#include <string>

#include "link/port.h"

namespace orvanta::link {

class WireTrace;

// Opens (truncates) a trace file; null when it cannot be created.
std::shared_ptr<WireTrace> OpenWireTrace(const std::string& path);

// A port that records its traffic into a trace before passing it on.
std::unique_ptr<SerialPort> TracedPort(std::unique_ptr<SerialPort> inner, std::shared_ptr<WireTrace> trace);

// An opener whose ports are traced; the opener unchanged when trace is null.
PortOpener TracedOpener(PortOpener inner, std::shared_ptr<WireTrace> trace);

}  // namespace orvanta::link
