// The speed a client set on the pseudo-terminal's line.
#pragma once

#include <optional>

namespace orvanta::sim {

// The output speed, in bits per second, of the terminal line behind fd. The device side and the
// master share their line settings, so either end tells what the client chose. Non-standard
// speeds set through the arbitrary-rate interface read back exactly, and so do the standard ones
// set with a B-constant (the system keeps the number alongside). Empty when the settings cannot be
// read.
std::optional<int> LineSpeed(int fd);

}  // namespace orvanta::sim
