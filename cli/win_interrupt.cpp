// Ctrl-C, Ctrl-Break and the console window being closed as "Стоп" on Windows.
//
// The console calls the handler on a thread of its own; it only notes the request, and the run
// sees it between two records. The first press is taken; while it is noted, a second one finds the
// handler gone and ends the program as the system's default handler does.
#include <windows.h>

#include <atomic>

#include "cli/console.h"

namespace orvanta::cli {

namespace {

std::atomic<bool> g_interrupted{false};

BOOL WINAPI NoteInterrupt(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
            if (g_interrupted.exchange(true)) return FALSE;
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

InterruptAsStop::InterruptAsStop() {
    g_interrupted = false;
    SetConsoleCtrlHandler(NoteInterrupt, TRUE);
}

InterruptAsStop::~InterruptAsStop() {
    SetConsoleCtrlHandler(NoteInterrupt, FALSE);
    g_interrupted = false;
}

bool InterruptAsStop::Requested() { return g_interrupted; }

}  // namespace orvanta::cli
