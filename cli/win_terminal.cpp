// Whether the error stream is a console that takes the terminal's cursor sequences, on Windows: a
// console whose virtual terminal processing is on, or could be switched on.
#include <windows.h>

#include "cli/console.h"

namespace orvanta::cli {

bool ErrorStreamIsTerminal() {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return false;
    if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace orvanta::cli
