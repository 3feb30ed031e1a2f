// Whether the error stream is a terminal, on POSIX systems.
#include <unistd.h>

#include "cli/console.h"

namespace orvanta::cli {

bool ErrorStreamIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace orvanta::cli
