// Ctrl-C and SIGTERM as the window's stop button on POSIX systems.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string_view>

#include "cli/console.h"

namespace orvanta::cli {

namespace {

// Lock-free atomics, which a signal handler may set and any thread may read: a run on a list of
// registers asks from a thread of its own whether it was interrupted.
std::atomic<int> g_interrupted{0};
std::atomic<int> g_everyPress{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::string_view g_waitText;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};
struct sigaction g_previousHup {};

void NoteInterrupt(int) {
    // Only calls that are safe in a signal handler: a flag and write(2).
    if (g_interrupted != 0 && g_everyPress != 0) {
        const ssize_t written = ::write(STDERR_FILENO, g_waitText.data(), g_waitText.size());
        (void)written;
    }
    g_interrupted = 1;
}

}  // namespace

InterruptAsStop::InterruptAsStop(bool everyPress) {
    g_waitText = InterruptWaitText();
    g_interrupted = 0;
    g_everyPress = everyPress ? 1 : 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    // Used once, unless every press is to be noted: the next signal then finds the default action
    // again and ends the program.
    action.sa_flags = everyPress ? 0 : SA_RESETHAND;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
    // A terminal closed under the run would end it without its cleaning up.
    sigaction(SIGHUP, everyPress ? &action : nullptr, &g_previousHup);
}

InterruptAsStop::~InterruptAsStop() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGHUP, &g_previousHup, nullptr);
    g_interrupted = 0;
    g_everyPress = 0;
}

bool InterruptAsStop::Requested() { return g_interrupted != 0; }

}  // namespace orvanta::cli
