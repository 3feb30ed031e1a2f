// orvanta-sim: a simulated register of any of the five models on a pseudo-terminal, or behind a
// network port of its own.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <signal.h>

#include "sim/catalog.h"
#include "sim/options.h"
#include "sim/pty.h"
#include "sim/record_store.h"
#include "sim/register.h"
#include "sim/tcp_server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

int Fail(const std::string& message) {
    std::fprintf(stderr, "orvanta-sim: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvanta::sim;

    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orvanta-sim: %s\nTry 'orvanta-sim --help'.\n", parsed.error.c_str());
        return 1;
    }
    const SimOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }

    RecordStore store;
    if (!options.statePath.empty()) {
        if (auto error = store.Attach(options.statePath)) {
            return Fail(*error);
        }
        if (store.SkippedLines() > 0) {
            std::fprintf(stderr, "orvanta-sim: skipped %d damaged lines of %s\n", store.SkippedLines(),
                         options.statePath.c_str());
        }
    }
    SimulatedRegister simulated(options.config, store);

    // SIGINT and SIGTERM are blocked everywhere but in the wait for input, where they end the
    // loop; a pause or a paced reply in progress is finished first.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const std::string model(
        orvanta::tables::ModelName(static_cast<orvanta::tables::DeviceModel>(options.config.model)));
    const ServeOptions serve{options.speed,   options.delayMs,   options.byteDelayMs,
                             options.frameMs, options.onlySpeed, options.usbLatencyMs};
    std::string error;
    bool served = false;
    if (options.listen) {
        auto listener = TcpListener::Open(*options.listen, error);
        if (!listener) {
            return Fail(error);
        }
        std::printf("%s\n", listener->PortName().c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "orvanta-sim: %s, register %d, on %s\n", model.c_str(), options.config.number,
                     listener->PortName().c_str());
        served = ServeTcp(*listener, simulated, serve, stopRequested, waitMask, error);
    } else {
        auto terminal = PseudoTerminal::Open(error);
        if (!terminal) {
            return Fail(error);
        }
        if (!options.linkPath.empty()) {
            if (auto linkError = MakeDeviceLink(options.linkPath, terminal->DevicePath())) {
                return Fail(*linkError);
            }
        }
        std::printf("%s\n", terminal->DevicePath().c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "orvanta-sim: %s, register %d, on %s\n", model.c_str(), options.config.number,
                     terminal->DevicePath().c_str());

        served = Serve(*terminal, simulated, serve, stopRequested, waitMask, error);
        // Both sides of the terminal close first, so that a line closed by --close-after goes away
        // under the host at once, as it does when the simulator is killed.
        const std::string devicePath = terminal->DevicePath();
        terminal.reset();

        if (!options.linkPath.empty()) {
            RemoveDeviceLink(options.linkPath, devicePath);
        }
    }
    int status = 0;
    if (!served) {
        status = Fail(error);
    }
    if (auto storeError = store.Close()) {
        status = Fail(*storeError);
    }
    return status;
}
