// Ctrl-C and SIGTERM as "Стоп" on POSIX systems.
#include <signal.h>

#include <csignal>

#include "cli/console.h"

namespace orvanta::cli {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

void NoteInterrupt(int) { g_interrupted = 1; }

}  // namespace

InterruptAsStop::InterruptAsStop() {
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the next signal finds the default action again and ends the program.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

InterruptAsStop::~InterruptAsStop() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_interrupted = 0;
}

bool InterruptAsStop::Requested() { return g_interrupted != 0; }

}  // namespace orvanta::cli
