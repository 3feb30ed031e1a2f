// A simulated register on a pseudo-terminal and a link opened to it that counts the bytes crossing
// it, for the benchmarks that compare a run with the wire time of what it exchanged.
#pragma once

#include <string>
#include <vector>

#include "link/link_codes.h"
#include "orvanta/link.h"
#include "support/counting_port.h"
#include "support/processes.h"

namespace orvanta::testing {

struct CountedSimLink {
    // Starts orvanta-sim with `options` and opens the link to it at `speed`; `opened` says whether
    // that went through.
    CountedSimLink(std::vector<std::string> options, int speed)
        : simulator(std::move(options)),
          registerLink(CountingOpener(bytes), link::SystemPlatform()),
          opened(registerLink.OpenLink(simulator.Device(), speed) == link::kDone) {}

    SimProcess simulator;
    long bytes = 0;
    link::RegisterLink registerLink;
    bool opened;
};

}  // namespace orvanta::testing
