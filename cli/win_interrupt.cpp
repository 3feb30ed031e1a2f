// Ctrl-C, Ctrl-Break and the console window being closed as the window's stop button on Windows.
//
// The console calls the handler on a thread of its own; it only notes the request, and the run
// sees it between two records. The first press is taken; while it is noted, a second one finds the
// handler gone and ends the program as the system's default handler does, unless every press is
// to be noted: then a second one only asks to wait, so that a run which cleans up after itself (a
// backup's unfinished work folder) always gets to.
#include <windows.h>

#include <atomic>
#include <string_view>

#include "cli/console.h"

namespace orvanta::cli {

namespace {

std::atomic<bool> g_interrupted{false};
std::atomic<bool> g_everyPress{false};
std::string_view g_waitText;
// Less than the time the system gives a closing console's programs.
constexpr DWORD kCloseGraceMs = 4000;

BOOL WINAPI NoteInterrupt(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            if (g_interrupted.exchange(true)) {
                if (!g_everyPress) return FALSE;
                DWORD written = 0;
                WriteFile(GetStdHandle(STD_ERROR_HANDLE), g_waitText.data(), static_cast<DWORD>(g_waitText.size()),
                          &written, nullptr);
            }
            return TRUE;
        case CTRL_CLOSE_EVENT:
            // The system ends the program as soon as this handler returns (and in any case after
            // about five seconds), so the handler waits here while the run stops at its next
            // record and cleans up (a backup removes its unfinished folder), and the program
            // ends on its own when it has.
            g_interrupted = true;
            Sleep(kCloseGraceMs);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

InterruptAsStop::InterruptAsStop(bool everyPress) {
    g_waitText = InterruptWaitText();
    g_interrupted = false;
    g_everyPress = everyPress;
    SetConsoleCtrlHandler(NoteInterrupt, TRUE);
}

InterruptAsStop::~InterruptAsStop() {
    SetConsoleCtrlHandler(NoteInterrupt, FALSE);
    g_interrupted = false;
    g_everyPress = false;
}

bool InterruptAsStop::Requested() { return g_interrupted; }

}  // namespace orvanta::cli
